// The jumper, the flyer and the burrower in the battle scene itself (its stage, physics and hit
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
#include "core/FloatPoint.h"
#include "combat/ShotAttack.h"
#include "enemies/Enemy02.h"
#include "enemies/Enemy03.h"
#include "enemies/Enemy04.h"
#include "enemies/EnemyFactory.h"
#include "events/Event.h"

// Each attack in the battle scene, with the hero standing by: the enemy is set on it (the flyer
// hovering) and the frame of the attack is saved.
TEST_F(BattleSceneFight, EachAttackOfTheJumperFlyerAndBurrowerIsPictured) {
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
    const std::vector<AttackStaging> stagings = {
        {"enemy02_low_jump.png", 1, 160, setOn(&Enemy02::attackAction),
         [](Enemy& e) {
             return e.actionPhase == 3 && !e.attacks.empty() && e.attacks.back()->hitParams.duration == 18;
         }},
        {"enemy02_high_jump.png", 1, 160, setOn(&Enemy02::highJumpAttack),
         [](Enemy& e) {
             return e.actionPhase == 3 && !e.attacks.empty() && e.attacks.back()->hitParams.duration == 22;
         }},
        {"enemy03_volley.png", 2, 300, hoverAnd(&Enemy03::attackAction),
         [](Enemy& e) {
             for (Attack* a : e.attacks)
                 if (dynamic_cast<ShotAttack_E03*>(a) && a->hitParams.duration <= 98 && a->hitParams.duration >= 90)
                     return true;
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
    for (AttackStaging s : stagings) {
        s.mayFly = s.factoryId == 2;
        pictureAttack(s);
    }
}
