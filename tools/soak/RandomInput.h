// Seeded random input that a player could plausibly give, fed to the platform one frame at a time:
// walking held for a while, double taps (dash, dive), jumps, crouches, the life and soul keys, mouse
// moves and clicks, the wheel, and now and then Space, Tab, Escape or Enter. F9 is never pressed.
// While an aim is set (the soak sets the boss of the sky fight), the mouse keeps near it, the hero
// mostly heads its way, the left button is clicked far more often, the wheel turns back to the first
// skill set and Space and Escape are left alone: random input hits a target that flies, and the
// fight ends. The same seed gives the same input, frame for frame.
#pragma once

#include <array>
#include <cstdint>

class RandomInput {
public:
    explicit RandomInput(uint64_t seed);
    // Sets the keys, the buttons, the mouse and the wheel for the next frame.
    void step();
    // The screen point the mouse keeps near from the next step, or none.
    void aimAt(int x, int y);
    void stopAiming();

private:
    // A key or button held for framesLeft more frames; while framesLeft is in gapLow..gapHigh it is
    // let go (the gap between the two presses of a double tap).
    struct Hold {
        int framesLeft = 0;
        int gapLow = 0, gapHigh = -1;
        bool down() const { return framesLeft > 0 && (framesLeft < gapLow || framesLeft > gapHigh); }
    };

    uint64_t next();
    int below(int n);  // 0 .. n - 1
    bool chance(int perMille);
    void press(Hold& h, int frames);
    void doubleTap(Hold& h);
    void moveMouse();

    uint64_t state_;
    int walkFrames_ = 0;            // frames until the walking changes
    std::array<Hold, 12> holds_{};  // A, D, W, S, left Shift, left Ctrl, Space, Tab, Escape, Enter, left, right
    int mouseX_ = 400, mouseY_ = 300;
    int targetX_ = 400, targetY_ = 300;
    bool aiming_ = false;
    int aimX_ = 0, aimY_ = 0;
};
