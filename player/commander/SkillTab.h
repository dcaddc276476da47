// Skill tabs: a grid of blocks laid out from SkillCommander.properties. The active tab shows the
// equipped grid (block row r, column c is set r, stream c); the palette tab holds one block per
// skill, from which released skills are copied into the grid.
//
// A tab answers the cursor once a frame: it highlights the block under it and acts on the pending
// mouse action (pick up, drop, remove). A block picked up from the active tab leaves the
// placeholder (id 0) in its cell until the drop puts a block there again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/FloatRect.h"
#include "player/commander/SkillBase.h"
#include "player/commander/SkillBlock.h"

class SkillTab : public SkillBase {
public:
    std::vector<std::shared_ptr<SkillBlock>> blocks;  // row by row

    // True; the concrete tabs answer the cursor.
    virtual bool handleCursor(FloatRect cursor);
    virtual bool drawOutline();

    // The index of the block under the cursor (the first in list order), -1 when none; every
    // other block is no longer highlighted.
    int blockUnderCursor(FloatRect cursor);
    // A block out of its cell goes back there (the placeholder is discarded) and nothing is carried.
    void returnPickedBlock();

protected:
    // The tab's rectangle and its blocks from the keys beginning with `tabKeys` ("ActiveSkillTab")
    // and `blockKeys` ("ActiveSkillBlock"), placed in the set's rectangle.
    void layOut(FloatRect area, const std::string& tabKeys, const std::string& blockKeys);
};

class ActiveSkillTab : public SkillTab {
public:
    explicit ActiveSkillTab(FloatRect setRect);
    bool handleCursor(FloatRect cursor) override;
    bool drawOutline() override;
};

class PassiveSkillTab : public SkillTab {
public:
    explicit PassiveSkillTab(FloatRect setRect);
    bool handleCursor(FloatRect cursor) override;
    bool drawOutline() override;
};
