// One entry of the battle's skill-use list: an attack method appends {its attack id, its skill
// number, 1 hit, state 1} for every attack it makes; the battle's hit resolution marks it hit (3) or
// missed (2) and the skill progress credits the hits to the skill and drops the record.
#pragma once

#include <cstdint>

struct SkillUseRecord {
    int32_t attackId = 0;
    uint8_t skillNumber = 0;
    uint8_t hits = 0;
    uint8_t state = 0;  // 1 pending, 2 missed, 3 hit
};
