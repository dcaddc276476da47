// What the attack methods do differently in the air, with a short soul, with odd keys, and the
// camera, velocity and effect steps of their strikes.
#include <cmath>
#include <string>

#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfMoves.h"
#include "combat/ShotAttack_Bomb.h"
#include "combat/ShotAttack_Plasma.h"
#include "combat/SkillAttacks.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

// Runs frames until the method has made its first attack (at most `limit` frames after the click).
void runToFirstAttack(AttackTest& t, PlayerMethod method, int limit = 60) {
    // The button is held for the click frame only and let go before the loop, so the method sees
    // exactly one held call, as clickAndRun does with its default heldCalls of 1.
    TestSetMouseButtons(MouseLeft);
    t.frame();
    TestSetMouseButtons(0);
    // The loop stops on whichever comes first: an attack exists, the method is no longer the
    // current action, or `limit` frames have passed. Callers check hero->attacks afterwards, so a
    // method that ends without striking shows up as an empty list rather than a hang.
    for (int f = 0; f < limit && t.hero->attacks.empty() && t.runs(method); ++f) t.frame();
}

// Each case calls SetUp and clears uses first, so nothing from an earlier case carries over. Its
// ScopedProperties last for one pass of the loop only.
TEST_F(AttackTest, PunchesSlideForwardOnTheGroundAndHangInTheAir) {
    struct Case {
        const char* name;
        int skill;
        std::string prefix;
        bool inAir;
        bool facingRight;
    };
    const Case cases[] = {
        {"attack01 ground right", 1, "attack01", false, true},
        {"attack01 ground left", 1, "attack01", false, false},
        {"attack01 air", 1, "attack01", true, true},
        {"attack02 air", 2, "attack02", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        uses.clear();
        // The Delay of 30 outlasts the 7 frames that clickAndRun is given below. The method is
        // therefore still running when the run stops, and calls holds all 7 calls, so calls[5]
        // exists.
        ScopedProperties keys(playerAttackProperties, phaseKeys(c.prefix, 5, 3, 4, 30));
        ScopedProperties hover(playerAttackProperties, {{c.prefix + "_Hover", 12}});
        selectSkill(c.skill);
        // facing is stored as 1 or 0 elsewhere in these tests; the bool converts to exactly those
        // values.
        hero->facing = c.facingRight;
        if (c.inAir) lift(300);
        const int imageBefore = hero->image;
        clickAndRun(c.skill == 1 ? &Player::attack01 : &Player::attack02, 7);
        // Phase 1 ends on the 7th call ("_1" = 5); until then the previous picture stays.
        EXPECT_EQ(calls[5].image, imageBefore);
        EXPECT_EQ(hero->actionPhase, 2);
        // In the air, the Hover key of 12 becomes the no-gravity timer and the hero gets no
        // forward speed. On the ground, the hero slides at 5, mirrored to -5 facing left.
        if (c.inAir) {
            EXPECT_EQ(hero->noGravityTimer, 12);
            EXPECT_EQ(hero->velocity.x1, 0.0f);
        } else {
            EXPECT_EQ(hero->velocity.x1, c.facingRight ? 5.0f : -5.0f);
        }
        // Taking the count before the five frames and comparing after isolates the one punch
        // effect made by the strike.
        const int punches = countOf<Effect_Punch>(hero->effects);
        frame(5);  // through the wind-up into the strike
        EXPECT_EQ(countOf<Effect_Punch>(hero->effects), punches + 1);
    }
}

// There are two independent checks here, attack03 on the ground and attack04 in the air, kept
// apart by the SetUp call.
TEST_F(AttackTest, JumpAndDashStrikesMoveTheHero) {
    ScopedProperties keys(playerAttackProperties, {{"attack03_Delay", 30},
                                                   {"attack03_2", 3},
                                                   {"attack03_Hover", 14},
                                                   {"attack04_Delay", 30},
                                                   {"attack04_1", 2},
                                                   {"attack04_2", 3}});
    selectSkill(3);
    hero->facing = 0;
    // The click frame is attack03's first call, and it has already jumped by its end.
    click(MouseLeft);
    EXPECT_EQ(hero->image, sheetCell(SheetStand, 0));
    EXPECT_EQ(hero->velocity.x1, -6.0f);  // ground jump, facing left

    SetUp();
    selectSkill(4);
    lift(300);
    click(MouseLeft);
    EXPECT_EQ(hero->noGravityTimer, 14);  // attack04 hovers by attack03's key
    frame(3);                             // the wind-up: cell 1 once "_1" is reached
    EXPECT_EQ(hero->image, sheetCell(SheetAttack02, 1));
    frame();  // the strike: the dash
    EXPECT_EQ(hero->image, sheetCell(SheetAttack02, 2));
    // Nine calls after the click, the dash speed has fallen from 20 to 10. The hover timer, 14 at
    // the click, reads 0 rather than the 6 a one-per-frame countdown would leave.
    EXPECT_EQ(hero->velocity.x1, 20.0f);
    frame(4);
    EXPECT_EQ(hero->velocity.x1, 10.0f);
    EXPECT_EQ(hero->noGravityTimer, 0);
}

// The keys are a member, so they are written before each test body and removed after it. Ground
// and air keys get different values (Delay 40 vs 90, BlowDelay 6 vs 9, blow 4, -5 vs 10, -14), so
// a check shows which branch ran.
class DiveTest : public AttackTest {
public:
    ScopedProperties keys{playerAttackProperties,
                          {{"attack05_Delay", 40},
                           {"attack05_Delay_Air", 90},
                           {"attack05_Sp_X", 2},
                           {"attack05_Sp_Y", -3},
                           {"attack05_SuperArmor", 70},
                           {"attack05_1", 12},
                           {"attack05_2", 3},
                           {"attack05_Hover", 50},
                           {"attack05_Sp_Y_2", 25},
                           {"attack05_AttackID", 71},
                           {"attack05_2_AttackID", 72},
                           {"attack05_BlowDelay", 6},
                           {"attack05_BlowDelay_Air", 9},
                           {"attack05_2_BlowX", 4},
                           {"attack05_2_BlowY", -5},
                           {"attack05_2_BlowX_Air", 10},
                           {"attack05_2_BlowY_Air", -14},
                           {"attack05_Duration", 30},
                           {"attack05_2_Duration", 8}}};
};

TEST_F(DiveTest, FromTheAirItDivesThenLandsWithTheShockRecordingOnlyTheShock) {
    selectSkill(5);
    lift(300);
    hero->facing = 0;
    clickAndRun(&Player::attack05);
    EXPECT_EQ(calls.size(), 90u);  // the air Delay
    // The dive comes first in hero->attacks and the landing shock second.
    ASSERT_EQ(hero->attacks.size(), 2u);
    const Attack& dive = *attackAt(0);
    const Attack& shock = *attackAt(1);
    EXPECT_EQ(dive.hitParams.attackId, 71);
    // No key here sets a hit group, so 50 and 51 come from the method itself.
    EXPECT_EQ(dive.hitParams.hitGroup, 50);
    EXPECT_EQ(dive.attached, 1);
    EXPECT_EQ(shock.hitParams.attackId, 72);
    EXPECT_EQ(shock.hitParams.hitGroup, 51);
    EXPECT_EQ(shock.hitParams.blow.x1, -10.0f);  // the air blow, mirrored facing left
    EXPECT_EQ(shock.hitParams.blow.y1, -14.0f);
    EXPECT_EQ(shock.hitParams.blowDelay, 9);
    // Only the shock, with id 72, is recorded; the dive appends no record.
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses.front().attackId, 72);
    EXPECT_EQ(uses.front().skillNumber, 5);
    EXPECT_EQ(camera.followMode, 0);  // back after the landing
}

TEST_F(DiveTest, ItsPhase1SpeedIsNotMirroredAndTheZoomJumpsOnLanding) {
    selectSkill(5);
    lift(300);
    hero->facing = 0;
    click(MouseLeft);
    // The click switches the camera to follow mode 3; the air-dive test sees it back at 0 after
    // the landing.
    EXPECT_EQ(camera.followMode, 3);
    frame(4);  // phase 1: 3 frames, then the push
    // Sp_X is 2 and the hero faces left, yet the speed is +2.
    EXPECT_EQ(hero->velocity.x1, 2.0f);
    EXPECT_EQ(hero->superArmorTimer, 70);
    // The 60-frame bound makes a dive that never lands fail at the ASSERT below instead of looping
    // forever.
    for (int f = 0; f < 60 && hero->attacks.size() < 2; ++f) frame();
    ASSERT_EQ(hero->attacks.size(), 2u);
    EXPECT_EQ(camera.zoomTween.current, 250.0f);  // jumped; it returns over 60 frames
}

TEST_F(DiveTest, ItsPictureStopsAtTheSheetsLastCell) {
    ScopedProperties longDive(playerAttackProperties, {{"attack05_1", 70}});  // 14 steps of 5 frames
    selectSkill(5);
    // Lifting the hero 3000 pixels keeps it in the air for all 80 frames, so phase 1 runs through
    // more picture steps than the sheet has cells.
    lift(3000);
    clickAndRun(&Player::attack05, 80);
    for (const Call& c : calls) EXPECT_NE(c.image, -1);
    // The picture clamps at cell 8 rather than running past the sheet or reaching -1.
    EXPECT_EQ(calls.back().image, sheetCell(SheetAttack06, 8));
    EXPECT_EQ(hero->actionImage, 8);
}

TEST_F(AttackTest, TheUppercutRisesInvincibleAndZoomsBack) {
    ScopedProperties keys(playerAttackProperties, {{"attack06_Delay", 30},
                                                   {"attack06_1", 1},
                                                   {"attack06_2", 2},
                                                   {"attack06_3", 3},
                                                   {"attack06_Invincible", 20},
                                                   {"attack06_Sp_X", 3},
                                                   {"attack06_Sp_Y", 14}});
    selectSkill(6);
    hero->facing = 0;
    const int before = hero->image;
    click(MouseLeft);
    EXPECT_EQ(hero->image, before);  // cell -1 keeps the picture
    runToFirstAttack(*this, &Player::attack06);
    // These values are read on the frame of the strike, so no later frame has lowered them. Sp_X 3
    // facing left gives -3.
    EXPECT_EQ(hero->invincibleTimer, 20);
    EXPECT_EQ(hero->velocity.x1, -3.0f);
    EXPECT_LT(hero->velocity.y1, -13.0f);  // upward (gravity already applied this frame)
}

TEST_F(AttackTest, TheClipStrikeHoversOnlyInTheAirAndFlashes) {
    ScopedProperties keys(playerAttackProperties, {{"attack20_Delay", 30}, {"attack20_Hover", 25}, {"attack20_1", 0}});
    selectSkill(20);
    click(MouseLeft);
    // On the ground the Hover key is ignored, so the timer stays 0.
    EXPECT_EQ(hero->noGravityTimer, 0);
    SetUp();
    selectSkill(20);
    lift(300);
    click(MouseLeft);
    EXPECT_EQ(hero->noGravityTimer, 25);
    frame(2);  // "_1" = 0: the strike on the third call
    EXPECT_EQ(hero->attacks.size(), 1u);
    EXPECT_EQ(countOf<Effect_Clip>(hero->effects), 1);
}

TEST_F(AttackTest, TheBombFliesFromTheHeroToTheCursor) {
    ScopedProperties keys(playerAttackProperties, {{"attack21_Delay", 30}, {"attack21_1", 1}});
    selectSkill(21);
    // The bomb keeps its origin in whole numbers, so x 400.7 must come out as 400.
    hero->setPosition(pointAt(400.7f, FloorY));
    TestSetMousePosition(650, 220);  // the view sits on the world's top-left: screen = world
    runToFirstAttack(*this, &Player::attack21);
    ASSERT_EQ(hero->attacks.size(), 1u);
    auto* bomb = dynamic_cast<ShotAttack_Bomb*>(attackAt(0));
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->target.x1, 650);
    EXPECT_EQ(bomb->target.y1, 220);
    EXPECT_EQ(bomb->origin.x1, 400);
    EXPECT_EQ(bomb->origin.y1, static_cast<int>(FloorY));
}

class StarsTest : public AttackTest {
public:
    // StarFallRapid 4 over "_3" = 10 drops stars on counters 0, 4 and 8. The TargetX keys give the
    // distance as the first draw times 30 plus 80. With StarFallValue 0, each star appears at its
    // target.
    ScopedProperties keys{playerAttackProperties,
                          {{"attack22_Delay", 90},
                           {"attack22_1", 1},
                           {"attack22_3", 10},
                           {"attack22_StarFallRapid", 4},
                           {"attack22_SlideCameraMagniValue", 80},
                           {"attack22_SlideCameraFrame", 20},
                           {"attack22_SlideCameraValueX", 150},
                           {"attack22_StarFallTargetX_1", 10},
                           {"attack22_StarFallTargetX_2", 30},
                           {"attack22_StarFallTargetX_3", 80},
                           {"attack22_StarMinAngle", 60},
                           {"attack22_StarMaxAngle", 60},
                           {"attack22_StarFallValue", 0}}};
};

TEST_F(StarsTest, InTheAirItWaitsForTheGroundThenDropsStarsAheadAndEndsItself) {
    selectSkill(22);
    lift(100);
    hero->facing = 0;
    const int before = hero->image;
    click(MouseLeft);
    frame(3);
    EXPECT_EQ(hero->actionPhase, 0);  // re-armed on every call in the air
    EXPECT_EQ(hero->motionTimer, 90);
    EXPECT_EQ(hero->image, before);
    for (int f = 0; f < 60 && hero->actionPhase == 0; ++f) frame();
    ASSERT_EQ(hero->actionPhase, 1);
    EXPECT_EQ(camera.slideXTween.target, -150.0f);  // the slide goes the way the hero faces

    // Each star: RandomUpTo(10 steps) for the distance, RandomUpTo(10) for the picture, the angle.
    TestQueueRandom({2, 0, 0, 5, 3, 0, 9, 7, 0});
    const float x = hero->position.x1;
    clickAndRun(&Player::attack22);       // the running method goes on (the click starts nothing)
    ASSERT_EQ(hero->attacks.size(), 3u);  // counters 0, 4 and 8
    EXPECT_EQ(uses.size(), 3u);
    // Traced for the first star: the queue draws 2 for the distance, facing left, giving x - (2 *
    // 30 + 80) = x - 140. The draws 5 and 9 give x - 230 and x - 350.
    const float targets[] = {x - (2 * 30 + 80), x - (5 * 30 + 80), x - (9 * 30 + 80)};
    const uint8_t variants[] = {0, 1, 1};
    for (size_t i = 0; i < 3; ++i) {
        auto* star = dynamic_cast<ShotAttack_Stardust*>(attackAt(i));
        ASSERT_NE(star, nullptr);
        EXPECT_NEAR(star->getPosition().x1, targets[i], 0.01);  // StarFallValue 0: at the target
        EXPECT_EQ(star->variant, variants[i]);
        EXPECT_EQ(star->hitParams.hitGroup, 220);
    }
    // After its last star the method returns the hero to idle by itself, with no click needed.
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
}

TEST_F(StarsTest, AStarFallRapidBelowOneDropsAStarOnEveryCall) {
    for (const int rapid : {0, -3}) {
        SCOPED_TRACE(rapid);
        SetUp();
        ScopedProperties r(playerAttackProperties, {{"attack22_StarFallRapid", rapid}});
        selectSkill(22);
        clickAndRun(&Player::attack22);
        // With StarFallRapid below one, no counter is skipped, so each counter from 0 to "_3" = 10
        // drops a star, eleven in all.
        EXPECT_EQ(hero->attacks.size(), 11u);  // counters 0 to 10
    }
}

TEST_F(AttackTest, TheClipsCostSoulOrComeWeaker) {
    struct Case {
        int soul;
        int soulAfter;
        int duration;
        uint8_t maxHits;
    };
    const Case cases[] = {
        {100, 0, 180, 6},  // exactly the cost: full clips
        {99, 99, 60, 2},   // one short: the weaker clips, nothing spent
        {250, 150, 180, 6},
    };
    ScopedProperties keys(playerAttackProperties, {{"attack23_Delay", 60},
                                                   {"attack23_Hover", 30},
                                                   {"attack23_Consumption", 100},
                                                   {"attack23_Duration", 180},
                                                   {"attack23_Duration_LessSoul", 60},
                                                   {"attack23_HitCountMax", 0x106},
                                                   {"attack23_HitCountMax_LessSoul", 2},
                                                   {"attack23_2", 1},
                                                   {"attack23_3", 5}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soul);
        SetUp();
        uses.clear();
        selectSkill(23);
        lift(200);
        hero->soul = c.soul;
        click(MouseLeft);
        // Hover 30 is set on the click frame in the air, whatever the soul.
        EXPECT_EQ(hero->noGravityTimer, 30);
        runToFirstAttack(*this, &Player::attack23);
        // With 100 or more soul the Consumption of 100 is spent (250 leaves 150). At 99, nothing
        // is spent and the LessSoul duration and hit count are used instead.
        EXPECT_EQ(hero->soul, c.soulAfter);
        ASSERT_EQ(hero->attacks.size(), 6u);
        EXPECT_EQ(uses.size(), 6u);
        int i = 0;
        for (Attack* a : hero->attacks) {
            auto* clip = dynamic_cast<Attack_ClipTrick*>(a);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->hitParams.duration, c.duration);
            EXPECT_EQ(clip->maxHits, c.maxHits);  // the key's low byte
            // The six clips are spread evenly over a full turn, clip i at i times π/3.
            EXPECT_NEAR(clip->angle, i * M_PI / 3, 1e-9);
            ++i;
        }
    }
}

}  // namespace
