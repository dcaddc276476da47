// The continue screen on its own with the scripted mouse: two seconds of nothing, then with lives
// left the choice with the lives number, continue answering at once and give up through the game
// over; without lives the game over at once, with no choice and no number made.
#include <functional>

#include "events/Event.h"
#include "events/EventVariables.h"
#include "scenes/Continue.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

constexpr int kContinueSlot = 5, kGiveUpSlot = 6, kLivesSlot = 11, kGameOverSlot = 20;

class ContinueTest : public MenuTest {
protected:
    static int stage(Continue& screen) { return screen.event->getVariable(EventVar::MenuState); }
    static ScriptedMouse mouseOver(Continue& screen) {
        return ScriptedMouse([&screen] {
            const int r = screen.update();
            screen.draw();
            return r;
        });
    }
};

// The images fn makes. Handles are given out in order, so two probes bracket the ones it made.
int imagesMadeBy(const std::function<void()>& fn) {
    const int before = CreateRenderTargetImage(1, 1, 1);
    fn();
    const int after = CreateRenderTargetImage(1, 1, 1);
    return after - before - 1;
}

}  // namespace

TEST_F(ContinueTest, WithLivesLeftTheChoiceAnswersContinueAtOnceAndGiveUpThroughTheGameOver) {
    struct Case {
        int lives;
        bool giveUp;
    };
    for (const Case& c : {Case{2, false}, Case{1, true}, Case{12, false}}) {
        SCOPED_TRACE(c.lives);
        Continue screen;
        screen.event->setVariable(EventVar::Lives, c.lives);
        ScriptedMouse mouse = mouseOver(screen);
        TestSetMousePosition(400, 550);
        ASSERT_EQ(mouse.run(119), 0);
        EXPECT_TRUE(at(screen.pictureLayer2, kContinueSlot).vacant);  // two seconds of nothing
        mouse.run(71);  // the choices slide in, the portrait and the number fade in
        EXPECT_EQ(stage(screen), 1);
        int w = 0, h = 0;
        QueryImageSize(at(screen.pictureLayer2, kLivesSlot).handle, &w, &h);
        EXPECT_EQ(w, c.lives >= 10 ? 140 : 70);
        EXPECT_EQ(at(screen.pictureLayer2, kLivesSlot).alpha, 255.0f);
        if (c.lives == 2) shot("menus_continue.png");

        if (!c.giveUp) {
            EXPECT_EQ(mouse.click(200, 300), -1);
            continue;
        }
        EXPECT_EQ(mouse.click(600, 305), 0);
        EXPECT_EQ(stage(screen), 2);
        EXPECT_EQ(mouse.click(400, 300), 0);  // a click while the game over fades in does nothing
        EXPECT_EQ(mouse.click(200, 300), 0);  // and the choices no longer answer
        mouse.run(60);
        EXPECT_EQ(stage(screen), 3);
        EXPECT_EQ(at(screen.pictureLayer2, kGameOverSlot).alpha, 255.0f);
        EXPECT_EQ(mouse.click(400, 300), -2);
    }
}

TEST_F(ContinueTest, WithoutLivesTheGameOverFollowsTheWaitWithNoChoiceAndNoNumberMade) {
    {
        Continue warm;  // the pictures every build loads are in the image cache from here on
        warm.event->setVariable(EventVar::Lives, 3);
        warm.update();
    }
    struct Case {
        int lives;
        bool numberMade;
    };
    for (const Case& c : {Case{3, true}, Case{0, false}, Case{-2, false}}) {
        SCOPED_TRACE(c.lives);
        Continue screen;
        screen.event->setVariable(EventVar::Lives, c.lives);
        ScriptedMouse mouse = mouseOver(screen);
        int firstFrame = -1;
        EXPECT_EQ(imagesMadeBy([&] { firstFrame = mouse.step(); }) > 0, c.numberMade);
        EXPECT_EQ(firstFrame, 0);
        EXPECT_EQ(screen.event->eventCounter, 0);
        if (c.numberMade) continue;

        mouse.run(119);
        EXPECT_EQ(stage(screen), 2);
        mouse.run(60);
        EXPECT_EQ(stage(screen), 3);
        for (const int slot : {kContinueSlot, kGiveUpSlot, kLivesSlot})
            EXPECT_TRUE(at(screen.pictureLayer2, slot).vacant) << slot;
        EXPECT_FALSE(at(screen.pictureLayer2, kGameOverSlot).vacant);
        if (c.lives == 0) shot("menus_game_over.png");
        EXPECT_EQ(mouse.click(400, 300), -2);
    }
}
