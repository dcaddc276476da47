// The cases of attacks 08 to 13 that are easy to get wrong: the cut's five pieces on their line and
// its random direction for a click without a drag, the air kick refused on the ground and ending
// its attack on landing only while the battle has not deleted it, and the rapid fire's first shot
// and its lock after the release.
#include <cmath>
#include <string>
#include <vector>

#include "core/Angles.h"
#include "combat/ShotAttack.h"
#include "combat/SkillAttacks.h"
#include "effects/EffectsOfDimension.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

class CutTest : public AttackTest {
public:
    ScopedProperties keys{playerAttackProperties, {{"attack08_Delay", 20}, {"attack08_Scalar", 40}}};

    // Presses at `from`, drags to `to` over two frames, releases; the cut comes on the next frame.
    void drag(int fromX, int fromY, int toX, int toY) {
        selectSkill(8);
        TestSetMousePosition(fromX, fromY);
        TestSetMouseButtons(MouseLeft);
        frame();
        TestSetMousePosition(toX, toY);
        frame(2);
        ASSERT_TRUE(hero->attacks.empty());
        TestSetMouseButtons(0);
        frame();  // the release is seen: the end point
        ASSERT_TRUE(hero->attacks.empty());
        frame();  // the cut
    }

    std::vector<FloatRect> pieces() const {
        std::vector<FloatRect> out;
        for (Attack* a : hero->attacks) out.push_back(a->getPosition());
        return out;
    }
};

TEST_F(CutTest, FivePiecesLieOnTheCutLineThroughItsMidpoint) {
    struct Case {
        int fromX, fromY, toX, toY;
        int facing;  // the hero (at x 400) turns toward the midpoint
    };
    const Case cases[] = {{300, 300, 500, 200, 0}, {420, 100, 600, 400, 1}, {700, 250, 100, 250, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromX);
        SetUp();
        uses.clear();
        drag(c.fromX, c.fromY, c.toX, c.toY);
        ASSERT_EQ(hero->attacks.size(), 5u);
        ASSERT_EQ(uses.size(), 5u);  // one record per piece, all on the cut's frame
        EXPECT_EQ(countOf<Effect_DimGlitter>(hero->effects), 1);
        EXPECT_EQ(hero->facing, c.facing);
        EXPECT_EQ(hero->image, sheetCell(SheetAttack08, 1));

        // The points in world pixels, as the camera turns the cursor into them.
        const IntRect from = camera.screenToWorld(IntRect{c.fromX, c.fromY, c.fromX, c.fromY});
        const IntRect to = camera.screenToWorld(IntRect{c.toX, c.toY, c.toX, c.toY});
        const float mx = static_cast<float>((from.x1 + to.x1) / 2);
        const float my = static_cast<float>((from.y1 + to.y1) / 2);
        const double angle = std::atan2(static_cast<double>(from.y1 - to.y1), static_cast<double>(from.x1 - to.x1));
        const double ux = std::cos(angle), uy = std::sin(angle);
        const double steps[] = {0, 1, -1, 2, -2};  // in this order, 40 pixels a step
        const std::vector<FloatRect> at = pieces();
        for (size_t k = 0; k < 5; ++k) {
            EXPECT_NEAR(at[k].x1, mx + steps[k] * 40 * ux, 0.01) << "piece " << k;
            EXPECT_NEAR(at[k].y1, my + steps[k] * 40 * uy, 0.01) << "piece " << k;
        }
        for (Attack* a : hero->attacks) EXPECT_EQ(a->hitParams.hitGroup, 80);
    }
}

TEST_F(CutTest, AClickWithoutADragCutsInARandomWholeDegree) {
    for (const int degrees : {0, 90, 225}) {
        SCOPED_TRACE(degrees);
        SetUp();
        TestQueueRandom({degrees});
        drag(600, 300, 600, 300);
        ASSERT_EQ(hero->attacks.size(), 5u);
        const double angle = degrees / 360.0 * 2 * kPi;
        const FloatRect far = pieces()[3];  // M + 2d
        EXPECT_NEAR(far.x1, 600 + 80 * std::cos(angle), 0.01);
        EXPECT_NEAR(far.y1, 300 + 80 * std::sin(angle), 0.01);
    }
}

TEST_F(CutTest, TheLineIsDrawnOnlyWhileTheButtonIsHeld) {
    selectSkill(8);
    TestSetMousePosition(600, 300);
    TestSetMouseButtons(MouseLeft);
    frame(3);
    EXPECT_EQ(hero->drawHook, &Player::attack08DrawHook);
    EXPECT_FALSE(hero->attack08DrawHook());
    EXPECT_EQ(hero->motionTimer, 3);  // renewed while held
    TestSetMouseButtons(0);
    frame();
    EXPECT_EQ(hero->motionTimer, 20);
    EXPECT_TRUE(hero->attack08DrawHook());
}

class AirKickTest : public AttackTest {
public:
    ScopedProperties keys{playerAttackProperties,
                          {{"attack10_Delay", 200},
                           {"attack10_1", 1},
                           {"attack10_Sp_X", 3},
                           {"attack10_Sp_Y", 6},
                           {"attack10_Affiliation_Rapid", 4},
                           {"attack10_2", 3},
                           {"attack10_Duration", 100},
                           {"attack10_AttackID", 510},
                           {"attack11_Delay", 30}}};

    // The battle's rule for an owner's attacks: an attack whose update says so is deleted.
    void stepAttacksAsTheBattle() {
        for (auto it = hero->attacks.begin(); it != hero->attacks.end();) {
            if ((*it)->update()) {
                ++it;
            } else {
                delete *it;
                it = hero->attacks.erase(it);
            }
        }
    }
    // Frames with the battle's attack step until the kick lands (at most `limit`).
    int fallUntilLanded(int limit) {
        int frames = 0;
        for (; frames < limit; ++frames) {
            frame();
            if (hero->actionPhase == 4) break;
            stepAttacksAsTheBattle();
        }
        return frames;
    }
};

TEST_F(AirKickTest, OnTheGroundTheKickAndInTheAirTheLungeAreRefused) {
    struct Case {
        int skill;
        PlayerMethod method;
        bool inAir;
    };
    const Case cases[] = {{10, &Player::attack10, false}, {11, &Player::attack11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        SetUp();
        uses.clear();
        if (c.inAir) lift(300);
        selectSkill(c.skill);
        const int imageBefore = hero->image;
        click(MouseLeft);
        EXPECT_TRUE(runs(c.method));
        EXPECT_EQ(hero->motionTimer, 0);
        EXPECT_EQ(hero->actionPhase, 0);
        EXPECT_EQ(hero->image, imageBefore);
        frame();
        EXPECT_FALSE(runs(c.method));
        EXPECT_TRUE(hero->attacks.empty());
        EXPECT_TRUE(uses.empty());
    }
}

TEST_F(AirKickTest, TheKickTakesNewHitGroupsAndEndsItsAttackOnLanding) {
    selectSkill(10);
    lift(200);
    click(MouseLeft);
    frame(3);  // phase 1 ends ("_1" = 1), the kick
    ASSERT_EQ(hero->attacks.size(), 1u);
    Attack* kick = hero->attacks.front();
    EXPECT_EQ(kick->hitParams.hitGroup, 100);
    EXPECT_EQ(hero->velocity.x1, 3.0f);
    frame(3);  // phase 3's counter reaches 4
    EXPECT_EQ(kick->hitParams.hitGroup, 101);
    const int frames = fallUntilLanded(100);
    ASSERT_LT(frames, 100);
    ASSERT_EQ(hero->attacks.size(), 1u);
    EXPECT_EQ(kick->hitParams.duration, 0);  // ends at its next update
    EXPECT_EQ(hero->noGravityTimer, 0);
    EXPECT_EQ(hero->image, sheetCell(SheetAttack04, 7));
    stepAttacksAsTheBattle();
    EXPECT_TRUE(hero->attacks.empty());
    frame(5);  // "_2" = 3: the rest, then the end
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
}

// Under the address sanitizer a write through the deleted attack fails the run.
TEST_F(AirKickTest, AKickWhoseAttackTheBattleDeletedLandsWithoutTouchingIt) {
    ScopedProperties shortLived(playerAttackProperties, {{"attack10_Duration", 1}});
    selectSkill(10);
    lift(200);
    click(MouseLeft);
    frame(3);
    ASSERT_EQ(hero->attacks.size(), 1u);
    stepAttacksAsTheBattle();  // its lifetime is over: the battle deletes it before the next frame
    ASSERT_TRUE(hero->attacks.empty());
    ASSERT_LT(fallUntilLanded(100), 100);  // new hit groups and the landing find no attack
    EXPECT_EQ(hero->actionImage, 1);
    EXPECT_EQ(hero->noGravityTimer, 0);
    ASSERT_EQ(uses.size(), 1u);
    frame(5);
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
}

class RapidFireTest : public AttackTest {
public:
    ScopedProperties keys{playerAttackProperties, {{"attack13_Rapid", 3}, {"attack13_ShotCount", 2}}};
};

TEST_F(RapidFireTest, TheFirstShotComesOnTheFrameAfterTheClickIfTheButtonIsStillHeld) {
    struct Case {
        int heldFrames;
        size_t shots;
    };
    const Case cases[] = {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {8, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        SetUp();
        selectSkill(13);
        TestSetMousePosition(600, 300);
        TestSetMouseButtons(MouseLeft);
        frame();
        EXPECT_TRUE(hero->attacks.empty());  // the click frame only starts
        frame(c.heldFrames - 1);
        TestSetMouseButtons(0);
        EXPECT_EQ(hero->attacks.size(), c.shots);
        // Released: locked for at most 10 more frames, no more shots, and the gun is not drawn.
        int locked = 0;
        while (runs(&Player::attack13) && locked < 20) {
            frame();
            locked += runs(&Player::attack13);
        }
        EXPECT_LE(locked, 10);
        EXPECT_GE(locked, 8);
        EXPECT_EQ(hero->attacks.size(), c.shots);
        for (Attack* a : hero->attacks) EXPECT_NE(dynamic_cast<ShotAttack*>(a), nullptr);
    }
}

TEST_F(RapidFireTest, TheHeroTurnsToTheCursorWhileFiring) {
    selectSkill(13);
    TestSetMousePosition(600, 300);
    TestSetMouseButtons(MouseLeft);
    frame(2);
    EXPECT_EQ(hero->facing, 1);
    EXPECT_EQ(hero->drawHook, &Player::attack13DrawHook);
    EXPECT_FALSE(hero->attack13DrawHook());
    TestSetMousePosition(100, 500);
    frame(3);
    EXPECT_EQ(hero->facing, 0);
    EXPECT_NEAR(hero->gun.aimAngle, kPi, 0.01);  // the cursor level with the hero, to the left
    TestSetMouseButtons(0);
    frame();
    EXPECT_TRUE(hero->attack13DrawHook());
}

}  // namespace
