// The triggers: a table over the counter, variable, enemy and player conditions; the stage door and
// the bosses' signals, which are consumed when they hold; keys and buttons with scripted input.
#include <gtest/gtest.h>

#include <functional>

#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "screen/ClickObject.h"
#include "tests/events/EventTestKit.h"

TEST(EventTriggers, ConditionsOnCounterVariablesEnemiesAndPlayer) {
    using Make = std::function<EventDataInitiation*(Event*)>;
    using Setup = std::function<void(MiniScene&)>;
    using VC = EventDataInitiation_VariableCheck;
    auto counter = [](int v) { return [v](MiniScene& s) { s.ev.eventCounter = v; }; };
    auto var5 = [](int v) { return [v](MiniScene& s) { s.ev.setVariable(5, v); }; };
    auto enemies = [](std::vector<int> kinds) {
        return [kinds](MiniScene& s) {
            for (int k : kinds) addEnemy(s, k);
        };
    };
    auto life = [](int v) { return [v](MiniScene& s) { s.addPlayer().life = v; }; };
    auto evCount = [](int n) { return [n](Event* e) { return new EventDataInitiation_EvCount(n, e); }; };
    auto evEqual = [](int n) { return [n](Event* e) { return new EventDataInitiation_EvCountEqual(n, e); }; };
    auto check5 = [](int8_t cmp, int v) { return [cmp, v](Event* e) { return new VC(5, cmp, v, e); }; };
    auto rest = [](int n) { return [n](Event* e) { return new EventDataInitiation_RestEnemy(n, e); }; };
    auto lifeAtMost = [](int n) { return [n](Event* e) { return new EventDataInitiation_PlayerLife(n, e); }; };
    struct Case {
        const char* name;
        Make make;
        Setup setup;
        bool holds;
    };
    const Case cases[] = {
        {"EvCount(100) at 99", evCount(100), counter(99), false},
        {"EvCount(100) at 100", evCount(100), counter(100), true},
        {"EvCount(100) at 5000", evCount(100), counter(5000), true},
        {"EvCountEqual(100) at 100", evEqual(100), counter(100), true},
        {"EvCountEqual(100) at 101", evEqual(100), counter(101), false},
        {"VariableCheck(5 == 3) at 3", check5(VC::Equal, 3), var5(3), true},
        {"VariableCheck(5 == 3) at 4", check5(VC::Equal, 3), var5(4), false},
        {"VariableCheck(5 <= 3) at 3", check5(VC::AtMost, 3), var5(3), true},
        {"VariableCheck(5 <= 3) at 4", check5(VC::AtMost, 3), var5(4), false},
        {"VariableCheck(5 >= 3) at 3", check5(VC::AtLeast, 3), var5(3), true},
        {"VariableCheck(5 >= 3) at 2", check5(VC::AtLeast, 3), var5(2), false},
        {"VariableCheck code 3", check5(3, 3), var5(3), false},
        {"RestEnemy(0) with no enemies", rest(0), enemies({}), true},
        {"RestEnemy(0) with souls only", rest(0), enemies({KindEnemySoul, KindEnemySoul}), true},
        {"RestEnemy(0) with a pot", rest(0), enemies({KindEnemySoul, KindEnemy_Pot}), false},
        {"RestEnemy(0) with a door", rest(0), enemies({KindStageDoor}), false},
        {"RestEnemy(1) with one enemy and souls", rest(1), enemies({KindEnemy03, KindEnemySoul}), true},
        {"RestEnemy(1) with two enemies", rest(1), enemies({KindEnemy03, KindEnemy01}), false},
        {"PlayerLife(0) at 0", lifeAtMost(0), life(0), true},
        {"PlayerLife(0) at 1", lifeAtMost(0), life(1), false},
        {"PlayerLife(50) at -3", lifeAtMost(50), life(-3), true},
        {"PlayerLife(50) without a player", lifeAtMost(50), [](MiniScene&) {}, false},
    };
    for (const Case& c : cases) {
        MiniScene s;
        c.setup(s);
        std::unique_ptr<EventDataInitiation> t(c.make(&s.ev));
        EXPECT_EQ(t->check(), c.holds) << c.name;
    }
}

TEST(EventTriggers, RestEnemyStillCountsAVanishedEnemyUntilTheBattleRemovesIt) {
    MiniScene s;
    addEnemy(s, KindEnemy02)->vanish();
    EXPECT_FALSE(EventDataInitiation_RestEnemy(0, &s.ev).check());
}

TEST(EventTriggers, NextStageNeedsAStrictOverlapWithTheFirstDoorAndThenMakesItVanish) {
    // The door at (700, 880) covers x 690..710, y 860..900. The player's right edge is varied.
    struct Case {
        float playerRight;
        bool holds;
    };
    for (const Case c : {Case{690.0f, false}, Case{691.0f, true}}) {
        MiniScene s;
        Player& p = s.addPlayer();
        p.rect = FloatRect{c.playerRight - 40.0f, 850.0f, c.playerRight, 890.0f};
        auto door = addEnemy(s, KindStageDoor, 700, 880);
        EventDataInitiation_NextStage next(&s.ev);
        EXPECT_EQ(next.check(), c.holds) << c.playerRight;
        EXPECT_EQ(door->vanishCalls, c.holds ? 1 : 0);
        EXPECT_EQ(door->dead, c.holds ? 1 : 0);
    }
    // Only the first door of the list is looked at.
    MiniScene s;
    s.addPlayer().rect = FloatRect{100, 850, 140, 890};
    auto farDoor = addEnemy(s, KindStageDoor, 700, 880);
    auto near = addEnemy(s, KindStageDoor, 120, 880);
    EXPECT_FALSE(EventDataInitiation_NextStage(&s.ev).check());
    EXPECT_EQ(near->vanishCalls + farDoor->vanishCalls, 0);
    // With no player nothing holds and nothing vanishes.
    MiniScene empty;
    auto door = addEnemy(empty, KindStageDoor, 700, 880);
    EXPECT_FALSE(EventDataInitiation_NextStage(&empty.ev).check());
    EXPECT_EQ(door->vanishCalls, 0);
}

TEST(EventTriggers, DoorBehindAFailingCounterTriggerIsNotConsumed) {
    MiniScene s;
    s.addPlayer().rect = FloatRect{680, 850, 720, 890};
    auto door = addEnemy(s, KindStageDoor, 700, 880);
    s.add({new EventDataInitiation_EvCount(200, &s.ev), new EventDataInitiation_NextStage(&s.ev)},
          {new EventDataDetails_SetEventCount(300, &s.ev)});
    s.ev.eventCounter = 100;
    s.ev.update();
    EXPECT_EQ(door->vanishCalls, 0);
    s.ev.eventCounter = 200;
    EXPECT_EQ(s.ev.update(), 300);
    EXPECT_EQ(door->vanishCalls, 1);
}

TEST(EventTriggers, EventCoopHoldsOncePerSignalOfTheFirstEnemyOfTheType) {
    MiniScene s;
    addEnemy(s, KindEnemySoul);
    auto boss = addEnemy(s, KindEnemy09);
    auto second = addEnemy(s, KindEnemy09);
    EventDataInitiation_EventCoop coop(KindEnemy09, 10, &s.ev);
    second->eventSignal = 10;
    EXPECT_FALSE(coop.check());  // the second of the type is never looked at
    EXPECT_EQ(second->eventSignal, 10);
    boss->eventSignal = 5;
    EXPECT_FALSE(coop.check());
    EXPECT_EQ(boss->eventSignal, 5);  // another signal is left alone
    boss->eventSignal = 10;
    EXPECT_TRUE(coop.check());
    EXPECT_EQ(boss->eventSignal, 0);
    EXPECT_FALSE(coop.check());
    boss->eventSignal = 10;  // raised anew
    EXPECT_TRUE(coop.check());
    EXPECT_FALSE(EventDataInitiation_EventCoop(KindEnemy12, 10, &s.ev).check());  // no such enemy
}

TEST(EventTriggers, KeyInputCheckAnswersWhileScriptsSwitchedKeysOffAndPutsTheByteBack) {
    TestReleaseAllInput();
    MiniScene s;
    EventDataDetails_ControlWait(8, &s.ev).run();
    ASSERT_EQ(s.input.keysEnabled, 0);
    EventDataInitiation_KeyInputCheck escape(1, &s.ev);
    EXPECT_FALSE(escape.check());
    TestSetKey(1, true);
    EXPECT_TRUE(escape.check());
    EXPECT_EQ(s.input.keysEnabled, 0);
    EXPECT_FALSE(escape.check());          // the same press, asked again
    EXPECT_FALSE(s.input.isKeyPushed(1));  // the scene's own key handling stays off
    TestReleaseAllInput();
    EXPECT_FALSE(escape.check());
    TestSetKey(1, true);
    EXPECT_TRUE(escape.check());  // a new press
    TestReleaseAllInput();
}

namespace {

// A scene with a 100 x 50 menu button at (200, 100) in layer 2 slot 5, a plain picture in slot 6,
// and three endless events counting the touch, release and push of slot `slot`.
struct ButtonScene : MiniScene {
    int touches = 0, releases = 0, pushes = 0;
    struct Count : EventDataDetails {
        int* n;
        explicit Count(int* c) : n(c) {}
        int run() override {
            ++*n;
            return 1;
        }
    };
    explicit ButtonScene(int slot) {
        const int image = CreateRenderTargetImage(100, 50, 1);
        EventDataDetails_ClickObjectReg(0, 5, 1, image, 200, 100, 100, 1, 255, 0, 0, &ev).run();
        EventDataDetails_PictReg(2, 6, image, 200, 100, 100, 1, 255, 0, 0, &ev).run();
        add<EventData_Endless>({new EventDataInitiation_ClickObjectTouch(slot, &ev)}, {new Count(&touches)});
        add<EventData_Endless>({new EventDataInitiation_ClickObjectRelease(slot, &ev)}, {new Count(&releases)});
        add<EventData_Endless>({new EventDataInitiation_ClickObjectPush(slot, &ev)}, {new Count(&pushes)});
    }
    void frameWithMouse(int x, int y, int buttons) {
        TestSetMousePosition(x, y);
        TestSetMouseButtons(buttons);
        input.readFrame();  // as the scene does at the start of its frame
        ev.update();
    }
};

}  // namespace

TEST(EventTriggers, ButtonTouchReleaseAndPushFollowTheScriptedMouse) {
    TestReleaseAllInput();
    ButtonScene s(5);
    s.input.mouseEnabled = 0;  // the menus switch the scene's mouse handling off; the buttons still answer
    struct Step {
        int x, y, buttons, touches, releases, pushes;
    };
    const Step steps[] = {
        {150, 120, 0, 0, 0, 0},                          // outside
        {250, 120, 0, 1, 0, 0},                          // enters: one touch
        {260, 125, 0, 1, 0, 0},                          // resting inside: no second touch
        {260, 125, 1, 1, 0, 1},                          // press: one push
        {260, 125, 1, 1, 0, 1},                          // held: no second push
        {260, 125, 0, 1, 0, 1}, {260, 125, 1, 1, 0, 2},  // a second click
        {200, 125, 0, 1, 1, 2},                          // on the left edge counts as outside: release
        {120, 125, 0, 1, 1, 2}, {201, 101, 0, 2, 1, 2},  // one pixel inside the corner: touched again
        {299, 149, 0, 2, 1, 2}, {300, 149, 0, 2, 2, 2},  // right edge: outside
        {250, 125, 1, 3, 2, 3},  // entering with the button going down touches and pushes in one frame
    };
    int i = 0;
    for (const Step& st : steps) {
        s.frameWithMouse(st.x, st.y, st.buttons);
        EXPECT_EQ(s.touches, st.touches) << "step " << i;
        EXPECT_EQ(s.releases, st.releases) << "step " << i;
        EXPECT_EQ(s.pushes, st.pushes) << "step " << i;
        ++i;
    }
    EXPECT_EQ(s.input.mouseEnabled, 0);
    TestReleaseAllInput();
}

TEST(EventTriggers, ButtonTriggersNeverHoldOnAPlainPictureOrAnEmptySlot) {
    TestReleaseAllInput();
    for (int slot : {6, 7, 60, -1}) {
        ButtonScene s(slot);
        s.frameWithMouse(250, 120, 0);
        s.frameWithMouse(250, 120, 1);
        s.frameWithMouse(10, 10, 0);
        EXPECT_EQ(s.touches + s.releases + s.pushes, 0) << slot;
    }
    TestReleaseAllInput();
}
