// The size of the skill grid, from the SkillCommander keys MaxSkillSet and MaxSkillStream.
#pragma once

#include <cstdint>

// The largest grid: the skill save file holds at most this many cells.
constexpr int32_t kMaxSkillGridCells = 256;

struct SkillGridSize {
    int32_t sets = 0;
    int32_t streams = 0;
    int32_t cells() const { return sets * streams; }
};

// The grid of MaxSkillSet sets of MaxSkillStream cells. A size below 1, or one of more than
// kMaxSkillGridCells cells, is refused with a line in Log.txt: the grid then has no cells (0 x 0).
SkillGridSize skillGridSize();
