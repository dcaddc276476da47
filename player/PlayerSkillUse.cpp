/*
 * Appends one record of a single hit for a finished warp to the hero's skill-use list, if the hero
 * has one.
 */
#include "player/PlayerSkillUse.h"

#include <list>

#include "player/Player.h"
#include "player/skills/SkillUseRecord.h"

void recordWarpUse(Player& player, int32_t skillNumber) {
    if (!player.skillUses) return;
    player.skillUses->push_back(SkillUseRecord{0, static_cast<uint8_t>(skillNumber), 1, 3});
}
