// INTERIM forms of the skill data and the skill-use record, holding only what the hero reads and
// writes, until player/skills/ lands them. Only the hero's own files include this header; when the
// real SkillData.h and SkillUseRecord land, those files include them instead and this file goes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SkillReleaseState.h"

class SkillData {
public:
    int32_t streamIndex = 0;  // the selected stream (cell) of the selected set
    int32_t setIndex = 0;     // the selected set
    std::vector<std::vector<int32_t>> grid;                      // element 0: set-major skill ids, -1 empty
    std::vector<std::vector<SkillReleaseState>> releaseStates;  // element 0: skills 1 to 38
};

struct SkillUseRecord {
    int32_t attackId = 0;
    int8_t skillNumber = 0;
    int8_t hits = 0;
    int8_t state = 0;  // 1 pending, 2 missed, 3 hit
};
