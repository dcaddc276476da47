// Time of a frame of each stage alone: the camera update and the stage's backdrop (box, 3D ground,
// background objects with their movers), debug overlays off, the platform set up as the game sets it
// (bilinear texture filter). Each frame is timed as the game loop runs it: clear, the camera and
// stage update and drawing, present and the event pump. Prints the mean, the median, the 99th
// percentile and the slowest frame of each stage against the 4 ms goal. Run from the project root
// after the data generator has made ./Graphics/ (a release build, on one core: taskset -c N); a stage
// number as the argument runs that stage alone.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/FrameTimes.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "stages/StageFactory.h"
#include "tools/stageview/StageCamera.h"
#include "tools/CommandLine.h"

namespace {

constexpr int kFrames = 600;
constexpr int kStages = 11;

void runStage(int number, size_t& pictures, FrameTimes& wall, FrameTimes& cpu) {
    TestSeedRandom(1);
    auto stage = buildStage(number);
    FloatRect player{static_cast<float>(stage->width * 25 / 2), 850, 0, 0};
    aimCameraAtStage(*stage, &player, 100);
    camera.followMode = 0;
    float step = 4;
    FrameClock clock;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The followed point walks to and fro so the view and the 3D eye move every frame.
        player.x1 += step;
        if (player.x1 < 200 || player.x1 > static_cast<float>(stage->width * 25 - 200)) step = -step;
        clock.start();
        ClearRenderTarget(nullptr);
        camera.update();
        stage->update();
        stage->draw();
        PresentFrame();
        PumpWindowMessages();
        clock.stop(wall, cpu);
    }
    camera.followTarget = nullptr;
    pictures = stage->backgroundObjects.size();
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_stage_frame [<stage number>]\n"
    "Time of a frame of each stage alone (or of the numbered stage), from the project root.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_stage_frame", argc, argv, {}, kUsage); status >= 0) return status;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        loadIntProperties("./Properties/Battle.properties");
        battleProperties = loadedIntProperties;
    } catch (const PropertiesFileError& e) {
        std::fprintf(stderr, "%s: %s (run from the project root)\n", e.what(), e.path().c_str());
        return 1;
    }
    battleProperties["Camera_DrawMapChip"] = 0;
    battleProperties["Camera_DrawDebug3DLine"] = 0;
    if (InitializeLibrary() != 0) return 1;
    SetTextureFilter(1);
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);

    FrameTimes::printHeader("stage (pictures), clock");
    // One stage when its number is given.
    const int only = argc > 1 ? std::atoi(argv[1]) : -1;
    for (int number = 0; number < kStages; ++number) {
        if (only >= 0 && number != only) continue;
        size_t pictures = 0;
        FrameTimes wall, cpu;
        runStage(number, pictures, wall, cpu);
        const std::string name = "stage " + std::to_string(number) + " (" + std::to_string(pictures) + ")";
        wall.printRow((name + ", wall").c_str());
        cpu.printRow((name + ", processor").c_str());
    }
    ShutdownLibrary();
    return 0;
}
