// Which enemies of a battle fight: every one but the stage door and the souls the fallen leave.
#pragma once

#include "enemies/Enemy.h"

inline bool isFighter(Enemy& e) { return e.getType() != KindStageDoor && e.getType() != KindEnemySoul; }
