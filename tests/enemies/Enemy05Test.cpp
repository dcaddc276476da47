// The gas tank: its choices at each scripted roll and difficulty, the spray (charge, shake, a shot
// for every "e05_attack01_EffectRapid" of charge, super armour only while it charges), the dash, the
// burst that replaces its death at the higher levels, and its scripted walk off the stage.
#include <string>
#include <vector>

#include "TankBoxerLancer.h"
#include "combat/Attack.h"
#include "combat/EnemyAttacks.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfEnemyAttacks.h"

namespace {

enum class Enemy05Choice { Stand, Walk, Spray, Dash, Other };

Enemy05Choice chosen(const Enemy05& e) {
    if (e.currentAction == &Enemy05::stand) return Enemy05Choice::Stand;
    if (e.currentAction == &Enemy05::walk) return Enemy05Choice::Walk;
    if (e.currentAction == &Enemy05::attackAction) return Enemy05Choice::Spray;
    if (e.currentAction == &Enemy05::dashAttack) return Enemy05Choice::Dash;
    return Enemy05Choice::Other;
}

}  // namespace

// Walk roll 1 in 91, 61, 41 and, with the player found within 300 px in the last frame, the attack
// roll 1 in 61, 51, 31 and an even pick of spray or dash. Outside levels 1 to 3 nothing is rolled.
TEST_F(TankBoxerLancerFixture, Enemy05ChoosesByItsRollTable) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        float playerX;  // the enemy stands at 500
        uint8_t nearBefore;
        std::vector<int> rolls;
        Enemy05Choice expect;
        int walkTimer;
    };
    const std::vector<Case> cases = {
        {"level 1 near: spray", 1, 700, 1, {1, 0, 0}, Enemy05Choice::Spray, 0},
        {"level 2 near: dash", 2, 300, 1, {1, 0, 1}, Enemy05Choice::Dash, 0},
        {"level 3 near: a walk is cut at once", 3, 700, 1, {0, 100, 1}, Enemy05Choice::Stand, 0},
        {"level 1 exactly 300 away: walks on", 1, 800, 0, {0, 40}, Enemy05Choice::Walk, 100},
        {"level 2 not near last frame: no attack roll", 2, 700, 0, {1}, Enemy05Choice::Stand, 0},
        {"level 0: stands", 0, 700, 1, {}, Enemy05Choice::Stand, 0},
        {"level 4: stands", 4, 700, 1, {}, Enemy05Choice::Stand, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy05>(500, 1, c.difficulty);
        enemy->targetNear = c.nearBefore;
        putPlayer(c.playerX, 800, 1);
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
        EXPECT_EQ(enemy->walkTimer, c.walkTimer);
    }
}

// The charge of 60 gives 6 shots, on the frames on which the remaining charge becomes 50, 40, 30,
// 20, 10 and 0; at level 3 the charge fills twice as fast, so the wind-up is half as long for the
// same shots, and the second phase is 20 frames shorter a level. The body is armoured while it
// charges, shakes before it sprays and opens its critical window as it sprays. Each shot is a plain
// invisible hit with the spray's keys.
TEST_F(TankBoxerLancerFixture, Enemy05SpraysOneShotPerChargeStep) {
    ScopedProperties keys{enemyAttackProperties, {{"e05_attack01_1", 59}, {"e05_attack01_EffectRapid", 10}}};
    struct Case {
        uint8_t level;
        int chargingUpdates;  // frame > 59 after 60 frames of 1, or 30 of 2
        int secondPhase;      // frame > 80 - 20 x level
        int damage;           // 3, at level 3 x 2.5
    };
    for (const Case& c : {Case{1, 60, 61, 3}, Case{3, 30, 21, 7}}) {
        SCOPED_TRACE(int(c.level));
        auto enemy = readyEnemy<Enemy05>(500, 0, c.level);
        putPlayer(700, 800, 1);
        enemy->currentAction = &Enemy05::attackAction;
        enemy->motionTimer = 2;
        std::vector<int> shotCharges;
        int firstShaking = 0, sprayFrom = 0, recoveryFrom = 0, waves = 0;
        for (int n = 1; n <= 200 && enemy->motionTimer > 0; ++n) {
            const size_t before = enemy->attacks.size();
            const size_t effectsBefore = enemy->effects.size();
            enemy->update();
            waves += enemy->effects.size() > effectsBefore && dynamic_cast<Effect_NoseBleed*>(enemy->effects.back());
            if (n == 1) {
                EXPECT_EQ(enemy->facing, 1);
                EXPECT_EQ(enemy->motionTimer, 200);
                EXPECT_EQ(enemy->criticalTimer, 0);
            }
            if (n > 1 && enemy->actionPhase <= 2) {
                EXPECT_GT(enemy->superArmorTimer, 0) << n;
            }
            if (enemy->shaking && firstShaking == 0) firstShaking = n;
            if (enemy->actionPhase == 3 && sprayFrom == 0) {
                sprayFrom = n;
                EXPECT_EQ(enemy->sprayCharge, 60);
                EXPECT_EQ(enemy->criticalTimer, 20);
                EXPECT_EQ(enemy->superArmorTimer, 0);
                EXPECT_EQ(cellOf(enemy->image), attackCell(1));
            }
            if (enemy->attacks.size() > before) shotCharges.push_back(enemy->sprayCharge);
            if (enemy->actionPhase == 4 && recoveryFrom == 0) recoveryFrom = n;
        }
        // The charging frames, then the second phase with the shake from its 10th frame.
        EXPECT_EQ(firstShaking, 1 + c.chargingUpdates + 1 + 10);
        EXPECT_EQ(sprayFrom, 1 + c.chargingUpdates + c.secondPhase);
        EXPECT_EQ(shotCharges, (std::vector<int>{50, 40, 30, 20, 10, 0}));
        EXPECT_EQ(recoveryFrom, sprayFrom + 61);
        EXPECT_EQ(waves, 6);
        ASSERT_EQ(enemy->attacks.size(), 6u);
        const Attack* shot = enemy->attacks.back();
        EXPECT_NE(dynamic_cast<const Attack_NoseBleed*>(shot), nullptr);
        EXPECT_EQ(shot->hitParams.attackId, 1051);
        EXPECT_EQ(shot->hitParams.hitGroup, 1);
        EXPECT_EQ(shot->hitParams.affiliationTime, 6);
        EXPECT_EQ(shot->hitParams.damage, c.damage);
        EXPECT_TRUE(sameRect(shot->rect, FloatRect{540, 730, 660, 810}));
    }
}

// Armoured while it charges, a broken stamina does not stop the spray; while it sprays the same hit
// stuns it and empties the charge.
TEST_F(TankBoxerLancerFixture, Enemy05IsStunnedOnlyOnceItSprays) {
    for (const bool spraying : {false, true}) {
        SCOPED_TRACE(spraying ? "spraying" : "charging");
        auto enemy = readyEnemy<Enemy05>(500, 1, 1);
        putPlayer(700, 800, 1);
        enemy->currentAction = &Enemy05::attackAction;
        enemy->motionTimer = 2;
        for (int n = 0; n < (spraying ? 105 : 20); ++n) enemy->update();
        ASSERT_EQ(enemy->actionPhase, spraying ? 3 : 1);
        enemy->stamina = 1;
        // The spray opens its critical window.
        EXPECT_EQ(enemy->receiveHit(playerHit(5, 5)), spraying ? HitCritical : HitTaken);
        if (spraying) {
            EXPECT_EQ(enemy->currentAction, &Enemy05::stunAction);
            EXPECT_EQ(enemy->sprayCharge, 0);
            EXPECT_EQ(enemy->shaking, 0);
        } else {
            EXPECT_EQ(enemy->currentAction, &Enemy05::attackAction);
            EXPECT_GT(enemy->sprayCharge, 0);
        }
    }
}

// The dash backs off away from the player, then rushes at it with a hit riding on it; its length,
// hit lifetime and critical window grow with the level.
TEST_F(TankBoxerLancerFixture, Enemy05DashesLongerAtHigherLevels) {
    for (const uint8_t level : {1, 3}) {
        SCOPED_TRACE(int(level));
        auto enemy = readyEnemy<Enemy05>(500, 1, level);
        putPlayer(300, 800, 1);
        enemy->currentAction = &Enemy05::dashAttack;
        enemy->motionTimer = 2;
        std::vector<float> vx;
        std::vector<Cell> cells;
        for (int n = 1; n <= 16 + 8 * level + 2; ++n) {
            enemy->update();
            vx.push_back(enemy->getVelocity().x1);
            cells.push_back(cellOf(enemy->image));
            if (n == 18) {
                ASSERT_EQ(enemy->attacks.size(), 1u);
                EXPECT_EQ(enemy->criticalTimer, 6 * level);
                EXPECT_EQ(enemy->superArmorTimer, 0);
            }
        }
        EXPECT_EQ(enemy->facing, 0);
        EXPECT_EQ(cells, spell({{attackCell(2), 17}, {attackCell(3), 8 * level + 1}}));
        EXPECT_EQ(vx[16], 3.0f);    // backing off to the right
        EXPECT_EQ(vx[17], -12.0f);  // dashing to the left
        ASSERT_EQ(enemy->attacks.size(), 1u);
        Attack* hit = enemy->attacks.front();
        EXPECT_EQ(hit->hitParams.attackId, 1052);
        EXPECT_EQ(hit->hitParams.duration, 8 * level);
        EXPECT_EQ(hit->hitParams.affiliationTime, 20);
        EXPECT_EQ(hit->hitParams.damage, level == 3 ? 22 : 9);
        EXPECT_FLOAT_EQ(hit->hitParams.blow.x1, -8);
        // It rides on the enemy.
        enemy->setPosition(pointAt(100, 800));
        hit->update();
        EXPECT_FLOAT_EQ(hit->getPosition().x1, 70);
        EXPECT_EQ(enemy->actionPhase, 3);
    }
}

// A death at level 3 is always a burst, at level 2 when RandomUpTo(10) is below 3, at level 1 never.
// The burst warns, shakes from frame 11, heats at frame 60, vanishes into its blast at frame 100
// (placed where it stood at frame 60) and is removed after frame 240.
TEST_F(TankBoxerLancerFixture, Enemy05BurstsAtTheHigherLevels) {
    struct Case {
        uint8_t level;
        std::vector<int> rolls;
        bool burst;
    };
    for (const Case& c : {Case{1, {}, false}, Case{2, {2}, true}, Case{2, {3}, false}, Case{3, {}, true}}) {
        SCOPED_TRACE(std::to_string(c.level) + (c.burst ? " burst" : " plain"));
        auto enemy = readyEnemy<Enemy05>(500, 1, c.level);
        enemy->life = 1;
        TestQueueRandom(c.rolls);
        TestQueueRandom({4242});
        EXPECT_EQ(enemy->receiveHit(playerHit(5, 1)), HitTaken);
        EXPECT_EQ(nextRandom(), 4242);
        EXPECT_EQ(enemy->burstDeath, c.burst ? 1 : 0);
        if (!c.burst) {
            EXPECT_EQ(enemy->currentAction, &Enemy05::deathAction);
            continue;
        }
        int shakeFrom = 0, blastFrame = 0, removed = 0;
        FloatRect heatAt{};
        for (int n = 1; n <= 300 && removed == 0; ++n) {
            const FloatRect before = enemy->getPosition();
            const size_t attacks = enemy->attacks.size();
            if (enemy->update()) removed = n;
            if (n == 1) {
                EXPECT_EQ(countOf<Effect_ButaneAlert>(enemy->effects), 1);
                EXPECT_EQ(enemy->invincibleTimer, 999);
            }
            if (shakeFrom == 0 && enemy->getPosition().x1 != before.x1) shakeFrom = n - 1;
            if (n == 61) {
                heatAt = enemy->getPosition();
                EXPECT_EQ(countOf<Effect_Thermal>(enemy->effects), 1);
                enemy->setPosition(pointAt(heatAt.x1 + 50, heatAt.y1));  // blown on after the heat
            }
            if (enemy->attacks.size() > attacks) {
                blastFrame = n - 1;
                EXPECT_EQ(enemy->noDraw, 1);
                EXPECT_FLOAT_EQ(enemy->attacks.back()->getPosition().x1, heatAt.x1);
                EXPECT_EQ(enemy->attacks.back()->hitParams.attackId, 1053);
            }
        }
        EXPECT_EQ(shakeFrom, 11);
        EXPECT_EQ(blastFrame, 100);
        EXPECT_EQ(removed - 1, 241);
    }
}

// Event method 0: it stands for 300 frames, walks left at 2 px a frame for 180, stands 180 more and
// then rises; the stand cycle goes on throughout.
TEST_F(TankBoxerLancerFixture, Enemy05WalksOffTheStageOnItsCue) {
    auto enemy = readyEnemy<Enemy05>(500, 1, 1);
    enemy->runEventMethod(0);
    std::vector<float> vx, vy;
    for (int n = 0; n < 700; ++n) {
        enemy->setVelocity(FloatRect{});  // what the script sets, not what the battle keeps
        enemy->update();
        vx.push_back(enemy->getVelocity().x1);
        vy.push_back(enemy->getVelocity().y1);
    }
    EXPECT_EQ(enemy->facing, 0);
    EXPECT_EQ(enemy->currentAction, &Enemy05::exitEvent);
    EXPECT_EQ(std::count(vx.begin(), vx.end(), -2.0f), 181);
    EXPECT_EQ(vx[305], -2.0f);
    EXPECT_EQ(vx[200], 0.0f);
    EXPECT_EQ(vy[699], -2.0f);
    EXPECT_EQ(vy[600], 0.0f);
}
