// The whole game from start-up in the real frame loop, headless, with the scripted mouse and the
// real data: the start screen, the title, a new game, the first battle section, every life lost
// with the continue screen counting them down, the game over and the title again. Each screen is
// saved to out/ (menus_flow_*.png).
#include "app/Game.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"
#include "scenes/Battle.h"
#include "scenes/Continue.h"
#include "scenes/Title.h"
#include "tests/menus/MenuTestSupport.h"

TEST_F(MenuTest, FromStartUpThroughALostBattleBackToTheTitle) {
    Game game;
    game.frameFloorMicroseconds = 0;  // the frames run back to back; the floor is not under test here
    game.start();                     // the real properties: the title is the start scene
    ASSERT_EQ(game.sceneId, SceneIds::Title);
    // The opening's story is played in the story tests; here the battle begins at its first section.
    ScopedProperties noOpening{battleProperties, {{"Event_Talvrin_Skip", 1}}};
    ASSERT_EQ(PumpWindowMessages(), 0);
    ScriptedMouse mouse([&] {
        EXPECT_TRUE(game.runFrame());
        return 0;
    });
    const auto title = [&] { return dynamic_cast<Title*>(game.current); };

    mouse.run(40);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(title()->event->eventCounter, EventCount::TitleStartScreen);
    shot("menus_flow_1_start_screen.png");

    mouse.click(400, 300);
    mouse.run(120);
    EXPECT_EQ(title()->event->getVariable(EventVar::MenuState), 1);
    shot("menus_flow_2_title.png");

    mouse.click(100, 175);  // battle
    ASSERT_TRUE(mouse.runUntil([&] { return game.sceneId == SceneIds::Battle; }, 40));
    auto* battle = dynamic_cast<Battle*>(game.current);
    ASSERT_NE(battle, nullptr);
    Event& ev = *battle->event;
    const int lives = getProperty(battleProperties, "Talvrin_Remaining");
    ASSERT_EQ(lives, 3);
    EXPECT_EQ(ev.getVariable(EventVar::Lives), lives);

    // The first section: its title card, then (the opening section has no waves) its door.
    ASSERT_TRUE(mouse.runUntil(
        [&] {
            Picture* card = ev.picture(1, EventScript::kCardNumberSlot);
            return card && !card->vacant && card->alpha >= 255.0f;
        },
        1500));
    EXPECT_EQ(ev.checkpoint, 0);
    shot("menus_flow_3_battle.png");
    ASSERT_TRUE(mouse.runUntil([&] { return !battle->enemies.empty(); }, 600));
    mouse.run(60);

    // Every life is lost; the continue screen counts them down while some are left.
    for (int left = lives - 1; left >= 1; --left) {
        SCOPED_TRACE(left);
        battle->players.front()->life = 0;
        ASSERT_TRUE(mouse.runUntil([&] { return battle->continueScreen->state == 0; }, 10));
        Continue& screen = *battle->continueScreen;
        EXPECT_EQ(screen.event->getVariable(EventVar::Lives), left);
        ASSERT_TRUE(mouse.runUntil([&] { return screen.event->getVariable(EventVar::MenuState) == 1; }, 130));
        mouse.run(70);
        shot("menus_flow_4_continue_" + std::to_string(left) + ".png");
        mouse.click(200, 300);  // continue: the same section again, with full life
        EXPECT_EQ(battle->continueScreen->state, -1);
        EXPECT_EQ(battle->players.front()->life, battle->players.front()->maxLife);
        EXPECT_EQ(ev.getVariable(EventVar::Lives), left);
        mouse.run(90);
    }
    battle->players.front()->life = 0;
    ASSERT_TRUE(mouse.runUntil([&] { return battle->continueScreen->state == 0; }, 10));
    Continue& last = *battle->continueScreen;
    EXPECT_EQ(last.event->getVariable(EventVar::Lives), 0);
    ASSERT_TRUE(mouse.runUntil([&] { return last.event->getVariable(EventVar::MenuState) == 3; }, 200));
    EXPECT_TRUE(last.pictureLayer2.at(5)->vacant);  // no choice offered
    shot("menus_flow_5_game_over.png");

    mouse.click(400, 300);
    ASSERT_TRUE(mouse.runUntil([&] { return game.sceneId == SceneIds::Title; }, 5));
    mouse.run(40);
    ASSERT_NE(title(), nullptr);
    EXPECT_EQ(title()->event->eventCounter, EventCount::TitleStartScreen);
    shot("menus_flow_6_title_again.png");
    EXPECT_TRUE(std::filesystem::exists("Others.sav"));  // the battle kept the best score
}
