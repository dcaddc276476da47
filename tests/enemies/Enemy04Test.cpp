// The burrower: its choice of bite, guard and burrow at each scripted roll and difficulty, the
// bite's phases and hit, the burrow (dig in, travel hidden and invincible, wait, emerge, strike),
// a burrow cut off while hidden, its own knock-back, its stand cycle and its scripted reactions.
#include <algorithm>
#include <string>
#include <vector>

#include "JumperFlyerBurrower.h"
#include "combat/Attack.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfEnemies.h"

namespace {

enum class Enemy04Choice { Stand, Bite, Guard, Burrow, Other };

Enemy04Choice chosen(const Enemy04& e) {
    if (e.currentAction == &Enemy04::stand) return Enemy04Choice::Stand;
    if (e.currentAction == &Enemy04::attackAction) return Enemy04Choice::Bite;
    if (e.currentAction == &Enemy04::guardAction) return Enemy04Choice::Guard;
    if (e.currentAction == &Enemy04::burrowAttack) return Enemy04Choice::Burrow;
    return Enemy04Choice::Other;
}

template <typename T> bool newest(const Enemy& e, size_t before) {
    return e.effects.size() > before && dynamic_cast<T*>(e.effects.back()) != nullptr;
}

}  // namespace

// With the player within 200 pixels (not at 200, not at its x): the bite roll, and from difficulty
// 2 a pick of guard (one in three) or bite; a guard then draws its length. Farther: the burrow roll.
TEST_F(JumperFlyerBurrowerFixture, Enemy04ChoosesByItsRollTable) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        float playerX;  // the enemy stands at 500
        std::vector<int> rolls;
        Enemy04Choice expect;
    };
    const std::vector<Case> cases = {
        {"level 1 near: bite", 1, 600, {0}, Enemy04Choice::Bite},
        {"level 1 near: missed", 1, 401, {1}, Enemy04Choice::Stand},
        {"level 2 near: guard", 2, 600, {0, 0, 7}, Enemy04Choice::Guard},
        {"level 2 near: bite", 2, 600, {0, 1}, Enemy04Choice::Bite},
        {"level 3 near: bite", 3, 420, {0, 2}, Enemy04Choice::Bite},
        {"level 3 near: missed", 3, 600, {1}, Enemy04Choice::Stand},
        {"level 0 near: nothing", 0, 600, {}, Enemy04Choice::Stand},
        {"level 4 near: nothing", 4, 600, {}, Enemy04Choice::Stand},
        {"level 1 at exactly 200: a burrow", 1, 700, {0}, Enemy04Choice::Burrow},
        {"level 1 at its x: a burrow", 1, 500, {0}, Enemy04Choice::Burrow},
        {"level 0 far: a burrow", 0, 900, {0}, Enemy04Choice::Burrow},
        {"level 3 far: missed", 3, 900, {1}, Enemy04Choice::Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy04>(500, 1, c.difficulty);
        putPlayer(c.playerX, 800, 1);
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
        if (c.expect == Enemy04Choice::Guard) {
            EXPECT_EQ(enemy->guardPoints, 100);
            EXPECT_EQ(enemy->motionTimer, 67);
            EXPECT_EQ(cellOf(enemy->image), stand(8));
        }
    }
}

TEST_F(JumperFlyerBurrowerFixture, Enemy04GuardStopsHitsFromTheFrontOnly) {
    auto enemy = readyEnemy<Enemy04>(500, 0, 2);
    putPlayer(600, 800, 1);
    updateDrawing(*enemy, {0, 0, 50});
    ASSERT_EQ(chosen(*enemy), Enemy04Choice::Guard);
    EXPECT_EQ(enemy->facing, 1);  // turned to the player
    EXPECT_EQ(enemy->receiveHit(playerHit(10, 1, -5)), HitGuarded);
    EXPECT_EQ(enemy->life, enemy->maxLife);
    enemy->facing = 0;
    EXPECT_EQ(enemy->receiveHit(playerHit(10, 1, -5, -3, 51)), HitTaken);
    EXPECT_EQ(enemy->guardPoints, 0);
}

// The bite turns to the player, winds up, opens its jaws, bites with an effect and a hit in front of
// it and holds the bite to the end. Above difficulty 3 the jaws never close.
TEST_F(JumperFlyerBurrowerFixture, Enemy04BitesFromTheKeys) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        float playerX;
        int jawsFrames;  // frames on the jaws-open cell
        int damage;
        FloatRect box;  // the hit with the enemy at (500, 800)
    };
    const std::vector<Case> cases = {
        {"level 1, player right", 1, 600, 8, 10, {540, 755, 640, 845}},
        {"level 3, player left", 3, 400, 3, 25, {420, 755, 520, 845}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy04>(500, c.playerX > 500 ? 0 : 1, c.difficulty);
        putPlayer(c.playerX, 800, 1);
        enemy->currentAction = &Enemy04::attackAction;
        enemy->motionTimer = 2;
        std::vector<Cell> cells;
        int biteEffects = 0;
        for (int n = 1; n <= 17 + 4 + c.jawsFrames + 4; ++n) {
            const size_t effectsBefore = enemy->effects.size();
            enemy->update();
            cells.push_back(cellOf(enemy->image));
            biteEffects += newest<Effect_Bite>(*enemy, effectsBefore);
            if (n == 1) {
                EXPECT_EQ(enemy->facing, c.playerX > 500 ? 1 : 0);
                EXPECT_EQ(enemy->motionTimer, 60);
                EXPECT_EQ(enemy->criticalTimer, 20);
            }
        }
        EXPECT_EQ(cells, spell({{biteCell(0), 17}, {biteCell(1), 4}, {biteCell(2), c.jawsFrames}, {biteCell(3), 4}}));
        EXPECT_EQ(biteEffects, 1);
        EXPECT_EQ(enemy->actionPhase, 4);
        ASSERT_EQ(enemy->attacks.size(), 1u);
        const Attack* hit = enemy->attacks.front();
        EXPECT_EQ(hit->hitParams.attackId, 1041);
        EXPECT_EQ(hit->hitParams.damage, c.damage);
        EXPECT_EQ(hit->hitParams.hitGroup, 1);
        EXPECT_EQ(hit->hitParams.stunTime, 30);
        EXPECT_EQ(hit->hitParams.duration, 6);
        EXPECT_FLOAT_EQ(hit->hitParams.blow.x1, c.playerX > 500 ? 7 : -7);
        EXPECT_TRUE(sameRect(hit->rect, c.box));
    }

    auto endless = readyEnemy<Enemy04>(500, 1, 4);
    putPlayer(600, 800, 1);
    endless->currentAction = &Enemy04::attackAction;
    endless->motionTimer = 2;
    for (int n = 0; n < 59; ++n) endless->update();
    EXPECT_EQ(endless->actionPhase, 2);
    EXPECT_TRUE(endless->attacks.empty());
}

// The burrow digs in cell by cell, travels hidden and invincible toward the player with a trail of
// dust, waits below, emerges (visible and hittable again, its critical window open) and strikes.
TEST_F(JumperFlyerBurrowerFixture, Enemy04BurrowsTravelsHiddenAndStrikesFromBelow) {
    auto enemy = readyEnemy<Enemy04>(500, 1, 1);
    putPlayer(800, 800, 1);
    enemy->currentAction = &Enemy04::burrowAttack;
    enemy->motionTimer = 2;
    std::vector<Cell> shown;  // the cell of every frame in which it is drawn
    std::vector<int> hiddenFrames, dustFrames;
    int strikeFrame = 0, endFrame = 0;
    for (int n = 1; n <= 200 && endFrame == 0; ++n) {
        const size_t effectsBefore = enemy->effects.size();
        const size_t attacksBefore = enemy->attacks.size();
        enemy->update();
        if (enemy->actionPhase == 2) {
            const FloatRect p = enemy->getPosition(), v = enemy->getVelocity();
            enemy->setPosition(pointAt(p.x1 + v.x1, p.y1));  // the battle moves it
        } else {
            enemy->setVelocity(FloatRect{});  // and the ground stops it
        }
        if (newest<Effect_Dig>(*enemy, effectsBefore)) dustFrames.push_back(n);
        if (enemy->noDraw) {
            hiddenFrames.push_back(n);
            EXPECT_GT(enemy->invincibleTimer, 0);
        } else {
            shown.push_back(cellOf(enemy->image));
        }
        if (enemy->attacks.size() > attacksBefore) strikeFrame = n;
        if (n == 1) {
            EXPECT_EQ(enemy->motionTimer, 320);
        }
        if (n == 106) {
            EXPECT_EQ(enemy->criticalTimer, 25);
        }
        if (enemy->motionTimer == 0) endFrame = n;
    }
    // Dug in over 20 frames, hidden from frame 21 until it has come within 10 px of the player (frame 81,
    // 295 px on) and waited 24 frames.
    ASSERT_FALSE(hiddenFrames.empty());
    EXPECT_EQ(hiddenFrames.front(), 21);
    EXPECT_EQ(hiddenFrames.back(), 105);
    EXPECT_EQ(hiddenFrames.size(), 85u);
    EXPECT_EQ(dustFrames, (std::vector<int>{29, 37, 45, 53, 61, 69, 77}));
    EXPECT_EQ(shown, spell({{attackCell(0), 5},
                            {attackCell(1), 5},
                            {attackCell(2), 5},
                            {attackCell(3), 5},
                            {attackCell(4), 4},
                            {attackCell(5), 4},
                            {attackCell(6), 4},
                            {attackCell(7), 4},
                            {attackCell(8), 22}}));
    EXPECT_EQ(strikeFrame, 123);
    EXPECT_EQ(endFrame, 143);
    EXPECT_FLOAT_EQ(enemy->getPosition().x1, 795);
    EXPECT_EQ(enemy->invincibleTimer, 0);
    EXPECT_EQ(enemy->underground, 0);
    ASSERT_EQ(enemy->attacks.size(), 1u);
    const Attack* hit = enemy->attacks.front();
    EXPECT_EQ(hit->hitParams.attackId, 1042);
    EXPECT_EQ(hit->hitParams.damage, 14);
    EXPECT_EQ(hit->hitParams.hitGroup, 1);
    EXPECT_EQ(hit->hitParams.stunTime, 45);
    EXPECT_FLOAT_EQ(hit->hitParams.blow.y1, -13);
    EXPECT_TRUE(sameRect(hit->rect, FloatRect{740, 690, 850, 866}));
}

// Below difficulty 3 the travel ends at the first frame within 10 px of the player; at 3 only when a
// roll says so, so it may pass under the player and turn back.
TEST_F(JumperFlyerBurrowerFixture, Enemy04AtDifficultyThreeMayPassUnderThePlayer) {
    struct Case {
        uint8_t difficulty;
        std::vector<int> rolls;
        float stopX;
    };
    ScopedProperties noDust{enemyAttackProperties, {{"e04_attack02_EffectRapid", 100000}}};
    for (const Case& c : {Case{2, {}, 695}, Case{3, {1, 1, 1, 0}, 700}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        auto enemy = readyEnemy<Enemy04>(500, 1, c.difficulty);
        putPlayer(702, 800, 1);
        enemy->currentAction = &Enemy04::burrowAttack;
        enemy->motionTimer = 2;
        TestSeedRandom(1);
        TestQueueRandom(c.rolls);
        TestQueueRandom({4242});
        float farthest = 0;
        for (int n = 0; n < 200 && enemy->actionPhase != 3; ++n) {
            enemy->update();
            const FloatRect p = enemy->getPosition();
            farthest = std::max(farthest, p.x1);
            if (enemy->actionPhase == 2) enemy->setPosition(pointAt(p.x1 + enemy->getVelocity().x1, p.y1));
        }
        EXPECT_EQ(nextRandom(), 4242);
        EXPECT_EQ(enemy->actionPhase, 3);
        EXPECT_FLOAT_EQ(enemy->getPosition().x1, c.stopX);
        EXPECT_FLOAT_EQ(farthest, c.difficulty == 3 ? 705 : 695);  // at 3 past the player, and back
    }
}

// A burrow cut off while the enemy is hidden (its time runs out before it reaches the player, or a
// script freezes it or makes it pray) brings it back into sight and reach.
TEST_F(JumperFlyerBurrowerFixture, Enemy04BurrowCutOffWhileHiddenShowsItAgain) {
    struct Case {
        const char* name;
        int code;                // 0: the burrow's time runs out
        std::vector<int> rolls;  // of the selection that follows
        Enemy04Choice expect;
    };
    const std::vector<Case> cases = {
        {"time out, then it stands", 0, {1}, Enemy04Choice::Stand},
        {"time out, then a new burrow begins", 0, {0}, Enemy04Choice::Burrow},
        {"freeze", 10, {}, Enemy04Choice::Other},
        {"prayer", 20, {}, Enemy04Choice::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties shortBurrow{enemyAttackProperties,
                                     {{"e04_attack02_Delay", 40}, {"e04_attack02_EffectRapid", 100000}}};
        auto enemy = readyEnemy<Enemy04>(500, 1, 1);
        putPlayer(1500, 800, 1);
        enemy->currentAction = &Enemy04::burrowAttack;
        enemy->motionTimer = 2;
        for (int n = 0; n < 30; ++n) enemy->update();
        ASSERT_EQ(enemy->noDraw, 1);
        ASSERT_EQ(enemy->actionPhase, 2);
        ASSERT_EQ(enemy->receiveHit(playerHit(5, 1)), HitRefused);
        if (c.code != 0) {
            enemy->runEventMethod(c.code);
            updateDrawing(*enemy, c.rolls);
        } else {
            for (int n = 0; n < 10; ++n) updateDrawing(*enemy, {});
            updateDrawing(*enemy, c.rolls);  // the burrow's 40 frames are over: a new selection
            EXPECT_EQ(chosen(*enemy), c.expect);
        }
        EXPECT_EQ(enemy->noDraw, 0);
        EXPECT_EQ(enemy->underground, 0);
        EXPECT_EQ(enemy->invincibleTimer, 0);
        EXPECT_EQ(enemy->receiveHit(playerHit(5, 1)), HitTaken);
        for (int n = 0; n < 15; ++n) {
            enemy->update();
            ASSERT_EQ(enemy->noDraw, 0) << n;
        }
    }
}

// Every blow moves it at two thirds of its strength, its stamina broken or not (half of that while
// the blow is delayed), never under super armour; and it always turns against its motion.
TEST_F(JumperFlyerBurrowerFixture, Enemy04IsPushedByEveryBlowAtTwoThirds) {
    struct Case {
        const char* name;
        int superArmour;
        float firstX, laterX;  // velocity x in the delay and after it
    };
    for (const Case& c : {Case{"no armour", 0, 3, 6}, Case{"super armour", 100, 0, 0}}) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy04>(500, 1, 1);
        putPlayer(900, 800, 1);
        enemy->superArmorTimer = c.superArmour;
        EXPECT_EQ(enemy->receiveHit(playerHit(5, 1, 9, -6)), HitTaken);
        ASSERT_GE(enemy->stamina, 1);
        std::vector<float> xs;
        for (int n = 0; n < 6; ++n) {
            updateDrawing(*enemy, {1});
            xs.push_back(enemy->getVelocity().x1);
        }
        EXPECT_EQ(xs, (std::vector<float>{c.firstX, c.firstX, c.firstX, c.firstX, c.laterX, c.laterX}));
        if (c.superArmour == 0) {
            EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -4);
        }
        EXPECT_EQ(enemy->facing, 0);                       // pushed to the right, it looks left
        EXPECT_EQ(enemy->currentAction, &Enemy04::stand);  // the push does not interrupt it
    }

    auto sliding = readyEnemy<Enemy04>(500, 0, 1);
    sliding->setVelocity(FloatRect{-2, 0, -2, 0});
    updateDrawing(*sliding, {1});
    EXPECT_EQ(sliding->facing, 1);

    // The base rule, for contrast: a jumper with stamina left is not moved by the blow.
    auto jumper = readyEnemy<Enemy02>(500, 1, 1);
    putPlayer(900, 800, 1);
    EXPECT_EQ(jumper->receiveHit(playerHit(5, 1, 9, -6)), HitTaken);
    updateDrawing(*jumper, {1});
    EXPECT_FLOAT_EQ(jumper->getVelocity().x1, 0);
}

TEST_F(JumperFlyerBurrowerFixture, Enemy04StandCyclesFiveCells) {
    struct Case {
        int rapid;
        std::vector<int> cells;  // of frames 1 to 6
    };
    for (const Case& c : {Case{2, {0, 1, 1, 2, 2, 3}}, Case{0, {1, 2, 3, 4, 0, 1}}}) {
        SCOPED_TRACE(c.rapid);
        ScopedProperties rapid{enemyProperties, {{"Enemy04_StandRapid", c.rapid}}};
        auto enemy = readyEnemy<Enemy04>(500, 1, 0);
        putPlayer(600, 800, 1);
        std::vector<int> cells;
        for (int n = 0; n < 6; ++n) {
            enemy->update();
            cells.push_back(cellOf(enemy->image).cell);
        }
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(JumperFlyerBurrowerFixture, Enemy04FreezesAndPraysWeightless) {
    auto enemy = readyEnemy<Enemy04>(500, 0, 1);
    putPlayer(600, 800, 1);
    EXPECT_FLOAT_EQ(enemy->gravityScale, 1.2f);  // "Enemy04_GravityCorrection" in tenths
    enemy->runEventMethod(10);
    enemy->update();
    EXPECT_EQ(enemy->currentAction, &Enemy04::freezeEvent);
    EXPECT_EQ(cellOf(enemy->image), biteCell(0));
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_EQ(enemy->motionTimer, 6000);

    enemy->runEventMethod(20);
    std::vector<Cell> cells;
    int hearts = 0;
    for (int n = 0; n < 6; ++n) {
        enemy->update();
        cells.push_back(cellOf(enemy->image));
        hearts = 0;  // the hearts present now: the prayer makes one, which lives on
        for (Effect* e : enemy->effects) hearts += dynamic_cast<Effect_PrayHeart*>(e) != nullptr;
        EXPECT_FLOAT_EQ(enemy->gravityScale, 0);
    }
    EXPECT_EQ(cells, (std::vector<Cell>{stand(0), stand(0), stand(0), stand(5), stand(5), stand(5)}));
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(enemy->facing, 0);
}
