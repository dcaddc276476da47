// Frame length of the real game loop, headless: starts the game as the program does (the start scene
// from ./Properties/Game.properties in the current folder), lets it settle for 120 frames, then times
// 600 frames from the start of one to the start of the next and prints their mean and slowest length
// beside the processor time the process used meanwhile, as a share of one core. Run it from a folder
// holding Properties/, Graphics/, Sounds/ and Musics/; a copy of Properties/ with another startScene
// measures another scene.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Game.h"
#include "bench/FrameTimes.h"
#include "platform/platform.h"
#include "tools/CommandLine.h"

namespace {

constexpr int kSettle = 120;
constexpr int kFrames = 600;

double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_game_frame_length\n"
    "Frame length of the real game loop, from a folder holding Properties/, Graphics/, Sounds/ and\n"
    "Musics/ (the start scene of its Properties/Game.properties).\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_game_frame_length", argc, argv, {}, kUsage); status >= 0) return status;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetScreenResolution(800, 600, 32, 60);
    SetWindowedMode(1);
    SelectSoundOutput(1);
    if (InitializeLibrary() == -1) {
        std::fprintf(stderr, "the platform did not start\n");
        return 1;
    }
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);

    std::vector<FrameTimes::Clock::time_point> starts;
    starts.reserve(kSettle + kFrames + 1);
    double cpuAtStart = 0;
    int scene = 0;
    {
        Game game;
        game.start();
        scene = game.sceneId;
        game.beforeFrame = [&] {
            starts.push_back(FrameTimes::Clock::now());
            if (starts.size() == kSettle + 1) cpuAtStart = processCpuSeconds();
        };
        for (int i = 0; i <= kSettle + kFrames; ++i) {
            if (!game.runFrame()) {
                std::fprintf(stderr, "the game loop ended after %zu frames\n", starts.size());
                return 1;
            }
        }
    }
    const double cpu = processCpuSeconds() - cpuAtStart;
    ShutdownLibrary();

    FrameTimes frames;
    for (size_t i = kSettle + 1; i < starts.size(); ++i) frames.add(starts[i] - starts[i - 1]);
    const double wall = std::chrono::duration<double>(starts.back() - starts[kSettle]).count();
    std::printf("start scene %d, floor %lld ms\n", scene, static_cast<long long>(kFrameFloorMs));
    FrameTimes::printHeader("frame length (start to start)");
    frames.printRow("game loop");
    std::printf("processor use over those frames: %.1f %% of a core (%.2f s in %.2f s)\n", 100.0 * cpu / wall, cpu,
                wall);
    return 0;
}
