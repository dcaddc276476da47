// The player's skills in one battle: the selected grid cell, the skill id of every grid cell and,
// for skills 1 to 38, whether each is released and the hits it has landed. Loaded from "Skill.sav"
// (or the defaults) when the battle starts, saved when it ends.
//
// The grid is set-major: the cell of set s, stream t is grid[0][t + MaxSkillStream * s]; -1 is an
// empty cell, 0 attacks like skill 1, 1..38 a skill. releaseStates[0][n - 1] is skill n's record.
#pragma once

#include <cstdint>
#include <vector>

#include "core/SkillReleaseState.h"
#include "player/skills/SkillInfo.h"
#include "player/skills/SkillUseRecord.h"

class SkillData {
public:
    int32_t streamIndex = 0;                                    // selected stream (column) of the selected set
    int32_t setIndex = 0;                                       // selected set (row)
    std::vector<std::vector<int32_t>> grid;                     // exactly one inner sequence once loaded
    std::vector<std::vector<SkillReleaseState>> releaseStates;  // exactly one inner sequence of 38

    // Rebuilds the grid and the records: from "Skill.sav" when "Load_Skill" is 1 and the file
    // reads, otherwise the defaults. The cursors stay. Always true.
    bool load();
    // Writes "Skill.sav"; false when the file could not be written (the old file then stays).
    bool save() const;
    // False for n outside 1 .. min(PassiveSkillBlock_AllNum, 38); else the record's released byte.
    bool isReleased(int8_t n) const;
    // Skill n released with its hits back to 0; n outside 1..38 does nothing.
    void release(int8_t n);
    // The defaults alone (the grid from the attacklist keys, releases from the Default_Skill keys).
    void loadDefaults();
};
