// The battle's gauges: the player's life and soul with the low-life warning overlay, and the boss
// life bar. Every key named here is a Battle key, read at every use; all positions are screen
// pixels. A gauge whose maximum is 0 or less draws empty.
#pragma once

#include <cstdint>

struct PingPongCounter;

class StatusGauge {
public:
    int32_t lifeGraphs[8];  // cells 0-3 the frames of the four life states, 4-7 their fills
    int32_t soulGraphs[2];  // 0 the frame, 1 the fill
    int32_t backGraph = -1;
    int32_t warningGraph = -1;  // full-screen overlay
    int32_t backValue = 0;      // the last value passed to drawBack
    int32_t backBrightness = 0;
    int32_t* lifeValue = nullptr;  // the player's life, max life, soul and max soul (not owned)
    int32_t* lifeMax = nullptr;
    int32_t* soulValue = nullptr;
    int32_t* soulMax = nullptr;
    float decoAngle = 0.0f;  // degrees 0 to below 180; pulses the fill
    PingPongCounter* blink;  // owned; limit 80; pulses the warning overlay

    StatusGauge();
    ~StatusGauge();
    StatusGauge(const StatusGauge&) = delete;
    StatusGauge& operator=(const StatusGauge&) = delete;

    void update();
    // The back picture; flashes when value (the selected skill set) changes.
    void drawBack(int32_t value);
    void drawLife();
    void drawSoul();

    // Life in whole percent (0 when the maximum is 0 or less or a pointer is missing).
    int32_t lifePercent() const;
    // The life state 0 (full) to 3 (empty) of a percentage.
    static int32_t lifeState(int32_t percent);
};

class EnemyLifeGauge {
public:
    int32_t fillGraph = -1;
    int32_t backGraph = -1;
    int32_t value = 0;  // the boss's life and maximum, copied in by the battle
    int32_t max = 0;

    EnemyLifeGauge();
    void draw();
    // Width of the fill in pixels (0 when max is 0 or less).
    int32_t fillWidth() const;
};
