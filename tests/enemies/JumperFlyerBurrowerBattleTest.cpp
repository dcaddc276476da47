// The jumper, the flyer and the burrower in the battle scene itself (its stage, physics and hit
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
#include "combat/FloatPoint.h"
#include "combat/ShotAttack.h"
#include "enemies/Enemy02.h"
#include "enemies/Enemy03.h"
#include "enemies/Enemy04.h"
#include "enemies/EnemyFactory.h"
#include "events/Event.h"

// With the mouse on the enemy the hero turns to it as it attacks. It wins at difficulty 1 (the
// first sections); later the fight may go either way, but each is fought to its end, and over the
// three each enemy attacks and hurts the hero. A fallen enemy's souls reach the hero.
TEST_F(BattleSceneFight, HeroFightsTheJumperFlyerAndBurrowerToTheEndAtEachDifficulty) {
    struct Case {
        const char* name;
        int factoryId;
    };
    for (const Case& c : {Case{"Enemy02", 1}, Case{"Enemy03", 2}, Case{"Enemy04", 3}}) {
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

            // The body leaves and its souls fly to the hero (as far as the hero can hold them).
            const int soulBefore = hero.soul;
            for (int f = 0; f < 900 && !battle.enemies.empty(); ++f) frame();
            EXPECT_TRUE(battle.enemies.empty());
            EXPECT_GE(hero.soul - soulBefore, std::min(enemy->maxSoul, hero.maxSoul - soulBefore));
        }
        EXPECT_GT(attacks, 0) << c.name;
        EXPECT_GT(hitsTaken, 0) << c.name << " never touched the hero";
    }
}

// Each attack in the battle scene, with the hero standing by: the enemy is set on it (the flyer
// hovering) and the frame of the attack is saved.
TEST_F(BattleSceneFight, EachAttackOfTheJumperFlyerAndBurrowerIsPictured) {
    struct Staging {
        const char* picture;
        int factoryId;
        float distance;  // from the hero, to the right
        std::function<void(Enemy&)> start;
        std::function<bool(Enemy&)> now;  // the moment of the picture
    };
    // The flyer hovering 200 px above the ground it stood on, set on one of its attacks.
    auto hoverAnd = [](EnemyActionOf<Enemy03> action) {
        return [action](Enemy& e) {
            auto& flyer = static_cast<Enemy03&>(e);
            const FloatRect at = flyer.getPosition();
            if (flyer.baseY == 0) flyer.baseY = at.y1;
            flyer.setPosition(pointAt(at.x1, flyer.baseY - 200));
            flyer.setVelocity(FloatRect{});
            flyer.hovering = 1;
            flyer.onGround = 0;
            flyer.flyTimer = 0;
            flyer.gravityScale = 0.5f;
            setOn(action)(e);
        };
    };
    const std::vector<Staging> stagings = {
        {"enemy02_low_jump.png", 1, 160, setOn(&Enemy02::attackAction),
         [](Enemy& e) { return e.actionPhase == 3 && !e.attacks.empty() && e.attacks.back()->hitParams.duration == 18; }},
        {"enemy02_high_jump.png", 1, 160, setOn(&Enemy02::highJumpAttack),
         [](Enemy& e) { return e.actionPhase == 3 && !e.attacks.empty() && e.attacks.back()->hitParams.duration == 22; }},
        {"enemy03_volley.png", 2, 300, hoverAnd(&Enemy03::attackAction),
         [](Enemy& e) {
             for (Attack* a : e.attacks)
                 if (dynamic_cast<ShotAttack_E03*>(a) && a->hitParams.duration <= 98 && a->hitParams.duration >= 90) return true;
             return false;
         }},
        {"enemy03_swoop.png", 2, 150, hoverAnd(&Enemy03::diveAttack),
         [](Enemy& e) {
             auto& f = static_cast<Enemy03&>(e);
             return f.currentAction == &Enemy03::diveAttack && f.actionPhase == 1 && f.actionFrame == 16;
         }},
        {"enemy04_bite.png", 3, 130, setOn(&Enemy04::attackAction),
         [](Enemy& e) { return e.actionPhase == 3 && e.actionFrame == 2; }},
        {"enemy04_burrow.png", 3, 300, setOn(&Enemy04::burrowAttack),
         [](Enemy& e) { return e.actionPhase == 5 && e.actionFrame == 2; }},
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
        ASSERT_TRUE(enemy->onGround == 1 || s.factoryId == 2) << "the ground attacks start on the ground";
        // Wherever it went meanwhile, it starts again at its distance, and what it threw is gone.
        const FloatRect at = enemy->getPosition();
        enemy->setPosition(pointAt(hero.getPosition().x1 + s.distance, at.y1));
        for (Attack* a : enemy->attacks) delete a;
        enemy->attacks.clear();
        s.start(*enemy);
        auto inView = [&] {
            const float x = camera.toScreenX(enemy->getPosition().x1), y = camera.toScreenY(enemy->getPosition().y1);
            return x > 40 && x < 760 && y > 60 && y < 580;
        };
        bool caught = false;
        for (int f = 0; f < 1500 && !caught; ++f) {
            frame();
            caught = s.now(*enemy) && inView();
        }
        ASSERT_TRUE(caught) << "the attack never came";
        EXPECT_FALSE(enemy->attacks.empty());
        EXPECT_EQ(enemy->noDraw, 0);
        shoot(battle, s.picture);
    }
}
