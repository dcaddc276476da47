// The skill commander: the screen the battle runs over its frozen frame while the player equips
// skills. It shows the equipped grid (the active tab set) and the palette of all skills (the
// passive tab set); released skills are dragged from the palette into grid cells, grid cells are
// swapped by dragging and emptied with the right button, Space and the wheel choose the set, and
// the info panel describes the skill under the cursor. Tab closes the screen once its delay has
// run out, writing the grid back into the skill data.
//
// It has the shape of a scene (a virtual update returning 1 to stay open, 0 to close) but is run
// by the battle, not by the game.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "player/commander/SkillBlock.h"
#include "player/commander/SkillTabSet.h"
#include "player/skills/SkillInfo.h"

class InputState;
class SkillData;

class SkillCommander {
public:
    static constexpr int kIdle = 4;      // dragState: no button held
    static constexpr int kDragging = 5;  // dragState: the left button held

    int32_t tabCooldown = 0;     // frames before Tab may close the screen
    float selectPhase = 0;       // 0 to below 180: the select line's blinking
    uint8_t ghostMade = 0;       // 1 once this drag's ghost exists
    int32_t pickedSkillId = -1;  // the skill id under the cursor when the left button went down
    int32_t mouseState = 0;      // 0 no button, 1 left held, 2 right held
    uint8_t editLocked = 0;      // set by the battle in sky mode: the mouse buttons are ignored
    // The info panel: the record shown, the id last asked for, the icon number and three lines.
    SkillInfo shownInfo;
    int32_t shownSkillId = INT_MIN;
    int32_t infoIconIndex = SkillBlock::kLockedIcon;
    std::array<std::string, 3> infoLines;
    int commanderGraph = -1;
    int backGraph = -1;
    int selectGraph = -1;
    int32_t dragState = kIdle;
    std::shared_ptr<ActiveSkillBlock> dragGhost;  // drawn under the cursor while dragging
    std::unique_ptr<ActiveSkillTabSet> activeTabSet;
    std::unique_ptr<PassiveSkillTabSet> passiveTabSet;
    InputState* input;       // the battle's
    SkillData* data;         // the battle's
    SkillInfoList* infos;    // the battle's
    SkillBlock* iconHolder;  // the battle's

    SkillCommander(SkillData* data, SkillInfoList* infos, SkillBlock* iconHolder, InputState* input);
    virtual ~SkillCommander() = default;
    SkillCommander(const SkillCommander&) = delete;
    SkillCommander& operator=(const SkillCommander&) = delete;

    // One frame of the screen: 1 stays open, 0 closes (the grid has then been saved into the data).
    virtual int8_t update();
    // Space: the next set (stream 0); the wheel: sets back or forth; clamped to the sets there are.
    void changeSkillSet();
    // The icon box and the three lines of the skill `skillId`; the texts are worked out again only
    // when the id differs from the last call's.
    void drawSkillInfoPanel(int skillId);

private:
    void handleMouse(float mx, float my);
    void draw(bool activeHit, bool passiveHit);
    void refreshInfo(int skillId);
    std::string conditionsText() const;
    const SkillInfo* findInfo(int skillId) const;
};
