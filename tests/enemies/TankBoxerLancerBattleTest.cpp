// The gas tank, the boxer and the lancer in the battle scene itself (its stage, physics and hit
// resolution) with the data files' keys: each attack is caught in a picture under out/ (the fights
// to the end are in BattleSceneFightTest).
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "combat/Attack.h"
#include "core/FloatPoint.h"
#include "enemies/Enemy05.h"
#include "enemies/Enemy06.h"
#include "enemies/Enemy07.h"

// Each attack in the battle scene, with the hero standing by: the enemy is set on it and the frame of
// the attack is saved.
TEST_F(BattleSceneFight, EachAttackOfTheTankBoxerAndLancerIsPictured) {
    auto sprayWhen = [](int phase, int frame) {
        return [phase, frame](Enemy& e) { return e.actionPhase == phase && e.actionFrame == frame; };
    };
    auto dying = [](Enemy& e) {
        auto& tank = static_cast<Enemy05&>(e);
        tank.difficulty = 3;
        tank.life = 1;
        tank.receiveHit(HitParams{});
    };
    const std::vector<AttackStaging> stagings = {
        {"enemy05_swelling.png", 4, 200, setOn(&Enemy05::attackAction), sprayWhen(2, 30), false, false},
        {"enemy05_spray.png", 4, 200, setOn(&Enemy05::attackAction), sprayWhen(3, 10)},
        {"enemy05_dash.png", 4, 250, setOn(&Enemy05::dashAttack), sprayWhen(2, 4)},
        {"enemy05_burst_heat.png", 4, 250, dying,
         [](Enemy& e) {
             return static_cast<Enemy05&>(e).currentAction == &Enemy05::burstAction && e.actionFrame == 80;
         },
         false, false},
        {"enemy05_burst_blast.png", 4, 250, dying,
         [](Enemy& e) {
             return static_cast<Enemy05&>(e).currentAction == &Enemy05::burstAction && e.actionFrame == 104;
         },
         false, false},
        {"enemy06_jump.png", 5, 300, setOn(&Enemy06::attackAction), [](Enemy& e) { return e.actionPhase == 3; }},
        {"enemy06_strike.png", 5, 90, setOn(&Enemy06::comboAttack), [](Enemy& e) { return e.actionPhase == 3; }},
        {"enemy06_hop.png", 5, 250, setOn(&Enemy06::hopAttack), [](Enemy& e) { return e.actionPhase == 6; }},
        {"enemy07_lunge.png", 6, 200, setOn(&Enemy07::attackAction),
         [](Enemy& e) { return e.actionPhase == 2 && e.actionFrame == 4; }},
    };
    for (const AttackStaging& s : stagings) pictureAttack(s);
}
