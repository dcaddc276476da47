// The enemy factory of the AddEnemy actions: a factory id and a place make an enemy of that id's class.
#pragma once

class Enemy;

// A new enemy of factory id `id` at (x, y) world pixels, not in any list; the caller owns it.
// The ids and their classes are the rows of enemies/EnemyRoster.cpp (0-11 Enemy01-Enemy12,
// 47 Enemy_Pot, 48 Enemy09_Missile, 49 Enemy01_Tutorial, 50 StageDoor); every other id makes an
// Enemy01. Null when there is no memory for it.
Enemy* makeEnemyOfId(int id, int x, int y);
