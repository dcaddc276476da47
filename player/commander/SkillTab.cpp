/*
 * Builds each tab's grid of blocks from the property keys and makes the tabs answer the cursor. A
 * tab set stores the pending mouse action, the dragging flag and the carried block on the tab and
 * then calls handleCursor. That call finds the block under the cursor, carries out the action on
 * it and resets the action to MouseNone. The equipped tab moves, swaps and empties its own blocks,
 * while the palette tab only hands out copies. picked and pickedPosition remember which equipped
 * cell a carried block came from, until a drop or returnPickedBlock puts a block there again.
 */
#include "player/commander/SkillTab.h"

#include "core/Properties.h"
#include "core/SkillGridSize.h"
#include "core/SoundTable.h"
#include "platform/platform.h"

namespace {

// A count of blocks: no tab holds more than the largest grid has cells in a row or a column.
int count(const std::string& name) { return skillCommanderKeys.inRange(name.c_str(), 0, kMaxSkillGridCells); }

void screenSound(int id) { playSE(id, 255, FloatRect{}, FloatRect{}); }

}  // namespace

bool SkillTab::handleCursor(FloatRect) { return true; }

bool SkillTab::drawOutline() { return true; }

void SkillTab::layOut(FloatRect area, const std::string& tabKeys, const std::string& blockKeys) {
    const int offsetX = skillCommanderKeys.bounded(tabKeys + "_X"),
              offsetY = skillCommanderKeys.bounded(tabKeys + "_Y");
    // The offset counts into the width and height as well; the set's own size is not used.
    setRect({area.x1 + float(offsetX), area.y1 + float(offsetY),
             float(offsetX + skillCommanderKeys.bounded(tabKeys + "_Width")),
             float(offsetY + skillCommanderKeys.bounded(tabKeys + "_Height"))});
    // A freshly laid-out tab carries nothing and hovers over nothing.
    picked = 0;
    dragging = 0;
    hoveredSkillId = -1;

    const FloatRect r = getRect();
    const int w = skillCommanderKeys.bounded("SkillBlock_Width"), h = skillCommanderKeys.bounded("SkillBlock_Height");
    const int baseX = skillCommanderKeys.bounded(blockKeys + "_BaseX"),
              baseY = skillCommanderKeys.bounded(blockKeys + "_BaseY");
    const int cols = count(blockKeys + "_ColNum"), rows = count(blockKeys + "_RowNum");
    const int colGap = skillCommanderKeys.bounded(blockKeys + "_ColInterval"),
              rowGap = skillCommanderKeys.bounded(blockKeys + "_RowInterval");
    // Blocks are added row by row, each a block size plus a gap apart: with BaseX 10, width 40 and
    // ColInterval 5, column 2 starts 100 right of the tab's left edge. Every block starts with id
    // 0 until loadGrid or loadPassiveSkillIds sets the ids.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const FloatRect cell{r.x1 + float(baseX + col * (colGap + w)), r.y1 + float(baseY + row * (rowGap + h)),
                                 float(w), float(h)};
            blocks.push_back(std::make_shared<ActiveSkillBlock>(0, cell));
        }
    }
}

int SkillTab::blockUnderCursor(FloatRect c) {
    // A block counts as under the cursor when the overlap exceeds OverlapRatio percent of a
    // block's area: a ratio of 50 with 40 by 40 blocks gives a limit of 800.
    const float limit = float(skillCommanderKeys.bounded("OverlapRatio")) *
                        float(skillCommanderKeys.bounded("SkillBlock_Height")) *
                        float(skillCommanderKeys.bounded("SkillBlock_Width")) / 100.0f;
    int found = -1;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SkillBlock& b = *blocks[i];
        // Only the first block over the limit is returned, and the continue leaves its highlight
        // for the caller to set.
        if (found == -1 && float(b.getOverlapArea(c.x1, c.y1, c.x2, c.y2, false)) > limit) {
            found = static_cast<int>(i);
            continue;
        }
        b.highlighted = 0;
    }
    return found;
}

void SkillTab::returnPickedBlock() {
    // The carried block goes back into the picked cell in place of the placeholder; without
    // picked, the carried block is only let go.
    if (heldBlock && picked && pickedPosition < blocks.size()) blocks[pickedPosition] = heldBlock;
    picked = 0;
    clearHeldBlock();
}

ActiveSkillTab::ActiveSkillTab(FloatRect setRect) { layOut(setRect, "ActiveSkillTab", "ActiveSkillBlock"); }

bool ActiveSkillTab::drawOutline() { return drawRectOutline(MakeColorValue(255, 30, 70)); }

bool ActiveSkillTab::handleCursor(FloatRect cursor) {
    // The hover is reset every frame, so it reads -1 whenever no block is under the cursor.
    hoveredSkillId = -1;
    const int under = blockUnderCursor(cursor);
    if (under >= 0) {
        const std::size_t at = static_cast<std::size_t>(under);
        std::shared_ptr<SkillBlock> block = blocks[at];
        block->highlighted = 1;  // also while dragging: the grid shows the drop target
        hoveredSkillId = block->skillId;
        const FloatRect r = block->getRect();
        if (mouseAction == MouseDrop) {
            if (heldBlock) {
                // Swap: the block under the cursor goes to the picked cell, the carried block here.
                block->setRect(heldBlock->getRect());
                // When the carried block came from this tab, the block under the cursor moves to
                // the picked cell; when it came from the palette, the block under the cursor is
                // replaced and not kept.
                if (picked) {
                    block->highlighted = 0;
                    if (pickedPosition < blocks.size()) blocks[pickedPosition] = block;
                }
                heldBlock->setRect(r);
                // This runs after the move above, so a drop back onto the picked cell itself ends
                // with the carried block there, not the placeholder.
                blocks[at] = heldBlock;
            }
            // Every drop on a block ends the carry and plays the drop sound, even with nothing
            // carried.
            clearHeldBlock();
            picked = 0;
            screenSound(504);
        } else if (mouseAction == MousePick) {
            if (isActiveBlock(block)) {
                heldBlock = block;
                blocks[at] = std::make_shared<PassiveSkillBlock>(r, 0);
                // pickedPosition lets a later drop or returnPickedBlock fill this cell again.
                pickedPosition = at;
                picked = 1;
                screenSound(100);
            } else {
                clearHeldBlock();
            }
        } else if (mouseAction == MouseRemove) {
            // The right button empties the cell with the same construction loadGrid uses for an
            // empty cell.
            if (isActiveBlock(block)) blocks[at] = std::make_shared<PassiveSkillBlock>(r, -1);
        }
    } else if (mouseAction == MousePick) {
        clearHeldBlock();
    } else if (mouseAction == MouseDrop && heldBlock && picked) {
        returnPickedBlock();
    }
    // The action is used once; the next frame does nothing unless the set passes a new one.
    mouseAction = MouseNone;
    return true;
}

PassiveSkillTab::PassiveSkillTab(FloatRect setRect) { layOut(setRect, "PassiveSkillTab", "PassiveSkillBlock"); }

bool PassiveSkillTab::drawOutline() { return drawRectOutline(MakeColorValue(255, 30, 70)); }

bool PassiveSkillTab::handleCursor(FloatRect cursor) {
    hoveredSkillId = -1;
    const int under = blockUnderCursor(cursor);
    if (under >= 0) {
        const std::shared_ptr<SkillBlock>& block = blocks[static_cast<std::size_t>(under)];
        // Palette blocks are not highlighted while a block is dragged.
        if (!dragging) block->highlighted = 1;
        hoveredSkillId = block->skillId;
        if (mouseAction == MousePick) {
            // A copy: the palette keeps its own block.
            if (isActiveBlock(block)) heldBlock = std::make_shared<ActiveSkillBlock>(block->skillId, block->getRect());
            // The pick sound plays on any palette block, whether or not it could be copied.
            screenSound(100);
        }
    } else if (mouseAction == MousePick) {
        clearHeldBlock();
    }
    mouseAction = MouseNone;
    return true;
}
