// Save files that cannot be used: a battle started over each of them gets the defaults, Log.txt
// names the file and the reason, the bad file is kept as <name>.bad, the battle plays, and its
// saves at the end are good files again. Hit counts stop at the bound instead of overflowing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Data_Accessor.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillUseRecord.h"
#include "scenes/Battle.h"
#include "tests/saves/SavesTestSupport.h"

namespace fs = std::filesystem;

namespace {

const char* const kSaveFiles[] = {"Settings.sav", "Others.sav", "Skill.sav"};

void removeSaves() {
    for (const char* name : kSaveFiles)
        for (const char* suffix : {"", ".bad", ".tmp"}) fs::remove_all(std::string(name) + suffix);
}

// Good files as the game writes them (the data's 8 x 3 grid), to be spoiled by the cases.
std::vector<uint8_t> goodSettings() {
    std::vector<uint8_t> b;
    for (int k = 0; k < 10; ++k) {
        putInt(b, 0);
        b.insert(b.end(), {static_cast<uint8_t>(k < 5 && k % 2 == 0 ? 1 : 255), 0, 0, 0});
    }
    return b;
}

std::vector<uint8_t> goodOthers() {
    std::vector<uint8_t> b;
    for (int k = 0; k < 10; ++k) putInt(b, k == 1 ? 4321 : k);
    return b;
}

constexpr std::size_t kGridBytes = 4 * 8 * 3;

std::vector<uint8_t> goodSkill() {
    std::vector<uint8_t> b;
    for (int c = 0; c < 24; ++c) putInt(b, c % 5 - 1);  // -1, 0, 1, 2, 3, ...
    for (int r = 0; r < 38; ++r) {
        b.insert(b.end(), {static_cast<uint8_t>(r + 1), 0, 0, 0});
        putInt(b, r * 10);
        b.insert(b.end(), {static_cast<uint8_t>(r % 2), 0, 0, 0});
    }
    return b;
}

std::vector<uint8_t> randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 chance(seed);
    std::vector<uint8_t> b(n);
    for (uint8_t& byte : b) byte = static_cast<uint8_t>(chance());
    return b;
}

std::vector<uint8_t> withInt(std::vector<uint8_t> b, std::size_t offset, int32_t v) {
    std::vector<uint8_t> four;
    putInt(four, v);
    std::copy(four.begin(), four.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
}

std::vector<uint8_t> withByte(std::vector<uint8_t> b, std::size_t offset, uint8_t v) {
    b[offset] = v;
    return b;
}

std::vector<uint8_t> grown(std::vector<uint8_t> b) {
    b.push_back(0);
    return b;
}

std::vector<uint8_t> cut(std::vector<uint8_t> b, std::size_t n) {
    b.resize(n);
    return b;
}

std::size_t skillRecord(int r) { return kGridBytes + 12 * static_cast<std::size_t>(r); }

struct BadFile {
    const char* what;
    const char* file;
    bool folder;  // a folder where the file belongs (bytes unused)
    std::vector<uint8_t> bytes;
    const char* reason;  // part of the Log.txt line
};

std::vector<BadFile> badFiles() {
    return {
        {"empty", "Skill.sav", false, {}, "0 bytes where 552 are expected"},
        {"the grid only", "Skill.sav", false, cut(goodSkill(), kGridBytes), "96 bytes where 552"},
        {"one byte too long", "Skill.sav", false, grown(goodSkill()), "553 bytes where 552"},
        {"random bytes", "Skill.sav", false, randomBytes(552, 26), "grid cell 0 holds"},
        {"a folder", "Skill.sav", true, {}, "a folder stands where the file belongs"},
        {"cell 39", "Skill.sav", false, withInt(goodSkill(), 4 * 5, 39), "grid cell 5 holds 39"},
        {"cell -2", "Skill.sav", false, withInt(goodSkill(), 4 * 23, -2), "grid cell 23 holds -2"},
        {"record of another skill", "Skill.sav", false, withByte(goodSkill(), skillRecord(6), 9), "record 6 names skill 9"},
        {"negative hits", "Skill.sav", false, withInt(goodSkill(), skillRecord(3) + 4, -1), "record 3 holds -1 hits"},
        {"hits at the int limit", "Skill.sav", false, withInt(goodSkill(), skillRecord(0) + 4, INT32_MAX),
         "record 0 holds 2147483647 hits"},
        {"hits one above the bound", "Skill.sav", false,
         withInt(goodSkill(), skillRecord(37) + 4, Data_Accessor_Skill::MaxHits + 1), "record 37 holds 1000000000 hits"},
        {"released flag 2", "Skill.sav", false, withByte(goodSkill(), skillRecord(12) + 8, 2), "record 12 holds released flag 2"},
        {"empty", "Settings.sav", false, {}, "0 bytes where 80 are expected"},
        {"short", "Settings.sav", false, cut(goodSettings(), 20), "20 bytes where 80"},
        {"one byte too long", "Settings.sav", false, grown(goodSettings()), "81 bytes where 80"},
        {"random bytes", "Settings.sav", false, randomBytes(80, 26), "record 0 holds id"},
        {"a folder", "Settings.sav", true, {}, "a folder stands where the file belongs"},
        {"another option's id", "Settings.sav", false, withInt(goodSettings(), 8 * 2, 4), "record 2 holds id 4"},
        {"an option value of 2", "Settings.sav", false, withByte(goodSettings(), 8 * 3 + 4, 2), "record 3 holds value 2"},
        {"filler that is not filler", "Settings.sav", false, withByte(goodSettings(), 8 * 7 + 4, 1),
         "record 7 is not filler: id 0, value 1"},
        {"empty", "Others.sav", false, {}, "0 bytes where 40 are expected"},
        {"short", "Others.sav", false, cut(goodOthers(), 39), "39 bytes where 40"},
        {"one byte too long", "Others.sav", false, grown(goodOthers()), "41 bytes where 40"},
        {"random bytes", "Others.sav", false, randomBytes(57, 26), "57 bytes where 40"},
        {"a folder", "Others.sav", true, {}, "a folder stands where the file belongs"},
        {"a negative best score", "Others.sav", false, withInt(goodOthers(), 4, -1), "the best score is -1"},
        {"the lowest int as best score", "Others.sav", false, withInt(goodOthers(), 4, INT32_MIN),
         "the best score is -2147483648"},
    };
}

class BadSaveFiles : public ::testing::Test {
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
    }
    void TearDown() override {
        TestReleaseAllInput();
        removeSaves();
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
};

TEST_F(BadSaveFiles, GiveTheDefaultsAreLoggedAndKeptAndTheBattlePlays) {
    SkillData defaults;
    defaults.loadDefaults();
    for (const BadFile& c : badFiles()) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        removeSaves();
        if (c.folder) {
            fs::create_directory(c.file);
            writeBytes(std::string(c.file) + "/inside", {1, 2, 3});
        } else {
            writeBytes(c.file, c.bytes);
        }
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

        // One line names the file, the reason and where the file went; the file is kept as it was.
        const std::string bad = std::string(c.file) + ".bad";
        EXPECT_NE(log.added().find(std::string(c.file) + " cannot be used ("), std::string::npos) << log.added();
        EXPECT_NE(log.added().find(c.reason), std::string::npos) << log.added();
        EXPECT_NE(log.added().find("kept as " + bad), std::string::npos) << log.added();
        EXPECT_FALSE(fs::exists(c.file));
        if (c.folder) {
            EXPECT_EQ(readBytes(bad + "/inside"), (std::vector<uint8_t>{1, 2, 3}));
        } else {
            EXPECT_EQ(readBytes(bad), c.bytes);
        }

        // The battle plays: the hero lands, walks right and punches with the default grid.
        Player& hero = *battle->players.front();
        for (int f = 0; f < 60; ++f) ASSERT_EQ(frame(*battle), 0);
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
        if (!c.folder) {
            EXPECT_EQ(readBytes(bad), c.bytes);
        }
    }
}

TEST_F(BadSaveFiles, AGoodSkillFileIsUsedAsItStandsCellZeroIncluded) {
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

TEST_F(BadSaveFiles, HitsAddUpToTheBoundAndNoFurther) {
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
