// Skill blocks: one cell of the skill screen showing one skill, and the icon holder.
//
// The icon holder is the one plain SkillBlock the battle makes: it owns the 50 cells of the icon
// sheet (cell k - 1 is skill k's icon, cell 49 the locked icon) and draws every skill icon of the
// skill screen and of the battle's skill gauges. The other blocks carry a skill id and a rectangle:
//   ActiveSkillBlock   a grid cell holding a skill, every palette cell, the drag ghost
//   PassiveSkillBlock  an empty grid cell (-1) and the placeholder (0) left where a block was picked up
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/FloatRect.h"
#include "platform/platform.h"
#include "player/commander/SkillBase.h"

class SkillData;
class SkillTabSet;

class SkillBlock : public SkillBase {
public:
    static constexpr int kIconCells = 50;
    static constexpr int kLockedIcon = 50;  // icon number of the locked icon (cell 49)

    int32_t skillId = 0;                      // -1 empty cell, 0 placeholder, 1 to 38 a skill
    std::array<int, kIconCells> iconHandles;  // loaded in the icon holder only; -1 elsewhere

    // The icon holder: loads "./Graphics/Ico_SkillIconsX01.png".
    SkillBlock();
    ~SkillBlock() override = default;

    virtual bool drawRect(int x1, int y1, int x2, int y2, ColorValue colour, int filled);
    // The own rectangle, then the skill id as text at its top-left corner.
    virtual bool drawFrame(ColorValue colour, int filled);
    // A grey outline of the rectangle; false.
    virtual bool drawEmptySlot(int x1, int y1, int x2, int y2);
    // The frame of a block without an icon (nothing here); false.
    virtual bool drawOutline();

    // Drawing of the icon holder.
    // Every block of every tab of the set, in list order, by the block rule.
    bool drawTabSet(SkillTabSet& set, const SkillData* data);
    // One block by the block rule (the drag ghost).
    bool drawDraggedBlock(const std::shared_ptr<SkillBlock>& block, const SkillData* data);
    // Icon number iconIndex (a skill number, or 50 for the locked icon) stretched into the info
    // panel's icon box.
    bool drawInfoIcon(int iconIndex);
    // The battle's skill strip: the selected set with the selected stream enlarged, the previous
    // and the next set in rows of small dimmed icons.
    bool drawSkillBlockGauges(int set, int stream, const SkillData* data);

    // The handle of icon number n (1 to 50); -1 outside, so no id reads past the sheet.
    int iconOf(int n) const;
    // The block rule: no skill (-1, 0) its outline; a skill not released (or an id with no icon)
    // the locked icon; a released skill its icon.
    void drawByRule(SkillBlock& block, const SkillData* data) const;

protected:
    // A cell of the screen: an id and a rectangle, no icons.
    SkillBlock(int32_t id, FloatRect rect);
};

class ActiveSkillBlock : public SkillBlock {
public:
    ActiveSkillBlock(int32_t id, FloatRect rect) : SkillBlock(id, rect) {}
    // A gold frame with the id, white while highlighted; false.
    bool drawOutline() override;
};

class PassiveSkillBlock : public SkillBlock {
public:
    PassiveSkillBlock(FloatRect rect, int32_t id) : SkillBlock(id, rect) {}
    // The rectangle only, no id.
    bool drawFrame(ColorValue colour, int filled) override;
    // A grey frame, white while highlighted; false.
    bool drawOutline() override;
};

// True when the block is exactly an ActiveSkillBlock (a cell that can be picked up or emptied).
bool isActiveBlock(const std::shared_ptr<SkillBlock>& block);
