// The scripted fight of the hero against Enemy01, shared by the fight in the small harness and the
// fight in the battle scene: the data files' keys and the script that walks the hero up to the
// enemy and clicks the left button (the hero's attacks from its skill grid) until one of them falls.
#pragma once

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "enemies/Enemy01.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "tests/support/TestEnv.h"

// The properties files as the game reads them; the maps are put back afterwards.
class DataFileKeys {
public:
    DataFileKeys() {
        loadAllProperties();
        battleProperties["Sound_On"] = 0;
        battleProperties["Camera_DrawObjectHitRect"] = 0;
    }
    ~DataFileKeys() {
        gameProperties = game_;
        battleProperties = battle_;
        playerProperties = player_;
        playerAttackProperties = playerAttack_;
        skillCommanderProperties = commander_;
        enemyProperties = enemy_;
        enemyAttackProperties = enemyAttack_;
        skillMstProperties = skillMst_;
        othersProperties = others_;
    }
    DataFileKeys(const DataFileKeys&) = delete;
    DataFileKeys& operator=(const DataFileKeys&) = delete;

private:
    IntProperties game_ = gameProperties, battle_ = battleProperties, player_ = playerProperties;
    IntProperties playerAttack_ = playerAttackProperties, commander_ = skillCommanderProperties;
    IntProperties enemy_ = enemyProperties, enemyAttack_ = enemyAttackProperties;
    StringProperties skillMst_ = skillMstProperties, others_ = othersProperties;
};

// A started platform and the data files' keys for a battle in the battle scene, in a working folder of
// its own (the battle writes its save files there); fixed chance, no input held.
class BattleSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        releaseGraphCache();  // cells cached by earlier tests belong to the library state before this one
        ASSERT_EQ(InitializeLibrary(), 0);
        SelectDrawTarget(-2);
        TestSeedRandom(2026);
        TestReleaseAllInput();
    }
    void TearDown() override {
        TestReleaseAllInput();
        TestSeedRandom(0);
        camera.init();
        releaseGraphCache();
        DeleteAllSounds();
        ShutdownLibrary();
    }

    const std::string root = ProjectRoot();  // taken before the working folder changes
    TempGameDir dir;
    DataFileKeys keys;
};

struct FightResult {
    bool enemyFell = false;
    int slashes = 0;        // strikes Enemy01 made
    int heroHitsTaken = 0;  // frames in which the hero lost life
    int clicks = 0;         // left-button clicks of the script
    int frames = 0;
};

// Walks the hero up to the enemy (keys A and D) and, within 90 px, turns to it and clicks whenever
// the hero is free to act (at most every 20 frames),
// one battle frame per call of `frame`, until the hero's life is gone or the enemy is dying.
// `onFirstExchange` is called once, on the first frame after which both have lost life.
template <typename Frame, typename Shot>
FightResult fightUntilOneFalls(Player& hero, Enemy01& enemy, Frame frame, Shot onFirstExchange, int maxFrames) {
    FightResult r;
    const int enemyFullLife = enemy.life;
    int lastHeroLife = hero.life, lastClick = -100;
    bool shot = false;
    for (int f = 1; f <= maxFrames && hero.life > 0 && !r.enemyFell; ++f) {
        const float gap = enemy.getPosition().x1 - hero.getPosition().x1;
        const bool far = gap > 90 || gap < -90;
        TestSetKey(KeyD, far && gap > 0);
        TestSetKey(KeyA, far && gap < 0);
        if (!far && hero.motionTimer <= 0 && f - lastClick >= 20) {
            hero.facing = gap > 0 ? 1 : 0;
            TestSetMouseButtons(MouseLeft);
            r.clicks += 1;
            lastClick = f;
        }
        const std::size_t enemyAttacks = enemy.attacks.size();
        frame();
        TestSetMouseButtons(0);
        r.frames = f;
        if (enemy.attacks.size() > enemyAttacks) r.slashes += 1;
        if (hero.life < lastHeroLife) r.heroHitsTaken += 1;
        lastHeroLife = hero.life;
        if (!shot && r.heroHitsTaken > 0 && enemy.life < enemyFullLife) {
            onFirstExchange();
            shot = true;
        }
        r.enemyFell = enemy.dying != 0;
    }
    TestSetKey(KeyA, false);
    TestSetKey(KeyD, false);
    return r;
}
