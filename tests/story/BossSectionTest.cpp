// The three boss sections played headless from their builds: each story's actors, the scripted
// calls they receive, the boss's card and music, the fight's boss and the counter at the end; the
// skip forms (skipped, or rebuilt after a continue); and the missile and reinforcement answers to
// the bosses' signal 10.
#include "tests/story/StoryTestSupport.h"

namespace {

struct BossStory {
    int checkpoint;
    std::vector<int> standIns;         // kinds whose scripted calls are recorded
    std::vector<std::string> enemies;  // added in order, the fight's boss last
    std::vector<std::string> methods;  // scripted calls in order
    std::vector<std::string> card;
    int music;
    int cardFrame, endFrame;  // frames of the run from the build
    int endOffset;
};

class BossSectionTest : public StoryTest {};

}  // namespace

TEST_F(BossSectionTest, EachBossStoryPlaysItsSceneThenStartsTheFight) {
    const BossStory stories[] = {
        {1700,
         {KindEnemy05, KindEnemy09},
         {"enemy 8", "enemy 12", "enemy 12"},
         {"method 8 0", "method 12 0"},
         {"L1:0 B_Introduction", "L1:11 name9", "L1:12 intro9", "L1:10 C_Enemy09"},
         6,
         1113,
         1351,
         4},
        {2400,
         {KindEnemy07, KindEnemy08},
         {"enemy 10", "enemy 11", "enemy 11"},
         {"method 10 0", "method 11 0"},
         {"L1:0 B_Introduction", "L1:11 name8", "L1:12 intro8", "L1:10 C_Enemy08_Charge"},
         7,
         1101,
         1339,
         4},
        {3000,
         {KindEnemy01, KindEnemy02, KindEnemy03, KindEnemy04, KindEnemy05, KindEnemy06, KindEnemy07, KindEnemy10},
         {"enemy 8", "enemy 4", "enemy 5", "enemy 6", "enemy 7", "enemy 9", "enemy 10", "enemy 14", "enemy 14"},
         {"method 8 10", "method 4 10", "method 5 10", "method 6 10", "method 7 10", "method 9 10", "method 10 10",
          "method 14 10"},
         {"L1:0 O_WhiteOut", "L1:11 name10", "L1:12 intro10", "L1:10 Ev_Takeshi"},
         20,
         1183,
         1421,
         3},
    };
    for (const BossStory& b : stories) {
        SCOPED_TRACE(b.checkpoint);
        ScriptScene s;
        buildAt(s, b.checkpoint);
        EXPECT_EQ(s.script->entryFromWhite, 0);
        StoryRecorder r(s);
        for (int kind : b.standIns) r.standIn(kind);
        const std::string end = "count " + std::to_string(b.checkpoint + b.endOffset);
        ASSERT_TRUE(r.runUntil(end, 2000));
        EXPECT_EQ(r.frame, b.endFrame);
        EXPECT_EQ(r.frameOf("var 22 = 1"), 1) << "the HUD goes as the story starts";
        EXPECT_EQ(r.frameOf("keys off"), b.checkpoint == 3000 ? 1 : 60);
        EXPECT_EQ(r.entries("enemy "), b.enemies);
        EXPECT_EQ(r.entries("method "), b.methods);
        for (const std::string& c : b.card) EXPECT_EQ(r.frameOf(c), b.cardFrame) << c;
        EXPECT_EQ(r.frameOf("music " + std::to_string(b.music)), b.cardFrame + 149);
        EXPECT_EQ(r.frameOf("var 23 = 1"), b.cardFrame + 149);
        for (const char* hidden : {"L1:0 hidden", "L1:10 hidden", "L1:11 hidden", "L1:12 hidden", "var 22 = 0"})
            EXPECT_EQ(r.frameOf(hidden), b.endFrame) << hidden;
        // Every actor of the story has vanished; the fight's boss stands at its place.
        int standing = 0;
        for (const auto& e : s.enemies) standing += !e->dead;
        EXPECT_EQ(standing, 1);
        // The section entry wipes the curtain away, and the title card gives the keys back.
        EXPECT_EQ(r.frameOf("keys on", b.endFrame), b.endFrame);
    }
}

TEST_F(BossSectionTest, SkippedOrRebuiltTheBossStandsReadyInTheFirstFrame) {
    struct Case {
        int checkpoint;
        int releaseAll;
        std::string boss;
        int x, y, music;
    };
    const Case cases[] = {{1700, 0, "enemy 12", 500, 500, 6},
                          {2400, 0, "enemy 11", 1000, 500, 7},
                          {3000, 0, "enemy 14", 500, 850, 20},
                          {3000, 1, "enemy 14", 500, 850, 5},
                          {1700, 1, "enemy 12", 500, 500, 6}};
    for (const bool rebuilt : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.checkpoint) + (rebuilt ? " rebuilt" : " skipped"));
            ScopedProperties keys{battleProperties, {{"Event_Skip", rebuilt ? 0 : 1}, {"Release_All", c.releaseAll}}};
            ScriptScene s;
            buildAt(s, c.checkpoint);
            if (rebuilt) {
                s.ev.eventCounter = c.checkpoint;
                s.script->buildStageEvents();
            }
            EXPECT_EQ(s.script->entryFromWhite, 1);
            StoryRecorder r(s);
            r.step();
            ASSERT_EQ(r.entries("enemy "), std::vector<std::string>{c.boss});
            EXPECT_EQ(s.enemies.back()->getPosition().x1, c.x);
            EXPECT_EQ(s.enemies.back()->getPosition().y1, c.y);
            EXPECT_EQ(r.frameOf("music " + std::to_string(c.music)), 1);
            EXPECT_EQ(r.frameOf("var 23 = 1"), 1);
            EXPECT_EQ(r.frameOf("count " + std::to_string(c.checkpoint + 3)), 1);
            r.run(200);
            EXPECT_EQ(r.frameOf("L1:0 B_Introduction"), -1);
            EXPECT_EQ(r.frameOf("var 22 = 1"), -1);
        }
    }
}

TEST_F(BossSectionTest, EachSignal10OfTheBossBringsOneMissileOrReinforcement) {
    struct Case {
        int checkpoint;
        int bossKind;
        std::string reaction;
        float dx, dy;
    };
    for (const Case& c : {Case{1700, KindEnemy09, "enemy 13", 0, 0}, Case{2400, KindEnemy08, "enemy 10", -100, -600}}) {
        SCOPED_TRACE(c.checkpoint);
        ScopedProperties keys{battleProperties, {{"Event_Skip", 1}}};
        ScriptScene s;
        buildAt(s, c.checkpoint);
        StoryRecorder r(s);
        StubEnemy& boss = r.standIn(c.bossKind);
        boss.setPosition(FloatRect{600, 400, 600, 400});
        r.run(5);
        const size_t before = r.entries("enemy ").size();
        for (int i = 0; i < 3; ++i) {  // three raisings in three frames: three answers
            boss.eventSignal = 10;
            r.step();
        }
        boss.eventSignal = 10;  // two raisings with no frame between: one answer
        boss.eventSignal = 10;
        r.run(3);
        boss.eventSignal = 5;  // another signal: none
        r.run(3);
        const auto added = r.entries("enemy ");
        ASSERT_EQ(added.size(), before + 4);
        for (size_t i = before; i < added.size(); ++i) EXPECT_EQ(added[i], c.reaction);
        EXPECT_EQ(s.enemies.back()->getPosition().x1, 600 + c.dx);
        EXPECT_EQ(s.enemies.back()->getPosition().y1, 400 + c.dy);
    }
}
