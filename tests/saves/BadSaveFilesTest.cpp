// Save files that cannot be used: each load gives the defaults, Log.txt names the file and the
// reason, the file is kept as <name>.bad, and the next saves write good files beside it.
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/Data_Accessor.h"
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
    const std::vector<uint8_t> skill = withInt(withInt(goodSkill(), skillRecord(0) + 4, Data_Accessor_Skill::MaxHits),
                                               4 * 7, 38);
    const std::vector<uint8_t> settings = withInt(goodSettings(), 8 * 4, 5);
    const std::vector<uint8_t> others = withInt(goodOthers(), 4, INT32_MAX);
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
    EXPECT_EQ(othersValues.at(1), INT32_MAX);

    // Saved back, each file is byte for byte what was read.
    ASSERT_TRUE(Data_Accessor_Skill::save(grid, records));
    ASSERT_TRUE(Data_Accessor_Settings::save());
    ASSERT_TRUE(Data_Accessor_Others::save());
    EXPECT_EQ(readBytes("Skill.sav"), skill);
    EXPECT_EQ(readBytes("Settings.sav"), settings);
    EXPECT_EQ(readBytes("Others.sav"), others);
    removeSaves();
}

}  // namespace
