// One skill record of Skill.sav: which skill, how many hits it landed and whether it is released.
#pragma once

#include <cstdint>

// The number of skills: they are numbered 1 to SkillCount, and Skill.sav holds one record of each.
inline constexpr int SkillCount = 38;

struct SkillReleaseState {
    uint8_t skill = 0xFF;  // the skill's number; 0xFF in a record that holds none
    int32_t hits = 0;      // hits landed with the skill
    uint8_t released = 1;  // 1 = released
};
