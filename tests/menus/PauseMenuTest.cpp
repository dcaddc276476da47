// The pause menu opened over the opening's watch-or-skip choice, in the real battle with the real
// pictures: with the menu open, the mouse over what a choice button draws lights no pause button and
// a click there does nothing at all, while a click on a pause bar does what the bar says. And a
// button's hit area where its picture is drawn grown or mirrored.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Data_Accessor.h"
#include "core/IntRect.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "events/scripts/EventScript.h"
#include "scenes/Battle.h"
#include "screen/ClickObject.h"
#include "tests/menus/MenuTestSupport.h"
#include "tests/support/KeyCodes.h"

namespace {

constexpr int kWatchSlot = 5, kSkipSlot = 6;  // the choice's buttons in layer 2

struct ScreenPoint {
    int x, y;
};

// Screen points over the pixels a button draws (alpha above 0), every stepX-th column and stepY-th
// row of its image, mapped through the rectangle the button covers now.
std::vector<ScreenPoint> drawnPoints(const Picture& button, int stepX, int stepY) {
    int w = 0, h = 0;
    QueryImageSize(button.handle, &w, &h);
    std::vector<ScreenPoint> points;
    const int left = button.screenRect[0], top = button.screenRect[1];
    const int width = button.screenRect[2] - left, height = button.screenRect[3] - top;
    for (int iy = 0; iy < h; iy += stepY)
        for (int ix = 0; ix < w; ix += stepX) {
            if ((TestReadImagePixel(button.handle, ix, iy) >> 24) == 0) continue;
            const int sx = left + (2 * ix + 1) * width / (2 * w), sy = top + (2 * iy + 1) * height / (2 * h);
            // Points on the rectangle's own edge are outside it for the buttons' hit test.
            if (sx > left && sx < left + width && sy > top && sy < top + height) points.push_back({sx, sy});
        }
    return points;
}

// The middle of what a button draws, on the screen.
ScreenPoint drawnMiddle(const Picture& button) {
    const std::vector<ScreenPoint> points = drawnPoints(button, 1, 1);
    int x1 = 800, y1 = 600, x2 = 0, y2 = 0;
    for (const ScreenPoint& p : points) {
        x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
    }
    return {(x1 + x2) / 2, (y1 + y2) / 2};
}

class PauseOverTheChoice : public MenuTest {
protected:
    ScopedProperties keys{battleProperties, {{"Event_Skip", 0},
                                             {"Event_Talvrin_Skip", 0},
                                             {"debug_EventCount", 0},
                                             {"Sound_On", 0},
                                             {"Music_On", 0}}};
    std::unique_ptr<Battle> battle;
    std::unique_ptr<ScriptedMouse> mouse;

    void SetUp() override {
        MenuTest::SetUp();
        // The battle reads both saves: the story not skipped, and a best score, so the choice is offered.
        settingRecords.assign(5, SettingRecord{});
        othersValues = {0, 4200, 0};
        ASSERT_TRUE(Data_Accessor_Settings::save());
        ASSERT_TRUE(Data_Accessor_Others::save());
    }
    void TearDown() override {
        battle.reset();
        MenuTest::TearDown();
    }

    Event& ev() { return *battle->event; }
    Picture& layer2(int slot) { return *ev().picture(2, slot); }

    // A fresh battle at its opening's choice, with the pause menu opened over it.
    void openTheMenuOverTheChoice() {
        battle.reset();
        battle = std::make_unique<Battle>();
        mouse = std::make_unique<ScriptedMouse>([this] { return static_cast<int>(battle->update()); });
        TestSetMousePosition(10, 10);
        ASSERT_TRUE(mouse->runUntil([&] { return ev().getVariable(EventVar::ChoiceState) == 1; }, 200));
        mouse->run(30);  // the choice's buttons have come to rest
        TestSetKey(kEscapeKey, true);
        mouse->step();
        TestSetKey(kEscapeKey, false);
        ASSERT_TRUE(mouse->runUntil(
            [&] { return ev().getVariable(EventVar::PauseMenuState) == EventScript::kMenuOpen; }, 20));
        mouse->run(10);
    }
};

}  // namespace

TEST_F(PauseOverTheChoice, AClickOnAChoiceButtonDoesNothingAndAClickOnAPauseBarDoesWhatItSays) {
    enum class Outcome { Nothing, Resume, Quit };
    struct Case {
        const char* name;
        int slot;  // the button whose drawn pixels are clicked: all over them, or a bar's middle
        Outcome outcome;
    };
    const Case cases[] = {
        {"WATCH THE STORY", kWatchSlot, Outcome::Nothing},
        {"SKIP THE STORY", kSkipSlot, Outcome::Nothing},
        {"the resume bar", EventScript::kResumeSlot, Outcome::Resume},
        {"the quit bar", EventScript::kQuitSlot, Outcome::Quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openTheMenuOverTheChoice();
        if (HasFatalFailure()) return;
        Picture& resume = layer2(EventScript::kResumeSlot);
        Picture& quit = layer2(EventScript::kQuitSlot);
        const std::vector<ScreenPoint> points =
            c.outcome == Outcome::Nothing ? drawnPoints(layer2(c.slot), 40, 3)
                                          : std::vector<ScreenPoint>{drawnMiddle(layer2(c.slot))};
        ASSERT_FALSE(points.empty());

        if (c.outcome == Outcome::Nothing) {
            for (const ScreenPoint& p : points) {
                SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
                const int result = mouse->click(p.x, p.y);
                EXPECT_EQ(resume.tweenTarget[2], 100) << "the resume button lit";
                EXPECT_EQ(quit.tweenTarget[2], 100) << "the quit button lit";
                ASSERT_EQ(result, 0) << "the battle ended";
                ASSERT_NE(ev().eventCounter, EventCount::Quit);
                ASSERT_EQ(ev().getVariable(EventVar::PauseMenuState), EventScript::kMenuOpen);
                ASSERT_EQ(ev().getVariable(EventVar::ChoiceState), 1);
            }
            EXPECT_EQ(battle->freezeFlag, 1);
            continue;
        }
        const int result = mouse->click(points[0].x, points[0].y);
        if (c.outcome == Outcome::Quit) {
            EXPECT_EQ(result != 0 ? result : mouse->step(), -1) << "the quit bar returns to the title";
            continue;
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(battle->freezeFlag, 0) << "the resume bar lets the battle run";
        ASSERT_TRUE(mouse->runUntil([&] { return ev().getVariable(EventVar::PauseMenuState) == 0; }, 12));
        EXPECT_EQ(ev().getVariable(EventVar::ChoiceState), 1) << "the choice still waits";
    }
}

// The hit area is in the image's own pixels and follows the picture as drawn: grown with it,
// mirrored with it; an empty area is the whole image.
TEST_F(MenuTest, AButtonTakesTheMouseOnlyOverItsHitAreaAsThePictureIsDrawn) {
    const int image = CreateRenderTargetImage(600, 75, 1);  // drawn on x 100-700, y 338-412 at 100 %
    ASSERT_NE(image, -1);
    const IntRect lowerBar{6, 39, 594, 73}, leftEnd{0, 0, 100, 75}, whole{};
    struct Case {
        const char* name;
        IntRect area;
        int scale;
        uint8_t flip;
        int x, y;
        bool inside;
    };
    const Case cases[] = {
        {"on the bar", lowerBar, 100, 0, 400, 395, true},
        {"above the bar, inside the cell", lowerBar, 100, 0, 400, 350, false},
        {"below the bar, grown to 120 %", lowerBar, 120, 0, 400, 415, true},
        {"below the bar at 100 %", lowerBar, 100, 0, 400, 415, false},
        {"the left end", leftEnd, 100, 0, 150, 375, true},
        {"the left end, mirrored to the right", leftEnd, 100, 1, 150, 375, false},
        {"the right, where the mirrored left end lies", leftEnd, 100, 1, 650, 375, true},
        {"no area: the whole cell", whole, 100, 0, 400, 350, true},
        {"no area: outside the cell", whole, 100, 0, 400, 420, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickObject_Menu button(41, 1, image, 400, 375, c.scale, 1, 255, c.flip);
        button.hitArea = c.area;
        EXPECT_EQ(button.covers(c.x, c.y), c.inside);
    }
}
