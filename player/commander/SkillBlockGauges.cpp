// The battle's skill strip, drawn by the icon holder: the selected set as a row of icons with the
// selected stream enlarged, and the previous and the next set as rows of small dimmed icons.
#include <cstddef>

#include "core/Properties.h"
#include "core/SkillGridSize.h"
#include "player/commander/SkillBlock.h"
#include "player/skills/SkillData.h"

namespace {

// The skill id of set s, stream t; -1 (empty) for a cell the grid does not have.
int cellOf(const SkillData* data, int streams, int s, int t) {
    if (data == nullptr || data->grid.empty()) return -1;
    const long long i = static_cast<long long>(streams) * s + t;
    if (i < 0 || i >= static_cast<long long>(data->grid[0].size())) return -1;
    return data->grid[0][static_cast<std::size_t>(i)];
}

}  // namespace

bool SkillBlock::drawSkillBlockGauges(int set, int stream, const SkillData* data) {
    const int x = skillCommanderKeys.bounded("Block_LifeGage_X"), y = skillCommanderKeys.bounded("Block_LifeGage_Y");
    const int w = skillCommanderKeys.bounded("SkillBlock_Width"), h = skillCommanderKeys.bounded("SkillBlock_Height");
    const int interval = skillCommanderKeys.bounded("Block_LifeGage_Interval"),
              grow = skillCommanderKeys.bounded("Block_LifeGage_MagnifyLength");
    const int sx = skillCommanderKeys.bounded("Block_LifeGage_Sub_X"),
              sy = skillCommanderKeys.bounded("Block_LifeGage_Sub_Y");
    const int sw = skillCommanderKeys.bounded("Block_LifeGage_Sub_Width"),
              sh = skillCommanderKeys.bounded("Block_LifeGage_Sub_Height");
    const int si = skillCommanderKeys.bounded("Block_LifeGage_Interval_Sub"),
              si2 = skillCommanderKeys.bounded("Block_LifeGage_Interval_Sub2");
    const int bright = skillCommanderKeys.bounded("Block_LifeGage_Bright");
    const SkillGridSize grid = skillGridSize();
    const int sets = grid.sets, streams = grid.streams;

    // Ids 1 to 49 show their icon; release is not consulted. Any other id is an empty slot.
    auto icon = [&](int id, int x1, int y1, int x2, int y2) {
        if (id >= 1 && id < kLockedIcon) drawImage(x1, y1, x2, y2, iconOf(id));
        else drawEmptySlot(x1, y1, x2, y2);
    };

    SetDrawTint(bright, bright, bright);
    for (int row = 0; row < 2; ++row) {
        const int s = row == 0 ? set - 1 : set + 1;
        if (s < 0 || s >= sets) continue;
        for (int t = 0; t < streams; ++t) {
            SetDrawTint(bright, bright, bright);
            const int x1 = sx + t * si, y1 = sy + row * si2;
            icon(cellOf(data, streams, s, t), x1, y1, x1 + sw, y1 + sh);
        }
    }
    SetDrawTint(255, 255, 255);
    for (int t = 0; t < streams; ++t) {
        const int m = t == stream ? grow : 0;
        const int x1 = x + t * interval;
        icon(cellOf(data, streams, set, t), x1 - m, y - m, x1 + w + m, y + h + m);
        SetDrawTint(255, 255, 255);
    }
    return true;
}
