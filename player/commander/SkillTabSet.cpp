/*
 * Connects the skill data's grid to the equipped set's tab, fills the palette's ids from keys, and
 * passes the commander's mouse action to the tab under the cursor. The commander sets the set's
 * action, dragging flag and carried block and then calls handleCursor. passToTabs copies these to
 * each tab the cursor touches, runs that tab, and reads back its hover and, after a pick, its
 * carried block. Each set then resets its action to MouseNone, so an action works for one frame
 * only.
 */
#include "player/commander/SkillTabSet.h"

#include <cstddef>
#include <string>

#include "core/Properties.h"
#include "platform/platform.h"
#include "player/skills/SkillData.h"

bool SkillTabSet::handleCursor(FloatRect) { return true; }

bool SkillTabSet::drawOutline() { return true; }

void SkillTabSet::setUp(FloatRect rect, std::shared_ptr<SkillTab> tab) {
    setRect(rect);
    hoveredSkillId = -1;
    tabs.push_back(std::move(tab));
}

bool SkillTabSet::loadGrid(SkillTabSet& set, SkillData* data) {
    if (data == nullptr) return false;
    // Grid i goes to tab i; SkillData keeps a single inner grid, so only the first tab is filled.
    for (std::size_t i = 0; i < set.tabs.size() && i < data->grid.size(); ++i) {
        auto& blocks = set.tabs[i]->blocks;
        const auto& cells = data->grid[i];
        for (std::size_t k = 0; k < blocks.size() && k < cells.size(); ++k) {
            // An empty cell gets a new block object at the same rectangle; any other cell keeps
            // its block and only changes the id.
            if (cells[k] == -1) blocks[k] = std::make_shared<PassiveSkillBlock>(blocks[k]->getRect(), -1);
            else blocks[k]->skillId = cells[k];
        }
    }
    return false;
}

bool SkillTabSet::saveGrid(SkillTabSet& set, SkillData* data) {
    if (data == nullptr) return false;
    for (std::size_t i = 0; i < set.tabs.size() && i < data->grid.size(); ++i) {
        const auto& blocks = set.tabs[i]->blocks;
        auto& cells = data->grid[i];
        // Cells past the last block, and blocks past the last cell, are left as they are.
        for (std::size_t k = 0; k < blocks.size() && k < cells.size(); ++k) cells[k] = blocks[k]->skillId;
    }
    return false;
}

bool SkillTabSet::loadPassiveSkillIds(SkillTabSet& set) {
    for (const auto& tab : set.tabs) {
        int n = 1;
        for (const auto& block : tab->blocks) {
            const std::string name = "PassiveSkill_" + std::to_string(n);
            // Keys are numbered from 1 in block order; a key value of 200 would become -56 after
            // the byte cast.
            block->skillId = static_cast<int8_t>(skillCommanderKeys.plain(name.c_str()));
            n += 1;
        }
    }
    return false;
}

bool SkillTabSet::passToTabs(FloatRect c, bool handsHeldOnRemove) {
    bool hit = false;
    for (const auto& tab : tabs) {
        // A tab is hit on any overlap at all, unlike blocks, which need more than OverlapRatio.
        if (tab->getOverlapArea(c.x1, c.y1, c.x2, c.y2, false) != 0) {
            // The carried block goes down only for a drop, or for a right press when the set asks
            // for it; a pick starts from the tab's own state.
            if (mouseAction == MouseDrop || (handsHeldOnRemove && mouseAction == MouseRemove))
                tab->setHeldBlock(heldBlock);
            tab->setDragging(dragging != 0);
            tab->setMouseAction(mouseAction);
            tab->highlighted = 1;
            tab->handleCursor(c);
            // The hover is copied only from a hit tab, so with no hit the set keeps its previous
            // value.
            hoveredSkillId = tab->hoveredSkillId;
            // After a pick the set takes the tab's carried block, which the commander reads to
            // build its ghost.
            if (mouseAction == MousePick) heldBlock = tab->getHeldBlock();
            hit = true;
        } else {
            tab->highlighted = 0;
            for (const auto& block : tab->blocks) block->highlighted = 0;
        }
    }
    return hit;
}

ActiveSkillTabSet::ActiveSkillTabSet(FloatRect rect) { setUp(rect, std::make_shared<ActiveSkillTab>(rect)); }

bool ActiveSkillTabSet::drawOutline() { return drawRectOutline(MakeColorValue(255, 255, 255)); }

bool ActiveSkillTabSet::handleCursor(FloatRect cursor) {
    const bool hit = passToTabs(cursor, true);
    if (mouseAction == MouseDrop) {
        // The set carries nothing after a drop, whether or not a tab was hit.
        clearHeldBlock();
        // A block dropped outside the grid goes back to its cell: the placeholder left there would
        // read as 0, a cell that looks empty yet fires.
        if (!hit) {
            for (const auto& tab : tabs) tab->returnPickedBlock();
        }
    }
    mouseAction = MouseNone;
    return hit;
}

PassiveSkillTabSet::PassiveSkillTabSet(FloatRect rect) { setUp(rect, std::make_shared<PassiveSkillTab>(rect)); }

bool PassiveSkillTabSet::drawOutline() { return drawRectOutline(MakeColorValue(255, 255, 255)); }

bool PassiveSkillTabSet::handleCursor(FloatRect cursor) {
    const bool hit = passToTabs(cursor, false);
    // Any drop, and any frame with the cursor outside the palette, leaves nothing carried, so the
    // commander can build its ghost only while the picked block is still held here.
    if (mouseAction == MouseDrop || !hit) clearHeldBlock();
    mouseAction = MouseNone;
    return hit;
}
