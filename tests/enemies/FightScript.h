// The scripted fight of the hero against Enemy01, shared by the fight in the small harness and the
// fight in the battle scene: the data files' keys, the hero's punch and the script that walks the
// hero up to the enemy and punches until one of them falls.
//
// The hero's punch: the attack methods have not landed yet (Player::attack01 is a stand-in that
// does nothing), so the script's "click" puts a plain punch hit box in front of the hero itself.
#pragma once

#include <cstddef>

#include "app/Game.h"
#include "combat/Attack.h"
#include "core/Properties.h"
#include "enemies/Enemy01.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"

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

inline // A punch hit box 30 px in front of the hero (the stand-in for the attack method, see above).
void punch(Player& hero, int group) {
    auto* hit = new Attack();
    hit->hitParams.attackId = 1;
    hit->hitParams.damage = 9;
    hit->hitParams.fatigue = 1;
    hit->hitParams.stunTime = 25;
    hit->hitParams.blowTime = 8;
    hit->hitParams.duration = 4;
    hit->hitParams.hitGroup = group;
    hit->setBlow(FloatRect{5, -3, 5, -3}, hero.facing);
    hit->extentLeft = 10;
    hit->extentUp = 40;
    hit->extentRight = 60;
    hit->extentDown = 40;
    hit->setPosition(hero.getPosition());
    hit->moveRelative(hero.facing, FloatRect{30, 0, 30, 0});
    hero.attacks.push_back(hit);
    hero.motionTimer = 16;
}

struct FightResult {
    bool enemyFell = false;
    int slashes = 0;        // strikes Enemy01 made
    int heroHitsTaken = 0;  // frames in which the hero lost life
    int punches = 0;
    int frames = 0;
};

// Walks the hero up to the enemy (keys A and D) and punches every 30 frames once within 90 px,
// one battle frame per call of `frame`, until the hero's life is gone or the enemy is dying.
// `onFirstExchange` is called once, on the first frame after which both have lost life.
template <typename Frame, typename Shot>
FightResult fightUntilOneFalls(Player& hero, Enemy01& enemy, Frame frame, Shot onFirstExchange, int maxFrames) {
    FightResult r;
    const int enemyFullLife = enemy.life;
    int lastHeroLife = hero.life, lastPunch = -100;
    bool shot = false;
    for (int f = 1; f <= maxFrames && hero.life > 0 && !r.enemyFell; ++f) {
        const float gap = enemy.getPosition().x1 - hero.getPosition().x1;
        const bool far = gap > 90 || gap < -90;
        TestSetKey(KeyD, far && gap > 0);
        TestSetKey(KeyA, far && gap < 0);
        if (!far && hero.motionTimer <= 0 && f - lastPunch >= 30) {
            hero.facing = gap > 0 ? 1 : 0;
            punch(hero, 10 + r.punches % 2);
            r.punches += 1;
            lastPunch = f;
        }
        const std::size_t enemyAttacks = enemy.attacks.size();
        frame();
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
