// The skill-use record of the battle's list, from wherever the skill code declares it.
//
// INTERIM: until the skill code lands its own header, the record is the one below (the same as the
// hero's interim form, so the two agree). Once player/skills/ provides it this file only forwards.
#pragma once

#if __has_include("player/skills/SkillUseRecord.h")
#include "player/skills/SkillUseRecord.h"
#elif __has_include("player/skills/SkillData.h")
#include "player/skills/SkillData.h"
#elif __has_include("player/PlayerInterimSkillData.h")
#include "player/PlayerInterimSkillData.h"
#else
#include <cstdint>

struct SkillUseRecord {
    int32_t attackId = 0;
    int8_t skillNumber = 0;
    int8_t hits = 0;
    int8_t state = 0;  // 1 pending, 2 missed, 3 hit
};
#endif
