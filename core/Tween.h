// One animated int value, linear over a number of frames and exact on the last one.
#pragma once

struct Tween {
    int start = 0;
    int target = 0;
    float current = 0.0f;  // the value now
    int frames = 0;        // length of the animation
    int counter = 0;       // frames advanced so far
    float step = 0.0f;     // added each frame
    bool active = false;

    // Starts from `from` towards `to`; frames <= 0 lands on `to` at once and leaves the tween idle.
    void begin(int from, int to, int length) {
        start = from;
        target = to;
        frames = length;
        counter = 0;
        current = static_cast<float>(from);
        if (length > 0) {
            active = true;
            step = static_cast<float>(to - from) / static_cast<float>(length);
        } else {
            active = false;
            step = 0.0f;
            current = static_cast<float>(to);
        }
    }

    // One frame; an idle tween stays as it is. Returns whether it is still running.
    // The last frame lands on the target exactly: float steps that add up to a hair short of it
    // (100 + 9 x 3.6667) would otherwise show 132 for 133 and run one frame long.
    bool advance() {
        if (!active) return false;
        current += step;
        const float end = static_cast<float>(target);
        if ((step > 0.0f && current >= end) || (step <= 0.0f && current <= end) || counter + 1 >= frames) {
            current = end;
            active = false;
        } else {
            counter += 1;
        }
        return active;
    }
};
