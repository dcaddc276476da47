// The three save files: first run, short files, round trips and saves that must not lose the old file.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <vector>

#include "core/Data_Accessor.h"
#include "core/Properties.h"
#include "tests/saves/SavesTestSupport.h"

namespace {

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        skillCommanderProperties["MaxSkillStream"] = 8;
        skillCommanderProperties["MaxSkillSet"] = 3;
        settingRecords.clear();
        othersValues.clear();
    }
    TempGameDir dir{false};
};

std::list<SkillReleaseState> sampleRecords() {
    std::list<SkillReleaseState> records;
    for (int r = 0; r < 38; ++r)
        records.push_back(SkillReleaseState{static_cast<uint8_t>(r + 1), r * 1000 + 7, static_cast<uint8_t>(r % 2)});
    return records;
}

std::list<int> sampleGrid(int cells) {
    std::list<int> grid;
    for (int c = 0; c < cells; ++c) grid.push_back(c % 3 == 0 ? -1 : (c % 38) + 1);
    return grid;
}

bool sameRecords(const std::list<SkillReleaseState>& a, const std::list<SkillReleaseState>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.skill == y.skill && x.hits == y.hits && x.released == y.released;
    });
}

}  // namespace

TEST_F(SaveFiles, FirstRunWithoutFilesGivesDefaultsAndWritesNothing) {
    EXPECT_FALSE(Data_Accessor_Settings::load());
    ASSERT_EQ(settingRecords.size(), 5u);
    const int expected[5][2] = {{1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(settingRecords[k].id, expected[k][0]);
        EXPECT_EQ(settingRecords[k].value, expected[k][1]);
    }

    EXPECT_FALSE(Data_Accessor_Others::load());
    ASSERT_EQ(othersValues.size(), 3u);
    EXPECT_EQ(othersValues[1], 0);

    std::list<int> grid{7};
    std::list<SkillReleaseState> records(2);
    EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
    EXPECT_EQ(grid, std::list<int>{7});
    EXPECT_EQ(records.size(), 2u);

    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(SaveFiles, SettingsSavedByTheSettingsScreenReadBackAsTenRecords) {
    settingRecords.assign(10, SettingRecord{0, 255});
    settingRecords[1].value = 1;
    settingRecords[4].value = 1;
    ASSERT_TRUE(Data_Accessor_Settings::save());

    std::vector<uint8_t> bytes = readBytes("Settings.sav");
    ASSERT_EQ(bytes.size(), 80u);
    EXPECT_EQ(bytes[8 + 4], 1);  // record 1's value byte
    EXPECT_EQ(bytes[0], 0);      // record 0's id

    settingRecords.clear();
    EXPECT_TRUE(Data_Accessor_Settings::load());
    ASSERT_EQ(settingRecords.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(settingRecords[k].id, 0) << k;
        EXPECT_EQ(settingRecords[k].value, (k == 1 || k == 4) ? 1 : 255) << k;
    }
    // A second load replaces the records rather than adding to them.
    Data_Accessor_Settings::load();
    EXPECT_EQ(settingRecords.size(), 10u);
}

TEST_F(SaveFiles, SettingsMissingFromTheListAreSavedAsFiller) {
    settingRecords = {{1, 0}, {2, 1}, {3, 1}};
    ASSERT_TRUE(Data_Accessor_Settings::save());
    Data_Accessor_Settings::load();
    ASSERT_EQ(settingRecords.size(), 10u);
    EXPECT_EQ(settingRecords[2].id, 3);
    EXPECT_EQ(settingRecords[2].value, 1);
    EXPECT_EQ(settingRecords[3].id, 0);
    EXPECT_EQ(settingRecords[3].value, 255);
}

TEST_F(SaveFiles, BestScoreWrittenAtBattleEndReadsBackAtTheNextTitle) {
    Data_Accessor_Others::load();  // no file: three values
    othersValues[1] = 123456;
    ASSERT_TRUE(Data_Accessor_Others::save());
    EXPECT_EQ(readBytes("Others.sav").size(), 40u);

    othersValues.clear();
    EXPECT_TRUE(Data_Accessor_Others::load());
    ASSERT_EQ(othersValues.size(), 10u);
    EXPECT_EQ(othersValues[1], 123456);
}

TEST_F(SaveFiles, SkillFileRoundTripRestoresGridAndRecords) {
    const std::list<int> grid = sampleGrid(24);
    const std::list<SkillReleaseState> records = sampleRecords();
    ASSERT_TRUE(Data_Accessor_Skill::save(grid, records));
    EXPECT_EQ(readBytes("Skill.sav").size(), 4u * 24 + 456);

    std::list<int> gridBack;
    std::list<SkillReleaseState> recordsBack;
    ASSERT_TRUE(Data_Accessor_Skill::load(gridBack, recordsBack));
    EXPECT_EQ(gridBack, grid);
    EXPECT_TRUE(sameRecords(recordsBack, records));
}

TEST_F(SaveFiles, SkillCellsKeepEveryIdTheGameFiresAndRefuseTheRest) {
    // -1 empty, 0 (fires like skill 1), 1 to 38 a skill: a grid of these reads back as it was saved.
    const std::list<int> kept{-1, 0, 1, 38, 0, 17, -1, 0};
    ASSERT_TRUE(Data_Accessor_Skill::save(kept, sampleRecords()));
    std::list<int> back;
    std::list<SkillReleaseState> records;
    ASSERT_TRUE(Data_Accessor_Skill::load(back, records));
    std::list<int> expected = kept;
    expected.resize(24, -1);  // cells the list did not fill are written empty
    EXPECT_EQ(back, expected);

    // Any other value refuses the whole file, which is set aside untouched.
    for (int32_t stored : {39, -2, 50, 1000000, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(stored);
        std::filesystem::remove("Skill.sav.bad");
        ASSERT_TRUE(Data_Accessor_Skill::save({1, 2, stored, 4}, sampleRecords()));
        const std::vector<uint8_t> bytes = readBytes("Skill.sav");
        std::list<int> grid{7};
        EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
        EXPECT_EQ(grid, std::list<int>{7});
        EXPECT_FALSE(std::filesystem::exists("Skill.sav"));
        EXPECT_EQ(readBytes("Skill.sav.bad"), bytes);
    }
}

TEST_F(SaveFiles, SkillGridSizeFollowsTheKeysAndRefusesSizesTheFileCannotHold) {
    struct Case { int streams; int sets; bool accepted; };
    const Case cases[] = {{8, 3, true}, {16, 16, true}, {1, 1, true}, {17, 16, false},
                          {0, 3, false}, {-8, -3, false}, {8, -3, false}, {100000, 100000, false}};
    for (const Case& c : cases) {
        std::filesystem::remove("Skill.sav");
        skillCommanderProperties["MaxSkillStream"] = c.streams;
        skillCommanderProperties["MaxSkillSet"] = c.sets;
        const long long cells = static_cast<long long>(c.streams) * c.sets;
        // A grid list longer than the grid: only the grid's cells are written.
        EXPECT_EQ(Data_Accessor_Skill::save(sampleGrid(300), sampleRecords()), c.accepted)
            << c.streams << " x " << c.sets;
        std::list<int> grid;
        std::list<SkillReleaseState> records;
        if (c.accepted) {
            EXPECT_EQ(readBytes("Skill.sav").size(), 4u * cells + 456);
            ASSERT_TRUE(Data_Accessor_Skill::load(grid, records));
            EXPECT_EQ(grid.size(), static_cast<size_t>(cells));
        } else {
            EXPECT_FALSE(std::filesystem::exists("Skill.sav"));
            writeBytes("Skill.sav", std::vector<uint8_t>(2000, 1));
            EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
            EXPECT_TRUE(grid.empty());
        }
    }
}

namespace {

// Clears CAP_DAC_OVERRIDE from the thread's effective set for its life, so that folder permissions
// hold even for root.
class WithoutDacOverride {
public:
    WithoutDacOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        syscall(SYS_capget, &header_, saved_);
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, reduced);
    }
    ~WithoutDacOverride() { syscall(SYS_capset, &header_, saved_); }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
};

// Lets writes beyond `bytes` fail (as on a full disk) for its life.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

TEST_F(SaveFiles, FailedSaveLeavesTheOldFileByteForByteAndReportsFailure) {
    struct Save { const char* file; std::function<bool()> run; };
    const Save saves[] = {
        {"Settings.sav", [] { settingRecords.assign(10, SettingRecord{0, 1}); return Data_Accessor_Settings::save(); }},
        {"Others.sav", [] { othersValues.assign(10, 99); return Data_Accessor_Others::save(); }},
        {"Skill.sav", [] { return Data_Accessor_Skill::save(sampleGrid(24), sampleRecords()); }},
    };
    std::vector<uint8_t> old;
    for (int i = 0; i < 600; ++i) old.push_back(static_cast<uint8_t>(i * 7));

    for (const Save& s : saves) {
        writeBytes(s.file, old);
        {
            // A folder that cannot be written.
            LogWatch log;
            chmod(dir.path().c_str(), 0555);
            WithoutDacOverride notRoot;
            EXPECT_FALSE(s.run()) << s.file << " in a read-only folder";
            EXPECT_NE(log.added().find(std::string(s.file) + " was not saved: cannot create " + s.file +
                                       ".tmp: Permission denied"),
                      std::string::npos)
                << log.added();
        }
        chmod(dir.path().c_str(), 0755);
        EXPECT_EQ(readBytes(s.file), old) << s.file;
        {
            // A write that fails halfway (the disk fills up).
            FileSizeLimit full(30);
            EXPECT_FALSE(s.run()) << s.file << " on a full disk";
        }
        EXPECT_EQ(readBytes(s.file), old) << s.file;
        // Nothing but the old file is left behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << s.file;
        std::filesystem::remove(s.file);
    }
}
