// The battle's score: points with a combo multiplier (the cool rank) that rewards varied attacks,
// the decay of the combo over time, the continue penalty, and the score drawn in the HUD.
// Every key named here is a Battle key, read at every use.
#pragma once

#include <cstdint>
#include <list>

class Score {
public:
    static constexpr int32_t kMaxScore = 999999999;
    static constexpr int32_t kDigitSlots = 20;

    int32_t digitGraphs[10];  // digits 0-9 of "T_Number.png"
    int32_t font = -1;        // "Hobo Std" 20, edged; released by the destructor
    int32_t frameCounter = 0;
    int32_t score = 0;       // 0 .. 999,999,999
    int32_t peakScore = 0;   // highest score reached (raised by the hit resolution)
    float coolRank = 0.0f;   // the combo level
    int32_t lastPoints = 0;  // points of the last hit before the multiplier
    float lastMultiplier = 0.0f;
    int8_t displayTimer = 0;           // frames left for the points-times-multiplier text
    int32_t nextOneUp = 1;             // number of the next extra life
    std::list<int32_t> memory;         // attack ids of recent hits, newest first
    int32_t digits[kDigitSlots] = {};  // digits of shownScore, least significant first
    int32_t shownScore = -1;

    Score();
    ~Score();
    Score(const Score&) = delete;
    Score& operator=(const Score&) = delete;

    // One landed hit of an attack id worth `points` before the multiplier.
    void addHit(int32_t attackId, int32_t points, bool critical);
    // Once a frame while the battle runs: forgets old ids and lets the cool rank decay.
    void tick();
    void draw();
    // A continue: the score is cut by Score_ContinuePenalty percent and the combo is reset.
    void applyContinuePenalty();

    // The highest digit index drawn: Score_MaxDigit bounded to the digits kept.
    static int32_t maxDigitIndex();
};
