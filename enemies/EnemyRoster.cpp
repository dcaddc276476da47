/*
 * Keeps the enemy roster as one constant table and looks rows up by factory id. Each row's maker
 * is an instance of the make template, so every enemy class is built the same way from the point
 * it is given. enemyRow is the only way into the table.
 */
#include "enemies/EnemyRoster.h"

#include <iterator>
#include <new>

#include "enemies/Enemy.h"
#include "enemies/Enemy01.h"
#include "enemies/Enemy02.h"
#include "enemies/Enemy03.h"
#include "enemies/Enemy04.h"
#include "enemies/Enemy05.h"
#include "enemies/Enemy06.h"
#include "enemies/Enemy07.h"
#include "enemies/Enemy08/Enemy08.h"
#include "enemies/Enemy09/Enemy09.h"
#include "enemies/Enemy09/Enemy09_Missile.h"
#include "enemies/Enemy10/Enemy10.h"
#include "enemies/Enemy11.h"
#include "enemies/Enemy12/Enemy12.h"
#include "enemies/Enemy_Pot.h"
#include "enemies/StageDoor.h"

namespace {

// The nothrow new yields null rather than throwing when memory runs out, and that is where a
// maker's null result comes from.
template <class T> Enemy* make(FloatRect at) { return new (std::nothrow) T(at); }

// Ids 12 to 46 have no row. Id 49 carries KindEnemy01 like id 0, yet it makes an Enemy01_Tutorial.
constexpr EnemyRow kRoster[] = {
    // id, kind, maker, on ground, introduced on ground, plate, nickname
    {0, KindEnemy01, make<Enemy01>, false, false, 1, "sword fighter"},
    {1, KindEnemy02, make<Enemy02>, false, false, 2, "jumper"},
    {2, KindEnemy03, make<Enemy03>, false, false, 3, "flyer"},
    {3, KindEnemy04, make<Enemy04>, true, true, 4, "burrower"},
    {4, KindEnemy05, make<Enemy05>, false, true, 5, "gas tank"},
    {5, KindEnemy06, make<Enemy06>, true, true, 6, "boxer"},
    {6, KindEnemy07, make<Enemy07>, false, false, 7, "lancer"},
    {7, KindEnemy08, make<Enemy08>, false, false, 8, "giant"},
    {8, KindEnemy09, make<Enemy09>, false, false, 9, "shield saucer"},
    {9, KindEnemy10, make<Enemy10>, true, false, 10, "rival swordsman"},
    {10, KindEnemy11, make<Enemy11>, true, false, 11, "practice target"},
    {11, KindEnemy12, make<Enemy12>, false, false, 12, "winged rival"},
    {47, KindEnemy_Pot, make<Enemy_Pot>, true, false, -1, "pot"},
    {48, KindEnemy09_Missile, make<Enemy09_Missile>, false, false, -1, "homing missile"},
    {49, KindEnemy01, make<Enemy01_Tutorial>, false, false, -1, "tutorial sword fighter"},
    {50, KindStageDoor, make<StageDoor>, false, false, -1, "exit door"},
};

}  // namespace

const EnemyRow* enemyRow(int id) {
    // A linear scan in table order. No id appears twice, so the first match is the row.
    for (const EnemyRow& row : kRoster)
        if (row.factoryId == id) return &row;
    return nullptr;
}
