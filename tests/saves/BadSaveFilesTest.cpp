// Save files that cannot be used: each load gives the defaults, Log.txt names the file and the
// reason, the file is kept as <name>.bad (or the next free kept name), and the next saves write good
// files beside it.
#include <deque>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/Data_Accessor.h"
#include "core/Data_AccessorFile.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "tests/saves/BadSaveFiles.h"

namespace {

TEST(BadSaveFiles, GiveTheDefaultsAreLoggedKeptAsideAndNotOverwritten) {
    skillCommanderProperties["MaxSkillStream"] = 8;
    skillCommanderProperties["MaxSkillSet"] = 3;
    for (const BadFile& c : badFiles()) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        placeBadFile(c);
        LogWatch log;

        // The defaults, as on a first run.
        EXPECT_FALSE(Data_Accessor_Settings::load());
        ASSERT_EQ(settingRecords.size(), 5u);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(settingRecords[k].id, k + 1);
            EXPECT_EQ(settingRecords[k].value, k == 0 ? 0 : 1);
        }
        EXPECT_FALSE(Data_Accessor_Others::load());
        EXPECT_EQ(othersValues, (std::vector<int32_t>{0, 0, 0}));
        std::list<int> grid{7};
        std::list<SkillReleaseState> records(2);
        EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
        EXPECT_EQ(grid, std::list<int>{7});
        EXPECT_EQ(records.size(), 2u);

        expectLogged(log, c);
        EXPECT_FALSE(std::filesystem::exists(c.file));
        expectKeptAside(c);

        // The next saves write good files and leave the bad one as it is.
        othersValues[1] = 77;
        EXPECT_TRUE(Data_Accessor_Settings::save());
        EXPECT_TRUE(Data_Accessor_Others::save());
        EXPECT_TRUE(Data_Accessor_Skill::save({1, 0, -1, 38}, {}));
        EXPECT_TRUE(Data_Accessor_Settings::load());
        EXPECT_TRUE(Data_Accessor_Others::load());
        EXPECT_EQ(othersValues.at(1), 77);
        EXPECT_TRUE(Data_Accessor_Skill::load(grid, records));
        EXPECT_EQ(*std::next(grid.begin()), 0);
        expectKeptAside(c);
    }
    removeSaves();
}

TEST(BadSaveFiles, AFileThatPassesIsUsedAsItStands) {
    skillCommanderProperties["MaxSkillStream"] = 8;
    skillCommanderProperties["MaxSkillSet"] = 3;
    removeSaves();
    // The bounds themselves pass: hits at the bound, released 0 and 1, cells -1 to 38, ids 0 and k + 1.
    const std::vector<uint8_t> skill =
        withInt(withInt(goodSkill(), skillRecord(0) + 4, Data_Accessor_Skill::MaxHits), 4 * 7, 38);
    const std::vector<uint8_t> settings = withInt(goodSettings(), 8 * 4, 5);
    const std::vector<uint8_t> others = withInt(goodOthers(), 4, Data_Accessor_Others::MaxBestScore);
    writeBytes("Skill.sav", skill);
    writeBytes("Settings.sav", settings);
    writeBytes("Others.sav", others);
    LogWatch log;

    std::list<int> grid;
    std::list<SkillReleaseState> records;
    ASSERT_TRUE(Data_Accessor_Skill::load(grid, records));
    ASSERT_TRUE(Data_Accessor_Settings::load());
    ASSERT_TRUE(Data_Accessor_Others::load());
    EXPECT_EQ(log.added(), "");
    EXPECT_EQ(records.front().hits, Data_Accessor_Skill::MaxHits);
    EXPECT_EQ(settingRecords.at(4).id, 5);
    EXPECT_EQ(othersValues.at(1), Data_Accessor_Others::MaxBestScore);

    // Saved back, each file is byte for byte what was read.
    ASSERT_TRUE(Data_Accessor_Skill::save(grid, records));
    ASSERT_TRUE(Data_Accessor_Settings::save());
    ASSERT_TRUE(Data_Accessor_Others::save());
    EXPECT_EQ(readBytes("Skill.sav"), skill);
    EXPECT_EQ(readBytes("Settings.sav"), settings);
    EXPECT_EQ(readBytes("Others.sav"), others);
    removeSaves();
}

TEST(BadSaveFiles, OthersHoldsOnlyWhatTheGameWritesThere) {
    removeSaves();
    // The game writes the best score (0 to the score's bound) as value 1 and zeros elsewhere.
    struct Case {
        std::string what;
        std::vector<uint8_t> bytes;
        std::string reason;  // empty: the file is used
    };
    std::vector<Case> cases = {
        {"no best score yet", std::vector<uint8_t>(40, 0), ""},
        {"a best score", goodOthers(), ""},
        {"the highest best score", withInt(goodOthers(), 4, Data_Accessor_Others::MaxBestScore), ""},
        {"one above the highest", withInt(goodOthers(), 4, Data_Accessor_Others::MaxBestScore + 1),
         "the best score is 1000000000"},
        {"the highest int", withInt(goodOthers(), 4, INT32_MAX), "the best score is 2147483647"},
        {"value 0 set", withInt(goodOthers(), 0, 5), "value 0 is 5 where the game writes 0"},
        {"value 2 negative", withInt(goodOthers(), 8, -1), "value 2 is -1 where the game writes 0"},
        {"the last value set", withInt(goodOthers(), 36, INT32_MIN), "value 9 is -2147483648 where the game writes 0"},
        {"every byte 0xFF", std::vector<uint8_t>(40, 0xFF), "value 0 is -1"},
    };
    for (unsigned seed = 1; seed <= 200; ++seed)
        cases.push_back({"random, seed " + std::to_string(seed), randomBytes(40, seed), "where the game writes 0"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeSaves();
        writeBytes("Others.sav", c.bytes);
        LogWatch log;
        const bool used = Data_Accessor_Others::load();
        EXPECT_EQ(used, c.reason.empty());
        if (used) {
            ASSERT_EQ(othersValues.size(), 10u);
            EXPECT_EQ(othersValues[1], static_cast<int32_t>(c.bytes[4] | c.bytes[5] << 8 | c.bytes[6] << 16 |
                                                            static_cast<uint32_t>(c.bytes[7]) << 24));
            EXPECT_EQ(log.added(), "");
            continue;
        }
        EXPECT_EQ(othersValues, (std::vector<int32_t>{0, 0, 0}));
        EXPECT_NE(log.added().find("Others.sav cannot be used ("), std::string::npos) << log.added();
        EXPECT_NE(log.added().find(c.reason), std::string::npos) << log.added();
        EXPECT_EQ(readBytes("Others.sav.bad"), c.bytes);
    }
    removeSaves();
}

// Starts of the game with a grid of `sets` sets: SkillData loads Skill.sav and the battle's end saves it.
struct SkillStart {
    bool loaded;
    std::list<int> grid;
    std::list<SkillReleaseState> records;
};

SkillStart startWithSets(int sets) {
    skillCommanderProperties["MaxSkillStream"] = 8;
    skillCommanderProperties["MaxSkillSet"] = sets;
    SkillStart start;
    start.loaded = Data_Accessor_Skill::load(start.grid, start.records);
    if (!start.loaded) start.grid.assign(static_cast<std::size_t>(8 * sets), 1);
    EXPECT_TRUE(Data_Accessor_Skill::save(start.grid, start.records));
    return start;
}

TEST(KeptRefusals, AGridSizeChangeAndBackKeepsBothFilesAndTheOriginalStillLoads) {
    removeSaves();
    const std::vector<uint8_t> original = goodSkill();  // 8 x 3, as the data has it
    writeBytes("Skill.sav", original);

    // MaxSkillSet 4: the 552 bytes are refused and kept; the battle's end writes a 584-byte file.
    LogWatch toFour;
    EXPECT_FALSE(startWithSets(4).loaded);
    EXPECT_NE(toFour.added().find("Skill.sav cannot be used (552 bytes where 584 are expected): the defaults are used "
                                  "and the file is kept as Skill.sav.bad"),
              std::string::npos)
        << toFour.added();
    const std::vector<uint8_t> fourSets = readBytes("Skill.sav");
    ASSERT_EQ(fourSets.size(), 584u);

    // Back to 3: that file is refused in turn and kept beside the first, which stays as it was.
    LogWatch backToThree;
    EXPECT_FALSE(startWithSets(3).loaded);
    EXPECT_NE(backToThree.added().find("Skill.sav cannot be used (584 bytes where 552 are expected): the defaults are "
                                       "used and the file is kept as Skill.sav.bad.1"),
              std::string::npos)
        << backToThree.added();
    EXPECT_EQ(readBytes("Skill.sav.bad"), original);
    EXPECT_EQ(readBytes("Skill.sav.bad.1"), fourSets);

    // The player puts the original back: it loads as it was written.
    std::filesystem::rename("Skill.sav.bad", "Skill.sav");
    const SkillStart restored = startWithSets(3);
    ASSERT_TRUE(restored.loaded);
    EXPECT_EQ(readBytes("Skill.sav"), original);
    std::list<int> expectedGrid;
    for (int c = 0; c < 24; ++c) expectedGrid.push_back(c % 5 - 1);
    EXPECT_EQ(restored.grid, expectedGrid);
    EXPECT_EQ(std::next(restored.records.begin(), 5)->hits, 50);
    removeSaves();
}

TEST(KeptRefusals, KeepTheLastFiveOldestDroppedFirstEachNamedInTheLog) {
    skillCommanderProperties["MaxSkillStream"] = 8;
    skillCommanderProperties["MaxSkillSet"] = 3;
    removeSaves();
    // Refused files written one after another; `kept` is what the kept names must hold, oldest first.
    std::deque<std::vector<uint8_t>> kept;
    const auto expectKept = [&] {
        for (int n = 0; n < 7; ++n) {
            if (n < static_cast<int>(kept.size())) {
                EXPECT_EQ(readBytes(keptName("Skill.sav", n)), kept[static_cast<std::size_t>(n)]) << n;
            } else {
                EXPECT_FALSE(std::filesystem::exists(keptName("Skill.sav", n))) << n;
            }
        }
    };
    std::list<int> grid;
    std::list<SkillReleaseState> records;
    for (unsigned refusal = 1; refusal <= 8; ++refusal) {
        SCOPED_TRACE(refusal);
        if (refusal == 7) {
            // The player removes one kept file: the later ones move down, nothing is dropped.
            std::filesystem::remove(keptName("Skill.sav", 1));
            kept.erase(kept.begin() + 1);
        }
        const std::vector<uint8_t> bytes = randomBytes(552, refusal);
        writeBytes("Skill.sav", bytes);
        const std::size_t before = kept.size();
        kept.push_back(bytes);
        if (kept.size() > 5) kept.pop_front();
        LogWatch log;
        EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
        EXPECT_FALSE(std::filesystem::exists("Skill.sav"));
        expectKept();
        const std::string text = log.added();
        EXPECT_NE(text.find("kept as " + keptName("Skill.sav", static_cast<int>(kept.size()) - 1)), std::string::npos)
            << text;
        const bool dropped = before == 5;
        EXPECT_EQ(text.find("the oldest kept file, Skill.sav.bad, was dropped") != std::string::npos, dropped) << text;
        if (dropped || refusal == 7) {
            EXPECT_NE(text.find("Skill.sav.bad.2 is now Skill.sav.bad.1"), std::string::npos) << text;
        }
    }
    removeSaves();
}

// A folder found at a save's name is kept as the oldest refusal with all it holds, however many
// refusals follow: the regular files after it take their turns being dropped. When every kept name
// holds a folder, nothing is dropped: the refused file stays where it is for the run.
TEST(KeptRefusals, AFolderIsNeverDroppedNorEmptied) {
    skillCommanderProperties["MaxSkillStream"] = 8;
    skillCommanderProperties["MaxSkillSet"] = 3;
    removeSaves();
    std::list<int> grid;
    std::list<SkillReleaseState> records;
    const std::vector<uint8_t> inside = {1, 2, 3};
    std::filesystem::create_directory("Skill.sav");
    writeBytes("Skill.sav/inside", inside);
    EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
    std::deque<std::vector<uint8_t>> files;  // the regular files kept after the folder, oldest first
    for (unsigned refusal = 2; refusal <= 7; ++refusal) {
        SCOPED_TRACE(refusal);
        const std::vector<uint8_t> bytes = randomBytes(552, refusal);
        writeBytes("Skill.sav", bytes);
        files.push_back(bytes);
        const bool dropping = files.size() > 4;
        if (dropping) files.pop_front();
        LogWatch log;
        EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
        EXPECT_FALSE(std::filesystem::exists("Skill.sav"));
        ASSERT_TRUE(std::filesystem::is_directory("Skill.sav.bad"));
        EXPECT_EQ(readBytes("Skill.sav.bad/inside"), inside);
        for (int n = 1; n < 7; ++n) {
            if (n <= static_cast<int>(files.size())) {
                EXPECT_EQ(readBytes(keptName("Skill.sav", n)), files[static_cast<std::size_t>(n) - 1]) << n;
            } else {
                EXPECT_FALSE(std::filesystem::exists(keptName("Skill.sav", n))) << n;
            }
        }
        const std::string text = log.added();
        EXPECT_EQ(text.find("the oldest kept file, Skill.sav.bad.1, was dropped") != std::string::npos, dropping)
            << text;
        EXPECT_EQ(text.find("Skill.sav.bad,"), std::string::npos) << text;
    }

    removeSaves();
    for (int n = 0; n < 5; ++n) {
        std::filesystem::create_directory(keptName("Skill.sav", n));
        writeBytes(keptName("Skill.sav", n) + "/inside", {static_cast<uint8_t>(n)});
    }
    const std::vector<uint8_t> refused = randomBytes(552, 9);
    writeBytes("Skill.sav", refused);
    LogWatch log;
    EXPECT_FALSE(Data_Accessor_Skill::load(grid, records));
    EXPECT_NE(log.added().find("holds a folder"), std::string::npos) << log.added();
    EXPECT_EQ(readBytes("Skill.sav"), refused);
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(readBytes(keptName("Skill.sav", n) + "/inside"), (std::vector<uint8_t>{static_cast<uint8_t>(n)}));
    savefile::forgetFilesLeftAlone();
    removeSaves();
}

}  // namespace
