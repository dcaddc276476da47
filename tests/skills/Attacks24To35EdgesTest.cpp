// What the attacks of skills 24 to 35 do with odd keys, a short soul, in the air, and when they are
// cut off: the dodge stance, the capture and the darkness never leave the hero dodging, untouchable
// or unseen after they stop, and the screw jump never touches a hit box the battle has deleted.
#include <cmath>
#include <string>

#include "combat/SkillAttacks.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSkills.h"
#include "effects/EffectsOfTheUFO.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

// A hit from an enemy: nothing else of the hero's reactions matters here.
HitParams enemyHit(int group) {
    HitParams h;
    h.hitGroup = group;
    h.damage = 5;
    h.stunTime = 10;
    return h;
}

// The two ways a long move is cut off before its end.
struct CutOff {
    const char* name;
    bool byCancel;  // a right click; otherwise a motion timer shorter than the move
};
const CutOff cutOffs[] = {{"right click", true}, {"the motion timer runs out", false}};

class Edges : public AttackTest {
public:
    // Clicks and holds the left button for `frames` frames (the click frame included).
    void holdLeft(int frames) {
        TestSetMouseButtons(MouseLeft);
        frame(frames);
    }
    void releaseAll() { TestSetMouseButtons(0); }
};

TEST_F(Edges, TheScrewJumpEndsItsHitBoxOnlyWhileTheBattleStillHoldsIt) {
    ScopedProperties keys(playerAttackProperties, {{"attack27_Delay", 40},
                                                   {"attack27_1", 0},
                                                   {"attack27_2", 20},
                                                   {"attack27_Sp_Y", -12},
                                                   {"attack27_Duration", 50}});
    for (const bool deletedFirst : {false, true}) {
        SCOPED_TRACE(deletedFirst ? "the hit box ran out first" : "the hit box still lives");
        SetUp();
        selectSkill(27);
        click(MouseLeft);
        frame(2);  // the wait, then the strike
        ASSERT_EQ(hero->attacks.size(), 1u);
        Attack* box = hero->attacks.front();
        ASSERT_EQ(box->hitParams.duration, 50);
        if (deletedFirst) {  // as the battle does with a finished attack
            hero->attacks.clear();
            delete box;
        }
        for (int f = 0; f < 40 && runs(&Player::attack27); ++f) frame();
        EXPECT_FALSE(runs(&Player::attack27));
        EXPECT_EQ(hero->drawAngle, 0.0f);
        if (!deletedFirst) {
            ASSERT_EQ(hero->attacks.size(), 1u);
            EXPECT_EQ(hero->attacks.front()->hitParams.duration, 0);  // it finishes at its next step
        } else {
            EXPECT_TRUE(hero->attacks.empty());
        }
    }
}

TEST_F(Edges, KeysUsedAsDivisorsOrStepsReadAsAtLeastOne) {
    for (const int odd : {0, -3}) {
        SCOPED_TRACE("key value " + std::to_string(odd));
        // The laser fires on every held call, as with a period of 1.
        SetUp();
        {
            ScopedProperties keys(playerAttackProperties,
                                  {{"attack25_Delay", 40}, {"attack25_1", 0}, {"attack25_Rapid", odd}});
            hero->soul = 100;
            selectSkill(25);
            TestSetMousePosition(600, 300);
            holdLeft(6);  // start, aim, then four held calls of firing
            releaseAll();
            EXPECT_EQ(hero->attacks.size(), 4u * 20u);
        }
        // The missile leap throws a flare on every call of its barrage.
        SetUp();
        {
            ScopedProperties keys(playerAttackProperties,
                                  {{"attack32_Delay", 40}, {"attack32_1", 0}, {"attack32_2", 3}, {"attack32_3", odd}});
            selectSkill(35);
            click(MouseLeft);
            frame(6);  // the wait, then the five calls of phase 2 ("_2" + 2)
            EXPECT_EQ(countOf<Effect_MissileFlare>(hero->effects), 5);
        }
        // The struck line steps one pixel at a time and knocks back by its whole length.
        SetUp();
        {
            ScopedProperties keys(playerAttackProperties, {{"attack30_Delay", 10},
                                                           {"attack30_Line_Threshold", 100},
                                                           {"attack30_Interval", odd},
                                                           {"attack30_Line_Blow_Conv", odd}});
            selectSkill(30);
            TestSetMousePosition(500, 300);
            holdLeft(3);
            TestSetMousePosition(503, 300);
            releaseAll();
            frame(2);  // the release, then the strike
            ASSERT_EQ(hero->attacks.size(), 3u);
            for (Attack* a : hero->attacks) EXPECT_EQ(a->hitParams.blow.x1, 3.0f);
        }
    }
}

TEST_F(Edges, TheStruckLineIsShortenedToTheThresholdAndAClickStrikesOnce) {
    ScopedProperties keys(playerAttackProperties, {{"attack30_Delay", 10},
                                                   {"attack30_Line_Threshold", 300},
                                                   {"attack30_Interval", 100},
                                                   {"attack30_Line_Blow_Conv", 30},
                                                   {"attack30_Duration", 25}});
    selectSkill(30);
    TestSetMousePosition(100, 100);
    holdLeft(3);
    TestSetMousePosition(100 + 300, 100 + 400);  // 500 pixels away
    releaseAll();
    frame(2);
    ASSERT_EQ(hero->attacks.size(), 3u);  // 300 pixels at one box every 100
    EXPECT_NEAR(hero->line.end.x1, 100 + 180, 1);
    EXPECT_NEAR(hero->line.end.y1, 100 + 240, 1);
    int index = 1;
    for (Attack* a : hero->attacks) {
        EXPECT_FLOAT_EQ(a->hitParams.blow.x1, 10.0f * 0.6f);  // 300 / 30 along (0.6, 0.8)
        EXPECT_FLOAT_EQ(a->hitParams.blow.y1, 10.0f * 0.8f);
        ASSERT_EQ(a->ownEffects.size(), 1u);
        const auto* sign = dynamic_cast<Effect_Vector*>(a->ownEffects.front());
        ASSERT_NE(sign, nullptr);
        EXPECT_EQ(sign->blinkPeriod, 3);
        EXPECT_EQ(sign->blinkCountdown, index++);
        EXPECT_EQ(sign->lifeFrames, 25);
    }
    EXPECT_EQ(countOf<Effect_Saber>(hero->effects), 0);  // the held sabres gave way to the stroke
    EXPECT_EQ(countOf<Effect_Saber2>(hero->effects), 1);

    // A click without moving the mouse: one box at the line start, knocked back by 1 / conv.
    SetUp();
    selectSkill(30);
    TestSetMousePosition(300, 200);
    click(MouseLeft);
    frame(2);
    ASSERT_EQ(hero->attacks.size(), 1u);
    const HitParams& h = hero->attacks.front()->hitParams;
    EXPECT_NEAR(std::hypot(h.blow.x1, h.blow.y1), 1.0 / 30, 1e-6);
    EXPECT_EQ(hero->attacks.front()->getPosition().x1, 300.0f);
}

TEST_F(Edges, TheLeapsMoveTheHeroAndTheCameraTheirOwnWay) {
    ScopedProperties keys(playerAttackProperties, {{"attack24_Delay", 100},
                                                   {"attack24_Jump", 1},
                                                   {"attack24_Sp_X", 4},
                                                   {"attack24_Sp_Y", -9},
                                                   {"attack26_Delay", 30},
                                                   {"attack26_1", 0},
                                                   {"attack26_Hover", 12},
                                                   {"attack27_Delay", 30},
                                                   {"attack27_1", 0},
                                                   {"attack27_2", 20},
                                                   {"attack27_Sp_X", 5},
                                                   {"attack27_Sp_Y", -10},
                                                   {"attack27_Sp_Y_Air", -6},
                                                   {"attack27_Hover", 7},
                                                   {"attack32_Delay", 30},
                                                   {"attack32_1", 0}});
    struct Case {
        const char* name;
        int skill;
        bool facingRight;
        bool inAir;
        int callsToMove;  // calls from the click to the one that sets the velocity
        float vx, vy;     // the velocity that call leaves (before gravity)
        int noGravity;    // the no-gravity timer it leaves
    };
    const Case cases[] = {
        {"attack24 leaps forward, facing left", 24, false, false, 2, -4, -9, 0},
        {"attack26 stops and hovers only in the air", 26, true, true, 3, 0, 0, 12},
        {"attack26 on the ground", 26, true, false, 3, 0, 0, 0},
        {"attack27 jumps by Sp_X unmirrored, facing left", 27, false, false, 3, 5, -10, 7},
        {"attack32 leaps at (15, -18), facing left", 35, false, false, 3, -15, -18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hero->facing = c.facingRight ? 1 : 0;
        if (c.inAir) lift(300);
        selectSkill(c.skill);
        click(MouseLeft);
        for (int k = 1; k < c.callsToMove; ++k) {
            PumpWindowMessages();
            input.readFrame();
            hero->update();
            if (k + 1 < c.callsToMove) physics(*hero);
        }
        EXPECT_EQ(hero->velocity.x1, c.vx);
        EXPECT_EQ(hero->velocity.y1, c.vy);
        EXPECT_EQ(hero->noGravityTimer, c.noGravity);
        if (c.skill == 24) {  // the leap's camera: zoomed in and slid the way the hero faces
            EXPECT_EQ(camera.zoomTween.target, 220);
            EXPECT_EQ(camera.slideXTween.target, -100);
        }
    }
}

TEST_F(Edges, TheLaserAimsWhileHeldAndFiresWithOrWithoutSoul) {
    ScopedProperties keys(playerAttackProperties, {{"attack25_Delay", 40},
                                                   {"attack25_1", 1},
                                                   {"attack25_2", 4},
                                                   {"attack25_Rapid", 3},
                                                   {"attack25_Consumption", 5}});
    struct Case {
        const char* name;
        int soul;
        int heldCalls;   // calls with the button held, the click included
        int callsAfter;  // calls after the release until the firing phase is left
        size_t shots;
        int soulAfter;
    };
    const Case cases[] = {
        // Aiming takes calls 2 and 3; the shots come on counters 0 and 3 of the firing phase.
        {"enough soul", 100, 8, 1, 2, 90},
        // The first shot waits: the count starts at 1 when the soul could not pay at the start.
        {"no soul", 0, 8, 1, 1, 0},
        // Let go while aiming: the firing phase is entered and left at once, without a shot.
        {"released while aiming", 100, 2, 2, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hero->soul = c.soul;
        selectSkill(25);
        TestSetMousePosition(200, 300);  // behind the hero: the laser turns him round
        holdLeft(c.heldCalls);
        releaseAll();
        frame(c.callsAfter);
        EXPECT_EQ(hero->attacks.size(), c.shots * 20);
        EXPECT_EQ(countOf<Effect_Laser>(hero->effects), static_cast<int>(c.shots));
        EXPECT_EQ(hero->soul, c.soulAfter);
        EXPECT_EQ(hero->actionPhase, 3);
        EXPECT_EQ(hero->motionTimer, 4);
        if (c.heldCalls > 3) {
            EXPECT_EQ(hero->facing, 0);
            EXPECT_NEAR(hero->laser.aimAngle, std::atan2(300.0 - hero->position.y1, 200.0 - hero->position.x1), 1e-5);
        }
    }
}

class DodgeStance : public Edges {
public:
    ScopedProperties keys{playerAttackProperties,
                          {{"attack31_Delay", 3}, {"attack31_Consumption", 4}, {"attack31_AddScore", 500}}};
    void SetUp() override {
        Edges::SetUp();
        selectSkill(34);
        hero->soul = 100;
    }
};

TEST_F(DodgeStance, WhileHeldEveryHitIsAPerfectDodgeAndEachFramePays) {
    holdLeft(4);  // the start, then three held calls
    EXPECT_TRUE(runs(&Player::attack31));
    EXPECT_EQ(hero->soul, 100 - 3 * 4);
    EXPECT_EQ(hero->receiveHit(enemyHit(901)), HitDodged);
    EXPECT_EQ(hero->dodgeHideTimer, 30);
    EXPECT_EQ(hero->life, 100);
    releaseAll();
    frame(2);  // the call with the button up, then the stance's end
    EXPECT_EQ(hero->dodgeTimer, 0);
    EXPECT_EQ(hero->dodgeHideTimer, 0);
    frame();
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
    EXPECT_EQ(hero->receiveHit(enemyHit(902)), HitTaken);
}

TEST_F(DodgeStance, ASoulThatRunsShortEndsTheStanceAfterItsLastPaidFrame) {
    hero->soul = 8;  // two frames' worth
    holdLeft(3);
    EXPECT_EQ(hero->soul, 0);
    EXPECT_EQ(hero->dodgeTimer, 1);
    frame();  // cannot pay: phase 2, still dodging this frame
    EXPECT_EQ(hero->soul, 0);
    EXPECT_EQ(hero->dodgeTimer, 1);
    frame();
    EXPECT_EQ(hero->dodgeTimer, 0);
    releaseAll();
}

TEST_F(DodgeStance, CutOffInItsReleaseFrameItStopsDodging) {
    holdLeft(4);
    // The left button comes up and the right one goes down in the same frame: the cancel replaces
    // the stance before its closing call can run.
    TestSetMouseButtons(MouseRight);
    frame();
    releaseAll();
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
    EXPECT_EQ(hero->dodgeTimer, 0);
    EXPECT_EQ(hero->receiveHit(enemyHit(903)), HitTaken);
    frame(30);
    EXPECT_EQ(hero->receiveHit(enemyHit(904)), HitTaken);
}

// Runs the capture until it has connected (the watch saw it) and the darkening has begun.
class Capture : public Edges {
public:
    ScopedProperties keys{playerAttackProperties,
                          {{"attack29_Delay", 1000},
                           {"attack29_Consumption", 50},
                           {"attack29_Invincible", 200},
                           {"attack29_Duration", 170},
                           {"attack29_Relative_X", 160},
                           {"attack29_Relative_Y", -20}}};
    void SetUp() override {
        Edges::SetUp();
        selectSkill(29);
        hero->soul = 50;
    }
    void connect() {
        click(MouseLeft);
        frame(20);
        ASSERT_EQ(hero->attacks.size(), 1u);
        ASSERT_NE(dynamic_cast<Attack_Capture1*>(hero->attacks.front()), nullptr);
        EXPECT_EQ(hero->invincibleTimer, 200 - 9);
        hero->attacks.front()->contacts.push_back(FloatRect{});
        frame(2);  // the watch, then the darkening
    }
};

TEST_F(Capture, ItPaysOnTheGroundAndConnectsIntoTheDarkening) {
    connect();
    EXPECT_EQ(hero->soul, 0);
    EXPECT_EQ(hero->invincibleTimer, 999 - 1);
    EXPECT_EQ(camera.flashMode, 1);
    EXPECT_EQ(camera.flashFrames, 6000);
    ASSERT_EQ(countOf<Effect_Capture2>(hero->effects), 1);
    for (Effect* e : hero->effects) {
        if (auto* c = dynamic_cast<Effect_Capture2*>(e)) {
            EXPECT_EQ(c->spot.x1, hero->position.x1 + 160);
            EXPECT_EQ(c->spot.y1, hero->position.y1 - 20);
        }
    }
}

TEST_F(Capture, InTheAirOrWithTooLittleSoulItEndsAtOnceForFree) {
    struct Case {
        const char* name;
        bool inAir;
        int soul;
    };
    for (const Case& c : {Case{"in the air", true, 50}, Case{"one soul short", false, 49}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        hero->soul = c.soul;
        if (c.inAir) lift(300);
        clickAndRun(&Player::attack29);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(hero->soul, c.soul);
        EXPECT_TRUE(hero->attacks.empty());
    }
}

TEST_F(Capture, AMissedCaptureEndsAfterItsWindowWithTheCameraUntouched) {
    clickAndRun(&Player::attack29);
    EXPECT_EQ(calls.size(), 12u + 170u);
    EXPECT_EQ(camera.flashMode, 0);
    EXPECT_EQ(camera.magnification, 100);
}

TEST_F(Capture, CutOffAfterTheCaptureTheHeroIsNoLongerUntouchable) {
    for (const CutOff& c : cutOffs) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScopedProperties shortDelay(playerAttackProperties, {{"attack29_Delay", c.byCancel ? 1000 : 100}});
        connect();
        ASSERT_GT(hero->invincibleTimer, 900);
        if (c.byCancel) {
            click(MouseRight);
        } else {
            frame(100);
        }
        EXPECT_FALSE(runs(&Player::attack29));
        EXPECT_EQ(hero->invincibleTimer, 0);
        EXPECT_EQ(hero->receiveHit(enemyHit(906)), HitTaken);
    }
}

class Darkness : public Edges {
public:
    ScopedProperties keys{playerAttackProperties, {{"attack33_Delay", 1400}, {"attack33_Consumption", 300}}};
    void SetUp() override {
        Edges::SetUp();
        selectSkill(28);
        hero->soul = 300;
    }
};

TEST_F(Darkness, ItsPicturesStepsAndTheFinalBlowRunInOrder) {
    clickAndRun(&Player::attack33, 1400);
    ASSERT_EQ(calls.size(), 1328u);
    EXPECT_EQ(hero->soul, 0);
    const auto cell = [&](int n) { return sheetCell(SheetAttack16, n); };
    EXPECT_EQ(calls[0].image, cell(0));
    EXPECT_EQ(calls[9].image, cell(0));
    EXPECT_EQ(calls[10].image, cell(1));
    EXPECT_EQ(calls[20].image, cell(2));
    EXPECT_EQ(calls[34].image, cell(2));
    EXPECT_EQ(calls[35].image, cell(3));
    EXPECT_EQ(hero->noDraw, 0);
    EXPECT_EQ(hero->invincibleTimer, 0);
    EXPECT_EQ(camera.flashMode, 0);
    ASSERT_EQ(hero->effects.size(), 1u);  // the final blow cleared the rest for its black screen
    EXPECT_NE(dynamic_cast<Effect_Murvex05*>(hero->effects.front()), nullptr);
    ASSERT_EQ(hero->attacks.size(), 2u);
    EXPECT_NE(dynamic_cast<Attack_Darkness*>(hero->attacks.front()), nullptr);
}

TEST_F(Darkness, InTheAirItEndsAtOnceForFree) {
    lift(300);
    clickAndRun(&Player::attack33);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(hero->soul, 300);
}

TEST_F(Darkness, CutOffInTheDarknessTheHeroIsSeenAndTouchableAgain) {
    for (const CutOff& c : cutOffs) {
        SCOPED_TRACE(c.name);
        SetUp();
        ScopedProperties shortDelay(playerAttackProperties, {{"attack33_Delay", c.byCancel ? 1400 : 400}});
        click(MouseLeft);
        frame(100);
        ASSERT_EQ(hero->noDraw, 1);
        ASSERT_GT(hero->invincibleTimer, 9000);
        if (c.byCancel) {
            click(MouseRight);
        } else {
            frame(300);
        }
        EXPECT_FALSE(runs(&Player::attack33));
        EXPECT_EQ(hero->noDraw, 0);
        EXPECT_EQ(hero->invincibleTimer, 0);
        EXPECT_EQ(hero->receiveHit(enemyHit(907)), HitTaken);
    }
}

}  // namespace
