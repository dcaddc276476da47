// Both scenes played through headless in the game's frame loop with scripted keys and mouse, the
// way a player would: the whole tutorial (each page turned with Enter, the training enemy fought,
// the skill commander opened and closed with Tab) and Escape back to the title; practice with the
// target beaten down until its life fills up again, a pot broken and the pause menu's quit back to
// the title. Screens are saved under out/ (tutorial_*.png, practice_*.png).
#include <functional>
#include <memory>

#include "app/Game.h"
#include "enemies/Enemy.h"
#include "player/PlayerControls.h"
#include "scenes/Title.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace {

class PlayThrough : public TrainingSceneTest {
public:
    Game game;

    void startIn(SceneId id) {
        game.frameFloorMicroseconds = 0;
        game.sceneId = id;
        game.changeScene(id);
    }
    Battle& battle() { return *dynamic_cast<Battle*>(game.current); }
    int counter() { return battle().event->eventCounter; }

    void frame() { ASSERT_TRUE(game.runFrame()); }
    bool runUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            if (!game.runFrame()) return false;
        }
        return done();
    }
    void press(int key) {
        TestSetKey(key, true);
        frame();
        TestSetKey(key, false);
        frame();
    }
    // Enter, then the frames until the page has moved the counter on.
    void turnPage(int next, int limit) {
        press(kEnterKey);
        ASSERT_TRUE(runUntil([&] { return counter() >= next; }, limit)) << "page to " << next;
    }
    // Walks to the foe and clicks at it until done() holds.
    bool fight(const std::function<MovingObject*()>& foe, const std::function<bool()>& done, int limit) {
        for (int f = 0; f < limit && !done(); ++f) {
            TestSetKey(KeyA, false);
            TestSetKey(KeyD, false);
            TestSetMouseButtons(0);
            if (MovingObject* e = foe()) {
                const float ex = e->getPosition().x1;
                const float hx = battle().players.front()->getPosition().x1;
                if (ex > hx + 90) TestSetKey(KeyD, true);
                if (ex < hx - 90) TestSetKey(KeyA, true);
                TestSetMousePosition(int(camera.toScreenX(ex)), int(camera.toScreenY(e->getPosition().y1)));
                if (f % 8 == 0) TestSetMouseButtons(MouseLeft);
            }
            if (!game.runFrame()) break;
        }
        TestReleaseAllInput();
        return done();
    }
    MovingObject* firstOfKind(int kind) {
        for (const auto& e : battle().enemies)
            if (e->getType() == kind) return e.get();
        return nullptr;
    }
    bool onlySoulsLeft() {
        for (const auto& e : battle().enemies)
            if (e->getType() != KindEnemySoul) return false;
        return true;
    }
};

TEST_F(PlayThrough, TheWholeTutorialWithItsKeysAndBackToTheTitle) {
    startIn(SceneIds::Tutorial);
    ASSERT_TRUE(runUntil([&] { return counter() == 1; }, 20));
    frame();
    shot("tutorial_01_welcome.png");
    turnPage(2, 20);
    turnPage(3, 200);
    shot("tutorial_02_gauges.png");

    // The training enemy comes in, fights for a while, then the page explains with the world frozen.
    press(kEnterKey);
    ASSERT_TRUE(runUntil([&] { return battle().freezeFlag == 1; }, 120));
    ASSERT_NE(firstOfKind(KindEnemy01), nullptr);
    ASSERT_TRUE(runUntil([&] { return counter() >= 4; }, 300));
    shot("tutorial_03_training_enemy.png");
    turnPage(5, 20);
    EXPECT_EQ(battle().freezeFlag, 0);

    // The fight: the lesson goes on only once nothing but souls is left.
    ASSERT_TRUE(fight([&] { return firstOfKind(KindEnemy01); }, [&] { return onlySoulsLeft(); }, 4000));
    EXPECT_EQ(counter(), 5);
    const Player& hero = *battle().players.front();
    EXPECT_GT(hero.life * 2, hero.maxLife)
        << "the training enemy leaves a player who follows the lesson more than half "
           "of his life (life "
        << hero.life << ")";
    ASSERT_TRUE(runUntil([&] { return counter() >= 6; }, 300));
    shot("tutorial_04_after_the_fight.png");
    turnPage(7, 20);
    turnPage(8, 20);
    shot("tutorial_05_press_tab.png");

    // Tab opens the commander; page 08 comes up over it.
    press(kTabKey);
    ASSERT_EQ(battle().commanderOpen, 1);
    EXPECT_EQ(battle().freezeFlag, 1);
    ASSERT_TRUE(runUntil([&] { return counter() >= 10; }, 40));
    shot("tutorial_06_commander.png");
    turnPage(11, 200);
    shot("tutorial_07_commander_grid.png");
    turnPage(12, 200);
    turnPage(13, 20);
    turnPage(14, 20);
    EXPECT_EQ(battle().commanderOpen, 1);
    shot("tutorial_08_press_tab_to_close.png");

    // Tab closes the commander and brings the last page.
    press(kTabKey);
    EXPECT_EQ(battle().commanderOpen, 0);
    EXPECT_EQ(battle().freezeFlag, 0);
    ASSERT_TRUE(runUntil([&] { return counter() >= 15; }, 20));
    frame();
    shot("tutorial_09_ready.png");

    // Escape: the title.
    TestSetKey(kEscapeKey, true);
    frame();
    TestSetKey(kEscapeKey, false);
    EXPECT_EQ(game.sceneId, SceneIds::Title);
    EXPECT_NE(dynamic_cast<Title*>(game.current), nullptr);
}

TEST_F(PlayThrough, PracticeBeatsTheTargetAndAPotAndQuitsThroughThePauseMenu) {
    startIn(SceneIds::Practice);
    ASSERT_TRUE(runUntil([&] { return firstOfKind(KindEnemy11) && firstOfKind(KindEnemy_Pot); }, 5));
    for (int f = 0; f < 30; ++f) frame();
    shot("practice_01_card.png");

    // The target is beaten down until its life fills up again; it stays.
    MovingObject* target = firstOfKind(KindEnemy11);
    int last = target->life;
    bool refilled = false;
    ASSERT_TRUE(fight([&] { return target; },
                      [&] {
                          refilled = refilled || target->life > last;
                          last = target->life;
                          return refilled;
                      },
                      4000));
    EXPECT_EQ(firstOfKind(KindEnemy11), target);
    EXPECT_EQ(target->dying, 0);
    shot("practice_02_target.png");

    // A pot is broken: it leaves its souls and another pot comes.
    std::weak_ptr<Enemy> pot;
    for (const auto& e : battle().enemies)
        if (e->getType() == KindEnemy_Pot) pot = e;
    ASSERT_TRUE(fight([&] { return pot.lock().get(); }, [&] { return pot.expired(); }, 4000));
    ASSERT_TRUE(runUntil([&] { return firstOfKind(KindEnemy_Pot) != nullptr; }, 5));
    for (int f = 0; f < 20; ++f) frame();
    shot("practice_03_pot_broken.png");

    // Escape opens the pause menu; its quit button, clicked on its bar, leads back to the title.
    press(kEscapeKey);
    ASSERT_TRUE(runUntil([&] { return battle().event->getVariable(EventVar::PauseMenuState) == 1; }, 30));
    shot("practice_04_pause_menu.png");
    TestSetMousePosition(400, 395);
    frame();
    TestSetMouseButtons(MouseLeft);
    frame();
    TestSetMouseButtons(0);
    ASSERT_TRUE(runUntil([&] { return game.sceneId == SceneIds::Title; }, 5));
    EXPECT_NE(dynamic_cast<Title*>(game.current), nullptr);
}

}  // namespace
