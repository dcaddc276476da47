// The enemy factory of the AddEnemy actions: factory id -> the maker of its roster row.
#include "enemies/EnemyFactory.h"

#include "enemies/EnemyRoster.h"

Enemy* makeEnemyOfId(int id, int x, int y) {
    const FloatRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y)};
    const EnemyRow* row = enemyRow(id);
    if (!row) row = enemyRow(0);  // ids without a row of their own make an Enemy01
    return row->make(at);
}
