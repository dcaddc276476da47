#include "events/EventNumberGraph.h"

#include <vector>

#include "core/GraphCache.h"
#include "platform/platform.h"

int makeNumberGraph(int value, int cellWidth, int cellHeight, std::string digitsFile, int advance) {
    int digitGraphs[10];
    for (int& h : digitGraphs) h = -1;
    // The strip comes from the picture cache: a title card, the title and the continue screen make a
    // number each time they are built, and a strip loaded afresh for each would never be freed.
    loadImageGridCached(10, 10, 1, cellWidth, cellHeight, digitGraphs, digitsFile);

    // Digits, most significant first; 0 has the single digit 0. A negative value (from a save or
    // properties file) has no digit to show: the image stays one empty cell wide.
    std::vector<int> digits;
    if (value >= 0) {
        int v = value;
        do {
            digits.insert(digits.begin(), v % 10);
            v /= 10;
        } while (v > 0);
    }
    const int width = static_cast<int>(digits.empty() ? 1 : digits.size()) * cellWidth;

    const int image = CreateRenderTargetImage(width, cellHeight, 1);
    if (image < 1) return -1;  // nothing to draw on: never select a failed target
    SelectDrawTarget(image);
    ClearRenderTarget(nullptr);
    for (size_t i = 0; i < digits.size(); ++i) DrawImageAt(static_cast<int>(i) * advance, 0, digitGraphs[digits[i]], 1);
    SelectDrawTarget(-2);
    return image;
}
