// Keyboard and mouse state of the battle and of the mouse-driven screens: the frame's key table,
// key presses with auto-repeat, mouse presses, and the enable bytes the event scripts switch.
#pragma once

#include <cstdint>

class InputState {
public:
    uint8_t keys[256] = {};    // by scan code, 1 = held; refreshed once a frame by the owning scene
    uint8_t keysBefore[256] = {};     // the key table of the frame before
    uint8_t pressOnlyKeys[256] = {};  // 1: isKeyPushed reports the key only in the frame it goes down
    uint8_t pressReported[256] = {};  // a press-only key's press of this frame, once it was reported
    int32_t mouseButtons = 0;  // bit 0 left, bit 1 right, as held this frame
    int32_t mouseX = 0;        // the cursor in screen pixels this frame
    int32_t mouseY = 0;
    int32_t wheelNotches = 0;  // notches turned since the previous frame (forward positive)
    int32_t lastKey = -1;      // the key last reported by isKeyPushed
    int32_t keyRepeatCount = 0;
    int32_t mouseState = -1;  // 1 after a reported left press, -1 once no button is held
    int32_t mouseHoldCount = 0;
    uint8_t mouseEnabled = 1;
    uint8_t keysEnabled = 1;

    // Reads the keyboard, the mouse buttons, the cursor and the wheel for this frame. The owning
    // scene calls it once at the start of its frame; everyone else reads the fields above.
    void readFrame();

    // True on the first frame a key is held, then on the 21st, 24th, 27th ... call after it.
    // One repeat state serves all keys; it resets only when nothing at all is held. A key marked in
    // pressOnlyKeys is reported in the frame it went down only (keyWentDown), to the first caller
    // of that frame, as a fresh press of any key is, and never again while it stays held.
    bool isKeyPushed(int32_t keyCode);
    // True when the key is held in this frame and was not in the frame before.
    bool keyWentDown(int32_t keyCode) const;
    // True once per press of the left button of this frame's `mouseButtons` (the argument is ignored).
    bool isMousePushed(int32_t unused);
};
