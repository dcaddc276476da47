/*
 * Turns each frame's keyboard and mouse snapshot into press events. readFrame must run first in a
 * frame: keyWentDown compares keys with keysBefore, and pressReported is cleared there so
 * press-only keys report once a frame.
 */
#include "core/InputState.h"

#include <cstring>

#include "platform/platform.h"

void InputState::readFrame() {
    std::memcpy(keysBefore, keys, sizeof keys);
    std::memset(pressReported, 0, sizeof pressReported);
    ReadKeyboardState(keys);
    mouseButtons = ReadMouseButtons();
    ReadMousePosition(&mouseX, &mouseY);
    wheelNotches = ReadWheelNotches(1);
}

bool InputState::isKeyPushed(int32_t keyCode) {
    if (keysEnabled == 0) return false;
    // With nothing held at all, the repeat state shared by every key resets.
    if (AnyInputDown(7) == 0) {
        lastKey = -1;
        keyRepeatCount = 0;
        return false;
    }
    if (keyCode >= 0 && keyCode < 256 && pressOnlyKeys[keyCode]) {
        if (!keyWentDown(keyCode) || pressReported[keyCode]) return false;
        pressReported[keyCode] = 1;
        return true;
    }
    if (IsKeyDown(keyCode) != 1) return false;
    if (keyCode != lastKey) {
        lastKey = keyCode;
        keyRepeatCount = 0;
        return true;
    }
    ++keyRepeatCount;
    // Counts calls after the first report: the 21st, 24th, 27th ... return true, so at one call a
    // frame a held key repeats every third frame.
    return keyRepeatCount > 20 && keyRepeatCount % 3 == 0;
}

bool InputState::keyWentDown(int32_t keyCode) const {
    return keyCode >= 0 && keyCode < 256 && keys[keyCode] != 0 && keysBefore[keyCode] == 0;
}

bool InputState::isMousePushed(int32_t) {
    if (mouseEnabled == 0) return false;
    const int32_t buttons = mouseButtons;
    if (buttons == 0) {
        mouseState = -1;
        mouseHoldCount = 0;
        return false;
    }
    // Only the left button reports; the right button alone keeps mouseState, so no release is
    // seen.
    if ((buttons & 1) == 0) return false;
    if (mouseState != 1) {
        mouseState = 1;
        mouseHoldCount = 0;
        return true;
    }
    ++mouseHoldCount;
    // A held left button reports again only after 9999 further calls.
    return mouseHoldCount > 9999;
}
