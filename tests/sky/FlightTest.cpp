// The sky player: flight with friction and the speed cut, the sky sets and the grid's sky skills,
// and its reactions to hits, the guard and death.
#include <cmath>

#include "SkyTestSupport.h"
#include "combat/Attack.h"
#include "effects/EffectsOfSouls.h"

namespace {

// Every hit built here shares hit group 7, so two of them count as the same group in the guard
// test.
HitParams hitOf(int damage, int stun = 0) {
    HitParams h;
    h.damage = damage;
    h.hitGroup = 7;
    h.stunTime = stun;
    return h;
}

TEST_F(SkyTest, EachDirectionKeyAcceleratesAndTheShipNeitherFallsNorTurns) {
    struct Case {
        const char* name;
        std::initializer_list<int> keys;
        float vx, vy;
    };
    const Case cases[] = {
        {"A: left", {KeyA}, -1, 0}, {"D: right", {KeyD}, 1, 0},       {"S: down", {KeyS}, 0, 1},
        {"W: up", {KeyW}, 0, -1},   {"A and S", {KeyA, KeyS}, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from rest at height Air, facing right, and holds its keys for one
        // frame. The velocity then equals one frame's acceleration of 1 per pressed axis, and the
        // height moves by the vertical speed alone.
        hero->setVelocity(pointAt(0, 0));
        hero->setPosition(pointAt(400, Air));
        hero->facing = 1;
        hold(c.keys, 1);
        EXPECT_FLOAT_EQ(hero->velocity.x1, c.vx);
        EXPECT_FLOAT_EQ(hero->velocity.y1, c.vy);
        EXPECT_FLOAT_EQ(hero->velocity.x2, c.vx);        // the second pair follows the first
        EXPECT_FLOAT_EQ(hero->position.y1, Air + c.vy);  // no gravity
        EXPECT_EQ(hero->facing, 1);
    }
}

TEST_F(SkyTest, WithoutKeysAirFrictionSlowsTheShipUntilItStops) {
    hero->setVelocity(pointAt(1, -2));
    // Friction multiplies the speed by 0.9 each frame: 1, 0.9, 0.81 … 0.531441. The seventh frame
    // would give about 0.478 but yields 0, so a small enough speed stops outright.
    const float expectedX[] = {0.9f, 0.81f, 0.729f, 0.6561f, 0.59049f, 0.531441f, 0};
    for (float x : expectedX) {
        frame();
        EXPECT_NEAR(hero->velocity.x1, x, 1e-5);
    }
    // Twenty more frames bring the vertical -2 to 0 as well.
    frame(20);
    EXPECT_EQ(hero->velocity.x1, 0);
    EXPECT_EQ(hero->velocity.y1, 0);
    const float y = hero->position.y1;
    frame(30);
    EXPECT_EQ(hero->position.y1, y);  // it hangs in the air
}

TEST_F(SkyTest, HeldDiagonalKeysStayWithinTheSpeedLimitAndTurnTheFlight) {
    ScopedProperties slow{playerProperties,
                          {{"Player_Shooting_Acceleration_X", 1}, {"Player_Shooting_Acceleration_Y", 1}}};
    // The hero is made again so that it is built under the lowered acceleration keys.
    hero = makeHero<Player_Shooting>();
    lift(Air);
    hero->setVelocity(pointAt(5, 0));  // flying right at the limit
    TestSetKey(KeyA, true);
    TestSetKey(KeyW, true);
    float lastAngle = 0;
    for (int i = 0; i < 200; ++i) {
        frame();
        const FloatRect v = hero->velocity;
        // The speed starts at the limit of 5 and each frame pushes left and up by 1, yet the
        // length of the velocity never goes past 5.
        ASSERT_LE(std::hypot(v.x1, v.y1), 5.0f + 1e-4f) << "frame " << i;
        // With y growing downward, 0 is right and -π/2 is up. The angle only falls, so the heading
        // turns from right through up toward up-left.
        const float angle = std::atan2(v.y1, v.x1);
        ASSERT_LE(angle, lastAngle + 1e-6f) << "frame " << i;  // turns through up toward up-left
        lastAngle = angle;
    }
    TestReleaseAllInput();
    EXPECT_LT(hero->velocity.x1, 0);
    EXPECT_LT(hero->velocity.y1, 0);
    EXPECT_NEAR(std::hypot(hero->velocity.x1, hero->velocity.y1), 5.0f, 1e-3f);
}

// Space and the wheel reach the sky sets only, never past the grid's sets nor below the first.
TEST_F(SkyTest, SpaceAndTheWheelKeepTheSetCursorWithinTheSkySetsAndTheGrid) {
    struct Case {
        const char* name;
        int skySets;  // MaxSkillSet_Sky (the fixture's grid has 3 sets)
        int startSet;
        bool space;
        int wheel;
        int set;
    };
    // The cursor stays within 0 .. min(MaxSkillSet_Sky, 3) - 1. Space adds 1, a positive wheel
    // moves back and a negative one moves on, each clamped. Nine sky sets are cut to the grid's 3,
    // and 0 sky sets hold it at 0. The stream cursor, started at 2, is reset to 0 in every case.
    const Case cases[] = {
        {"space moves on", 3, 0, true, 0, 1},
        {"space on the last set stays", 3, 2, true, 0, 2},
        {"wheel back past the first set", 3, 1, false, 4, 0},
        {"wheel on past the last set", 3, 0, false, -5, 2},
        {"fewer sky sets than the grid", 2, 1, true, 0, 1},
        {"more sky sets than the grid", 9, 2, true, 0, 2},
        {"no sky sets", 0, 0, true, 0, 0},
        {"no sky sets, wheel on", 0, 0, false, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties sets{skillCommanderProperties, {{"MaxSkillSet_Sky", c.skySets}}};
        skills.setIndex = c.startSet;
        skills.streamIndex = 2;
        if (c.wheel != 0) TestAddWheelNotches(c.wheel);
        if (c.space) {
            tap(KeySpace, 1);
        } else {
            frame();
        }
        EXPECT_EQ(skills.setIndex, c.set);
        EXPECT_EQ(skills.streamIndex, 0);
    }
}

TEST_F(SkyTest, TheLeftButtonFiresTheSkySkillOfTheSetWhileTheShipFlies) {
    skyGrid();
    // Set s holds its sky skill at grid cell 4 × s, the first stream of that set.
    const PlayerMethod bySet[] = {&Player::attack36, &Player::attack37, &Player::attack38};
    for (int set = 0; set < 3; ++set) {
        SCOPED_TRACE(set);
        skills.setIndex = set;
        hero->motionTimer = 0;
        frame();
        TestSetMouseButtons(MouseLeft);
        TestSetKey(KeyD, true);
        frame();
        EXPECT_EQ(sky().attackAction, bySet[set]);
        EXPECT_EQ(sky().movementAction, &Player::idleAction);
        EXPECT_EQ(hero->gridCell, 4 * set);
        EXPECT_EQ(skills.streamIndex, 0);  // one lap back to the only skill of the set
        EXPECT_GT(hero->velocity.x1, 0);   // it moves while it attacks
        TestReleaseAllInput();
        frame(11);  // the attack ends 10 frames after the release
        EXPECT_EQ(sky().attackAction, &Player::noAction);
    }
}

TEST_F(SkyTest, TheRightButtonCancelsNothing) {
    skyGrid();
    TestSetMouseButtons(MouseLeft);
    // The right button arrives three frames into attack36. The attack goes on, the latch stays at
    // 1 and the timer is still running.
    frame(3);
    TestSetMouseButtons(MouseRight);
    frame();
    EXPECT_EQ(sky().attackAction, &Player::attack36);
    EXPECT_EQ(hero->attackLatch, 1);  // the right button keeps the latch
    EXPECT_GT(hero->motionTimer, 0);
}

TEST_F(SkyTest, EventMethodsRunAsTheMovementAction) {
    // setAction routes an event method into the sky movement slot with a timer of 5 instead of
    // making it the current action.
    hero->setAction(&Player::eventMethod204);
    EXPECT_EQ(sky().movementAction, &Player::eventMethod204);
    EXPECT_EQ(hero->motionTimer, 5);
    EXPECT_NE(hero->currentAction, &Player::eventMethod204);
}

TEST_F(SkyTest, TheIdleShipCyclesItsFiveCellsEveryEightFrames) {
    std::vector<int> cells;
    // Sampling every eighth frame shows the stand cell bouncing between 0 and 4: 1, 2, 3, 4, 3, 2,
    // 1, 0, 1.
    for (int i = 0; i < 72; ++i) {
        frame();
        ASSERT_EQ(hero->image, sky().skyPictures[hero->standIndex]);
        if (hero->frameCount % 8 == 0) cells.push_back(hero->standIndex);
    }
    EXPECT_EQ(cells, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 0, 1}));
}

TEST_F(SkyTest, ASurvivableHitCutsTheAttackAndEndsTheOwnAttacks) {
    skyGrid();
    TestSetMouseButtons(MouseLeft);
    frame(2);
    auto* own = new Attack();
    own->hitParams.duration = 50;
    hero->attacks.push_back(own);
    hero->setVelocity(pointAt(2, 0));
    // Damage 30 with stun 10 leaves the ship alive. The attack slot empties, the movement becomes
    // damagedAction and the shake starts at 10. On the next frame the hero's own attack has its
    // duration zeroed and the ship shows picture 6.
    EXPECT_EQ(hero->receiveHit(hitOf(30, 10)), HitTaken);
    EXPECT_EQ(sky().attackAction, &Player::noAction);
    EXPECT_EQ(sky().movementAction, &Player::damagedAction);
    EXPECT_EQ(camera.shakeTween.start, 10);
    frame();
    EXPECT_EQ(own->hitParams.duration, 0);
    EXPECT_EQ(hero->image, sky().skyPictures[6]);
}

TEST_F(SkyTest, RaisedGuardPointsGuardEveryHitThatIsNotRefused) {
    hero->guardPoints = 10;
    // With guard points up the hit is guarded: life stays 100 and the points are not spent.
    EXPECT_EQ(hero->receiveHit(hitOf(30)), HitGuarded);
    EXPECT_EQ(hero->life, 100);
    EXPECT_EQ(hero->guardPoints, 10);
    hero->guardPoints = 0;
    EXPECT_EQ(hero->receiveHit(hitOf(30)), HitRefused);  // same hit group, still recorded
}

TEST_F(SkyTest, AFatalHitLeavesAGhostWhereTheShipVanished) {
    hero->setVelocity(pointAt(3, -2));
    // Damage 150 is fatal, and the shake starts at 30.
    EXPECT_EQ(hero->receiveHit(hitOf(150)), HitTaken);
    EXPECT_EQ(camera.shakeTween.start, 30);
    const FloatRect at = hero->position;
    frame(20);
    EXPECT_EQ(sky().movementAction, &Player::deathAction);
    EXPECT_EQ(hero->noDraw, 1);
    EXPECT_EQ(countOf<Effect_Ghost>(hero->effects), 1);
    // The ghost appears where the ship stood, and the ship did not drift though it was moving at
    // (3, -2).
    EXPECT_TRUE(sameRect(hero->position, at));
    EXPECT_EQ(hero->motionTimer, 999);
    click(MouseRight);
    EXPECT_EQ(sky().movementAction, &Player::deathAction);

    // After revive(0) and two frames the ship is idle and drawn again, and its ghost is gone.
    hero->revive(0);
    frame(2);
    EXPECT_EQ(sky().movementAction, &Player::idleAction);
    EXPECT_EQ(hero->noDraw, 0);
    EXPECT_EQ(countOf<Effect_Ghost>(hero->effects), 0);
}

}  // namespace
