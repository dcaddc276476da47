/*
 * Drives single background movers through draw() and checks how each mover kind changes position
 * and alpha per frame. TestQueueRandom fixes the values a wrap or a turn draws. The mover helper
 * gives every object the same remaining constructor arguments, so only kind, position, alpha and
 * picture differ between tests.
 */
#include <gtest/gtest.h>

#include "platform/testing.h"
#include "stages/BackGroundObject.h"

namespace {

BackGroundObject_Extend mover(int8_t kind, float x, float y, float alpha, int image = 0) {
    return BackGroundObject_Extend(kind, x, y, 10, 0.5f, 0.5f, 100, 2, alpha, image);
}

}  // namespace

TEST(BackGroundMovers, DriftLeftWrapsToTheRightWithANewHeight) {
    struct Case {
        float x, y;
        std::vector<int> randoms;
        float expectX, expectY;
    };
    // Kind 1 moves 20 left per draw and wraps only once x goes past -600. From -590 it lands on
    // -610, then takes x = 500 plus the first queued value and y = 30 - 50 plus the second: {250,
    // 100} gives 750 and 80.
    const Case cases[] = {
        {0, 30, {}, -20, 30},
        {-580, 30, {}, -600, 30},         // exactly -600 is not past the edge
        {-590, 30, {0, 0}, 500, -20},     // lowest respawn, y - 50
        {-590, 30, {250, 100}, 750, 80},  // highest respawn, y + 50
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        TestQueueRandom(c.randoms);
        auto o = mover(1, c.x, c.y, 200);
        o.draw();
        EXPECT_EQ(o.position.x, c.expectX);
        EXPECT_EQ(o.position.y, c.expectY);
    }
}

// Here y falls by 30 per draw. Past the edge, y jumps to 850 and x comes from the queue; x then
// holds still on later draws.
TEST(BackGroundMovers, SinkDownWrapsToTheTopWithANewX) {
    TestQueueRandom({250, 0});
    auto o = mover(3, 40, -880, 200);
    o.draw();
    EXPECT_EQ(o.position.y, 850.0f);
    EXPECT_EQ(o.position.x, -10.0f);
    o.draw();
    EXPECT_EQ(o.position.y, 820.0f);
    EXPECT_EQ(o.position.x, -10.0f);
}

// Kind 2 steps alpha by 4 and turns only after passing a bound. 254 + 4 = 258 sets fadingIn to 0,
// and 2 - 4 = -2 sets it back to 1 and moves x to 300 with the queued 600.
TEST(BackGroundMovers, PulseAlphaOvershootsOnceThenTurns) {
    auto o = mover(2, 77, 200, 254);
    o.fadingIn = 1;
    o.draw();
    EXPECT_EQ(o.alpha, 258.0f);
    EXPECT_EQ(o.fadingIn, 0);
    o.draw();
    EXPECT_EQ(o.alpha, 254.0f);

    o.alpha = 2;
    TestQueueRandom({600});
    o.draw();
    EXPECT_EQ(o.alpha, -2.0f);
    EXPECT_EQ(o.fadingIn, 1);
    EXPECT_EQ(o.position.x, 300.0f);
    o.draw();
    EXPECT_EQ(o.alpha, 2.0f);
}

TEST(BackGroundMovers, PulseStaysInBoundsFromAFreshObject) {
    // The pulse direction is set when the object is made, so a fresh object never runs away.
    for (float start : {50.0f, 200.0f}) {
        auto o = mover(2, 0, 200, start);
        for (int i = 0; i < 500; ++i) {
            o.draw();
            ASSERT_GE(o.alpha, -4.0f);
            ASSERT_LE(o.alpha, 259.0f);
        }
    }
}

TEST(BackGroundMovers, UnknownKindStaysAndPictureZeroStillMoves) {
    auto still = mover(7, 12, 34, 99, 5);
    still.draw();
    EXPECT_EQ(still.position.x, 12.0f);
    EXPECT_EQ(still.position.y, 34.0f);
    EXPECT_EQ(still.alpha, 99.0f);

    auto invisible = mover(1, 100, 0, 200, 0);
    invisible.draw();
    invisible.draw();
    EXPECT_EQ(invisible.position.x, 60.0f);
}
