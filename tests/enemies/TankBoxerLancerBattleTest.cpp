// The gas tank, the boxer and the lancer in the battle scene itself (its stage, physics and hit
// resolution) with the data files' keys: the hero fights each to the end with scripted input at
// each difficulty, and each attack is caught in a picture under out/.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "combat/Attack.h"
#include "combat/FloatPoint.h"
#include "enemies/Enemy05.h"
#include "enemies/Enemy06.h"
#include "enemies/Enemy07.h"

// With the mouse on the enemy the hero turns to it as it attacks. It wins at difficulty 1; later the
// fight may go either way, but each is fought to its end, and over the three each enemy attacks and
// hurts the hero. A fallen enemy (the tank after its burst) leaves and its souls reach the hero.
TEST_F(BattleSceneFight, HeroFightsTheTankBoxerAndLancerToTheEndAtEachDifficulty) {
    struct Case {
        const char* name;
        int factoryId;
    };
    for (const Case& c : {Case{"Enemy05", 4}, Case{"Enemy06", 5}, Case{"Enemy07", 6}}) {
        int attacks = 0, hitsTaken = 0;
        for (uint8_t difficulty = 1; difficulty <= 3; ++difficulty) {
            SCOPED_TRACE(std::string(c.name) + " at difficulty " + std::to_string(difficulty));
            Battle battle;
            emptyTheScripts(battle);
            Player& hero = *battle.players.front();
            std::shared_ptr<Enemy> enemy = putEnemy(battle, c.factoryId, 650, difficulty);
            const int enemyFullLife = enemy->maxLife;

            auto frame = [&] { ASSERT_EQ(battle.stepFrame(), 0); };
            for (int f = 0; f < 120; ++f) frame();  // both land and the enemy appears
            ASSERT_EQ(hero.onGround, 1);

            const FightResult r = fightToTheEnd(hero, *enemy, frame, [](const FightResult&) {}, 6000, true);
            std::printf("battle-scene fight, %s at difficulty %d: %s fell after %d frames; hero life %d/%d, enemy "
                        "life %d/%d, %d attacks, %d hits taken, %d clicks\n",
                        c.name, difficulty, r.enemyFell ? c.name : "the hero", r.frames, hero.life, hero.maxLife,
                        enemy->life, enemyFullLife, r.slashes, r.heroHitsTaken, r.clicks);
            ASSERT_TRUE(r.enemyFell || hero.life <= 0) << "nobody fell";
            if (difficulty == 1) {
                EXPECT_TRUE(r.enemyFell) << "the hero lost";
            }
            attacks += r.slashes;
            hitsTaken += r.heroHitsTaken;
            if (!r.enemyFell) continue;

            const int soulBefore = hero.soul;
            for (int f = 0; f < 900 && !battle.enemies.empty(); ++f) frame();
            EXPECT_TRUE(battle.enemies.empty());
            EXPECT_GE(hero.soul - soulBefore, std::min(enemy->maxSoul, hero.maxSoul - soulBefore));
        }
        EXPECT_GT(attacks, 0) << c.name;
        EXPECT_GT(hitsTaken, 0) << c.name << " never touched the hero";
    }
}

// Each attack in the battle scene, with the hero standing by: the enemy is set on it and the frame of
// the attack is saved.
TEST_F(BattleSceneFight, EachAttackOfTheTankBoxerAndLancerIsPictured) {
    struct Staging {
        const char* picture;
        int factoryId;
        float distance;  // from the hero, to the right
        std::function<void(Enemy&)> start;
        std::function<bool(Enemy&)> now;  // the moment of the picture
    };
    auto sprayWhen = [](int phase, int frame) {
        return [phase, frame](Enemy& e) { return e.actionPhase == phase && e.actionFrame == frame; };
    };
    auto dying = [](Enemy& e) {
        auto& tank = static_cast<Enemy05&>(e);
        tank.difficulty = 3;
        tank.life = 1;
        tank.receiveHit(HitParams{});
    };
    const std::vector<Staging> stagings = {
        {"enemy05_swelling.png", 4, 200, setOn(&Enemy05::attackAction), sprayWhen(2, 30)},
        {"enemy05_spray.png", 4, 200, setOn(&Enemy05::attackAction), sprayWhen(3, 12)},
        {"enemy05_dash.png", 4, 250, setOn(&Enemy05::dashAttack), sprayWhen(2, 4)},
        {"enemy05_burst_heat.png", 4, 250, dying,
         [](Enemy& e) { return static_cast<Enemy05&>(e).currentAction == &Enemy05::burstAction && e.actionFrame == 80; }},
        {"enemy05_burst_blast.png", 4, 250, dying,
         [](Enemy& e) { return static_cast<Enemy05&>(e).currentAction == &Enemy05::burstAction && e.actionFrame == 104; }},
        {"enemy06_jump.png", 5, 300, setOn(&Enemy06::attackAction), [](Enemy& e) { return e.actionPhase == 3; }},
        {"enemy06_strike.png", 5, 90, setOn(&Enemy06::comboAttack), [](Enemy& e) { return e.actionPhase == 3; }},
        {"enemy06_hop.png", 5, 250, setOn(&Enemy06::hopAttack), [](Enemy& e) { return e.actionPhase == 6; }},
        {"enemy07_lunge.png", 6, 200, setOn(&Enemy07::attackAction),
         [](Enemy& e) { return e.actionPhase == 2 && e.actionFrame == 4; }},
    };
    for (const Staging& s : stagings) {
        SCOPED_TRACE(s.picture);
        Battle battle;
        emptyTheScripts(battle);
        Player& hero = *battle.players.front();
        auto frame = [&] { ASSERT_EQ(battle.stepFrame(), 0); };
        for (int f = 0; f < 60; ++f) frame();  // the hero lands, then walks to the middle of the stage
        for (int f = 0; f < 300 && hero.getPosition().x1 < 560; ++f) {
            TestSetKey(KeyD, true);
            frame();
        }
        TestSetKey(KeyD, false);
        for (int f = 0; f < 30; ++f) frame();
        std::shared_ptr<Enemy> enemy = putEnemy(battle, s.factoryId, hero.getPosition().x1 + s.distance, 1);
        for (int f = 0; f < 110; ++f) frame();  // the enemy appears
        for (int f = 0; f < 600 && enemy->onGround == 0; ++f) frame();
        ASSERT_EQ(enemy->onGround, 1);
        const FloatRect at = enemy->getPosition();
        enemy->setPosition(pointAt(hero.getPosition().x1 + s.distance, at.y1));
        for (Attack* a : enemy->attacks) delete a;
        enemy->attacks.clear();
        hero.invincibleTimer = 100000;  // the hero stands by, unmoved
        s.start(*enemy);
        bool caught = false;
        for (int f = 0; f < 1500 && !caught; ++f) {
            frame();
            caught = s.now(*enemy);
        }
        ASSERT_TRUE(caught) << "the attack never came";
        shoot(battle, s.picture);
    }
}
