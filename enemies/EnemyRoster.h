// The roster of the enemy factory: one row per factory id, with every fact that other parts of the
// game keep about that enemy. Adding an enemy is adding its row here.
#pragma once

#include "core/FloatRect.h"

class Enemy;

// Cells of the plate sheets T_Name.png and T_Introduction.png: 0 the hero, then the enemies' cells.
constexpr int kPlateCells = 14;

struct EnemyRow {
    int factoryId;                 // the id of the AddEnemy actions and the spawn waves
    int kind;                      // the EnemyKind its objects carry
    Enemy* (*make)(FloatRect at);  // a new enemy at the point (x, y, x, y); null when out of memory
    bool onGround;                 // placed at the ground height (EnemySpawn_Ground), else in the air
    bool introducedOnGround;       // its introduction card brings it in on the ground
    int plate;                     // its cell of the plate sheets, -1 none
    const char* nickname;          // what the developers call it
};

// The row of factory id `id`, or null when no enemy has that id.
const EnemyRow* enemyRow(int id);
