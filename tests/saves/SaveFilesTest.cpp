// The three save files: first run, short files, round trips and saves that must not lose the old file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <list>
#include <vector>

#include "core/Data_Accessor.h"
#include "core/Data_AccessorFile.h"
#include "core/Properties.h"
#include "tests/saves/BadSaveFiles.h"
#include "tests/saves/FileModesHold.h"
#include "tests/saves/SavesTestSupport.h"

namespace {

// Each test runs in a fresh game folder of its own and starts from the same globals: grid keys of
// 8 streams by 3 sets, which gives 24 cells (the 4 * 24 + 456 byte Skill.sav seen below), and
// empty settings and other values, so that every load starts from nothing.
class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        skillCommanderProperties["MaxSkillStream"] = 8;
        skillCommanderProperties["MaxSkillSet"] = 3;
        settingRecords.clear();
        othersValues.clear();
        savefile::forgetFilesLeftAlone();  // each test is a run of its own
    }
    // Forgotten again after the test as well, so that a file left alone by one test cannot make a
    // load in the next one fail.
    void TearDown() override { savefile::forgetFilesLeftAlone(); }
    TempGameDir dir{false};
};

// 38 records with skill ids 1 to 38. For example, r = 2 gives skill 3, hits 2007 and released 0.
// The released flag alternates between 0 and 1.
std::list<SkillReleaseState> sampleRecords() {
    std::list<SkillReleaseState> records;
    for (int r = 0; r < 38; ++r)
        records.push_back(SkillReleaseState{static_cast<uint8_t>(r + 1), r * 1000 + 7, static_cast<uint8_t>(r % 2)});
    return records;
}

// Every third cell (c = 0, 3, 6, ...) is -1, meaning empty, and the others hold (c % 38) + 1. So c
// = 1 gives 2, c = 37 gives 38 and c = 38 gives 1. Every value stays within the ids that the load
// accepts.
std::list<int> sampleGrid(int cells) {
    std::list<int> grid;
    for (int c = 0; c < cells; ++c) grid.push_back(c % 3 == 0 ? -1 : (c % 38) + 1);
    return grid;
}

// Compares the records field by field. std::equal over both ranges also returns false when the
// lists differ in length.
bool sameRecords(const std::list<SkillReleaseState>& a, const std::list<SkillReleaseState>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.skill == y.skill && x.hits == y.hits && x.released == y.released;
    });
}

}  // namespace

// With no save files present, each load reports false: settings fall back to five default records,
// other values fall back to three, and the skill load leaves its arguments exactly as they were
// passed in.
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

    // The folder stays empty, so loading defaults never creates a file on disk.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// Ten records, each stored as 8 bytes with the id at offset 0 and the value at offset 4. That
// makes 80 bytes, and record 1's value sits at 8 + 4 = 12.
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

// Only three records are saved, yet the file still holds ten. The other seven read back as filler
// with id 0 and value 255.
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

// The file is 10 values of 4 bytes each (40 bytes), even though only the three defaults were in
// the list when it was saved. It then loads back as ten values.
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

// 24 cells of 4 bytes each, plus 456 further bytes, give the 552-byte file.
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
        // Cleared so that the comparison below sees only this round's set-aside copy.
        std::filesystem::remove("Skill.sav.bad");
        // The save writes these values without objection; only the load refuses them.
        ASSERT_TRUE(Data_Accessor_Skill::save({1, 2, stored, 4}, sampleRecords()));
        const std::vector<uint8_t> bytes = readBytes("Skill.sav");
        std::list<int> grid{7};
        EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
        EXPECT_EQ(grid, std::list<int>{7});
        EXPECT_FALSE(std::filesystem::exists("Skill.sav"));
        EXPECT_EQ(readBytes("Skill.sav.bad"), bytes);
    }
}

// Grids up to 16 by 16 (and as small as 1 by 1) are accepted. Zero, negative, 17 by 16 and huge
// sizes are refused both by the save, which then writes nothing, and by the load, which leaves the
// grid empty.
TEST_F(SaveFiles, SkillGridSizeFollowsTheKeysAndRefusesSizesTheFileCannotHold) {
    struct Case {
        int streams;
        int sets;
        bool accepted;
    };
    const Case cases[] = {{8, 3, true},  {16, 16, true},  {1, 1, true},   {17, 16, false},
                          {0, 3, false}, {-8, -3, false}, {8, -3, false}, {100000, 100000, false}};
    for (const Case& c : cases) {
        std::filesystem::remove("Skill.sav");
        skillCommanderProperties["MaxSkillStream"] = c.streams;
        skillCommanderProperties["MaxSkillSet"] = c.sets;
        // Computed as long long because 100000 * 100000 = 10^10 does not fit in an int.
        const long long cells = static_cast<long long>(c.streams) * c.sets;
        // A grid list longer than the grid: only the grid's cells are written.
        EXPECT_EQ(Data_Accessor_Skill::save(sampleGrid(300), sampleRecords()), c.accepted)
            << c.streams << " x " << c.sets;
        std::list<int> grid;
        std::list<SkillReleaseState> records;
        if (c.accepted) {
            // For example, 16 by 16 is 256 cells, giving 1024 + 456 = 1480 bytes.
            EXPECT_EQ(readBytes("Skill.sav").size(), 4u * cells + 456);
            ASSERT_TRUE(Data_Accessor_Skill::load(grid, records));
            EXPECT_EQ(grid.size(), static_cast<size_t>(cells));
        } else {
            EXPECT_FALSE(std::filesystem::exists("Skill.sav"));
            // 2000 bytes is more than any accepted grid needs (at most 1480). So a refusal here
            // comes from the grid keys, not from a file that is too short.
            writeBytes("Skill.sav", std::vector<uint8_t>(2000, 1));
            EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
            EXPECT_TRUE(grid.empty());
        }
    }
}

namespace {

// Lets writes beyond `bytes` fail (as on a full disk) for its life.
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit and keeps the hard maximum. SIGXFSZ is ignored so that
    // a write past the limit fails with an error instead of killing the test process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit first, then the signal handler, undoing the constructor.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

// For each save file, a 600-byte old file must survive two failures: a folder where the temporary
// file cannot be created, and a write cut off at 30 bytes. Every save is longer than 30 bytes (80,
// 40 and 552).
TEST_F(SaveFiles, FailedSaveLeavesTheOldFileByteForByteAndReportsFailure) {
    struct Save {
        const char* file;
        std::function<bool()> run;
    };
    const Save saves[] = {
        {"Settings.sav",
         [] {
             settingRecords.assign(10, SettingRecord{0, 1});
             return Data_Accessor_Settings::save();
         }},
        {"Others.sav",
         [] {
             othersValues.assign(10, 99);
             return Data_Accessor_Others::save();
         }},
        {"Skill.sav", [] { return Data_Accessor_Skill::save(sampleGrid(24), sampleRecords()); }},
    };
    std::vector<uint8_t> old;
    // i * 7 truncated to a byte. This is longer than any save and unlike any of them, so even a
    // partial overwrite would show.
    for (int i = 0; i < 600; ++i) old.push_back(static_cast<uint8_t>(i * 7));

    for (const Save& s : saves) {
        writeBytes(s.file, old);
        {
            // A folder that cannot be written.
            LogWatch log;
            // Without write permission on the folder, no new file can be made in it. The
            // capabilities are dropped after this, so root cannot bypass the check.
            chmod(dir.path().c_str(), 0555);
            FileModesHold notRoot;
            EXPECT_FALSE(s.run()) << s.file << " in a read-only folder";
            // The message names a .tmp file beside the save file, which shows that the save writes
            // to a temporary file first.
            EXPECT_NE(log.added().find(std::string(s.file) + " was not saved: cannot create " + s.file +
                                       ".tmp: Permission denied"),
                      std::string::npos)
                << log.added();
        }
        // Made writable again so that the full-disk case below fails for its own reason.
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
        // Removed so that the next file's check of one entry in the folder holds.
        std::filesystem::remove(s.file);
    }
}

namespace {

// What tells that a file was left as it was: its bytes, its inode, its mode and its times.
struct FileState {
    std::vector<uint8_t> bytes;
    struct stat st {};
};

// The stat result is kept together with the bytes, so that a later call can be compared field by
// field.
FileState fileState(const std::string& path) {
    FileState s;
    s.bytes = readBytes(path);
    stat(path.c_str(), &s.st);
    return s;
}

// An unchanged inode shows the file was not replaced by a rename. Unchanged mode and nanosecond
// mtime show it was not rewritten, even with identical bytes.
void expectSameFile(const FileState& was, const FileState& now) {
    EXPECT_EQ(now.bytes, was.bytes);
    EXPECT_EQ(now.st.st_ino, was.st.st_ino);
    EXPECT_EQ(now.st.st_mode, was.st.st_mode);
    EXPECT_EQ(now.st.st_mtim.tv_sec, was.st.st_mtim.tv_sec);
    EXPECT_EQ(now.st.st_mtim.tv_nsec, was.st.st_mtim.tv_nsec);
}

// Counts overlapping matches as well, because each search resumes one character past the last hit.
// For example, "aa" in "aaaa" counts 3.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(SaveFiles, AGoodFileThatCannotBeReadIsLeftAloneForTheRestOfTheRun) {
    struct Case {
        const char* what;
        const char* file;
        std::vector<uint8_t> bytes;
        mode_t fileMode;
        mode_t folderMode;
        const char* reason;
    };
    // Mode 0000, or write-only 0200, makes the file unreadable. Folder mode 0600 lacks the search
    // bit, so even examining the file fails, and that gives its own reason text.
    const Case cases[] = {
        {"nobody may read it", "Skill.sav", goodSkill(), 0000, 0755, "cannot be opened: Permission denied"},
        {"nobody may read it", "Settings.sav", goodSettings(), 0200, 0755, "cannot be opened: Permission denied"},
        {"nobody may read it", "Others.sav", goodOthers(), 0000, 0755, "cannot be opened: Permission denied"},
        {"its folder cannot be searched", "Skill.sav", goodSkill(), 0644, 0600,
         "cannot be examined: Permission denied"},
    };
    // Each load and save of the file under test; true when the load used the file.
    const auto load = [](const std::string& file) {
        std::list<int> grid;
        std::list<SkillReleaseState> records;
        // The grid and records are locals and are thrown away; only the result matters.
        if (file == "Skill.sav") return Data_Accessor_Skill::load(grid, records);
        return file == "Settings.sav" ? Data_Accessor_Settings::load() : Data_Accessor_Others::load();
    };
    const auto save = [](const std::string& file) {
        if (file == "Skill.sav") return Data_Accessor_Skill::save({1, 2, 3}, {});
        return file == "Settings.sav" ? Data_Accessor_Settings::save() : Data_Accessor_Others::save();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.what);
        // Each case starts as a fresh run with no files already left alone.
        savefile::forgetFilesLeftAlone();
        writeBytes(c.file, c.bytes);
        // The mode is set before the snapshot so that it is part of the state being compared.
        chmod(c.file, c.fileMode);
        const FileState before = fileState(c.file);
        // Taken before the loads, so added() holds only this case's lines.
        LogWatch log;
        {
            chmod(dir.path().c_str(), c.folderMode);
            FileModesHold notRoot;
            // Guards that the capabilities really were dropped. Otherwise root would read the file
            // and the case would test nothing.
            ASSERT_EQ(open(c.file, O_RDONLY), -1) << "the test could read the file itself";
            // Loads as at a title and at two battles, and the saves of their ends.
            for (int start = 0; start < 3; ++start) {
                EXPECT_FALSE(load(c.file)) << start;
                EXPECT_FALSE(save(c.file)) << start;
            }
        }
        // Restored outside the scope, after the capabilities are back, so that stat and the
        // removal below work.
        chmod(dir.path().c_str(), 0755);
        // The defaults.
        if (std::string(c.file) == "Settings.sav") {
            // Skill.sav has no globals to check; its load only fills lists that were passed in.
            EXPECT_EQ(settingRecords.size(), 5u);
        } else if (std::string(c.file) == "Others.sav") {
            EXPECT_EQ(othersValues, (std::vector<int32_t>{0, 0, 0}));
        }

        // Said once, left as it was, nothing set aside or left behind.
        const std::string said =
            std::string(c.file) + " cannot be read (" + c.reason +
            "): the defaults are used; the file is left as it is and is not saved over in this run";
        EXPECT_EQ(count(log.added(), said), 1u) << log.added();
        // The file name appears only once, so no other line (such as a failed-save message)
        // mentions it.
        EXPECT_EQ(count(log.added(), c.file), 1u) << log.added();
        expectSameFile(before, fileState(c.file));
        // No .bad copy and no .tmp file, only the original.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

        // Readable again, it is still left alone in this run; the next start reads it as it was.
        chmod(c.file, 0644);
        // The file is readable now, yet it is still refused, because the run remembers it until
        // told to forget.
        EXPECT_FALSE(load(c.file));
        // Stands for the next start of the game.
        savefile::forgetFilesLeftAlone();
        EXPECT_TRUE(load(c.file));
        EXPECT_EQ(readBytes(c.file), c.bytes);
        // Removed so that the next case's count of one entry in the folder holds.
        std::filesystem::remove(c.file);
    }
}
