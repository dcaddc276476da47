// Left clicks fire the current cell of the skill grid; the stream cursor moves on within the set.
#include "HeroTestSupport.h"

namespace {

class SkillGrid : public HeroTest {
protected:
    // Fires the current cell and lets the action finish, so that the next click may fire.
    PlayerMethod fire() {
        click(MouseLeft);
        PlayerMethod fired = hero->currentAction;
        hero->motionTimer = 0;
        hero->currentAction = &Player::idleAction;
        frame();
        return fired;
    }
};

TEST_F(SkillGrid, ClicksFireTheCellsOfTheSetInTurnAndWrap) {
    // set 0: warp 32, empty, event 204, empty; set 1: skill 31 alone
    skills.grid[0] = {32, -1, 204, -1, -1, -1, 31, -1, -1, -1, -1, -1};
    EXPECT_EQ(fire(), &Player::normalWarp);
    EXPECT_EQ(skills.streamIndex, 2);
    EXPECT_EQ(hero->gridCell, 0);
    EXPECT_EQ(fire(), &Player::eventMethod204);
    EXPECT_EQ(skills.streamIndex, 0);  // wrapped past the empty cell
    EXPECT_EQ(hero->gridCell, 2);

    skills.setIndex = 1;
    skills.streamIndex = 0;
    EXPECT_EQ(fire(), &Player::noAction);  // the empty first cell: nothing but the cursor moves
    EXPECT_EQ(skills.streamIndex, 2);
    EXPECT_EQ(fire(), &Player::shortWarp);
    EXPECT_EQ(skills.streamIndex, 2);  // the only skill of the set: one lap back to it
}

TEST_F(SkillGrid, HoldingTheButtonFiresOnceAndABusyHeroFiresNothing) {
    skills.grid[0][0] = 32;
    skills.grid[0][1] = 33;
    TestSetMouseButtons(MouseLeft);
    frame();
    EXPECT_TRUE(runs(&Player::normalWarp));
    hero->motionTimer = 0;
    frame(3);  // still held: no second attack
    EXPECT_EQ(skills.streamIndex, 1);
    TestSetMouseButtons(0);
    frame();
    hero->setAction(&Player::eventMethod204);
    frame();
    click(MouseLeft);  // the running action keeps the motion timer: the click is ignored
    EXPECT_TRUE(runs(&Player::eventMethod204));
    EXPECT_EQ(skills.streamIndex, 1);
}

TEST_F(SkillGrid, AnEmptySetKeepsTheCursorAndIdsOutsideTheTableFireAttack01) {
    EXPECT_EQ(fire(), &Player::noAction);
    EXPECT_EQ(skills.streamIndex, 0);
    skills.grid[0][0] = 500;
    EXPECT_EQ(fire(), &Player::attack01);
    skills.grid[0][0] = -7;
    EXPECT_EQ(fire(), &Player::attack01);
}

// Keys and grid that disagree must not make the hero read outside the grid or loop for ever.
TEST_F(SkillGrid, OddKeysAndShortGridsStayInsideTheGrid) {
    struct Case {
        const char* name;
        int streams, sets;
        std::vector<int32_t> cells;
        int set, stream;
        PlayerMethod fired;
        int streamAfter;
    };
    const std::vector<Case> cases = {
        {"grid shorter than the keys say", 4, 3, {32, -1, -1}, 1, 0, &Player::noAction, 0},
        {"stream cursor past the set", 4, 3, std::vector<int32_t>(12, 33), 0, 9, &Player::exWarp, 1},
        {"negative stream cursor", 4, 3, std::vector<int32_t>(12, 33), 0, -3, &Player::exWarp, 1},
        {"no streams at all", 0, 3, std::vector<int32_t>(12, 33), 0, 0, &Player::noAction, 0},
        {"no grid at all", 4, 3, {}, 0, 0, &Player::noAction, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties keys(skillCommanderProperties, {{"MaxSkillStream", c.streams}, {"MaxSkillSet", c.sets}});
        skills.grid = {c.cells};
        skills.setIndex = c.set;
        skills.streamIndex = c.stream;
        EXPECT_EQ(fire(), c.fired);
        EXPECT_EQ(skills.streamIndex, c.streamAfter);
    }
}

TEST_F(SkillGrid, TheTableMapsSkillIdsToTheirActions) {
    const std::vector<std::pair<int, PlayerMethod>> table = {
        {-1, &Player::noAction},        {0, &Player::attack01},         {1, &Player::attack01},
        {31, &Player::shortWarp},       {32, &Player::normalWarp},      {33, &Player::exWarp},
        {39, &Player::attack01},        {200, &Player::attack01},       {201, &Player::eventMethod201},
        {202, &Player::eventMethod202}, {203, &Player::eventMethod203}, {204, &Player::eventMethod204},
        {205, &Player::attack01},       {-2, &Player::attack01},
    };
    for (const auto& [id, method] : table) EXPECT_EQ(Player::getAttackMethod(id), method) << id;
}

TEST_F(SkillGrid, TheLeftButtonTurnsTowardTheMouseWhenBothSwitchesAreOn) {
    ScopedProperties turn(battleProperties, {{"Player_MouseTurnMode", 1}});
    std::vector<SettingRecord> saved = settingRecords;
    settingRecords = {{1, 0}, {2, 1}};
    const float heroScreenX = camera.toScreenX(hero->position.x1);
    TestSetMousePosition(static_cast<int>(heroScreenX) - 50, 300);
    click(MouseLeft);
    EXPECT_EQ(hero->facing, 0);
    frame();
    TestSetMousePosition(static_cast<int>(heroScreenX) + 50, 300);
    click(MouseLeft);
    EXPECT_EQ(hero->facing, 1);
    settingRecords = {{1, 0}, {2, 0}};  // the player's setting is off
    frame();
    TestSetMousePosition(static_cast<int>(heroScreenX) - 50, 300);
    click(MouseLeft);
    EXPECT_EQ(hero->facing, 1);
    settingRecords = saved;
}

}  // namespace
