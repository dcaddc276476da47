// The hero's use of the skill grid: the left button fires the current cell and moves the stream
// cursor on, Space and the wheel change the set, the right button cancels. The grid is read only
// inside its real size, so a grid shorter than the keys say, or odd keys, cannot make it read
// outside the grid or loop without end.
#include <algorithm>
#include <cstddef>

#include "core/InputState.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "core/SkillGridSize.h"
#include "core/SoundTable.h"
#include "platform/platform.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"

namespace {

int streamsPerSet() { return skillGridSize().streams; }

// The skill id of a cell; an empty cell (-1) for a cell outside the grid.
int32_t cellValue(const SkillData& data, int64_t cell) {
    if (data.grid.empty() || cell < 0 || cell >= static_cast<int64_t>(data.grid[0].size())) return -1;
    return data.grid[0][static_cast<std::size_t>(cell)];
}

}  // namespace

bool turnsToMouse() {
    return battleKeys.plain("Player_MouseTurnMode") == 1 && settingRecords.size() > 1 && settingRecords[1].value == 1;
}

int32_t Player::getSkillSetIndex() { return skillSelection ? skillSelection->setIndex : 0; }

int32_t Player::getSkillStreamIndex() { return skillSelection ? skillSelection->streamIndex : 0; }

void Player::setSkillStreamCursor(int32_t stream) {
    if (skillSelection) skillSelection->streamIndex = stream;
}

PlayerMethod Player::takeGridAttack() {
    if (!skillSelection) return nullptr;
    SkillData& data = *skillSelection;
    const int32_t streams = streamsPerSet();
    if (streams < 1) return &Player::noAction;  // a grid without streams has no cell to fire
    if (data.streamIndex < 0 || data.streamIndex >= streams) data.streamIndex = 0;
    const int64_t setBase = static_cast<int64_t>(streams) * data.setIndex;
    gridCell = static_cast<int32_t>(data.streamIndex + setBase);
    const int32_t id = cellValue(data, data.streamIndex + setBase);
    const PlayerMethod method = (id >= -1 && id <= 204) ? getAttackMethod(id) : &Player::attack01;

    // On to the next non-empty cell of the set, wrapping; at most one lap.
    const int32_t start = data.streamIndex;
    for (int32_t step = 0; step < streams; ++step) {
        data.streamIndex += 1;
        if (data.streamIndex == streams) data.streamIndex = 0;
        if (cellValue(data, data.streamIndex + setBase) != -1 || data.streamIndex == start) break;
    }
    return method;
}

void Player::changeSkillSet() { changeSkillSet(skillGridSize().sets); }

void Player::changeSkillSet(int32_t setCount) {
    if (!skillSelection) return;
    SkillData& data = *skillSelection;
    if (input && input->keysEnabled && input->isKeyPushed(KeySpace)) {
        data.streamIndex = 0;
        data.setIndex += 1;
        playSE(505, 255, FloatRect{}, FloatRect{});
    }
    const int notches = (input && input->keysEnabled) ? input->wheelNotches : 0;
    data.setIndex -= notches;
    const int lastSet = setCount - 1;
    if (data.setIndex > lastSet) data.setIndex = lastSet;
    if (data.setIndex < 0) data.setIndex = 0;
    if (notches != 0) {
        data.streamIndex = 0;
        playSE(505, 255, FloatRect{}, FloatRect{});
    }
}

void Player::takeMouseInput() {
    const int buttons = (input && input->mouseEnabled) ? mouseButtons() : 0;
    if (buttons & MouseLeft) {
        if (turnsToMouse() && motionTimer <= 0) faceMouse();
        if (attackLatch == 0 && motionTimer <= 0) {
            const PlayerMethod method = takeGridAttack();
            if (method) currentAction = method;
            attackLatch = 1;
        }
    } else if (buttons & MouseRight) {
        if (life > 0) {
            cancelAction();
        } else {
            currentAction = &Player::deathAction;
        }
    } else {
        attackLatch = 0;
    }
}
