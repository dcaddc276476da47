// Save files in a battle: over each bad file of the table a battle starts with the defaults and
// plays; a good file that cannot be read is left as it is through whole battles; a good Skill.sav is
// played as it stands (cell 0 included) and saved back unchanged; hits landed in play stop at the
// bound instead of overflowing.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Data_Accessor.h"
#include "core/Data_AccessorFile.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillUseRecord.h"
#include "scenes/Battle.h"
#include "screen/Score.h"
#include "tests/saves/BadSaveFiles.h"
#include "tests/saves/FileModesHold.h"

namespace fs = std::filesystem;

namespace {

class SavesInBattle : public ::testing::Test {
protected:
    void SetUp() override {
        loadAllProperties();
        battleProperties["Sound_On"] = 0;
        battleProperties["Music_On"] = 0;
        battleProperties["Load_Skill"] = 1;
        battleProperties["debug_EventCount"] = 0;
        battleProperties["debug_Talvrin_Undead"] = 1;
        TestReleaseAllInput();
        removeSaves();
        savefile::forgetFilesLeftAlone();
    }
    void TearDown() override {
        TestReleaseAllInput();
        removeSaves();
        savefile::forgetFilesLeftAlone();
        loadAllProperties();
    }

    // A battle made the way the game makes it, with the opening's script cleared so that the hero
    // answers the controls from the first frame.
    static std::unique_ptr<Battle> newBattle() {
        auto battle = std::make_unique<Battle>();
        battle->event->clearEvents();
        return battle;
    }

    static int8_t frame(Battle& battle) {
        ClearRenderTarget(nullptr);
        return battle.update();
    }

    // The hero lands, walks right and punches; false when the battle did not play.
    static bool play(Battle& battle) {
        Player& hero = *battle.players.front();
        for (int f = 0; f < 45; ++f)
            if (frame(battle) != 0) return false;
        const float startX = hero.position.x1;
        TestSetKey(KeyD, true);
        for (int f = 0; f < 30; ++f)
            if (frame(battle) != 0) return false;
        TestSetKey(KeyD, false);
        bool attacked = false;
        for (int f = 0; f < 60 && !attacked; ++f) {
            TestSetMouseButtons(f % 2 == 0 ? MouseLeft : 0);
            if (frame(battle) != 0) return false;
            attacked = !hero.attacks.empty();
        }
        TestReleaseAllInput();
        return hero.position.x1 > startX + 50 && attacked;
    }
};

// The game's best score is held within the score's own bound, which the save file check allows.
static_assert(Data_Accessor_Others::MaxBestScore == Score::kMaxScore);

// One test per file, so that the three run side by side.
class BadFilesInBattle : public SavesInBattle, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadFilesInBattle, GiveTheDefaultsAndTheBattlePlays) {
    SkillData defaults;
    defaults.loadDefaults();
    for (const BadFile& c : badFiles()) {
        if (std::string(c.file) != GetParam()) continue;
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        placeBadFile(c);
        LogWatch log;
        auto battle = newBattle();

        // The defaults, as on a first run (the other two files are missing).
        ASSERT_EQ(settingRecords.size(), 5u);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(settingRecords[k].value, k == 0 ? 0 : 1) << k;
        EXPECT_EQ(othersValues, (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(battle->skillData->grid, defaults.grid);
        ASSERT_EQ(battle->skillData->releaseStates.size(), 1u);
        for (int n = 0; n < 38; ++n) {
            EXPECT_EQ(battle->skillData->releaseStates[0][n].released, defaults.releaseStates[0][n].released) << n;
            EXPECT_EQ(battle->skillData->releaseStates[0][n].hits, 0) << n;
        }
        expectLogged(log, c);
        EXPECT_FALSE(std::filesystem::exists(c.file));
        expectKeptAside(c);

        // The battle plays: the hero lands, walks right and punches with the default grid.
        Player& hero = *battle->players.front();
        for (int f = 0; f < 45; ++f) ASSERT_EQ(frame(*battle), 0);
        const float startX = hero.position.x1;
        TestSetKey(KeyD, true);
        for (int f = 0; f < 30; ++f) ASSERT_EQ(frame(*battle), 0);
        TestSetKey(KeyD, false);
        EXPECT_GT(hero.position.x1, startX + 50);
        bool attacked = false;
        for (int f = 0; f < 60 && !attacked; ++f) {
            TestSetMouseButtons(f % 2 == 0 ? MouseLeft : 0);
            ASSERT_EQ(frame(*battle), 0);
            attacked = !hero.attacks.empty();
        }
        TestReleaseAllInput();
        EXPECT_TRUE(attacked);

        // The battle's end writes good files; the bad one is still there as it was.
        battle.reset();
        std::list<int> grid;
        std::list<SkillReleaseState> records;
        EXPECT_TRUE(Data_Accessor_Skill::load(grid, records));
        EXPECT_TRUE(Data_Accessor_Others::load());
        expectKeptAside(c);
    }
}

// A good file that cannot be read (no one may read it) is left as it is through whole battles: not
// set aside, not written over by the skill save a script asks for nor by the battle's end, named once
// in Log.txt; the next start reads it as it was.
class UnreadableFileInBattle : public SavesInBattle, public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableFileInBattle, IsLeftAsItIsAndTheBattlePlaysWithTheDefaults) {
    const std::string file = GetParam();
    const std::vector<uint8_t> good = file == "Skill.sav"      ? goodSkill()
                                      : file == "Settings.sav" ? goodSettings()
                                                               : goodOthers();
    writeBytes(file, good);
    chmod(file.c_str(), 0);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    LogWatch log;
    SkillData defaults;
    defaults.loadDefaults();
    {
        FileModesHold notRoot;
        ASSERT_FALSE(std::ifstream(file).is_open()) << "the test could read the file itself";
        for (int battleNumber = 0; battleNumber < 2; ++battleNumber) {
            SCOPED_TRACE(battleNumber);
            auto battle = newBattle();
            // The defaults.
            if (file == "Settings.sav") {
                EXPECT_EQ(settingRecords.size(), 5u);
            } else if (file == "Others.sav") {
                EXPECT_EQ(othersValues, (std::vector<int32_t>{0, 0, 0}));
            } else {
                EXPECT_EQ(battle->skillData->grid, defaults.grid);
            }
            EXPECT_TRUE(play(*battle));
            battle->event->setVariable(EventVar::SaveSkills, 1);  // a script asks for the skill save
            ASSERT_EQ(frame(*battle), 0);
            EXPECT_EQ(battle->event->getVariable(EventVar::SaveSkills), 0);
            battle.reset();  // the battle's end saves the skills and the best score
        }
    }
    const std::string text = log.added();
    const std::string said = file +
                             " cannot be read (cannot be opened: Permission denied): the defaults are used; "
                             "the file is left as it is and is not saved over in this run";
    EXPECT_NE(text.find(said), std::string::npos) << text;
    EXPECT_EQ(text.find(file, text.find(said) + 1), std::string::npos) << "named more than once:\n" << text;

    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    chmod(file.c_str(), 0644);
    EXPECT_EQ(readBytes(file), good);
    for (int n = 0; n < 5; ++n) EXPECT_FALSE(fs::exists(keptName(file, n))) << n;
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    // The other files the battle writes were written as usual.
    EXPECT_EQ(fs::exists("Skill.sav"), true);
    EXPECT_EQ(fs::exists("Others.sav"), true);

    // The next start reads it as it was.
    savefile::forgetFilesLeftAlone();
    std::list<int> grid;
    std::list<SkillReleaseState> records;
    const bool read = file == "Skill.sav"      ? Data_Accessor_Skill::load(grid, records)
                      : file == "Settings.sav" ? Data_Accessor_Settings::load()
                                               : Data_Accessor_Others::load();
    EXPECT_TRUE(read);
}

INSTANTIATE_TEST_SUITE_P(EachFile, UnreadableFileInBattle, ::testing::ValuesIn(kSaveFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

INSTANTIATE_TEST_SUITE_P(EachFile, BadFilesInBattle, ::testing::ValuesIn(kSaveFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

TEST_F(SavesInBattle, AGoodSkillFileIsPlayedWithCellZeroIncluded) {
    const std::vector<uint8_t> good = withInt(goodSkill(), skillRecord(0) + 4, Data_Accessor_Skill::MaxHits);
    writeBytes("Skill.sav", good);
    LogWatch log;
    auto battle = newBattle();
    const std::vector<int32_t>& grid = battle->skillData->grid.at(0);
    ASSERT_EQ(grid.size(), 24u);
    for (int c = 0; c < 24; ++c) EXPECT_EQ(grid[c], c % 5 - 1) << c;
    EXPECT_EQ(battle->skillData->releaseStates[0][0].hits, Data_Accessor_Skill::MaxHits);
    EXPECT_EQ(battle->skillData->releaseStates[0][5].hits, 50);
    EXPECT_EQ(log.added().find("Skill.sav"), std::string::npos) << log.added();
    battle.reset();
    EXPECT_EQ(readBytes("Skill.sav"), good);  // saved back unchanged
    EXPECT_FALSE(fs::exists("Skill.sav.bad"));
}

TEST_F(SavesInBattle, HitsAddUpToTheBoundAndNoFurther) {
    struct Case {
        int32_t before;
        uint8_t landed;
        int32_t after;
    };
    const int32_t max = Data_Accessor_Skill::MaxHits;
    const Case cases[] = {{0, 1, 1}, {5, 200, 205}, {max - 1, 1, max}, {max - 1, 255, max}, {max, 255, max}};
    auto battle = newBattle();
    SkillReleaseState& skill28 = battle->skillData->releaseStates[0][27];  // no skill waits on it
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.landed));
        skill28.hits = c.before;
        battle->skillUses.push_back(SkillUseRecord{1, 28, c.landed, 3});
        battle->updateSkillProgress();
        EXPECT_EQ(skill28.hits, c.after);
        EXPECT_TRUE(battle->skillUses.empty());
    }
    // A count at the bound is saved and read back as a good file.
    battle.reset();
    std::list<int> grid;
    std::list<SkillReleaseState> records;
    ASSERT_TRUE(Data_Accessor_Skill::load(grid, records));
    EXPECT_EQ(std::next(records.begin(), 27)->hits, max);
}

}  // namespace
