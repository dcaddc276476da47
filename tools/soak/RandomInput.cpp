#include "tools/soak/RandomInput.h"

#include <algorithm>
#include <cstdlib>

#include "platform/testing.h"

namespace {

enum Slot { A, D, W, S, Shift, Ctrl, Space, Tab, Escape, Enter, LeftButton, RightButton };
// Scan codes of the key slots, in slot order.
constexpr int kKeyCodes[] = {0x1E, 0x20, 0x11, 0x1F, 0x2A, 0x1D, 0x39, 0x0F, 0x01, 0x1C};

}  // namespace

RandomInput::RandomInput(uint64_t seed) : state_(seed) {}

// splitmix64: small, fast and the same on every machine.
uint64_t RandomInput::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomInput::below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

bool RandomInput::chance(int perMille) { return below(1000) < perMille; }

void RandomInput::press(Hold& h, int frames) {
    if (h.framesLeft <= 0) h = Hold{frames, 0, -1};
}

// Down two frames, up two, then down a while: inside the game's six-frame double-tap window.
void RandomInput::doubleTap(Hold& h) {
    const int n = 4 + below(40);
    h = Hold{n + 4, n + 1, n + 2};
}

void RandomInput::aimAt(int x, int y) {
    aiming_ = true;
    aimX_ = x;
    aimY_ = y;
}

void RandomInput::stopAiming() { aiming_ = false; }

void RandomInput::moveMouse() {
    if (aiming_) {
        targetX_ = std::clamp(aimX_ - 30 + below(61), 0, 799);
        targetY_ = std::clamp(aimY_ - 30 + below(61), 0, 599);
    } else if (chance(15)) {
        targetX_ = below(800);
        targetY_ = below(600);
    }
    if (chance(2)) {
        mouseX_ = targetX_;
        mouseY_ = targetY_;
    }
    const int speed = 6 + below(25);
    mouseX_ += std::clamp(targetX_ - mouseX_, -speed, speed);
    mouseY_ += std::clamp(targetY_ - mouseY_, -speed, speed);
    TestSetMousePosition(mouseX_, mouseY_);
}

void RandomInput::step() {
    // Walking: every 10 to 120 frames a new choice of left, right or standing still.
    if (--walkFrames_ <= 0) {
        walkFrames_ = 10 + below(110);
        int choice = below(5);
        // Aiming, the hero mostly heads for the target's side of the screen.
        if (aiming_ && choice < 3) choice = aimX_ < 300 ? 0 : aimX_ > 500 ? 2 : 4;
        holds_[A] = holds_[D] = Hold{};
        if (choice < 2) press(holds_[A], walkFrames_);
        else if (choice < 4) press(holds_[D], walkFrames_);
    }
    if (aiming_ && chance(30) && (aimY_ < 200 || aimY_ > 400)) press(holds_[aimY_ < 200 ? W : S], 5 + below(20));
    if (chance(8)) {  // a dash
        const bool right = below(2) == 1;
        holds_[right ? A : D] = Hold{};
        doubleTap(holds_[right ? D : A]);
        walkFrames_ = holds_[right ? D : A].framesLeft;
    }
    if (chance(25)) press(holds_[W], 1 + below(12));
    if (chance(8)) press(holds_[S], 5 + below(35));
    if (chance(3)) doubleTap(holds_[S]);  // a dive when in the air
    if (chance(3)) press(holds_[Shift], 10 + below(50));
    if (chance(3)) press(holds_[Ctrl], 10 + below(50));
    if (!aiming_ && chance(5)) press(holds_[Space], 1 + below(3));
    if (chance(2)) press(holds_[Tab], 1 + below(3));
    if (!aiming_ && chance(1)) press(holds_[Escape], 1 + below(3));
    if (chance(4)) press(holds_[Enter], 1 + below(3));
    if (chance(aiming_ ? 400 : 80)) press(holds_[LeftButton], 1 + below(aiming_ ? 3 : 6));
    if (chance(5)) press(holds_[RightButton], 1 + below(3));
    // Aiming, the wheel only turns up, back to the first skill set (the aimed shots in the sky).
    if (chance(7)) TestAddWheelNotches(aiming_ || below(2) == 1 ? 1 : -1);
    moveMouse();

    for (int k = A; k <= Enter; ++k) TestSetKey(kKeyCodes[k], holds_[static_cast<std::size_t>(k)].down());
    TestSetMouseButtons((holds_[LeftButton].down() ? 1 : 0) | (holds_[RightButton].down() ? 2 : 0));
    for (Hold& h : holds_) h.framesLeft = std::max(0, h.framesLeft - 1);
}
