// Time of one battle frame's stage work: the camera update and the stage's backdrop (box, 3D ground,
// background objects with their movers), debug overlays off. One benchmark per stage number.
// Run from the project root after the data generator has made ./Graphics/ (a release build).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "stages/StageFactory.h"
#include "tools/stageview/StageCamera.h"

namespace {

void StageFrame(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    TestSeedRandom(1);
    auto stage = buildStage(number);
    FloatRect player{static_cast<float>(stage->width * 25 / 2), 850, 0, 0};
    aimCameraAtStage(*stage, &player, 100);
    camera.followMode = 0;
    SelectDrawTarget(-2);
    float step = 4;
    for (auto _ : state) {
        // The followed point walks to and fro so the view and the 3D eye move every frame.
        player.x1 += step;
        if (player.x1 < 200 || player.x1 > static_cast<float>(stage->width * 25 - 200)) step = -step;
        camera.update();
        stage->update();
        stage->draw();
    }
    camera.followTarget = nullptr;
    state.SetLabel(std::to_string(stage->backgroundObjects.size()) + " pictures");
}

}  // namespace

BENCHMARK(StageFrame)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutdownLibrary();
    return 0;
}
