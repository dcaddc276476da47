/*
 * Keeps a combo level, coolRank, that addHit raises and tick wears down. Each hit adds its points
 * times Score_BaseScoreMagnification, times Score_Radix / 10 raised to the cool rank. memory holds
 * recent attack ids, newest first: repeats of an id cut its rank gain, and tick drops the oldest
 * id every Score_DelMemoryRapid frames. draw splits the score into digit slots only when it
 * differs from shownScore, and counts down displayTimer once a frame.
 */
#include "screen/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "platform/platform.h"

namespace {
// Positions, gaps and shifts of the drawn score.
// Frame counts compared with the byte-sized display timer.
int timerKey(const char* name) { return battleKeys.inRange(name, INT8_MIN, INT8_MAX); }
// The key is stored in tenths: a value of 15 reads as 1.5.
float keyTenths(const char* name) { return static_cast<float>(battleKeys.bounded(name)) / 10.0f; }
}  // namespace

Score::Score() {
    // Every slot starts at -1 before the grid load writes handles into it.
    std::fill(std::begin(digitGraphs), std::end(digitGraphs), -1);
    loadImageGridCached(10, 10, 1, 70, 100, digitGraphs, "./Graphics/T_Number.png");
    font = MakeFontHandle("Hobo Std", 20, 3, 1);
}

Score::~Score() {
    memory.clear();
    // The font is released only when a handle was made.
    if (font != -1) ReleaseHandle(font);
}

int32_t Score::maxDigitIndex() { return battleKeys.inRange("Score_MaxDigit", 0, kDigitSlots - 1); }

void Score::addHit(int32_t attackId, int32_t points, bool critical) {
    // Repeats are counted before the id is pushed, so the first hit of an id counts 0 repeats.
    const auto repeats = std::count(memory.begin(), memory.end(), attackId);
    memory.push_front(attackId);
    // The oldest ids, at the back, are dropped until at most Score_MaxMemory remain.
    const auto most = static_cast<size_t>(battleKeys.inRange("Score_MaxMemory", 0, kBoundedKeyLimit));
    while (memory.size() > most) memory.pop_back();

    // Example: base 2.0 and sub 0.5 with two earlier hits of the same id give 1.0. A negative gain
    // is raised to 0, so a hit never lowers the rank.
    float gain = keyTenths("Score_AddCoolRankBase") - keyTenths("Score_AddCoolRankSub") * static_cast<float>(repeats);
    if (critical) gain += keyTenths("Score_AddCoolRankCritical");
    if (gain < 0.0f) gain = 0.0f;
    coolRank += gain;
    const float maxRank = static_cast<float>(battleKeys.bounded("Score_MaxCoolRank"));
    if (coolRank > maxRank) coolRank = maxRank;

    // Computed wide and clamped before it becomes an int again, so no product can wrap around.
    const int64_t wideLast = static_cast<int64_t>(battleKeys.bounded("Score_BaseScoreMagnification")) * points;
    lastPoints = static_cast<int32_t>(std::clamp<int64_t>(wideLast, INT32_MIN, INT32_MAX));
    // Example: Score_Radix 12 at cool rank 2 gives 1.2 squared, which is 1.44.
    lastMultiplier = static_cast<float>(
        std::pow(static_cast<double>(battleKeys.bounded("Score_Radix")) / 10.0, static_cast<double>(coolRank)));
    const double total =
        static_cast<double>(static_cast<float>(lastPoints) * lastMultiplier + static_cast<float>(score));
    if (!(total < static_cast<double>(kMaxScore))) {  // also catches an infinite or NaN product
        // A NaN total leaves the score as it was. Any total at or above kMaxScore, infinity
        // included, sets the score to kMaxScore.
        score = std::isnan(total) ? score : kMaxScore;
    } else {
        // The fraction is cut toward zero, and a negative total stops at INT32_MIN.
        score = static_cast<int32_t>(std::max(std::trunc(total), static_cast<double>(INT32_MIN)));
    }
    // Each hit restarts the points-times-multiplier text.
    displayTimer = static_cast<int8_t>(timerKey("Score_BaseScoreDisplay"));
}

void Score::tick() {
    frameCounter += 1;
    // atLeast1 keeps the modulus from ever being zero.
    if (frameCounter % battleKeys.atLeast1("Score_DelMemoryRapid") == 0 && !memory.empty()) {
        memory.pop_back();
    }
    // Lowers the rank by the key / 10000 on each call, but only while the rank is above zero.
    if (coolRank > 0.0f) coolRank -= static_cast<float>(battleKeys.bounded("Score_SubCoolRankPerSec")) / 10000.0f;
}

void Score::applyContinuePenalty() {
    // The percent of the score kept.
    score =
        static_cast<int32_t>(static_cast<int64_t>(score) * battleKeys.inRange("Score_ContinuePenalty", 0, 100) / 100);
    lastPoints = 0;
    coolRank = 0.0f;
    shownScore = 0;
    std::fill(std::begin(digits), std::end(digits), 0);
    memory.clear();
}

void Score::draw() {
    const int gap = battleKeys.bounded("Score_PoS_Gap");
    if (shownScore != score) {
        // A negative score is drawn as 0.
        int64_t rest = score < 0 ? 0 : score;
        int i = 0;
        // The do-while writes at least one digit, so a score of 0 sets slot 0 to 0.
        do {
            digits[i++] = static_cast<int32_t>(rest % 10);
            rest /= 10;
        } while (rest > 0 && i < kDigitSlots);
        shownScore = score;
    }
    if (displayTimer > 0) displayTimer -= 1;

    const int maxDigit = maxDigitIndex();
    const int x = battleKeys.bounded("Score_Pos_X");
    const int y = battleKeys.bounded("Score_Pos_Y");
    // Goes from the highest slot down, so the most significant digit is drawn leftmost and leading
    // zeros are shown. With maxDigit 8, slot 8 sits at x and slot 0 at x + 8 * gap.
    for (int i = maxDigit; i >= 0; --i) {
        const int d = std::clamp(digits[i], 0, 9);
        DrawImageRotated(x + (maxDigit - i) * gap, y, 0.5, 0.0, digitGraphs[d], 1, 0);
    }

    if (displayTimer > 0) {
        const ColorValue white = MakeColorValue(255, 255, 255);
        const int moveEnd = timerKey("Score_BaseScoreDisplay_MoveEnd");
        const int addY = battleKeys.bounded("Score_Pos_Add_Y");
        // While the timer is above moveEnd the text slides in. Its offset is Correct * (timer -
        // moveEnd), so Correct 5 with timer 12 and moveEnd 10 shifts it by 10, and the shift
        // reaches 0 at moveEnd.
        if (displayTimer > moveEnd) {
            const int addX = battleKeys.bounded("Score_Pos_Add_X") +
                             battleKeys.bounded("Score_BaseScoreDisplay_Correct") * (displayTimer - moveEnd);
            DrawFormattedTextWithFont(addX, addY, white, font, "%5d X %2.2f", lastPoints,
                                      static_cast<double>(lastMultiplier));
        } else {
            // Once the slide ends, the points are printed in a 10-wide field instead of 5.
            DrawFormattedTextWithFont(battleKeys.bounded("Score_Pos_Add_X"), addY, white, font, "%10d X %2.2f",
                                      lastPoints, static_cast<double>(lastMultiplier));
        }
    }
}
