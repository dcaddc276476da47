/*
 * Holds the drawing of skill blocks. The one icon holder loads the icon sheet and draws the icon
 * of every other block through the block rule. Cell blocks carry only an id and a rectangle, and
 * they draw their own frames through the virtual drawOutline and drawFrame. iconOf guards every
 * read of the sheet.
 */
#include "player/commander/SkillBlock.h"

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "player/commander/SkillTabSet.h"
#include "player/skills/SkillData.h"

SkillBlock::SkillBlock() {
    iconHandles.fill(-1);
    // The sheet is cut into 10 by 5 cells of 100 by 100 pixels, which gives the 50 handles of
    // kIconCells.
    loadImageGridCached(kIconCells, 10, 5, 100, 100, iconHandles.data(), "./Graphics/Ico_SkillIconsX01.png");
}

SkillBlock::SkillBlock(int32_t id, FloatRect r) : skillId(id) {
    iconHandles.fill(-1);
    setRect(r);
}

bool SkillBlock::drawRect(int x1, int y1, int x2, int y2, ColorValue colour, int filled) {
    DrawRectangle(x1, y1, x2, y2, colour, filled);
    return true;
}

bool SkillBlock::drawFrame(ColorValue colour, int filled) {
    const FloatRect r = getRect();
    drawRect(int(r.x1), int(r.y1), int(r.x1 + r.x2), int(r.y1 + r.y2), colour, filled);
    DrawFormattedText(int(r.x1), int(r.y1), MakeColorValue(255, 255, 255), "%d", skillId);
    return true;
}

bool SkillBlock::drawEmptySlot(int x1, int y1, int x2, int y2) {
    drawRect(x1, y1, x2, y2, MakeColorValue(150, 150, 150), 0);
    return false;
}

bool SkillBlock::drawOutline() { return false; }

// Drawing through drawFrame also prints the skill id.
bool ActiveSkillBlock::drawOutline() {
    drawFrame(highlighted == 1 ? MakeColorValue(255, 255, 255) : MakeColorValue(249, 215, 135), 0);
    return false;
}

bool PassiveSkillBlock::drawFrame(ColorValue colour, int filled) {
    const FloatRect r = getRect();
    drawRect(int(r.x1), int(r.y1), int(r.x1 + r.x2), int(r.y1 + r.y2), colour, filled);
    return true;
}

bool PassiveSkillBlock::drawOutline() {
    drawFrame(highlighted == 1 ? MakeColorValue(255, 255, 255) : MakeColorValue(150, 150, 150), 0);
    return false;
}

bool isActiveBlock(const std::shared_ptr<SkillBlock>& block) {
    // dynamic_cast also accepts any class derived from ActiveSkillBlock. A null block gives false.
    return block && dynamic_cast<ActiveSkillBlock*>(block.get()) != nullptr;
}

int SkillBlock::iconOf(int n) const {
    // Icon numbers 1 to 50 map to cells 0 to 49: 38 reads cell 37, 50 reads cell 49, and 0 or 51
    // give -1.
    if (n < 1 || n > kIconCells) return -1;
    return iconHandles[static_cast<std::size_t>(n - 1)];
}

void SkillBlock::drawByRule(SkillBlock& block, const SkillData* data) const {
    const int id = block.skillId;
    // drawOutline is virtual, so a passive cell draws its grey frame and an active one its gold
    // frame.
    if (id == -1 || id == 0) {
        block.drawOutline();
        return;
    }
    // Only ids with an icon of their own can show it; any other id (a stray value of the save
    // file) shows the locked icon rather than a cell past the sheet.
    const bool released = id >= 1 && id < kLockedIcon && data && data->isReleased(static_cast<int8_t>(id));
    // The icon handle comes from this holder but is drawn into the other block's rectangle, with
    // its highlight.
    block.draw(iconOf(released ? id : kLockedIcon));
}

bool SkillBlock::drawTabSet(SkillTabSet& set, const SkillData* data) {
    for (const auto& tab : set.tabs) {
        for (const auto& block : tab->blocks) drawByRule(*block, data);
    }
    return false;
}

bool SkillBlock::drawDraggedBlock(const std::shared_ptr<SkillBlock>& block, const SkillData* data) {
    if (block) drawByRule(*block, data);
    return true;
}

bool SkillBlock::drawInfoIcon(int iconIndex) {
    // The four keys give the corners of the info icon box. iconOf returns -1 for a number outside
    // 1 to 50.
    DrawImageStretched(skillCommanderKeys.bounded("SkillInfo_Ico_X"), skillCommanderKeys.bounded("SkillInfo_Ico_Y"),
                       skillCommanderKeys.bounded("SkillInfo_Ico_X2"), skillCommanderKeys.bounded("SkillInfo_Ico_Y2"),
                       iconOf(iconIndex), 1);
    return true;
}
