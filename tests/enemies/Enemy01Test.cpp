// Enemy01 and the tutorial enemy: the choice of stand, walk, guard and slash at each scripted roll,
// the slash's phases and hit, and the scripted freeze and prayer.
#include <string>
#include <vector>

#include "EnemyTestSupport.h"
#include "combat/Attack.h"
#include "effects/EffectsOfEvents.h"

namespace {

// Queued after the scripted rolls: reading it back after the update shows the update drew exactly
// the scripted count. With fewer draws an unused roll would come out first, and with more draws
// the sentinel would already be gone.
constexpr int kSentinel = 4242;

enum class Enemy01Choice { Stand, Walk, Guard, Attack };

// Maps the running action pointer to a choice. Anything that is not walk, guard or attack must be
// stand, otherwise the EXPECT fails while Stand is still returned.
Enemy01Choice chosen(const Enemy01& e) {
    if (e.currentAction == &Enemy01::walk) return Enemy01Choice::Walk;
    if (e.currentAction == &Enemy01::guardAction) return Enemy01Choice::Guard;
    if (e.currentAction == &Enemy01::attackAction) return Enemy01Choice::Attack;
    EXPECT_EQ(e.currentAction, &Enemy01::stand);
    return Enemy01Choice::Stand;
}

// One update that must draw exactly the scripted results, in order.
void updateWithRolls(Enemy01& e, const std::vector<int>& rolls) {
    TestSeedRandom(1);
    TestQueueRandom(rolls);
    TestQueueRandom({kSentinel});
    e.update();
    // The sentinel must be next: this is what catches both too few and too many draws in the
    // update.
    EXPECT_EQ(nextRandom(), kSentinel);
}

}  // namespace

// Every result RandomUpTo hands out, in order: the walk roll (and its length when it succeeds), the
// guard roll of difficulty 2 and more, then with the player near the guard roll (looked at) and the
// attack roll; a chosen guard finally draws its length.
TEST_F(EnemyFixture, Enemy01ChoosesByItsRollTable) {
    // `rolls` lists every RandomUpTo result in draw order, and `expect` is the action left running
    // after one update.
    struct Case {
        const char* name;
        uint8_t difficulty;
        bool lookingAway;
        bool near;
        std::vector<int> rolls;
        Enemy01Choice expect;
    };
    // Traced at level 2 looked at, {1, 1, 0, 1, 0}: the walk roll 1 fails, the far guard roll 1
    // fails, the near guard roll 0 succeeds, the attack roll 1 fails, and the last 0 is the guard
    // length. In {1, 1, 0, 0}, the attack roll also succeeds, so attack wins and no guard length
    // is drawn.
    const std::vector<Case> cases = {
        {"level 0 looked at: only the walk roll", 0, false, true, {1}, Enemy01Choice::Stand},
        {"level 0 looking away: only the walk roll", 0, true, true, {1}, Enemy01Choice::Stand},
        {"level 1 looking away: attack", 1, true, true, {1, 0}, Enemy01Choice::Attack},
        {"level 1 looking away: attack missed", 1, true, true, {1, 1}, Enemy01Choice::Stand},
        {"level 1 looked at: no guard roll, attack", 1, false, true, {1, 0}, Enemy01Choice::Attack},
        {"level 2 looking away: the far guard needs to be looked at", 2, true, true, {1, 0, 1}, Enemy01Choice::Stand},
        {"level 2 looking away: attack", 2, true, true, {1, 1, 0}, Enemy01Choice::Attack},
        {"level 2 looked at: near guard", 2, false, true, {1, 1, 0, 1, 0}, Enemy01Choice::Guard},
        {"level 2 looked at: the attack roll wins", 2, false, true, {1, 1, 0, 0}, Enemy01Choice::Attack},
        {"level 2 looked at: far guard", 2, false, true, {1, 0, 1, 1, 0}, Enemy01Choice::Guard},
        {"level 2 not near: walk and far guard rolls only", 2, false, false, {1, 1}, Enemy01Choice::Stand},
        {"level 3 looking away: attack", 3, true, true, {1, 1, 0}, Enemy01Choice::Attack},
        {"level 3 looked at: attack", 3, false, true, {1, 1, 1, 0}, Enemy01Choice::Attack},
        {"level 4 looked at: far guard only", 4, false, true, {1, 0, 0}, Enemy01Choice::Guard},
        {"level 4 looking away: nothing", 4, true, true, {1, 0}, Enemy01Choice::Stand},
        {"level 2 walk started but the player is near", 2, false, true, {0, 100, 1, 0}, Enemy01Choice::Attack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = standingEnemy01(500, 1, c.difficulty);
        // The enemy stands at 500, so 550 is near and 800 is not. The preset targetNear must come
        // out of the update unchanged.
        const float playerX = c.near ? 550.0f : 800.0f;
        putPlayer(playerX, 800, c.lookingAway ? 1 : 0);
        enemy->targetNear = c.near ? 1 : 0;
        updateWithRolls(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
        EXPECT_EQ(enemy->targetNear, c.near ? 1 : 0);
        // Whenever the player is near, the walk timer ends at 0, even in the case where this
        // update's walk roll started a walk.
        if (c.near) {
            EXPECT_EQ(enemy->walkTimer, 0);
        }
    }
}

// Neither table draws a guard roll at any difficulty. Roll 0 attacks at both level 0 and level 3,
// looked at or not.
TEST_F(EnemyFixture, TutorialEnemyNeverGuardsAndAttacksAtOneRate) {
    struct Case {
        uint8_t difficulty;
        bool lookingAway;
        std::vector<int> rolls;
        Enemy01Choice expect;
    };
    const std::vector<Case> cases = {
        {0, false, {1, 0}, Enemy01Choice::Attack},
        {3, false, {1, 1}, Enemy01Choice::Stand},
        {3, true, {1, 0}, Enemy01Choice::Attack},
        {2, false, {0, 100, 1}, Enemy01Choice::Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        auto enemy = standingEnemy01<Enemy01_Tutorial>(500, 1, c.difficulty);
        // The tutorial subclass reports the same kind as Enemy01.
        EXPECT_EQ(enemy->getType(), KindEnemy01);
        putPlayer(550, 800, c.lookingAway ? 1 : 0);
        enemy->targetNear = 1;
        updateWithRolls(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
    }
}

TEST_F(EnemyFixture, WalkHeadsForThePlayerUntilItsTimerRunsOut) {
    auto enemy = standingEnemy01(500, 0, 0);
    putPlayer(900, 800, 0);
    // A length roll of 10 gives a timer of 70, and the longest case gives 300. Both fit 60 plus
    // the length capped at 240.
    TestQueueRandom({0, 10, 1});  // a walk of 70 frames; no new walk when it ends
    enemy->update();
    EXPECT_EQ(enemy->walkTimer, 70);
    EXPECT_EQ(chosen(*enemy), Enemy01Choice::Walk);
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 4);
    EXPECT_EQ(enemy->image, enemy->walkImages[enemy->walkCell]);

    putPlayer(100, 800, 0);
    int stoppedAt = 0;
    // Update 1 set the 70-frame walk, so 70 more updates walk. The choice changes on the 71st
    // update, which draws the queued 1 and stands.
    for (int n = 2; n <= 80 && stoppedAt == 0; ++n) {
        enemy->update();
        if (chosen(*enemy) != Enemy01Choice::Walk) {
            stoppedAt = n;
        } else {
            // Moving the player to the left turns the walk every frame, giving velocity -4 instead
            // of +4.
            EXPECT_FLOAT_EQ(enemy->getVelocity().x1, -4);
        }
    }
    EXPECT_EQ(stoppedAt, 71);

    auto longest = standingEnemy01(500, 0, 0);
    TestQueueRandom({0, 100000});  // the length roll tops out at 240
    longest->update();
    EXPECT_EQ(longest->walkTimer, 300);
}

// With the player at the enemy's own x the update counts it as near and clears a running walk. At
// 100 away it is no longer near.
TEST_F(EnemyFixture, PlayerAtTheSameXCountsAsNear) {
    auto enemy = standingEnemy01(500, 1, 0);
    putPlayer(500, 800, 1);
    enemy->walkTimer = 50;
    enemy->update();
    EXPECT_EQ(enemy->targetNear, 1);
    EXPECT_EQ(enemy->walkTimer, 0);
    putPlayer(600, 800, 1);
    enemy->update();
    EXPECT_EQ(enemy->targetNear, 0);
}

TEST_F(EnemyFixture, SlashWindsUpLungesAndStrikesFromTheKeys) {
    struct Case {
        uint8_t difficulty;
        int lungeAt, raisedAt, strikeAt, recoveryAt;
        int damage;
    };
    // _1 = 5, _2 = 2, _3 = 4, _3_Hard = 1; damage 10 at rates 10 (level 1) and 25 (level 3).
    const std::vector<Case> cases = {{1, 7, 9, 13, 16, 10}, {3, 7, 9, 10, 13, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        auto enemy = standingEnemy01(500, 1, c.difficulty);
        putPlayer(450, 800, 1);  // on its left
        enemy->currentAction = &Enemy01::attackAction;
        // A timer of 2 lets the next update run the action's start, which sets the timer to 60 and
        // the critical window to 25.
        enemy->motionTimer = 2;
        enemy->update();
        // The player at 450 turns the enemy to facing 0, which is why the lunge velocity checked
        // below is -9.
        EXPECT_EQ(enemy->facing, 0);
        EXPECT_EQ(enemy->motionTimer, 60);
        EXPECT_EQ(enemy->criticalTimer, 25);
        EXPECT_EQ(enemy->image, enemy->attackImages[0]);
        for (int n = 2; n <= c.recoveryAt; ++n) {
            SCOPED_TRACE(n);
            enemy->update();
            const int expectedImage = n >= c.recoveryAt ? 4
                                      : n >= c.strikeAt ? 3
                                      : n >= c.raisedAt ? 2
                                      : n >= c.lungeAt  ? 1
                                                        : 0;
            EXPECT_EQ(enemy->image, enemy->attackImages[expectedImage]);
            EXPECT_FLOAT_EQ(enemy->getVelocity().x1, n >= c.lungeAt ? -9.0f : 0.0f);
            // Exactly one hit exists from the strike frame on, and none before it.
            EXPECT_EQ(enemy->attacks.size(), n >= c.strikeAt ? 1u : 0u);
        }
        ASSERT_EQ(enemy->attacks.size(), 1u);
        const Attack* hit = enemy->attacks.front();
        EXPECT_EQ(hit->hitParams.attackId, 1001);
        EXPECT_EQ(hit->hitParams.damage, c.damage);
        EXPECT_EQ(hit->hitParams.hitGroup, 1);
        EXPECT_EQ(hit->hitParams.stunTime, 30);
        EXPECT_EQ(hit->hitParams.blowTime, 10);
        EXPECT_EQ(hit->hitParams.duration, 6);
        EXPECT_TRUE(sameRect(hit->hitParams.blow, FloatRect{-6, -4, 6, -4}));
        EXPECT_TRUE(sameRect(hit->rect, FloatRect{449, 783, 473, 809}));  // (460, 795) from the extents
        EXPECT_EQ(enemy->actionPhase, 4);
    }
}

TEST_F(EnemyFixture, SlashInTheAirIsDroppedAndSelectionRunsAgain) {
    auto enemy = standingEnemy01(500, 1, 1);
    putPlayer(550, 800, 1);
    // Off the ground the slash is abandoned on its first update, so phase, motion timer and
    // critical timer all stay 0.
    enemy->onGround = 0;
    enemy->currentAction = &Enemy01::attackAction;
    enemy->motionTimer = 2;
    enemy->update();
    EXPECT_EQ(enemy->motionTimer, 0);
    EXPECT_EQ(enemy->actionPhase, 0);
    EXPECT_EQ(enemy->criticalTimer, 0);
    // The walk roll and the attack roll, both missed, show that selection ran again on the next
    // frame.
    TestQueueRandom({1, 1, kSentinel});  // the next frame selects again
    enemy->update();
    EXPECT_EQ(nextRandom(), kSentinel);
}

TEST_F(EnemyFixture, ScriptCodesFreezeAndPray) {
    auto enemy = standingEnemy01(500, 0, 1);
    putPlayer(900, 800, 1);

    // Code 5 leaves the stand running and only sets the motion timer to 10.
    enemy->runEventMethod(5);  // an unknown code only restarts the counters
    EXPECT_EQ(enemy->currentAction, &Enemy01::stand);
    EXPECT_EQ(enemy->motionTimer, 10);

    // The freeze turns toward the player on the right (facing 1), holds stand cell 7 and sets a
    // 6000-frame timer.
    enemy->runEventMethod(10);
    enemy->update();
    EXPECT_EQ(enemy->currentAction, &Enemy01::freezeEvent);
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_EQ(enemy->image, enemy->standImages[7]);
    EXPECT_EQ(enemy->motionTimer, 6000);

    enemy->runEventMethod(20);  // turn 3 frames, one heart frame, then the held prayer
    std::vector<int> cells;
    for (int n = 1; n <= 6; ++n) {
        enemy->update();
        // Each frame's image is recorded as cell 8, cell 0, or -1 for anything else.
        cells.push_back(enemy->image == enemy->standImages[8] ? 8 : enemy->image == enemy->standImages[0] ? 0 : -1);
    }
    int hearts = 0;  // the heart floats on for 400 frames
    // Counts the prayer hearts among the enemy's effects by their dynamic type.
    for (Effect* e : enemy->effects) hearts += dynamic_cast<Effect_PrayHeart*>(e) != nullptr;
    // Four frames of cell 0 (three turning frames plus the heart frame), then the held prayer cell
    // 8. The prayer ends facing 0 even though the player is to the right.
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 0, 0, 8, 8}));
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(enemy->facing, 0);
    EXPECT_EQ(enemy->currentAction, &Enemy01::prayEvent);
}
