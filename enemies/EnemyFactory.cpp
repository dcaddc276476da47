// The enemy factory of the AddEnemy actions: factory id -> enemy class.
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
#include "enemies/EnemyFactory.h"

namespace {

// The class a factory id stands for (ids without a class of their own make an Enemy01).
enum class Made { Enemy01, Enemy02, Enemy03, Enemy04, Enemy05, Enemy06, Enemy07, Enemy08, Enemy09, Enemy10,
                  Enemy11, Enemy12, Enemy_Pot, Enemy09_Missile, Enemy01_Tutorial, StageDoor };

Made classOfId(int id) {
    static constexpr Made byId[] = {Made::Enemy01, Made::Enemy02, Made::Enemy03, Made::Enemy04,
                                    Made::Enemy05, Made::Enemy06, Made::Enemy07, Made::Enemy08,
                                    Made::Enemy09, Made::Enemy10, Made::Enemy11, Made::Enemy12};
    if (id >= 0 && id <= 11) return byId[id];
    switch (id) {
    case 47: return Made::Enemy_Pot;
    case 48: return Made::Enemy09_Missile;
    case 49: return Made::Enemy01_Tutorial;
    case 50: return Made::StageDoor;
    default: return Made::Enemy01;
    }
}

}  // namespace

Enemy* makeEnemyOfId(int id, int x, int y) {
    const FloatRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x), static_cast<float>(y)};
    switch (classOfId(id)) {
    case Made::Enemy01: break;
    case Made::Enemy01_Tutorial: return new (std::nothrow) Enemy01_Tutorial(at);
    case Made::Enemy02: return new (std::nothrow) Enemy02(at);
    case Made::Enemy03: return new (std::nothrow) Enemy03(at);
    case Made::Enemy04: return new (std::nothrow) Enemy04(at);
    case Made::Enemy05: return new (std::nothrow) Enemy05(at);
    case Made::Enemy06: return new (std::nothrow) Enemy06(at);
    case Made::Enemy07: return new (std::nothrow) Enemy07(at);
    case Made::Enemy08: return new (std::nothrow) Enemy08(at);
    case Made::Enemy09: return new (std::nothrow) Enemy09(at);
    case Made::Enemy09_Missile: return new (std::nothrow) Enemy09_Missile(at);
    case Made::Enemy10: return new (std::nothrow) Enemy10(at);
    case Made::Enemy11: return new (std::nothrow) Enemy11(at);
    case Made::Enemy12: return new (std::nothrow) Enemy12(at);
    case Made::Enemy_Pot: return new (std::nothrow) Enemy_Pot(at);
    case Made::StageDoor: return new (std::nothrow) StageDoor(at);
    }
    return new (std::nothrow) Enemy01(at);  // Made::Enemy01
}
