// The hero against Enemy01 in the battle scene itself (its stage, physics and hit resolution), the
// scripts emptied so that only the two fight, driven by scripted keys until one of them falls.
#include <cstdio>
#include <memory>

#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "core/FloatPoint.h"
#include "enemies/Enemy01.h"
#include "enemies/EnemySoul.h"
#include "events/Event.h"

TEST_F(BattleSceneFight, HeroFightsEnemy01UntilOneFalls) {
    Battle battle;
    battle.autoStageChange = 0;  // no section is built: only the two below fight
    battle.event->clearEvents();
    battle.event->setVariable(EventVar::NoSkillSave, 1);
    Player& hero = *battle.players.front();
    auto enemy = std::make_shared<Enemy01>(pointAt(650, 500));
    enemy->setTargets(&battle.players);
    enemy->setDifficulty(3);
    battle.enemies.push_back(enemy);
    const int enemyFullLife = enemy->maxLife;

    auto frame = [&] { ASSERT_EQ(battle.stepFrame(), 0); };
    for (int f = 0; f < 90; ++f) frame();  // both land and the enemy appears
    ASSERT_EQ(hero.onGround, 1);
    ASSERT_EQ(enemy->onGround, 1);

    const FightResult r = fightUntilOneFalls(
        hero, *enemy, frame, [&] { shoot(battle, "enemies_battle_mid.png"); }, 4000);
    ASSERT_TRUE(r.enemyFell || hero.life <= 0) << "nobody fell";
    EXPECT_GT(r.slashes, 0);
    EXPECT_GT(r.heroHitsTaken, 0);
    EXPECT_LT(enemy->life, enemyFullLife);
    for (int f = 0; f < 25; ++f) frame();
    shoot(battle, "enemies_battle_end.png");

    if (r.enemyFell) {
        // The body leaves and its souls (at least its max soul, more at a higher cool rank) fly to the hero.
        bool orbsSeen = false;
        for (int f = 0; f < 900 && !(orbsSeen && battle.enemies.empty()); ++f) {
            frame();
            for (const auto& e : battle.enemies) orbsSeen = orbsSeen || e->getType() == KindEnemySoul;
        }
        EXPECT_TRUE(orbsSeen);
        EXPECT_TRUE(battle.enemies.empty());
        EXPECT_GE(hero.soul, enemy->maxSoul);
    }
    std::printf(
        "battle-scene fight: %s fell after %d frames; hero life %d/%d, enemy life %d/%d, %d slashes, "
        "%d clicks, hero soul %d\n",
        r.enemyFell ? "Enemy01" : "the hero", r.frames, hero.life, hero.maxLife, enemy->life, enemyFullLife, r.slashes,
        r.clicks, hero.soul);
}

// Each ordinary enemy against the hero in the battle scene with the data files' keys. With the mouse
// on the enemy the hero turns to it as it attacks. It wins at difficulty 1 (the first sections);
// later the fight may go either way, but each is fought to its end, and over the three each enemy
// attacks and hurts the hero. A fallen enemy (the tank after its burst) leaves and its souls reach
// the hero.
TEST_F(BattleSceneFight, HeroFightsEachOrdinaryEnemyToTheEndAtEachDifficulty) {
    struct Case {
        const char* name;
        int factoryId;
    };
    const Case cases[] = {{"Enemy02", 1}, {"Enemy03", 2}, {"Enemy04", 3},
                          {"Enemy05", 4}, {"Enemy06", 5}, {"Enemy07", 6}};
    for (const Case& c : cases) {
        FightTotals totals;
        fightAtEachDifficulty(c.name, c.factoryId, totals);
        EXPECT_GT(totals.attacks, 0) << c.name;
        EXPECT_GT(totals.hitsTaken, 0) << c.name << " never touched the hero";
    }
}
