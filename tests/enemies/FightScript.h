// The scripted fight of the hero against an enemy, shared by the fights in the small harness and in
// the battle scene and by the sections played to their door: the data files' keys and the script
// that walks the hero up to the enemy and clicks the left button (the hero's attacks from its skill
// grid) until one of them falls.
#pragma once

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPlatform.h"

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

// The hero hits this many times harder while it lives, so that a long fight stays short: every
// "_Damage" key of the hero's attacks is multiplied, and the keys are put back afterwards.
class HeroHitsHarder {
public:
    explicit HeroHitsHarder(int times) {
        for (auto& [key, value] : playerAttackProperties) {
            if (key.size() > 7 && key.compare(key.size() - 7, 7, "_Damage") == 0) value *= times;
        }
    }
    ~HeroHitsHarder() { playerAttackProperties = saved_; }
    HeroHitsHarder(const HeroHitsHarder&) = delete;
    HeroHitsHarder& operator=(const HeroHitsHarder&) = delete;

private:
    IntProperties saved_ = playerAttackProperties;
};

// A started platform and the data files' keys for a battle in the battle scene, in a working folder of
// its own (the battle writes its save files there); fixed chance, no input held.
class BattleSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        releaseGraphCache();  // cells cached by earlier tests belong to the library state before this one
        // In the fixture's own folder (below), without the pictures' colour key.
        ASSERT_NO_FATAL_FAILURE(platform.start({.ownFolder = false, .colourKey = false}));
        TestSeedRandom(2026);
        TestReleaseAllInput();
    }
    void TearDown() override {
        TestReleaseAllInput();
        TestSeedRandom(0);
        camera.init();
        releaseGraphCache();
        platform.stop();
    }

    const std::string root = ProjectRoot();  // taken before the working folder changes
    TempGameDir dir;
    DataFileKeys keys;
    TestPlatform platform;
};

struct FightResult {
    bool enemyFell = false;
    int slashes = 0;        // attacks the enemy made (strikes, jumps, shots)
    int heroHitsTaken = 0;  // frames in which the hero lost life
    int clicks = 0;         // left-button clicks of the script
    int frames = 0;
};

// The hero's scripted input against one enemy, one battle frame at a time: it walks up to the enemy
// (keys A and D) and, within 90 px and within reach in height while the enemy can be seen, clicks
// whenever the hero is free to act (at most every 20 frames). The hero turns to the mouse as it
// attacks: an aiming script keeps the mouse on the enemy, the other leaves it where it is.
struct FightScript {
    bool aim = false;
    int lastClick = -100;
    int clicks = 0;

    // The keys and buttons of frame f.
    void press(Player& hero, Enemy& enemy, int f) {
        const FloatRect e = enemy.getPosition(), h = hero.getPosition();
        const float gap = e.x1 - h.x1;
        const bool far = gap > 90 || gap < -90;
        TestSetKey(KeyD, far && gap > 0);
        TestSetKey(KeyA, far && gap < 0);
        const bool inReach = !far && e.y1 - h.y1 < 160 && h.y1 - e.y1 < 160 && enemy.noDraw == 0;
        if (aim)
            TestSetMousePosition(static_cast<int>(camera.toScreenX(e.x1)), static_cast<int>(camera.toScreenY(e.y1)));
        if (inReach && hero.motionTimer <= 0 && f - lastClick >= 20) {
            hero.facing = gap > 0 ? 1 : 0;
            TestSetMouseButtons(MouseLeft);
            clicks += 1;
            lastClick = f;
        }
    }
    // The keys and buttons of frame f in a section: against the nearest enemy when there is one,
    // else towards the door (when there is one) until the hero stands within 10 px of it.
    void pressOrWalkToTheDoor(Player& hero, Enemy* nearest, Enemy* door, int f) {
        if (nearest) {
            press(hero, *nearest, f);
            return;
        }
        const float dx = door ? door->getPosition().x1 - hero.getPosition().x1 : 0.0f;
        TestSetKey(KeyD, door && dx > 10);
        TestSetKey(KeyA, door && dx < -10);
    }
    // After the frame: the button is let go.
    static void release() { TestSetMouseButtons(0); }
    static void stop() {
        TestSetMouseButtons(0);
        TestSetKey(KeyA, false);
        TestSetKey(KeyD, false);
    }
};

// The fight of the script, one battle frame per call of `frame`, until the hero's life is gone or
// the enemy is dying; `afterEachFrame` sees the result so far after every frame.
template <typename Frame, typename Watch>
FightResult fightToTheEnd(Player& hero, Enemy& enemy, Frame frame, Watch afterEachFrame, int maxFrames, bool aim) {
    FightResult r;
    FightScript script;
    script.aim = aim;
    int lastHeroLife = hero.life;
    for (int f = 1; f <= maxFrames && hero.life > 0 && !r.enemyFell; ++f) {
        script.press(hero, enemy, f);
        const std::size_t enemyAttacks = enemy.attacks.size();
        frame();
        FightScript::release();
        r.frames = f;
        r.clicks = script.clicks;
        if (enemy.attacks.size() > enemyAttacks) r.slashes += 1;
        if (hero.life < lastHeroLife) r.heroHitsTaken += 1;
        lastHeroLife = hero.life;
        r.enemyFell = enemy.dying != 0;
        afterEachFrame(static_cast<const FightResult&>(r));
    }
    FightScript::stop();
    return r;
}

// The same fight; `onFirstExchange` is called once, on the first frame after which both have lost life.
template <typename Frame, typename Shot>
FightResult fightUntilOneFalls(Player& hero, Enemy& enemy, Frame frame, Shot onFirstExchange, int maxFrames) {
    const int enemyFullLife = enemy.life;
    bool shot = false;
    return fightToTheEnd(
        hero, enemy, frame,
        [&](const FightResult& r) {
            if (!shot && r.heroHitsTaken > 0 && enemy.life < enemyFullLife) {
                onFirstExchange();
                shot = true;
            }
        },
        maxFrames, false);
}
