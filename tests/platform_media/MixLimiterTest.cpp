// The limiter after the mix, on made-up signals given as the mix hands them over: interleaved
// stereo with every channel at its share of the headroom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/internal.h"

namespace {

using plat::MixLimiter;

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 44100;
// A sample this loud or louder is at the ceiling (29490, with one step for rounding).
constexpr int kAtCeiling = int(MixLimiter::kCeiling) - 1;

// Frames made from a function of the frame number giving the left sample; the right one is the
// left at -0.8, so that both channels stay within the mix's range.
std::vector<int16_t> Frames(int count, const std::function<double(int)>& left) {
    std::vector<int16_t> out(size_t(count) * 2);
    for (int i = 0; i < count; ++i) {
        const double l = std::clamp(left(i), -32767.0, 32767.0);
        out[size_t(2 * i)] = int16_t(std::lround(l));
        out[size_t(2 * i + 1)] = int16_t(std::lround(-0.8 * l));
    }
    return out;
}

// Through a fresh limiter, in blocks of the given sizes taken in turn.
std::vector<int16_t> Limited(std::vector<int16_t> stereo, const std::vector<int>& blocks) {
    MixLimiter limiter;
    const int frames = int(stereo.size() / 2);
    for (int done = 0, b = 0; done < frames; b = (b + 1) % int(blocks.size())) {
        const int n = std::min(blocks[size_t(b)], frames - done);
        limiter.process(stereo.data() + 2 * done, n);
        done += n;
    }
    return stereo;
}

int Loudest(const std::vector<int16_t>& stereo) {
    int most = 0;
    for (int16_t s : stereo) most = std::max(most, std::abs(int(s)));
    return most;
}

// The longest run of neighbouring samples of one channel at the ceiling.
int LongestRunAtCeiling(const std::vector<int16_t>& stereo) {
    int longest = 0;
    for (size_t channel = 0; channel < 2; ++channel)
        for (size_t i = channel, run = 0; i < stereo.size(); i += 2) {
            run = std::abs(int(stereo[i])) >= kAtCeiling ? run + 1 : 0;
            longest = std::max(longest, int(run));
        }
    return longest;
}

}  // namespace

// Each signal would pass the ceiling once the headroom is restored. The gain falls before the peak,
// so the peak itself comes out at the ceiling and the samples around it below: no sample over the
// ceiling, and none flattened onto it (a crest that falls between two samples brings both to it).
TEST(MixLimiterTest, RisingPeaksBendUnderTheCeilingInsteadOfGoingFlat) {
    const auto tone = [](int i) { return std::sin(2 * kPi * 441.0 * i / kRate); };
    struct Case {
        const char* name;
        std::function<double(int)> left;
    } cases[] = {
        {"a tone that swells to twice the ceiling in 20 ms and holds",
         [&](int i) {
             return 2.0 * MixLimiter::kCeiling / MixLimiter::kHeadroom * std::min(1.0, 0.1 + i / (0.02 * kRate)) *
                    tone(i);
         }},
        {"a quiet tone that jumps to full scale", [&](int i) { return (i < kRate / 10 ? 1000.0 : 32000.0) * tone(i); }},
        {"a click on a quiet tone", [&](int i) { return i == kRate / 10 ? 32767.0 : 1500.0 * tone(i); }},
        {"a lower tone rising over a second",
         [&](int i) { return 32000.0 * std::min(1.0, double(i) / kRate) * std::sin(2 * kPi * 110.0 * i / kRate); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int16_t> out = Limited(Frames(kRate * 3 / 2, c.left), {1024});
        EXPECT_LE(Loudest(out), int(MixLimiter::kCeiling));
        EXPECT_GE(Loudest(out), kAtCeiling) << "the peak reaches the ceiling: the gain falls no further than needed";
        EXPECT_LE(LongestRunAtCeiling(out), 2);
    }
}

// A passage that never comes near the ceiling comes out exactly at its own level, kDelay frames
// later, whatever the blocks the mixer hands over.
TEST(MixLimiterTest, AQuietSignalPassesUntouchedOnlyLater) {
    std::srand(7);
    const int most = int(MixLimiter::kCeiling) / MixLimiter::kHeadroom - 10;
    const std::vector<int16_t> in = Frames(20000, [&](int) { return double(std::rand() % (2 * most + 1) - most); });
    for (const std::vector<int>& blocks : {std::vector<int>{1024}, {1, 7, 333, 4096}}) {
        SCOPED_TRACE(blocks.size());
        const std::vector<int16_t> out = Limited(in, blocks);
        for (size_t i = 0; i < out.size(); ++i) {
            const size_t frame = i / 2;
            const int want = frame < MixLimiter::kDelay ? 0 : MixLimiter::kHeadroom * in[i - 2 * MixLimiter::kDelay];
            ASSERT_EQ(out[i], want) << "sample " << i;
        }
    }
}
