// What hits do to the hero: damage, the perfect dodge, death and the continue; the damage scaling of
// its own attacks; the tutorial hero that cannot die; the bomb.
#include <climits>

#include "HeroTestSupport.h"
#include "combat/Attack.h"
#include "effects/EffectsOfSkills.h"
#include "effects/EffectsOfSouls.h"
#include "player/PlayerBomb.h"
#include "player/Player_Tutorial.h"
#include "screen/Score.h"

namespace {

// Builds a hit from its damage, hit group and stun frames, with stun 0 by default. The group
// matters: while a group is still listed, a second hit in it is refused (see the tutorial test),
// so tests that hit twice use a new group.
HitParams hitOf(int damage, int group, int stun = 0) {
    HitParams h;
    h.damage = damage;
    h.hitGroup = group;
    h.stunTime = stun;
    return h;
}

using Reactions = HeroTest;

// Crouches the hero, tilts its drawing and gives it a running attack of 50 frames. A 30-damage hit
// with a stun of 10 then takes life from 100 to 70, restores the standing box and the angle, and
// shakes the camera.
TEST_F(Reactions, ASurvivableHitStaggersTheHeroForItsStunAndEndsItsAttacks) {
    hold({KeyS}, 6);  // crouched: the small box
    hero->drawAngle = 1.0f;
    auto* own = new Attack();
    own->hitParams.duration = 50;
    hero->attacks.push_back(own);
    hero->setVelocity(pointAt(3, 0));

    EXPECT_EQ(hero->receiveHit(hitOf(30, 7, 10)), HitTaken);
    EXPECT_EQ(hero->life, 70);
    EXPECT_EQ(hero->extentUp, 100);  // back to the standing box
    EXPECT_EQ(hero->drawAngle, 0);
    EXPECT_TRUE(runs(&Player::damagedAction));
    EXPECT_EQ(camera.shakeTween.start, 10);

    // The own attack's duration is cut to 0 while the reaction holds. After 5 + 6 = 11 frames, one
    // past the stun of 10, the hero is idle again.
    frame(5);  // the stun holds the reaction
    EXPECT_TRUE(runs(&Player::damagedAction));
    EXPECT_EQ(own->hitParams.duration, 0);
    EXPECT_EQ(hero->image, sheetCell(SheetQuick, 6));
    frame(6);
    EXPECT_TRUE(runs(&Player::idleAction));
}

// A hit of 150 exceeds the full life of 100, so it kills; the camera shake starts at 30 instead of
// the 10 of a survivable hit.
TEST_F(Reactions, AFatalHitKillsTheHeroUntilItRevives) {
    EXPECT_EQ(hero->receiveHit(hitOf(150, 7)), HitTaken);
    EXPECT_TRUE(runs(&Player::deathAction));
    EXPECT_EQ(camera.shakeTween.start, 30);
    frame();
    // Timers of 999 keep the hero down and unhittable until revive resets them; neither a right
    // click nor a held direction moves it meanwhile.
    EXPECT_EQ(hero->motionTimer, 999);
    EXPECT_EQ(hero->invincibleTimer, 999);
    EXPECT_EQ(hero->image, sheetCell(SheetQuick, 8));
    EXPECT_EQ(countOf<Effect_Ghost>(hero->effects), 1);
    frame(30);
    EXPECT_EQ(countOf<Effect_Ghost>(hero->effects), 1);  // one ghost, for as long as the hero is down
    click(MouseRight);                                   // a right click while dead keeps it dead
    EXPECT_TRUE(runs(&Player::deathAction));
    hold({KeyD}, 3);
    EXPECT_EQ(hero->velocity.x1, 0);

    // Reviving with 250 refills life to its maximum, sets the soul to that amount, zeroes both
    // timers and clears the ghost effect.
    hero->revive(250);
    EXPECT_EQ(hero->life, 100);
    EXPECT_EQ(hero->soul, 250);
    EXPECT_EQ(hero->motionTimer, 0);
    EXPECT_EQ(hero->invincibleTimer, 0);
    EXPECT_TRUE(hero->effects.empty());
    frame();
    EXPECT_TRUE(runs(&Player::jumpPose));  // the death throw left the hero in the air; it is back in control
    hold({KeyD}, 3);
    EXPECT_GT(hero->velocity.x1, 0);
}

TEST_F(Reactions, TheUndeadSwitchKeepsOneLifePoint) {
    // With this debug property set, even 500 damage leaves the hero at 1 life and in the damaged
    // reaction, not dead.
    ScopedProperties undead(battleProperties, {{"debug_Talvrin_Undead", 1}});
    hero->receiveHit(hitOf(500, 7));
    EXPECT_EQ(hero->life, 1);
    EXPECT_TRUE(runs(&Player::damagedAction));
}

// A non-zero dodgeTimer turns the hit into a dodge: no life is lost, the hide timer starts at 30
// and one dodge effect is added.
TEST_F(Reactions, APerfectDodgeHidesTheHeroForThirtyFramesAndScoresOnlyWithAScore) {
    ScopedProperties award(playerAttackProperties, {{"attack31_AddScore", 500}});
    hero->dodgeTimer = 1;
    EXPECT_EQ(hero->receiveHit(hitOf(40, 7)), HitDodged);  // no score attached: nothing to award
    EXPECT_EQ(hero->life, 100);
    EXPECT_EQ(hero->dodgeHideTimer, 30);
    EXPECT_EQ(countOf<Effect_TalvrinDodge>(hero->effects), 1);
    // The hide timer drops by one a frame: 30 becomes 1 after 29 frames and 0 after the 30th.
    frame(29);
    EXPECT_EQ(hero->dodgeHideTimer, 1);
    frame();
    EXPECT_EQ(hero->dodgeHideTimer, 0);

    // Only once a Score is attached does the dodge award attack31_AddScore. The second dodge uses
    // group 8, because group 7 may still be listed.
    ScopedProperties scoring(
        battleProperties,
        {{"Score_MaxMemory", 10}, {"Score_BaseScoreMagnification", 1}, {"Score_Radix", 10}, {"Score_MaxCoolRank", 10}});
    Score score;
    hero->score = &score;
    EXPECT_EQ(hero->receiveHit(hitOf(40, 8)), HitDodged);
    EXPECT_EQ(score.score, 500);
    ASSERT_FALSE(score.memory.empty());
    // The memory entry is the award plus frameCount modulo 60, for example 520 at frame 80.
    EXPECT_EQ(score.memory.front(), 500 + hero->frameCount % 60);
}

TEST_F(Reactions, DamageScalesWithTheLifeLost) {
    struct Case {
        const char* name;
        int life, maxLife, range, radix;
        bool unscaled;
        int damage, expected;
    };
    const std::vector<Case> cases = {
        {"full life: unchanged", 100, 100, 1, 15, false, 40, 40},
        {"unscaled flag", 10, 100, 1, 15, true, 40, 40},
        {"half life: 1.5 to the power 0.5", 50, 100, 1, 15, false, 100, 122},
        {"no life left: the full factor", 0, 100, 2, 15, false, 100, 225},
        {"radix 10: no scaling", 10, 100, 3, 10, false, 77, 77},
        {"maximum life 0: unchanged", 0, 0, 1, 15, false, 40, 40},
        {"a huge factor stops at the int range", 0, 100, 100, 1000, false, 1000, INT_MAX},
        {"a negative radix gives no number: unchanged", 50, 100, 1, -15, false, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys are scoped to one iteration, so each case starts from its own values.
        ScopedProperties keys(playerProperties,
                              {{"Player_AttackRate_Range", c.range}, {"Player_AttackRate_Radix", c.radix}});
        hero->life = c.life;
        hero->maxLife = c.maxLife;
        EXPECT_EQ(hero->scaleDamage(c.unscaled, c.damage), c.expected);
    }
}

// Spending exactly the soul held succeeds and leaves 0. A further cost of 1 fails and leaves the
// soul unchanged.
TEST_F(Reactions, SpendSoulPaysOnlyWhatTheSoulCovers) {
    hero->soul = 30;
    EXPECT_TRUE(hero->spendSoul(30));
    EXPECT_EQ(hero->soul, 0);
    EXPECT_FALSE(hero->spendSoul(1));
    EXPECT_EQ(hero->soul, 0);
}

// The tutorial hero keeps its critical timer through a hit. Its life floors at 1: 100 − 60 = 40,
// then 1000 more damage leaves 1.
TEST_F(Reactions, TheTutorialHeroCannotDieAndIsNeverHitCritically) {
    auto tutorial = makeHero<Player_Tutorial>();
    tutorial->criticalTimer = 50;
    EXPECT_EQ(tutorial->receiveHit(hitOf(60, 7)), HitTaken);
    EXPECT_EQ(tutorial->life, 40);
    EXPECT_EQ(tutorial->criticalTimer, 50);
    EXPECT_EQ(tutorial->receiveHit(hitOf(60, 7)), HitRefused);  // the same group is still listed
    // A new group, 8, is accepted where 7 was refused.
    EXPECT_EQ(tutorial->receiveHit(hitOf(1000, 8)), HitTaken);
    EXPECT_EQ(tutorial->life, 1);
    EXPECT_TRUE(tutorial->currentAction == &Player::damagedAction);

    tutorial->guardPoints = 5;  // a player's guard never holds; the tutorial keeps the points
    tutorial->receiveHit(hitOf(10, 9));
    EXPECT_EQ(tutorial->guardPoints, 5);
    EXPECT_EQ(tutorial->life, 1);
}

// A fresh bomb is of type 1 and shows its first stand picture. update returns false for 600 calls
// and true on the 601st.
TEST_F(Reactions, ABombFallsForSixHundredFramesAndGoes) {
    PlayerBomb bomb;
    EXPECT_EQ(bomb.getType(), 1);
    EXPECT_EQ(bomb.image, bomb.pictures[SheetStand][0]);
    for (int i = 1; i <= 600; ++i) ASSERT_FALSE(bomb.update()) << i;
    EXPECT_TRUE(bomb.update());
}

}  // namespace
