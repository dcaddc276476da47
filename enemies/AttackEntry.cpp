/*
 * Enters a ground-only enemy attack: it reads the attack's length, and optionally its critical
 * window, from enemy attack keys built from the prefix, or abandons the attack while airborne.
 */
#include "enemies/AttackEntry.h"

#include "core/Properties.h"
#include "enemies/Enemy.h"

bool enterGroundAttack(Enemy& enemy, const std::string& prefix, bool opensCriticalWindow) {
    if (enemy.onGround == 0) {
        enemy.motionTimer = 0;
        return false;
    }
    enemy.actionFrame = 0;
    enemy.motionTimer = enemyAttackKeys.bounded((prefix + "_Delay").c_str());
    if (opensCriticalWindow) enemy.criticalTimer = enemyAttackKeys.bounded((prefix + "_Critical").c_str());
    enemy.actionImage = 0;
    enemy.actionPhase = 1;
    return true;
}
