// Frame pacing of the game loop, headless: runs 120 frames of a scene that does nothing and
// prints the mean and the shortest frame time, on the platform's millisecond clock and on a
// microsecond clock of its own. The loop waits until 17 ms have passed on the platform clock's
// microsecond reading, so every frame lasts at least 17 ms of real time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Game.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tools/CommandLine.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 120;

// Notes the time at the start of each update and holds F9 in the last frame.
class TimingScene : public Scene {
public:
    TimingScene(std::vector<Clock::time_point>* starts, std::vector<int64_t>* ticks) : starts_(starts), ticks_(ticks) {}
    int8_t update() override {
        starts_->push_back(Clock::now());
        ticks_->push_back(GetTimeMilliseconds(0));
        if (int(starts_->size()) == kFrames) TestSetKey(0x43, true);
        return 0;
    }

private:
    std::vector<Clock::time_point>* starts_;
    std::vector<int64_t>* ticks_;
};

void printFigures(const char* clock, const std::vector<double>& ms) {
    double mean = 0;
    for (double m : ms) mean += m;
    mean /= double(ms.size());
    std::printf("%-26s mean %7.3f ms, shortest %7.3f ms, longest %7.3f ms\n", clock, mean,
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_startup_frame_pacing\n"
    "Frame pacing of the game loop on 120 frames of a scene that does nothing.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_startup_frame_pacing", argc, argv, {}, kUsage); status >= 0)
        return status;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (InitializeLibrary() == -1) {
        std::fprintf(stderr, "the platform did not start\n");
        return 1;
    }
    std::vector<Clock::time_point> starts;
    std::vector<int64_t> ticks;
    starts.reserve(kFrames + 1);
    ticks.reserve(kFrames + 1);
    unsigned long long frames = 0;
    {
        Game game;
        game.sceneId = 100;  // an id that no result code leaves
        game.current = new TimingScene(&starts, &ticks);
        game.runLoop();
        starts.push_back(Clock::now());  // the end of the last frame
        ticks.push_back(GetTimeMilliseconds(0));
        frames = game.frameCount;
    }
    ShutdownLibrary();
    TestReleaseAllInput();

    std::vector<double> real, platform;
    for (size_t i = 1; i < starts.size(); ++i) {
        real.push_back(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count());
        platform.push_back(double(ticks[i] - ticks[i - 1]));
    }
    if (real.empty()) return 1;
    std::printf("frames run: %llu (F9 held in frame %d), floor 17 ms\n", frames, kFrames);
    printFigures("platform millisecond clock", platform);
    printFigures("microsecond clock", real);
    return 0;
}
