// The commander in a running headless battle with the data files' keys and pictures: Tab opens it
// over the frozen battle, a skill is dragged from the palette onto the first grid cell with the
// scripted mouse, Tab closes it once its delay has run out, and the next click fires the new
// skill; Skill.sav after the battle holds the new grid and reads back unchanged. Frames of the
// screen and of the battle's skill strip are saved as out/commander_conditions.png,
// out/commander_skill.png and out/battle_skill_gauges.png.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/battle/BattleTestSupport.h"
#include "player/PlayerControls.h"
#include "player/commander/SkillCommander.h"
#include "player/skills/SkillData.h"

namespace {

constexpr int kTab = 0x0F;

int key(const char* name) { return getProperty(skillCommanderProperties, name); }

// Centre of block `index` of a tab whose keys begin with `set` ("ActiveSkill" or "PassiveSkill").
std::array<int, 2> blockCentre(const std::string& set, int index) {
    auto k = [&](const std::string& suffix) { return getProperty(skillCommanderProperties, (set + suffix).c_str()); };
    const int w = key("SkillBlock_Width"), h = key("SkillBlock_Height");
    const int cols = k("Block_ColNum");
    const int col = index % cols, row = index / cols;
    return {k("TabSet_X") + k("Tab_X") + k("Block_BaseX") + col * (k("Block_ColInterval") + w) + w / 2,
            k("TabSet_Y") + k("Tab_Y") + k("Block_BaseY") + row * (k("Block_RowInterval") + h) + h / 2};
}

void shoot(const std::string& name) { EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0); }

TEST(CommanderInBattle, ASkillDraggedOntoTheGridFiresAfterTabAndIsSaved) {
    TempGameDir dir;
    ScopedProperties keys(battleProperties, {{"debug_Stage", 0},
                                             {"Sound_On", 0},
                                             {"Music_On", 0},
                                             {"Load_Skill", 0},
                                             {"Camera_DrawCharacter", 1},
                                             {"Camera_DrawObjectHitRect", 0}});
    TestReleaseAllInput();
    auto battle = std::make_unique<Battle>();
    battle->event->clearEvents();  // no section script: the frame alone
    Player& hero = *battle->players.front();
    SkillData& data = *battle->skillData;
    auto step = [&] {
        ClearRenderTarget(nullptr);
        ASSERT_EQ(battle->update(), 0);
    };
    for (int f = 0; f < 60; ++f) step();  // the hero lands

    // The skill to equip: a released one that the first cell does not hold yet.
    const int before = data.grid[0][0];
    const int skill = before == 3 ? 4 : 3;
    ASSERT_TRUE(data.isReleased(int8_t(skill)));
    ASSERT_NE(hero.getAttackMethod(skill), hero.getAttackMethod(before));

    // The battle's skill strip: the first icon of the selected set, enlarged (the stream is 0).
    const int iconX = key("Block_LifeGage_X") + key("SkillBlock_Width") / 2;
    const int iconY = key("Block_LifeGage_Y") + key("SkillBlock_Height") / 4;
    step();
    const uint32_t iconBefore = TestReadPixel(iconX, iconY);

    // Tab opens the commander over the frozen battle.
    TestSetKey(kTab, true);
    step();
    TestSetKey(kTab, false);
    ASSERT_EQ(battle->commanderOpen, 1);
    EXPECT_EQ(battle->freezeFlag, 1);
    EXPECT_EQ(battle->event->getVariable(EventVar::PauseMenuLock), 1);

    // Rest on a skill that is not released yet: the panel lists its conditions.
    const auto locked = blockCentre("PassiveSkill", 8);  // skill 9
    TestSetMousePosition(locked[0], locked[1]);
    step();
    step();
    EXPECT_EQ(battle->skillCommander->infoLines[0], "解放条件");
    shoot("commander_conditions.png");

    // Drag the skill from the palette onto the first grid cell.
    const auto from = blockCentre("PassiveSkill", skill - 1), to = blockCentre("ActiveSkill", 0);
    TestSetMousePosition(from[0], from[1]);
    step();
    TestSetMouseButtons(MouseLeft);
    step();
    TestSetMousePosition((from[0] + to[0]) / 2, (from[1] + to[1]) / 2);
    step();
    step();
    TestSetMousePosition(to[0], to[1]);
    step();
    TestSetMouseButtons(0);
    step();
    step();
    EXPECT_EQ(battle->skillCommander->infoLines[0], skillMstText("SkillName_" + std::to_string(skill)));
    shoot("commander_skill.png");
    EXPECT_EQ(data.grid[0][0], before) << "the grid is written when the screen closes";

    // Tab held: the screen closes once its delay has run out, and not before.
    TestSetKey(kTab, true);
    int frames = 0;
    while (battle->commanderOpen == 1 && frames < 100) {
        step();
        ++frames;
    }
    TestSetKey(kTab, false);
    ASSERT_EQ(battle->commanderOpen, 0);
    EXPECT_EQ(battle->freezeFlag, 0);
    EXPECT_EQ(battle->event->getVariable(EventVar::PauseMenuLock), 0);
    EXPECT_EQ(battle->tabCooldown, key("NotTabAcceptedTime"));
    EXPECT_EQ(data.grid[0][0], skill);

    // The battle's skill strip shows the new skill at the front of the selected set.
    data.streamIndex = 0;
    step();
    shoot("battle_skill_gauges.png");
    EXPECT_NE(TestReadPixel(iconX, iconY), iconBefore) << "the strip shows the new skill's icon";

    // The next click fires it.
    data.streamIndex = 0;
    TestSetMousePosition(600, 300);
    TestSetMouseButtons(MouseLeft);
    step();
    TestSetMouseButtons(0);
    EXPECT_TRUE(hero.currentAction == hero.getAttackMethod(skill));
    for (int f = 0; f < 10; ++f) step();

    // Skill.sav after the battle holds the new grid and reads back unchanged.
    const std::vector<int32_t> grid = data.grid[0];
    std::vector<std::pair<int, int>> states;
    for (const SkillReleaseState& s : data.releaseStates[0]) states.push_back({s.released, s.hits});
    battle.reset();
    TestReleaseAllInput();
    ScopedProperties load(battleProperties, {{"Load_Skill", 1}});
    SkillData loaded;
    loaded.load();
    ASSERT_EQ(loaded.grid.size(), 1u);
    EXPECT_EQ(loaded.grid[0], grid);
    EXPECT_EQ(loaded.grid[0][0], skill);
    std::vector<std::pair<int, int>> loadedStates;
    for (const SkillReleaseState& s : loaded.releaseStates[0]) loadedStates.push_back({s.released, s.hits});
    EXPECT_EQ(loadedStates, states);
}

TEST(CommanderInBattle, TabIsIgnoredWhileTheBattleCooldownRuns) {
    TempGameDir dir;
    ScopedProperties keys(battleProperties, {{"debug_Stage", 0}, {"Sound_On", 0}, {"Music_On", 0}, {"Load_Skill", 0}});
    ScopedProperties delay(skillCommanderProperties, {{"NotTabAcceptedTime", 5}});
    TestReleaseAllInput();
    auto battle = std::make_unique<Battle>();
    battle->event->clearEvents();
    auto step = [&] {
        ClearRenderTarget(nullptr);
        ASSERT_EQ(battle->update(), 0);
    };
    // Tab held all along: open, closed after 5 frames, then closed for 5 frames, then open again.
    TestSetKey(kTab, true);
    std::vector<int> open;
    for (int f = 0; f < 14; ++f) {
        step();
        open.push_back(battle->commanderOpen);
    }
    TestReleaseAllInput();
    EXPECT_EQ(open, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0}));
}

}  // namespace
