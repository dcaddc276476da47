// Skill tab sets: a group of tabs (each set of the screen holds one). The active set is the
// equipped grid, the passive set the skill palette. A set hands the screen's mouse action, its
// dragging flag and the carried block down to the tab under the cursor, and reports whether a
// tab was under it.
#pragma once

#include <memory>
#include <vector>

#include "core/FloatRect.h"
#include "player/commander/SkillBase.h"
#include "player/commander/SkillTab.h"

class SkillData;

class SkillTabSet : public SkillBase {
public:
    std::vector<std::shared_ptr<SkillTab>> tabs;

    // True; the concrete sets answer the cursor.
    virtual bool handleCursor(FloatRect cursor);
    virtual bool drawOutline();

    // Tab i shows inner grid i: each block takes the next cell's id; an empty cell (-1) becomes an
    // empty PassiveSkillBlock. Blocks beyond the cells and cells beyond the blocks stay. False.
    static bool loadGrid(SkillTabSet& set, SkillData* data);
    // The blocks' ids written back into the cells, in block order. False.
    static bool saveGrid(SkillTabSet& set, SkillData* data);
    // Block n of every tab shows skill "PassiveSkill_" + n (n from 1, truncated to a signed byte). False.
    static bool loadPassiveSkillIds(SkillTabSet& set);

protected:
    // The set's rectangle and its one tab.
    void setUp(FloatRect rect, std::shared_ptr<SkillTab> tab);
    // Hands the action to the tab under the cursor; the others lose their highlight. True when a
    // tab was hit. `handsHeldOnRemove`: the carried block goes down for a right press too.
    bool passToTabs(FloatRect cursor, bool handsHeldOnRemove);
};

class ActiveSkillTabSet : public SkillTabSet {
public:
    explicit ActiveSkillTabSet(FloatRect rect);
    // A drop outside every tab returns a picked block to its cell.
    bool handleCursor(FloatRect cursor) override;
    bool drawOutline() override;
};

class PassiveSkillTabSet : public SkillTabSet {
public:
    explicit PassiveSkillTabSet(FloatRect rect);
    // Outside every tab nothing is carried.
    bool handleCursor(FloatRect cursor) override;
    bool drawOutline() override;
};
