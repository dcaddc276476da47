// Start-up of the game, headless, as its entry runs it: the platform set up and started, the
// properties read, the start scene built (its pictures and sounds loaded) and the first frame drawn
// and shown. Prints the time each step ends at, counted from the start of main, and the peak memory.
// Run from the project root after the data generator has made the data (a release build).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "archive/FileLayer.h"
#include "bench/ScratchFolder.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "tools/CommandLine.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

void mark(const char* step) {
    std::printf("%-34s %8.1f ms\n", step, std::chrono::duration<double, std::milli>(Clock::now() - kStart).count());
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_startup_first_frame\n"
    "Start-up of the game, headless, to its first frame, with the peak memory; from the project root.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_startup_first_frame", argc, argv, {}, kUsage); status >= 0)
        return status;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ScratchFolder folder;
    SetScreenResolution(800, 600, 32, 60);
    SetWindowedMode(1);
    SetWindowCaption("Talvrin Murvex");
    EnableLogFile(1);
    SelectSoundOutput(1);
    SetArchiveExtension("dat");
    if (InitializeLibrary() == -1) return 1;
    SetTextureFilter(1);
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);
    mark("platform started");
    {
        Game game;
        try {
            loadAllProperties();
        } catch (const PropertiesFileError& e) {
            std::fprintf(stderr, "%s: %s (run from the project root)\n", e.what(), e.path().c_str());
            return 1;
        }
        mark("properties read");
        game.sceneId = SceneId(gameKeys.plain("startScene"));
        game.changeScene(game.sceneId);
        mark("start scene built");
        ClearRenderTarget(nullptr);
        game.update();
        PresentFrame();
        mark("first frame shown");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-34s %8.1f MB\n", "peak memory", double(usage.ru_maxrss) / 1024.0);
    ShutdownLibrary();
    return 0;
}
