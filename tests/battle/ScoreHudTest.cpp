// The score's cool rank, multiplier, clamps, decay and continue penalty, and the gauges' arithmetic
// (including the maxima of 0 that must draw empty).
#include <climits>

#include "core/PingPongCounter.h"
#include "screen/Hud.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

// Score keys for every test of this fixture: all values are small, so the cool rank and score can
// be traced by hand.
class ScoreTest : public ::testing::Test {
public:
    // Declared before `score`, so these keys are already set when the Score is constructed,
    // because members initialise in declaration order.
    ScopedProperties keys{battleProperties,
                          {{"Score_Radix", 15},
                           {"Score_MaxMemory", 3},
                           {"Score_AddCoolRankBase", 10},
                           {"Score_AddCoolRankSub", 5},
                           {"Score_AddCoolRankCritical", 4},
                           {"Score_MaxCoolRank", 5},
                           {"Score_BaseScoreMagnification", 1},
                           {"Score_BaseScoreDisplay", 60},
                           {"Score_DelMemoryRapid", 4},
                           {"Score_SubCoolRankPerSec", 2500},
                           {"Score_ContinuePenalty", 50},
                           {"Score_MaxDigit", 8}}};
    Score score;
};

}  // namespace

// The rank gain is (AddCoolRankBase − AddCoolRankSub × repeats) / 10, plus AddCoolRankCritical /
// 10 on a critical hit. Here the first hit gives 10/10 = 1.0, one repeat gives (10 − 5) / 10 =
// 0.5, two repeats give (10 − 10) / 10 = 0, and a critical new id gives 1.0 + 0.4.
TEST_F(ScoreTest, HitsRaiseTheCoolRankLessForRepeatsAndScoreWithTheMultiplier) {
    score.addHit(7, 100, false);
    EXPECT_FLOAT_EQ(score.coolRank, 1.0f);
    EXPECT_EQ(score.score, 150);
    EXPECT_EQ(score.lastPoints, 100);
    EXPECT_FLOAT_EQ(score.lastMultiplier, 1.5f);
    EXPECT_EQ(score.displayTimer, 60);
    score.addHit(7, 100, false);  // one repeat: +0.5
    EXPECT_FLOAT_EQ(score.coolRank, 1.5f);
    score.addHit(7, 100, false);  // two repeats: gain clamped at 0, never negative
    EXPECT_FLOAT_EQ(score.coolRank, 1.5f);
    score.addHit(8, 100, true);  // a new id, critical: +1.0 +0.4
    EXPECT_FLOAT_EQ(score.coolRank, 2.9f);
    // The memory lists the newest id first and holds at most Score_MaxMemory ids. After the ids 7,
    // 7, 7, 8 it keeps {8, 7, 7}, and the oldest 7 is dropped.
    EXPECT_EQ(score.memory, (std::list<int32_t>{8, 7, 7}));  // never more than Score_MaxMemory
    // Each new critical id adds 1.4, so the rank passes 5 within a few hits and then stays at
    // Score_MaxCoolRank.
    for (int i = 0; i < 10; ++i) score.addHit(100 + i, 1, true);
    EXPECT_FLOAT_EQ(score.coolRank, 5.0f);  // Score_MaxCoolRank
}

// In the last two cases points × magnification is far beyond the int range. The sum must be made
// in a wider type and clamped to kMaxScore, or it would wrap around.
TEST_F(ScoreTest, TheScoreIsClampedWideBeforeItBecomesAnInt) {
    struct Case {
        int start, points, magnification;
    };
    for (const Case c : {Case{999999990, 100, 1}, Case{500000000, 2000000000, 1000}, Case{0, 2147483647, 2147483647}}) {
        SCOPED_TRACE(c.points);
        ScopedProperties mag{battleProperties, {{"Score_BaseScoreMagnification", c.magnification}}};
        score.score = c.start;
        // Rank and memory are reset so that each case starts with the same multiplier and no
        // repeat penalty.
        score.coolRank = 0;
        score.memory.clear();
        score.addHit(1, c.points, false);
        EXPECT_EQ(score.score, Score::kMaxScore);
    }
}

// DelMemoryRapid 4 drops the oldest id every fourth tick. The decay of 0.25 a frame takes the rank
// 0.3 → 0.05 → −0.2, and then it stops, because decay only runs while the rank is above 0.
TEST_F(ScoreTest, TickForgetsOldIdsAndDecaysTheRankWithoutALowerClamp) {
    score.memory = {3, 2, 1};
    score.coolRank = 0.3f;
    for (int i = 0; i < 4; ++i) score.tick();  // 0.25 a frame; the oldest id goes on frame 4
    EXPECT_EQ(score.memory, (std::list<int32_t>{3, 2}));
    EXPECT_FLOAT_EQ(score.coolRank, 0.3f - 0.25f * 2);  // decay stops once it is at or below 0
    EXPECT_LE(score.coolRank, 0.0f);

    // A rate of 0 is read as 1, so each tick drops one id, and two ticks empty the two ids left.
    ScopedProperties zero{battleProperties, {{"Score_DelMemoryRapid", 0}}};  // reads as 1: every frame
    score.tick();
    score.tick();
    EXPECT_TRUE(score.memory.empty());
}

// With Score_ContinuePenalty 50 the score becomes 7 × 50 / 100 = 3 by integer division. The peak
// and the next one-up threshold are left alone.
TEST_F(ScoreTest, AContinueHalvesTheScoreAndResetsTheCombo) {
    score.score = 7;
    score.peakScore = 7;
    score.nextOneUp = 2;
    score.coolRank = 2;
    score.memory = {1, 2};
    score.lastPoints = 5;
    // This first draw sets shownScore, so the penalty's reset of it to 0 can be seen.
    score.draw();
    score.applyContinuePenalty();
    EXPECT_EQ(score.score, 3);
    EXPECT_EQ(score.coolRank, 0.0f);
    EXPECT_TRUE(score.memory.empty());
    EXPECT_EQ(score.lastPoints, 0);
    EXPECT_EQ(score.shownScore, 0);
    EXPECT_EQ(score.peakScore, 7);
    EXPECT_EQ(score.nextOneUp, 2);
    // The next draw brings the shown score up to the halved score: digits[0] is the ones digit, 3,
    // and digits[1] is 0.
    score.draw();
    EXPECT_EQ(score.shownScore, 3);
    EXPECT_EQ(score.digits[0], 3);
    EXPECT_EQ(score.digits[1], 0);
}

// maxDigitIndex is Score_MaxDigit clamped to 0..19: a key of 25 reads as 19 and a key of −3 reads
// as 0.
TEST_F(ScoreTest, TheDrawnDigitsStayWithinTheDigitsKept) {
    struct Case {
        int key, expected;
    };
    for (const Case c : {Case{8, 8}, Case{19, 19}, Case{25, 19}, Case{-3, 0}}) {
        ScopedProperties digits{battleProperties, {{"Score_MaxDigit", c.key}}};
        EXPECT_EQ(Score::maxDigitIndex(), c.expected) << c.key;
        score.score = 999999999;
        score.draw();  // reads digits[0 .. maxDigitIndex]: the sanitizer catches any overrun
    }
    // 999999999 has nine digits, so index 8 holds its leading 9.
    EXPECT_EQ(score.digits[8], 9);
}

// With borders 60 and 30, a percent above 60 is state 0, 31..60 is state 1, 1..30 is state 2, and
// 0 or less is state 3. The percent is clamped to ±kBoundedKeyLimit, and a maximum of 0 gives 0.
TEST(StatusGaugeTest, LifeStatesAndEmptyGaugesForMaximaOfZero) {
    ScopedProperties keys{battleProperties, {{"LifeGage_State0_Bordor", 60}, {"LifeGage_State1_Bordor", 30}}};
    struct Case {
        int life, max, percent, state;
    };
    // A saturated blow leaves life near the lowest int; the percent and the gauge's sums hold.
    const Case cases[] = {{100, 100, 100, 0},
                          {61, 100, 61, 0},
                          {60, 100, 60, 1},
                          {30, 100, 30, 2},
                          {1, 100, 1, 2},
                          {0, 100, 0, 3},
                          {50, 0, 0, 3},
                          {INT_MIN + 99, 100, -kBoundedKeyLimit, 3},
                          {INT_MAX, 1, kBoundedKeyLimit, 0}};
    StatusGauge gauge;
    int soul = 5, soulMax = 0;
    for (const Case& c : cases) {
        // The gauge reads through pointers, so each case's values are copied into locals, and the
        // gauge is pointed at their addresses.
        int life = c.life, max = c.max;
        gauge.lifeValue = &life;
        gauge.lifeMax = &max;
        gauge.soulValue = &soul;
        gauge.soulMax = &soulMax;
        EXPECT_EQ(gauge.lifePercent(), c.percent) << c.life << "/" << c.max;
        EXPECT_EQ(StatusGauge::lifeState(c.percent), c.state) << c.life << "/" << c.max;
        gauge.drawLife();  // a maximum of 0 draws, and divides by nothing
        gauge.drawSoul();
    }
}

// Changing to set 2 makes the back flash at brightness 290, and each further call with the same
// set lowers it by 10. The blink counter climbs to 80 in 80 updates and turns back down on the
// 81st.
TEST(StatusGaugeTest, BackFlashesOnASetChangeAndBlinkRunsUpAndDown) {
    StatusGauge gauge;
    gauge.drawBack(0);
    EXPECT_EQ(gauge.backBrightness, 0);
    gauge.drawBack(2);
    EXPECT_EQ(gauge.backBrightness, 290);
    gauge.drawBack(2);
    EXPECT_EQ(gauge.backBrightness, 280);
    for (int i = 0; i < 80; ++i) gauge.update();
    EXPECT_EQ(gauge.blink->value, 80);
    gauge.update();
    EXPECT_EQ(gauge.blink->value, 79);
}

// The fill width is Graphic_Width × value / max, truncated: 500 × 1 / 3 = 166. A maximum of 0
// gives an empty fill.
TEST(EnemyLifeGaugeTest, FillWidthFollowsTheLifeAndIsEmptyWithoutAMaximum) {
    ScopedProperties keys{battleProperties, {{"EnemyLifeGage_Graphic_Width", 500}}};
    struct Case {
        int value, max, width;
    };
    EnemyLifeGauge gauge;
    for (const Case c : {Case{100, 100, 500}, Case{50, 100, 250}, Case{1, 3, 166}, Case{0, 100, 0}, Case{5, 0, 0}}) {
        gauge.value = c.value;
        gauge.max = c.max;
        EXPECT_EQ(gauge.fillWidth(), c.width) << c.value << "/" << c.max;
        gauge.draw();
    }
}
