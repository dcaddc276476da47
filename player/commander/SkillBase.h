// The rectangular elements of the skill commander screen: blocks (one cell showing one skill),
// tabs (a grid of blocks) and tab sets (a group of tabs). The rectangle of every element holds
// (x, y, width, height) in screen pixels.
//
// A block carried in a drag is shared between the tab it came from, the tab sets and the screen
// until it is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/XYObject.h"

class SkillBlock;

// The pending mouse action of an element, handed down from the screen to the tab sets and tabs.
enum SkillMouseAction : int32_t {
    MouseNone = 0,
    MousePick = 1,    // left press: pick the block up
    MouseRemove = 2,  // right press: empty the cell
    MouseDrop = 3,    // left release: drop the carried block
};

class SkillBase : public XYObject {
public:
    int32_t highlighted = 0;  // 1 while under the cursor
    int32_t mouseAction = MouseNone;
    std::shared_ptr<SkillBlock> heldBlock;  // the block carried in a drag
    uint8_t dragging = 0;                   // 1 while the left button is held on the screen
    std::size_t pickedPosition = 0;         // tabs: the index in `blocks` the carried block came from
    uint8_t picked = 0;                     // tabs: 1 while a block of this tab is out of its cell
    int32_t hoveredSkillId = -1;            // tabs and sets: the skill id of the block under the cursor

    ~SkillBase() override = default;
    virtual void setDragging(bool d) { dragging = d ? 1 : 0; }
    virtual void setMouseAction(int32_t action) { mouseAction = action; }
    virtual void setHeldBlock(std::shared_ptr<SkillBlock> block) { heldBlock = std::move(block); }
    virtual std::shared_ptr<SkillBlock> getHeldBlock() { return heldBlock; }
    virtual void clearHeldBlock() { heldBlock.reset(); }
    // The picture stretched into the rectangle (x1, y1) - (x2, y2), transparent colour on.
    virtual bool drawImage(int x1, int y1, int x2, int y2, int image);
    // The picture stretched over the own rectangle; highlighted, a white double outline on it.
    virtual bool draw(int image);

    // The own rectangle as a one-pixel outline in this colour (the tabs' and sets' outline).
    bool drawRectOutline(uint32_t colour);
};
