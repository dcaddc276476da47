// The final section and the ending, played headless from the build of checkpoint 3100: the sky
// request, the stages before heaven and heaven, the two portraits' card, the fight card, the title
// card held back for good; and the ending's skill requests five frames apart, its two stages, the
// ending picture with the score, and the click that ends the game.
#include "tests/story/StoryTestSupport.h"

namespace {

class FinalSectionTest : public StoryTest {
protected:
    static void buildFinal(ScriptScene& s) { buildAt(s, 3100, 3000); }
};

}  // namespace

TEST_F(FinalSectionTest, TheStoryTurnsTheBattleToTheSkyAndIntroducesBothFighters) {
    ScriptScene s;
    buildFinal(s);
    EXPECT_EQ(s.script->entryFromWhite, 0);
    StoryRecorder r(s);
    r.standIn(KindEnemy12);
    ASSERT_TRUE(r.runUntil("count 3103", 2000));
    for (const char* first : {"keys off", "music 13", "var 22 = 1", "var 23 = 1", "var 24 = 1"})
        EXPECT_EQ(r.frameOf(first), 1) << first;
    EXPECT_EQ(r.frameOf("var 15 = 8"), 120);
    EXPECT_EQ(r.frameOf("var 19 = 1"), 120);
    EXPECT_EQ(r.frameOf("method 16 0"), 183);
    EXPECT_EQ(r.frameOf("L1:20 O_BlackOut"), 183);
    for (const char* card : {"L1:0 B_Introduction", "L1:13 Ev_TalvrinSky", "L1:14 name11", "L1:15 intro11",
                             "L1:10 Ev_TakeshiSky", "L1:11 name12", "L1:12 intro12"})
        EXPECT_EQ(r.frameOf(card), 1600) << card;
    EXPECT_EQ(r.frameOf("music 8"), 1799);
    for (const char* fight : {"var 15 = 7", "count 3103", "var 22 = 0", "keys on", "L1:18 stage2", "L1:0 hidden",
                              "L1:10 hidden", "L1:13 hidden", "L1:15 hidden"})
        EXPECT_EQ(r.frameOf(fight), 1888) << fight;
    EXPECT_EQ(r.entries("enemy "), (std::vector<std::string>{"enemy 16", "enemy 16"}));

    // The section's own title card, door and exit never come: the counter stays.
    r.run(3000);
    EXPECT_EQ(s.ev.eventCounter, 3103);
    EXPECT_EQ(r.entries("L1:18 "), std::vector<std::string>{"L1:18 stage2"});
    EXPECT_EQ(r.entries("L1:19 ").size(), 0u);
}

TEST_F(FinalSectionTest, SkippedOrRebuiltTheFightIsSetUpInTheFirstFrame) {
    struct Case {
        const char* name;
        int eventSkip, releaseAll;
        bool rebuilt;
        int music;
    };
    for (const Case c : {Case{"skipped", 1, 0, false, 20}, Case{"skipped, all released", 1, 1, false, 8},
                         Case{"rebuilt after a continue", 0, 0, true, 20}}) {
        SCOPED_TRACE(c.name);
        ScopedProperties keys{battleProperties, {{"Event_Skip", c.eventSkip}, {"Release_All", c.releaseAll}}};
        ScriptScene s;
        buildFinal(s);
        if (c.rebuilt) {
            s.ev.eventCounter = 3100;
            s.script->buildStageEvents();
        }
        EXPECT_EQ(s.script->entryFromWhite, 0);
        StoryRecorder r(s);
        r.step();
        for (const std::string& first :
             std::vector<std::string>{"var 19 = 1", "var 15 = 7", "music " + std::to_string(c.music), "var 23 = 1",
                                      "var 24 = 1", "count 3103", "L1:18 stage2"})
            EXPECT_EQ(r.frameOf(first), 1) << first;
        EXPECT_EQ(r.frameOf("var 15 = 8"), -1) << "no stage before heaven";
        r.run(400);
        EXPECT_EQ(r.frameOf("L1:0 B_Introduction"), -1);
        EXPECT_EQ(s.ev.eventCounter, 3103);
    }
}

TEST_F(FinalSectionTest, TheEndingSavesTheSkillsShowsTheScoreAndAClickEndsTheGame) {
    ScopedProperties keys{battleProperties, {{"Event_Skip", 1}}};
    ScriptScene s;
    buildFinal(s);
    StoryRecorder r(s);
    r.step();
    StubEnemy& boss = r.standIn(KindEnemy12);  // after the set-up's clearing of the stage
    s.score.score = 123456;
    r.run(50);

    boss.eventSignal = 5;
    r.step();
    const int fell = r.frame;
    r.run(70);
    EXPECT_EQ(r.frameOf("var 25 = 1"), fell);
    EXPECT_EQ(r.frameOf("var 16 = 28"), fell + 4);
    for (const char* v : {"var 20 = 1", "var 23 = 0", "var 22 = 1", "music off"})
        EXPECT_EQ(r.frameOf(v), fell + 8) << v;

    boss.eventSignal = 10;
    r.step();
    const int g = r.frame;
    r.run(300);
    EXPECT_EQ(r.frameOf("keys off"), g + 29);
    EXPECT_EQ(r.frameOf("var 15 = 9"), g + 237);
    EXPECT_EQ(r.frameOf("player hidden"), g + 237);
    EXPECT_EQ(r.frameOf("L2:21 Ev_TrueED"), g + 237);
    // A click before the score is shown does nothing.
    TestSetMousePosition(400, 300);
    r.step();
    TestSetMouseButtons(1);
    r.step();
    TestSetMouseButtons(0);
    ASSERT_TRUE(r.runUntil("var 5 = 1", 2400));
    EXPECT_EQ(r.frameOf("music 12"), g + 326);
    EXPECT_EQ(r.frameOf("player shown"), g + 863);
    EXPECT_EQ(r.frameOf("var 15 = 10"), g + 1310);
    EXPECT_EQ(r.frame, g + 2503);
    EXPECT_EQ(r.frameOf("var 40 = 123456"), g + 2503);
    EXPECT_EQ(r.frameOf("L2:22 T_Score"), g + 2503);
    EXPECT_EQ(r.frameOf("L2:23 image"), g + 2503);
    EXPECT_EQ(r.frameOf("L2:24 O_BlackOut"), -1);
    Picture* ending = s.ev.picture(2, 21);
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->alpha, 255.0f);

    // The mouse leaves and comes back onto the picture; the click fades to black and ends the game.
    TestSetMousePosition(900, 900);
    r.step();
    TestSetMousePosition(400, 300);
    r.step();
    TestSetMouseButtons(1);
    r.step();
    TestSetMouseButtons(0);
    const int click = r.frame;
    EXPECT_EQ(r.frameOf("L2:24 O_BlackOut"), click);
    ASSERT_TRUE(r.runUntil("count -1001", 200));
    EXPECT_EQ(r.frame, click + 119);
}
