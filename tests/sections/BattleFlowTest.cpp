// The sections inside a real battle: a run from checkpoint 0 through three doors with the keyboard
// (each wave defeated by a helper), and the pause menu over the frozen battle with its two buttons.
// A few frames go to out/ as pictures.
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Continue.h"
#include "screen/Picture.h"
#include "tests/sections/SectionsTestSupport.h"
#include "tests/support/KeyCodes.h"
#include "tests/enemies/Fighters.h"

namespace {

class BattleFlowTest : public RealBattleTest {
protected:
    int frame = 0;

    int menuState() { return event().getVariable(EventVar::PauseMenuState); }

    // One battle frame as the frame loop runs it; the scene code.
    int step() {
        ++frame;
        ClearRenderTarget(nullptr);
        return battle->update();
    }
    void run(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(step(), 0) << "frame " << frame;
    }
};

}  // namespace

TEST_F(BattleFlowTest, FromCheckpointZeroThePlayerWalksThroughThreeDoorsInARow) {
    std::vector<int> checkpoints{event().checkpoint};
    EnemyAges age;  // frames each fighting enemy has been in the battle
    bool cardShot = false, waveShot = false;
    for (int f = 0; f < 8000 && event().checkpoint < 300; ++f) {
        // The helper defeats every fighting enemy 60 frames after it came in.
        for (const auto& e : battle->enemies) {
            if (!isFighter(*e)) continue;
            if (++age[e] == 60) e->vanish();
        }
        // The player walks to the door with the keyboard once it stands.
        Enemy* door = nullptr;
        for (const auto& e : battle->enemies)
            if (e->getType() == KindStageDoor && !e->dead) door = e.get();
        const float dx = door ? door->getPosition().x1 - player().getPosition().x1 : 0.0f;
        TestSetKey(kRightKey, door && dx > 10);
        TestSetKey(kLeftKey, door && dx < -10);

        ASSERT_EQ(step(), 0) << "frame " << frame;
        if (event().checkpoint != checkpoints.back()) checkpoints.push_back(event().checkpoint);

        Picture* number = event().picture(1, EventScript::kCardNumberSlot);
        if (!cardShot && event().checkpoint == 100 && number && number->alpha >= 255 && number->tweenFrames == 0) {
            shot("sections_title_card.png");
            cardShot = true;
        }
        int fighters = 0, oldest = 0;
        for (const auto& e : battle->enemies)
            if (isFighter(*e)) {
                ++fighters;
                oldest = std::max(oldest, age[e]);
            }
        if (!waveShot && event().checkpoint == 200 && fighters >= 3 && oldest >= 40) {
            shot("sections_wave.png");
            waveShot = true;
        }
    }
    TestReleaseAllInput();
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 100, 200, 300}));
    EXPECT_TRUE(cardShot);
    EXPECT_TRUE(waveShot);
    EXPECT_EQ(event().getVariable(18), 0);  // never a game over on the way
}

TEST_F(BattleFlowTest, EscapeFreezesTheBattleAndTheMenuResumesOrQuits) {
    run(5);
    TestSetKey(kEscapeKey, true);
    run(1);
    EXPECT_EQ(menuState(), EventScript::kMenuTransition);
    EXPECT_EQ(battle->freezeFlag, 1);
    TestSetKey(kEscapeKey, false);
    const FloatRect frozenAt = player().getPosition();
    run(8);
    EXPECT_EQ(menuState(), EventScript::kMenuTransition);
    run(1);  // the tenth frame
    EXPECT_EQ(menuState(), EventScript::kMenuOpen);
    run(10);
    EXPECT_EQ(player().getPosition().y1, frozenAt.y1);  // nothing moves while the menu is open
    Picture* resume = event().picture(2, EventScript::kResumeSlot);
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->alpha, 255.0f);
    shot("sections_pause_menu.png");

    // Resume: touch, then push the upper button on its bar (the upper half of its cell).
    TestSetMousePosition(400, 185);
    run(1);
    TestSetMouseButtons(1);
    run(1);
    EXPECT_EQ(battle->freezeFlag, 0);
    TestSetMouseButtons(0);
    run(10);
    EXPECT_EQ(menuState(), 0);

    // Escape opens it again; the lower button quits (on its bar, the lower half of its cell): the
    // counter becomes -999 and the battle ends.
    TestSetMousePosition(10, 10);
    TestSetKey(kEscapeKey, true);
    run(1);
    TestSetKey(kEscapeKey, false);
    run(9);
    ASSERT_EQ(menuState(), EventScript::kMenuOpen);
    TestSetMousePosition(400, 395);
    run(1);
    TestSetMouseButtons(1);
    run(1);
    EXPECT_EQ(event().eventCounter, EventCount::Quit);
    EXPECT_EQ(step(), -1);
}

TEST_F(BattleFlowTest, EscapeIsIgnoredWhileTheMenuIsLocked) {
    run(3);
    event().setVariable(EventVar::PauseMenuLock, 1);
    TestSetKey(kEscapeKey, true);
    run(2);
    EXPECT_EQ(menuState(), 0);
    EXPECT_EQ(battle->freezeFlag, 0);
}

TEST_F(BattleFlowTest, ASectionBuiltWhileTheMenuOpensLeavesTheBattleRunning) {
    run(3);
    TestSetKey(kEscapeKey, true);
    run(1);
    TestSetKey(kEscapeKey, false);
    ASSERT_EQ(menuState(), EventScript::kMenuTransition);
    ASSERT_EQ(battle->freezeFlag, 1);
    event().eventCounter = 100;               // the exit of the section moved the counter on,
    battle->eventScript->buildStageEvents();  // and the battle builds the next section
    EXPECT_EQ(event().checkpoint, 100);
    EXPECT_EQ(menuState(), 0);
    EXPECT_EQ(battle->freezeFlag, 0);
    run(5);
    TestSetKey(kEscapeKey, true);  // and the menu still opens
    run(1);
    EXPECT_EQ(menuState(), EventScript::kMenuTransition);
}

TEST_F(BattleFlowTest, AfterAGameOverTheContinueRebuildsTheSectionBehindTheResumeWipe) {
    event().eventCounter = 200;
    player().soul = 40;
    battle->eventScript->buildStageEvents();
    run(70);  // the entry is over; the title card is on
    const int lives = event().getVariable(10);
    player().soul = 5;  // spent since the checkpoint; the continue gives back the checkpoint's soul
    player().life = 0;
    // The game-over rule fires and the continue screen comes; a click on its continue button makes
    // the battle rebuild the section.
    run(1);
    ASSERT_EQ(event().getVariable(18), 1);
    Event& screen = *battle->continueScreen->event;
    for (int f = 0; f < 200 && screen.getVariable(EventVar::MenuState) != 1; ++f) run(1);
    run(70);  // the buttons have slid in
    ASSERT_EQ(event().getVariable(18), 2);
    TestSetMousePosition(200, 300);
    run(1);
    TestSetMouseButtons(1);
    run(1);
    TestSetMouseButtons(0);
    run(1);
    EXPECT_EQ(event().getVariable(18), 0);
    EXPECT_EQ(event().getVariable(10), lives - 1);
    EXPECT_EQ(battle->controlNumber, 999);
    EXPECT_EQ(event().checkpoint, 200);
    EXPECT_EQ(event().eventCounter, 201);
    EXPECT_EQ(player().life, player().maxLife);
    EXPECT_EQ(player().soul, 40);
    // The resume wipe is the last event: the black curtain sweeps off to the left.
    run(1);
    Picture* curtain = event().picture(1, EventScript::kCurtainSlot);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->tweenTarget[0], -1200);
}
