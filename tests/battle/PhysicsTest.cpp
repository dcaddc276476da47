// Gravity, chip collision, friction and the wall response on single objects, through the battle's
// operations on its plain stage (walls in columns 0 and 49, a ceiling in row 0, floor rows 38-39).
#include "tests/battle/BattleTestSupport.h"

namespace {

// A 40 x 80 box around its position.
std::unique_ptr<TestObject> box(float x, float y, float vx, float vy) {
    auto o = std::make_unique<TestObject>();
    o->extentLeft = o->extentRight = 20;
    o->extentUp = o->extentDown = 40;
    o->setPosition(FloatRect{x, y, x, y});
    o->setVelocity(FloatRect{vx, vy, vx, vy});
    return o;
}

}  // namespace

TEST_F(BattleTest, ChipRuleTruncatesTowardZeroAndNothingOutsideTheGridIsSolid) {
    const Stage& s = *battle->stage;
    EXPECT_TRUE(isSolidChip(s, -10.0f, 500.0f));   // -25 < x < 0 still counts as column 0
    EXPECT_FALSE(isSolidChip(s, -25.0f, 500.0f));  // column -1
    EXPECT_TRUE(isSolidChip(s, 1249.0f, 500.0f));  // column 49
    EXPECT_FALSE(isSolidChip(s, 1250.0f, 500.0f));
    EXPECT_TRUE(isSolidChip(s, 600.0f, 950.0f));  // floor row 38
    EXPECT_FALSE(isSolidChip(s, 600.0f, 949.9f));
    EXPECT_FALSE(isSolidChip(s, 600.0f, 1000.0f));  // row 40: outside
    EXPECT_FALSE(isSolidChip(s, 1e30f, 1e30f));
}

TEST_F(BattleTest, FallingObjectsStopOnePixelAboveTheFirstFloorChipOnTheirWay) {
    struct Case {
        const char* name;
        float y, vy;
    };
    const Case cases[] = {
        {"entering the floor this frame", 900, 15},
        {"faster than a chip a frame", 300, 1000},
        {"far faster than the stage is tall", 300, 1e6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = box(600, c.y, 0, c.vy);
        battle->collideWithStage(*o);
        EXPECT_EQ(o->getPosition().y1, FloorTop - 40 - 1);
        EXPECT_EQ(o->getRect().y2, FloorTop - 1);
        EXPECT_EQ(o->onGround, 1);
        EXPECT_EQ(o->getVelocity().y1, 0.2f);
    }
}

TEST_F(BattleTest, GravityAddsItsTenthsTimesTheObjectsScale) {
    auto o = box(600, 300, 0, 1);
    o->gravityScale = 0.5f;
    battle->applyGravity(*o);
    EXPECT_FLOAT_EQ(o->getVelocity().y1, 1.0f + 6 * 0.5f / 10);
    EXPECT_FLOAT_EQ(o->getVelocity().y2, o->getVelocity().y1);
}

TEST_F(BattleTest, GroundFrictionSlowsAndStopsInBothDirections) {
    // default_Friction 5 and the object's own 0.25: f = 0.75.
    struct Case {
        float vx, expected;
    };
    const Case cases[] = {{0.375f, 0.0f}, {2.25f, 1.5f}, {-0.375f, 0.0f}, {-2.25f, -1.5f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vx);
        auto o = box(600, FloorTop - 41, c.vx, 1);
        o->friction = 0.25f;
        battle->collideWithStage(*o);
        ASSERT_EQ(o->onGround, 1);
        EXPECT_FLOAT_EQ(o->getVelocity().x1, c.expected);
    }
    // In the air there is no friction, and without stage collision there is no ground either.
    auto air = box(600, 500, 2.25f, 0);
    battle->collideWithStage(*air);
    EXPECT_EQ(air->onGround, 0);
    EXPECT_FLOAT_EQ(air->getVelocity().x1, 2.25f);
    auto ghost = box(600, FloorTop - 41, 2.25f, 5);
    ghost->stageCollision = 0;
    battle->collideWithStage(*ghost);
    EXPECT_EQ(ghost->onGround, 0);
    EXPECT_FLOAT_EQ(ghost->getVelocity().x1, 2.25f);
    EXPECT_EQ(ghost->getPosition().y1, FloorTop - 41);
}

TEST_F(BattleTest, WallsStopObjectsAndBounceBlownOnes) {
    struct Case {
        const char* name;
        float x, vx;
        bool blown;
        uint8_t noBounce;
        float expectX, expectVx;
        uint8_t bounced;
    };
    const Case cases[] = {
        {"right wall", 1180, 30, false, 0, 49 * 25 - 20 - 1, 0, 0},
        {"left wall", 70, -30, false, 0, 25 + 20, 0, 0},
        {"blown into the right wall", 1180, 30, true, 0, 49 * 25 - 20 - 1, -18, 1},
        {"blown, but no bounce", 1180, 30, true, 1, 49 * 25 - 20 - 1, 0, 0},
        {"already inside the wall, standing", 1225, 0, false, 0, 49 * 25 - 20 - 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto o = box(c.x, 500, c.vx, 0);
        o->noWallBounce = c.noBounce;
        if (c.blown) o->blows.push_back(HitParams{});
        battle->collideWithStage(*o);
        EXPECT_EQ(o->getPosition().x1, c.expectX);
        EXPECT_FLOAT_EQ(o->getVelocity().x1, c.expectVx);
        EXPECT_EQ(o->bouncedOffWall, c.bounced);
    }
}

TEST_F(BattleTest, OnlyTheFourCornersAreTested) {
    // A rectangle wider than a chip whose middle covers a solid chip between its corners.
    battle->stage->chips[20][24] = 1;
    FloatRect r{570, 480, 660, 520};  // columns 22..26, rows 19..20
    EXPECT_EQ(battle->solidCorner(r), 0);
    r = FloatRect{590, 480, 610, 520};  // corner 3 (590, 520) lies in column 23, row 20
    battle->stage->chips[20][23] = 1;
    EXPECT_EQ(battle->solidCorner(r), 3);
}
