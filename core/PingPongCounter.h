// A counter that runs up to a limit and back down to 0, over and over; used for blinking
// and for cycling a few picture cells.
#pragma once

#include <cstdint>

struct PingPongCounter {
    uint8_t rising = 1;  // 1 = counting up
    int32_t limit = 0;
    int32_t value = 0;

    PingPongCounter() = default;
    PingPongCounter(bool startRising, int32_t limitValue, int32_t startValue)
        : rising(startRising ? 1 : 0), limit(limitValue), value(startValue) {}

    // From value 0, rising, the values run 1, 2, ..., limit, limit - 1, ..., 1, 0, 1, ...
    int32_t step() {
        if (rising) {
            value += 1;
            if (value >= limit) rising = 0;
        } else {
            value -= 1;
            if (value < 1) rising = 1;
        }
        return value;
    }
};
