// The battle's switch to the sky player on variable 19: the ground player is replaced, the camera and
// the gauges follow the new one, and the sky grid is written inside the grid, a set apart.
#include <memory>

#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/skills/SkillData.h"
#include "player/sky/Player_Shooting.h"
#include "screen/Hud.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

TEST_F(BattleTest, VariableNineteenReplacesTheGroundPlayerByTheSkyPlayer) {
    const std::weak_ptr<MovingObject> ground = battle->players.front();
    ASSERT_EQ(dynamic_cast<Player_Shooting*>(&player()), nullptr);
    player().soul = 300;
    event().setVariable(EventVar::SkyMode, 1);
    run();

    ASSERT_EQ(battle->players.size(), 1u);
    EXPECT_TRUE(ground.expired());
    auto* sky = dynamic_cast<Player_Shooting*>(&player());
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->soul, 0);  // nothing is carried over
    EXPECT_NEAR(sky->position.x1, 300, 1);
    EXPECT_NEAR(sky->position.y1, 500, 1);
    EXPECT_EQ(camera.followObject, sky);
    EXPECT_EQ(camera.followTarget, &sky->position);
    EXPECT_EQ(battle->statusGauge->lifeValue, &sky->life);
    EXPECT_EQ(battle->statusGauge->soulValue, &sky->soul);
    EXPECT_EQ(sky->skillSelection, battle->skillData);
    EXPECT_EQ(sky->skillUses, &battle->skillUses);
    EXPECT_EQ(sky->input, battle->input);
    EXPECT_EQ(event().getVariable(EventVar::SkyMode), 0);

    run(5);  // it stays, and floats
    EXPECT_EQ(&player(), sky);
    EXPECT_NEAR(sky->position.y1, 500, 1);
}

// The sky skills open the first sets whatever the grid's size; nothing is written past the grid.
TEST_F(BattleTest, TheSkyGridPutsSkills36To38AtTheHeadOfTheFirstSets) {
    struct Case {
        const char* name;
        int streams, sets;
        std::size_t gridCells;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {"3 sets of 4", 4, 3, 12, {36, -1, -1, -1, 37, -1, -1, -1, 38, -1, -1, -1}},
        {"2 sets of 3", 3, 2, 6, {36, -1, -1, 37, -1, -1}},
        {"4 sets of 2", 2, 4, 8, {36, -1, 37, -1, 38, -1, -1, -1}},
        {"grid shorter than the keys", 4, 3, 6, {36, -1, -1, -1, 37, -1}},
        {"a single cell", 1, 1, 1, {36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties size{skillCommanderProperties, {{"MaxSkillStream", c.streams}, {"MaxSkillSet", c.sets}}};
        auto& grid = battle->skillData->grid[0];
        grid.assign(c.gridCells, 5);
        battle->skillData->setIndex = 1;
        battle->skillData->streamIndex = 1;
        battle->switchToShootingPlayer();
        EXPECT_EQ(grid, c.expected);
        EXPECT_EQ(battle->skillData->setIndex, 0);
        EXPECT_EQ(battle->skillData->streamIndex, 0);
    }
}

}  // namespace

// The final section brings the sky player in during play: its sheet is loaded when the section is
// built (without making the player, which would move the camera), so the frame of the switch reads
// no file. No other section loads it.
TEST_F(BattleTest, TheFinalSectionsBuildLoadsTheSkySheetAndTheSwitchReadsNoFile) {
    const std::string sheet = "./Graphics/C_Talvrin_Attack17.png";
    for (const int checkpoint : {0, EventCount::FinalSection}) {
        SCOPED_TRACE(checkpoint);
        ScopedProperties start{battleProperties, {{"debug_EventCount", checkpoint}, {"Event_Skip", 1}}};
        battle.reset();
        // Known to the image cache from an earlier battle, with its pixels given up.
        int cells[PlayerCellsPerSheet];
        Player_Shooting::loadSheet(cells);
        ReleasePicturePixels(cells[0]);
        battle = std::make_unique<Battle>();
        const bool loaded = TestPicturePixelsHeld(cells[0]) == 1;
        EXPECT_EQ(loaded, checkpoint == EventCount::FinalSection);
        EXPECT_EQ(dynamic_cast<Player_Shooting*>(&player()), nullptr) << "the sheet, not the player";
        if (!loaded) continue;
        TestRecordCosts(1);
        for (int f = 0; f < 30 && !dynamic_cast<Player_Shooting*>(&player()); ++f) run();
        int sheetLoads = 0;
        for (const TestCost& c : TestTakeCosts()) sheetLoads += c.load && c.path == sheet ? 1 : 0;
        TestRecordCosts(0);
        auto* sky = dynamic_cast<Player_Shooting*>(&player());
        ASSERT_NE(sky, nullptr) << "the skipped story switches at once";
        EXPECT_EQ(sheetLoads, 0);
        EXPECT_EQ(sky->skyPictures[0], cells[0]);
    }
}
