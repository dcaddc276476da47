/*
 * Runs the skill commander one frame at a time. update reads the mouse first: handleMouse turns
 * the buttons into a pending pick, drop or remove on the two tab sets. Their handleCursor calls,
 * made right after in the same frame, carry out that action and clear it, so this order of calls
 * must be kept. mouseState, dragState, ghostMade and dragGhost follow one press across frames.
 * After the mouse, Space and the wheel move the set, everything is drawn, and on Tab the equipped
 * set's blocks are written back into the skill data's grid.
 */
#include "player/commander/SkillCommander.h"

#include <cmath>
#include <numbers>

#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "core/SkillGridSize.h"
#include "core/SoundTable.h"
#include "platform/platform.h"
#include "player/skills/SkillData.h"

namespace {

constexpr int kTabKey = 0x0F;
constexpr int kSpaceKey = 0x39;

// Reads four integer keys as one rectangle, in the order the tab sets' constructors pass them.
FloatRect keyRect(const char* x, const char* y, const char* w, const char* h) {
    return {float(skillCommanderKeys.bounded(x)), float(skillCommanderKeys.bounded(y)),
            float(skillCommanderKeys.bounded(w)), float(skillCommanderKeys.bounded(h))};
}

void setChangeSound() { playSE(505, 255, FloatRect{}, FloatRect{}); }

}  // namespace

SkillCommander::SkillCommander(SkillData* d, SkillInfoList* i, SkillBlock* icons, InputState* in)
    : input(in), data(d), infos(i), iconHolder(icons) {
    // Tab is ignored until update has counted this down to zero, one per frame.
    tabCooldown = skillCommanderKeys.bounded("NotTabAcceptedTime");
    activeTabSet = std::make_unique<ActiveSkillTabSet>(
        keyRect("ActiveSkillTabSet_X", "ActiveSkillTabSet_Y", "ActiveSkillTabSet_Width", "ActiveSkillTabSet_Height"));
    passiveTabSet = std::make_unique<PassiveSkillTabSet>(keyRect(
        "PassiveSkillTabSet_X", "PassiveSkillTabSet_Y", "PassiveSkillTabSet_Width", "PassiveSkillTabSet_Height"));
    // The grid cells fill the equipped tab and the palette takes its ids from the keys, so both
    // sets must be built first.
    SkillTabSet::loadGrid(*activeTabSet, data);
    SkillTabSet::loadPassiveSkillIds(*passiveTabSet);
    commanderGraph = loadImageCached("./Graphics/B_Commander.png");
    backGraph = loadImageCached("./Graphics/B_CommanderBack.png");
    selectGraph = loadImageCached("./Graphics/O_Commander_Select.png");
}

void SkillCommander::handleMouse(float mx, float my) {
    // The buttons read as released while the mouse is disabled or editing is locked, so a press in
    // progress ends as a release on the next frame.
    const int buttons = (input->mouseEnabled && editLocked == 0) ? input->mouseButtons : 0;
    // The right button is checked first and acts once per press: MouseRemove goes to the equipped
    // set only while mouseState is still 0, and mouseState 2 keeps it from repeating until the
    // button is let go.
    if (buttons & 2) {
        if (mouseState == 0) {
            activeTabSet->setMouseAction(MouseRemove);
            mouseState = 2;
        }
        return;
    }
    if (buttons & 1) {
        // The first frame of a left press asks both sets to pick; they carry it out in this
        // frame's handleCursor, which runs after this call.
        if (mouseState == 0) {
            for (SkillTabSet* set :
                 {static_cast<SkillTabSet*>(activeTabSet.get()), static_cast<SkillTabSet*>(passiveTabSet.get())}) {
                set->setMouseAction(MousePick);
                set->setDragging(true);
            }
            // The hover values the sets kept from the last frame.
            pickedSkillId =
                activeTabSet->hoveredSkillId != -1 ? activeTabSet->hoveredSkillId : passiveTabSet->hoveredSkillId;
        } else {
            // From the second frame on, the ghost is made once from whatever a set now carries: a
            // grid block first, otherwise a palette block, but only when that skill is released,
            // so an unreleased skill gets no ghost and nothing to drop.
            if (ghostMade == 0) {
                if (auto held = activeTabSet->getHeldBlock()) {
                    dragGhost = std::make_shared<ActiveSkillBlock>(held->skillId, FloatRect{});
                    ghostMade = 1;
                }
            }
            if (ghostMade == 0) {
                auto held = passiveTabSet->getHeldBlock();
                if (held && data && data->isReleased(static_cast<int8_t>(held->skillId))) {
                    dragGhost = std::make_shared<ActiveSkillBlock>(held->skillId, FloatRect{});
                    ghostMade = 1;
                }
            }
            if (dragGhost) {
                const int w = skillCommanderKeys.bounded("SkillBlock_Width"),
                          h = skillCommanderKeys.bounded("SkillBlock_Height");
                // Centres the ghost on the cursor: with a block 40 wide and the cursor at x 100
                // the ghost starts at x 80 (w / 2 is integer division).
                dragGhost->setRect({mx - float(w / 2), my - float(h / 2), float(w), float(h)});
            }
        }
        dragState = kDragging;
        mouseState = 1;
        return;
    }
    // mouseState 1 with no left button is the frame on which the button was let go.
    if (mouseState == 1) {
        // The release: a block carried in from the palette is the ghost itself.
        if (!activeTabSet->getHeldBlock()) activeTabSet->setHeldBlock(dragGhost);
        for (SkillTabSet* set :
             {static_cast<SkillTabSet*>(activeTabSet.get()), static_cast<SkillTabSet*>(passiveTabSet.get())}) {
            set->setMouseAction(MouseDrop);
            set->setDragging(false);
        }
        dragGhost.reset();
    }
    // Every frame without the left button clears the press state, so the next left press starts a
    // new pick.
    dragState = kIdle;
    mouseState = 0;
    ghostMade = 0;
}

int8_t SkillCommander::update() {
    const float mx = float(input->mouseX), my = float(input->mouseY);
    const FloatRect cursor{mx, my, 0, 0};
    if (tabCooldown > 0) tabCooldown -= 1;

    // handleMouse must run before the sets' handleCursor, since it sets the action they consume
    // and reset.
    handleMouse(mx, my);
    const bool activeHit = activeTabSet->handleCursor(cursor);
    const bool passiveHit = passiveTabSet->handleCursor(cursor);
    // Once the left button is up, the ghost and the equipped set's carried block are dropped,
    // after the sets have handled this frame's drop.
    if (dragState == kIdle) {
        dragGhost.reset();
        activeTabSet->clearHeldBlock();
    }
    selectPhase += float(skillCommanderKeys.bounded("SelectSkillLine_CountUp"));
    // The phase rises by SelectSkillLine_CountUp each frame and wraps at 180; with a step of 6 one
    // blink lasts 30 frames.
    if (selectPhase >= 180.0f) selectPhase = 0.0f;
    changeSkillSet();
    draw(activeHit, passiveHit);

    // The grid is saved only on the closing frame, after this frame's drop has been handled, so
    // the saved ids include it.
    if (input->keys[kTabKey] == 1 && input->keysEnabled && tabCooldown <= 0) {
        SkillTabSet::saveGrid(*activeTabSet, data);
        return 0;
    }
    return 1;
}

void SkillCommander::draw(bool activeHit, bool passiveHit) {
    SetBlendState(1, skillCommanderKeys.bounded("BackGround_Bright"));
    DrawRectangle(0, 0, 800, 600, MakeColorValue(0, 0, 0), 1);
    SetBlendState(1, skillCommanderKeys.bounded("BackGround_Bright2"));
    DrawImageAt(0, 0, backGraph, 1);
    SetBlendState(0, 0);

    // The sine over 0 to 180 degrees runs from 0 up to 1 and back, so v swings from the correction
    // to the correction plus 255; at phase 90 with correction 0, v is 255.
    const int v = int(float(skillCommanderKeys.bounded("SelectSkillLine_Correction")) +
                      std::sin(selectPhase / 180.0f * std::numbers::pi) * 255.0);
    SetDrawTint(v, v, v);
    const int set = data ? data->setIndex : 0;
    // The select line is drawn at the current set's row, SelectSpan_Y lower for each set.
    DrawImageAt(skillCommanderKeys.bounded("SelectBase_X"),
                skillCommanderKeys.bounded("SelectBase_Y") + skillCommanderKeys.bounded("SelectSpan_Y") * set,
                selectGraph, 1);
    SetDrawTint(255, 255, 255);
    DrawImageAt(0, 0, commanderGraph, 1);

    // The palette's hover wins over the grid's when both sets report a hit.
    int hover = activeHit ? activeTabSet->hoveredSkillId : -1;
    if (passiveHit) hover = passiveTabSet->hoveredSkillId;
    iconHolder->drawTabSet(*activeTabSet, data);
    iconHolder->drawTabSet(*passiveTabSet, data);
    if (dragState == kDragging && dragGhost) iconHolder->drawDraggedBlock(dragGhost, data);
    // While dragging, the panel keeps showing the skill that was picked up rather than the one
    // under the cursor.
    drawSkillInfoPanel(dragState == kDragging ? pickedSkillId : hover);
}

void SkillCommander::changeSkillSet() {
    if (data == nullptr) return;
    // Space moves to the next set and starts at stream 0; the sound plays even when the clamp
    // below keeps the set where it was.
    if (input->isKeyPushed(kSpaceKey)) {
        data->streamIndex = 0;
        data->setIndex += 1;
        setChangeSound();
    }
    const int notches = input->wheelNotches;
    // Each wheel notch moves the set by one, against the sign of the notch count.
    data->setIndex -= notches;
    // The clamp covers Space too: with 3 sets, set 2 plus Space gives 3, which is clamped back to
    // 2.
    const int lastSet = skillGridSize().sets - 1;
    if (data->setIndex > lastSet) data->setIndex = lastSet;
    if (data->setIndex < 0) data->setIndex = 0;
    if (notches != 0) {
        data->streamIndex = 0;
        setChangeSound();
    }
}
