#include "player/PlayerSkillUse.h"

#include <list>

#include "player/Player.h"
#include "player/PlayerInterimSkillData.h"

void recordWarpUse(Player& player, int32_t skillNumber) {
    if (!player.skillUses) return;
    player.skillUses->push_back(SkillUseRecord{0, static_cast<int8_t>(skillNumber), 1, 3});
}
