// The opening played headless from the build of checkpoint 0: the black screen, the eight story
// pictures to music 16, the hero's drop and card, the hand-over to the section entry; the choice
// of a later game; and the three ways to skip it.
#include "tests/story/StoryTestSupport.h"
#include "tests/support/KeyCodes.h"

namespace {

class OpeningTest : public StoryTest {
protected:
    // Builds checkpoint 0 the way a new battle does.
    static void buildFirstSection(ScriptScene& s) { s.script->buildStageEvents(); }

    // The entrance, from its first frame f: the hero's drop, the card, the curtain, the hand-over.
    static void expectEntrance(const StoryRecorder& r, int f) {
        EXPECT_EQ(r.frameOf("var 22 = 1"), f);
        EXPECT_EQ(r.frameOf("player shown"), f + 398);
        for (const char* card : {"L1:0 B_Introduction", "L1:10 Ev_Talvrin", "L1:11 name0", "L1:12 intro0"})
            EXPECT_EQ(r.frameOf(card), f + 754) << card;
        EXPECT_EQ(r.frameOf("L1:20 O_BlackOut"), f + 928);
        for (const char* hidden : {"L1:0 hidden", "L1:10 hidden", "L1:11 hidden", "L1:12 hidden"})
            EXPECT_EQ(r.frameOf(hidden, f), f + 1047) << hidden;
        for (const char* handOver : {"count 3", "keys on", "mouse on", "var 22 = 0"})
            EXPECT_EQ(r.frameOf(handOver), f + 1115) << handOver;
    }
};

}  // namespace

TEST_F(OpeningTest, AFirstGamePlaysTheStoryPicturesToMusicThenTheHerosDrop) {
    ScriptScene s;
    buildFirstSection(s);
    EXPECT_EQ(s.script->entryFromWhite, 0);
    StoryRecorder r(s);
    r.step();
    for (const char* first : {"keys off", "mouse off", "L1:0 O_BlackOut", "player hidden"})
        EXPECT_EQ(r.frameOf(first), 1) << first;
    EXPECT_EQ(s.player().getPosition().x1, 900);  // parked off the stage
    ASSERT_TRUE(r.runUntil("count 3", 7000));

    // The story starts 60 frames after the black screen; each picture enters slot 5 in turn.
    EXPECT_EQ(r.frameOf("var 5 = 2"), 60);
    EXPECT_EQ(r.frameOf("music 16"), 60);
    const std::vector<std::string> pictures = r.entries("L1:5 ");
    EXPECT_EQ(pictures, (std::vector<std::string>{"L1:5 Ev_Opening01", "L1:5 Ev_Opening02", "L1:5 Ev_Opening03",
                                                  "L1:5 Ev_Opening04", "L1:5 Ev_Opening05", "L1:5 Ev_Opening06",
                                                  "L1:5 Ev_Opening07", "L1:5 Ev_Opening08"}));
    // Story frames 300, 898, 1496, 1974, 2452, 2930, 3408 and 4006; it ends in its 4904th frame.
    EXPECT_EQ(r.framesOf("L1:5 "), (std::vector<int>{359, 957, 1555, 2033, 2511, 2989, 3467, 4065}));
    EXPECT_EQ(r.frameOf("music off"), 4963);
    EXPECT_EQ(r.frameOf("var 5 = 3"), 4963);
    expectEntrance(r, 4963);
    EXPECT_EQ(s.ev.getVariable(EventVar::ChoiceState), 3);
    EXPECT_EQ(r.countOf("L2:5 choice0"), 0);  // a first game is offered no choice

    // The section entry takes over in the same frame and wipes the curtain away; the card follows.
    Picture* curtain = s.ev.picture(1, EventScript::kCurtainSlot);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->tweenTarget[0], -1200);
    // The stage title card (waits of 160 frames) runs from the hand-over; the section's waves follow.
    r.run(156);
    EXPECT_EQ(s.ev.eventCounter, 3);
    r.step();
    EXPECT_GT(s.ev.eventCounter, 3);
}

TEST_F(OpeningTest, ALaterGameOffersTheChoiceAndEachButtonLeadsOnItsOwnWay) {
    struct Case {
        int y;  // the button's centre
        bool storyShown;
        int pushToNext;  // frames from the push to the next step's variable
    };
    for (const Case c : {Case{350, false, 60}, Case{250, true, 120}}) {
        SCOPED_TRACE(c.y);
        othersValues.assign(3, 0);
        othersValues[1] = 4200;
        ScriptScene s;
        buildFirstSection(s);
        StoryRecorder r(s);
        r.run(60);
        EXPECT_EQ(r.frameOf("L2:5 choice0"), 60);
        EXPECT_EQ(r.frameOf("L2:6 choice1"), 60);
        EXPECT_EQ(r.frameOf("var 5 = 1"), 60);
        r.run(100);
        EXPECT_EQ(r.frameOf("var 5 = 2"), -1) << "the story waits for the choice";

        TestSetMousePosition(400, c.y);
        r.step();
        Picture* button = s.ev.picture(2, c.y == 250 ? 5 : 6);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->tweenTarget[2], 120) << "the touched button grows";
        TestSetMouseButtons(1);
        r.step();
        TestSetMouseButtons(0);
        const int push = r.frame;
        EXPECT_EQ(r.frameOf("L2:5 hidden"), push);
        EXPECT_EQ(r.frameOf("L2:6 hidden"), push);
        ASSERT_TRUE(r.runUntil("count 3", 7000));
        const int next = push + c.pushToNext - 1;
        if (c.storyShown) {
            EXPECT_EQ(r.frameOf("var 5 = 2"), next);
            EXPECT_EQ(r.frameOf("music 16"), next);
            EXPECT_EQ(r.entries("L1:5 ").size(), 8u);
            expectEntrance(r, next + 4903);
        } else {
            EXPECT_EQ(r.frameOf("var 5 = 2"), -1);
            EXPECT_EQ(r.countOf("music 16"), 0);
            EXPECT_TRUE(r.entries("L1:5 ").empty());
            EXPECT_EQ(r.frameOf("var 5 = 3"), next);
            expectEntrance(r, next);
        }
    }
}

TEST_F(OpeningTest, AnyOfTheThreeSkipsMovesStraightToTheSectionEntry) {
    struct Case {
        const char* name;
        int eventSkip, talvrinSkip, setting;
    };
    for (const Case c :
         {Case{"Event_Skip", 1, 0, 0}, Case{"Event_Talvrin_Skip", 0, 1, 0}, Case{"the setting", 0, 0, 1}}) {
        SCOPED_TRACE(c.name);
        ScopedProperties keys{battleProperties, {{"Event_Skip", c.eventSkip}, {"Event_Talvrin_Skip", c.talvrinSkip}}};
        settingRecords.assign(5, SettingRecord{});
        settingRecords[0].value = static_cast<uint8_t>(c.setting);
        othersValues.assign(3, 0);
        othersValues[1] = 4200;  // not even the choice
        ScriptScene s;
        buildFirstSection(s);
        EXPECT_EQ(s.script->entryFromWhite, 1);
        StoryRecorder r(s);
        r.step();
        EXPECT_EQ(r.frameOf("count 3"), 1);
        EXPECT_EQ(r.frameOf("keys off"), -1);
        EXPECT_EQ(r.frameOf("L1:0 O_BlackOut"), -1);
        r.run(300);
        EXPECT_TRUE(r.entries("L1:5 ").empty());
        EXPECT_TRUE(r.entries("L2:5 ").empty());
        EXPECT_EQ(r.countOf("music 16"), 0);
    }
}

// Escape opens the pause menu over the choice. The cells of the menu's pictures reach over the
// choice's buttons, but each menu button takes the mouse only over the bar it draws: a click while
// the menu is open is the menu's alone, on a bar (the choice under it takes none), and a click on a
// choice button while the menu is closed is the choice's alone.
TEST_F(OpeningTest, AClickGoesToThePauseMenuWhileItIsOpenOverTheChoiceAndToTheChoiceOtherwise) {
    struct Case {
        const char* name;
        bool menuOpen;
        int y;            // the click, at x 400
        int menuAfter;    // the menu's state 130 frames after the click
        int choiceAfter;  // the choice's state then
        bool quit;        // the battle asked to end
    };
    const Case cases[] = {
        {"resume, on its bar", true, 185, 0, 1, false},
        {"quit, on its bar", true, 395, EventScript::kMenuOpen, 1, true},
        {"the upper button, under the resume button's cell", true, 230, EventScript::kMenuOpen, 1, false},
        {"the lower button, under the quit button's cell", true, 360, EventScript::kMenuOpen, 1, false},
        {"the upper button, outside the menu's buttons", true, 260, EventScript::kMenuOpen, 1, false},
        {"the upper button, menu closed", false, 230, 0, 2, false},
        {"the lower button, menu closed", false, 360, 0, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        othersValues.assign(3, 0);
        othersValues[1] = 4200;
        ScriptScene s;
        buildFirstSection(s);
        StoryRecorder r(s);
        r.run(70);
        ASSERT_EQ(s.ev.getVariable(EventVar::ChoiceState), 1);
        TestSetMousePosition(10, 10);
        if (c.menuOpen) {
            TestSetKey(kEscapeKey, true);
            r.step();
            TestSetKey(kEscapeKey, false);
            r.run(12);
            ASSERT_EQ(s.ev.getVariable(EventVar::PauseMenuState), EventScript::kMenuOpen);
        }
        const int before = r.frame;
        TestSetMousePosition(400, c.y);
        r.step();
        TestSetMouseButtons(1);
        r.step();
        TestSetMouseButtons(0);
        r.run(130);
        EXPECT_EQ(s.ev.getVariable(EventVar::PauseMenuState), c.menuAfter);
        EXPECT_EQ(s.ev.getVariable(EventVar::ChoiceState), c.choiceAfter);
        EXPECT_EQ(s.ev.eventCounter == EventCount::Quit, c.quit);
        const bool choicePushed = c.choiceAfter != 1;
        EXPECT_EQ(r.frameOf("L2:5 hidden", before) >= 0, choicePushed) << "the choice's buttons leave once pushed";
        TestReleaseAllInput();
    }
}
