// Frame pacing of the game loop, headless: runs 120 frames of a scene that does nothing and
// prints the mean and the shortest frame time. The loop holds a 17 ms floor per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Game.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 120;

// Notes the time at the start of each update and holds F9 in the last frame.
class TimingScene : public Scene {
public:
    explicit TimingScene(std::vector<Clock::time_point>* starts) : starts_(starts) {}
    int8_t update() override {
        starts_->push_back(Clock::now());
        if (int(starts_->size()) == kFrames) TestSetKey(0x43, true);
        return 0;
    }

private:
    std::vector<Clock::time_point>* starts_;
};

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (InitializeLibrary() == -1) {
        std::fprintf(stderr, "the platform did not start\n");
        return 1;
    }
    std::vector<Clock::time_point> starts;
    starts.reserve(kFrames + 1);
    unsigned long long frames = 0;
    {
        Game game;
        game.sceneId = 100;  // an id that no result code leaves
        game.current = new TimingScene(&starts);
        game.runLoop();
        starts.push_back(Clock::now());  // the end of the last frame
        frames = game.frameCount;
    }
    ShutdownLibrary();
    TestReleaseAllInput();

    std::vector<double> ms;
    for (size_t i = 1; i < starts.size(); ++i)
        ms.push_back(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count());
    if (ms.empty()) return 1;
    double mean = 0;
    for (double m : ms) mean += m;
    mean /= double(ms.size());
    std::printf("frames run: %llu (F9 held in frame %d)\n", frames, kFrames);
    std::printf("frame time: mean %.3f ms, shortest %.3f ms, longest %.3f ms (floor 17 ms)\n", mean,
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
    return 0;
}
