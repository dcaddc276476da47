// The enemy introductions played headless from the build of their sections: the wait for a clear
// field, the slide, the newcomer, the frozen card and the curtain at their frames; each kind's
// portrait, plates and entrance; the skip forms; and the freeze left clear whatever the pause menu
// did during the card.
#include "tests/story/StoryTestSupport.h"
#include "tests/support/KeyCodes.h"

namespace {

struct Kind {
    int checkpoint;
    int factoryId;
    int kind;
    const char* portrait;
    int startX, endX;
    bool ground;      // the shown entrance uses the ground keys
    bool groundSkip;  // the skipped one does
};
const Kind kKinds[] = {
    {100, 0, KindEnemy01, "Ev_Neumann", 200, 200, false, false},
    {300, 1, KindEnemy02, "Ev_Galbraith", 200, 200, false, false},
    {600, 2, KindEnemy03, "Ev_Enemy03", 200, 200, false, false},
    {1000, 3, KindEnemy04, "Ev_Dandelion", 200, 200, true, true},
    {1400, 4, KindEnemy05, "Ev_Butane", 300, 300, true, false},
    {2000, 5, KindEnemy06, "Ev_Lemon", 200, 200, true, true},
    {2300, 6, KindEnemy07, "Ev_Namo", 370, 320, false, false},
};

class IntroductionTest : public StoryTest {};

}  // namespace

TEST_F(IntroductionTest, EachKindIsBroughtInUnderItsCardWhileTheBattleIsFrozen) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.checkpoint);
        ScriptScene s;
        buildAt(s, k.checkpoint);
        EXPECT_EQ(s.script->entryFromWhite, 0);
        StoryRecorder r(s);
        // The entry fades in from white and hands over in its 60th frame: the introduction's first.
        ASSERT_TRUE(r.runUntil("count " + std::to_string(k.checkpoint + 2), 100));
        const int f = r.frame;
        EXPECT_EQ(f, 60);
        EXPECT_EQ(r.frameOf("keys off"), f);
        ASSERT_TRUE(r.runUntil("count " + std::to_string(k.checkpoint + 4), 600));

        EXPECT_EQ(r.entries("enemy "), std::vector<std::string>{"enemy " + std::to_string(k.kind)});
        EXPECT_EQ(r.frameOf("enemy " + std::to_string(k.kind)), f + 178);
        Enemy& newcomer = *s.enemies.back();
        EXPECT_EQ(newcomer.getPosition().x1, k.ground ? 900 : 950);
        EXPECT_EQ(newcomer.getPosition().y1, k.ground ? 850 : 500);

        const std::string plate = std::to_string(k.factoryId + 1);
        for (const std::string& card :
             std::vector<std::string>{"freeze 1", "L1:0 B_Introduction", "L1:11 name" + plate, "L1:12 intro" + plate,
                                      "L1:10 " + std::string(k.portrait)})
            EXPECT_EQ(r.frameOf(card), f + 305) << card;
        EXPECT_EQ(r.frameOf("L1:20 O_BlackOut"), f + 454);
        for (const char* end : {"freeze 0", "L1:0 hidden", "L1:10 hidden", "L1:11 hidden", "L1:12 hidden"})
            EXPECT_EQ(r.frameOf(end), f + 543) << end;
        EXPECT_EQ(r.frame, f + 543);
        Picture* portrait = s.ev.picture(1, 10);
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->tweenTarget[0], k.endX);
        EXPECT_EQ(r.frameOf("keys on"), f + 543) << "the title card gives the keys back";
        EXPECT_EQ(s.freeze, 0);
    }
}

TEST_F(IntroductionTest, TheIntroductionWaitsForAClearField) {
    ScriptScene s;
    buildAt(s, 300);
    StoryRecorder r(s);
    StubEnemy& left = r.standIn(KindEnemy01);
    addEnemy(s, KindEnemySoul);  // souls do not hold it back
    r.run(200);
    EXPECT_EQ(r.frameOf("keys off"), -1);
    left.dead = 1;
    s.enemies.remove_if([](const std::shared_ptr<Enemy>& e) { return e->dead; });
    r.step();
    EXPECT_EQ(r.frameOf("keys off"), 201);
}

TEST_F(IntroductionTest, SkippedOrRebuiltTheNewKindIsSimplyAddedAtX500) {
    for (const bool rebuilt : {false, true}) {
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::to_string(k.checkpoint) + (rebuilt ? " rebuilt" : " skipped"));
            ScopedProperties skip{battleProperties, {{"Event_Skip", rebuilt ? 0 : 1}}};
            ScriptScene s;
            buildAt(s, k.checkpoint);
            if (rebuilt) {  // a continue: the counter back at the checkpoint built last
                s.ev.eventCounter = k.checkpoint;
                s.script->buildStageEvents();
            }
            EXPECT_EQ(s.script->entryFromWhite, 1);
            StoryRecorder r(s);
            r.step();
            EXPECT_EQ(r.entries("enemy "), std::vector<std::string>{"enemy " + std::to_string(k.kind)});
            EXPECT_EQ(s.enemies.back()->getPosition().x1, 500);
            EXPECT_EQ(s.enemies.back()->getPosition().y1, k.groundSkip ? 850 : 500);
            EXPECT_EQ(s.ev.eventCounter, k.checkpoint + 3);
            r.run(400);
            EXPECT_EQ(r.frameOf("freeze 1"), -1);
            EXPECT_EQ(r.frameOf("L1:0 B_Introduction"), -1);
        }
    }
}

TEST_F(IntroductionTest, APauseDuringTheCardNeverLeavesTheBattleFrozen) {
    struct Case {
        const char* name;
        int openAt, closeAt;  // introduction frames of the two Escape presses
    };
    const Case cases[] = {{"no pause", 0, 0},
                          {"opened and closed under the card", 350, 400},
                          {"opened before the card, closed under it", 250, 400},
                          {"opened under the card, closed after it", 400, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptScene s;
        buildAt(s, 600);
        StoryRecorder r(s);
        ASSERT_TRUE(r.runUntil("count 602", 100));
        const int f = r.frame;
        for (int i = 1; i < 700; ++i) {
            const int at = r.frame - f + 1;
            TestSetKey(kEscapeKey, c.openAt > 0 && (at == c.openAt || at == c.closeAt));
            r.step();
        }
        TestReleaseAllInput();
        EXPECT_EQ(s.ev.getVariable(EventVar::PauseMenuState), 0);
        EXPECT_EQ(s.freeze, 0) << "the battle runs again";
        EXPECT_GE(r.frameOf("count 604"), 0) << "the introduction has ended";
    }
}

// A pause menu still open (or still opening) when the card ends keeps the battle frozen until the
// menu closes: the card's end lifts the freeze only while the menu is closed, and the menu's close
// lifts it. Escape in frames 400 and 600 of the introduction, the card ending in frame 544.
TEST_F(IntroductionTest, APauseHeldOpenPastTheCardKeepsTheBattleFrozenUntilTheMenuCloses) {
    struct Case {
        const char* name;
        int openAt, closeAt;  // introduction frames of the two Escape presses
    };
    const Case cases[] = {{"open when the card ends", 400, 600}, {"opening when the card ends", 540, 600}};
    constexpr int kCardEnd = 544;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptScene s;
        buildAt(s, 600);
        StoryRecorder r(s);
        ASSERT_TRUE(r.runUntil("count 602", 100));
        const int f = r.frame;
        std::vector<int> menuClosed, battleRuns;  // frames from the card's end to the menu's close
        for (int at = 2; at < 700; ++at) {
            TestSetKey(kEscapeKey, at == c.openAt || at == c.closeAt);
            r.step();
            if (at == kCardEnd) {
                ASSERT_EQ(r.frameOf("L1:0 hidden"), r.frame) << "the card ends in this frame";
            }
            if (at >= kCardEnd && at < c.closeAt) {
                if (s.ev.getVariable(EventVar::PauseMenuState) == 0) menuClosed.push_back(at);
                if (s.freeze == 0) battleRuns.push_back(at);
            }
            if (at == c.closeAt) {
                EXPECT_EQ(s.freeze, 0) << "the menu's close lets the battle run";
            }
        }
        EXPECT_EQ(menuClosed, std::vector<int>{});
        EXPECT_EQ(battleRuns, std::vector<int>{}) << "the battle stays frozen under the menu";
        TestReleaseAllInput();
        EXPECT_EQ(s.ev.getVariable(EventVar::PauseMenuState), 0);
        EXPECT_EQ(s.freeze, 0);
        EXPECT_EQ(r.frameOf("freeze 0", f + kCardEnd - 1), f + c.closeAt - 1) << "lifted by the close, not by the card";
    }
}
