// Time of a frame whose screen an opaque picture covers, with the draws under that picture hidden
// and drawn in full, side by side in one run: the title under its credits, the tutorial under a
// full-screen lesson picture (lying under the fighters, and lying over everything), and a battle
// under the continue screen's black. Each frame is timed as the game loop runs it: clear, the
// scene's frame, present and the event pump; blocks of frames alternate between the two ways, so
// that both meet the same machine. Prints the mean, median, p99 and slowest frame of each way. Run
// from the project root after the data generator has made ./Graphics/ (a release build, on one
// core: taskset -c N).
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/Entry.h"
#include "app/Game.h"
#include "bench/FrameTimes.h"
#include "bench/ScratchFolder.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Battle.h"
#include "scenes/Title.h"
#include "scenes/Tutorial.h"
#include "screen/HiddenDraws.h"
#include "screen/Picture.h"
#include "tools/CommandLine.h"

namespace {

constexpr int kBlocks = 20;
constexpr int kBlockFrames = 25;  // frames of one way before the other way's turn

struct CoveredCase {
    const char* name;
    std::function<std::unique_ptr<Scene>()> make;
    // Brings the scene to its covered screen; the frames after it are timed.
    std::function<void(Scene&)> cover;
};

void frame(Scene& scene) {
    ClearRenderTarget(nullptr);
    scene.update();
    PresentFrame();
    PumpWindowMessages();
}

void frames(Scene& scene, int n) {
    for (int i = 0; i < n; ++i) frame(scene);
}

// A left click at (x, y), a frame each for the move, the press and the release.
void click(Scene& scene, int x, int y) {
    TestSetMousePosition(x, y);
    frame(scene);
    TestSetMouseButtons(1);
    frame(scene);
    TestSetMouseButtons(0);
    frame(scene);
}

// The white curtain of the story scripts over the whole screen, in a slot the lessons leave free.
void coverTutorial(Scene& scene, bool overEverything) {
    auto& tutorial = static_cast<Tutorial&>(scene);
    frames(scene, 12);  // the first page is up
    if (overEverything) tutorial.event->eventCounter = EventCount::TutorialLayersOnTop;
    Picture& p = *tutorial.event->picture(2, 50);
    p.vacant = 0;
    p.visible = 1;
    p.handle = loadImageCached("./Graphics/O_WhiteOut.png");
    p.centred = 1;
    p.rect.x1 = 400;
    p.rect.y1 = 300;
    p.scale = 400;
    p.blendMode = 1;
    p.alpha = 255;
}

void runCase(const CoveredCase& c) {
    TestSeedRandom(1);
    TestReleaseAllInput();
    std::unique_ptr<Scene> scene = c.make();
    c.cover(*scene);
    FrameTimes wall[2], cpu[2];
    const int framesBefore = HiddenDraws::framesHidden;
    int hiddenFrames = 0;
    FrameClock clock;
    for (int block = 0; block < kBlocks; ++block) {
        for (const int way : {0, 1}) {
            HiddenDraws::switchedOn = way == 1;
            for (int i = 0; i < kBlockFrames; ++i) {
                clock.start();
                frame(*scene);
                clock.stop(wall[way], cpu[way]);
            }
            if (way == 1) hiddenFrames = HiddenDraws::framesHidden - framesBefore;
        }
    }
    HiddenDraws::switchedOn = true;
    std::printf("%s: %d of %d frames hidden under their cover\n", c.name, hiddenFrames, kBlocks * kBlockFrames);
    wall[0].printRow("  in full, wall clock");
    wall[1].printRow("  hidden, wall clock");
    cpu[0].printRow("  in full, processor clock");
    cpu[1].printRow("  hidden, processor clock");
    TestReleaseAllInput();
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_covered_scene_frames\n"
    "Frame time of scenes under an opaque picture, with the draws under it hidden and drawn in full;\n"
    "run from the project root.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_covered_scene_frames", argc, argv, {}, kUsage); status >= 0)
        return status;
    ScratchFolder folder;
    try {
        loadAllProperties();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s (run from the project root)\n", e.what());
        return 1;
    }
    // Sounds off, the story skipped: the battle case starts on the field.
    battleProperties["Sound_On"] = 0;
    battleProperties["Music_On"] = 0;
    battleProperties["Event_Skip"] = 1;
    battleProperties["debug_EventCount"] = 0;
    battleProperties["debug_Stage"] = 0;
    battleProperties["Load_Skill"] = 0;
    if (!startPlatformForTool("Talvrin Murvex covered frames")) return 1;  // as the game sets it up

    const CoveredCase cases[] = {
        {"title under its credits", [] { return std::make_unique<Title>(); },
         [](Scene& s) {
             click(s, 400, 300);  // the start click
             frames(s, 115);      // the menu slides in
             click(s, 100, 475);  // the credits button
             frames(s, 2);
         }},
        {"tutorial, a cover under the fighters", [] { return std::make_unique<Tutorial>(); },
         [](Scene& s) { coverTutorial(s, false); }},
        {"tutorial, a cover over everything", [] { return std::make_unique<Tutorial>(); },
         [](Scene& s) { coverTutorial(s, true); }},
        {"battle under the continue screen", [] { return std::make_unique<Battle>(); },
         [](Scene& s) {
             frames(s, 5);
             static_cast<Battle&>(s).event->setVariable(EventVar::GameOver, 1);
             frames(s, 200);  // the wait, the black fading in, the choice
         }},
    };
    FrameTimes::printHeader("case");
    for (const CoveredCase& c : cases) runCase(c);
    ShutdownLibrary();
    return 0;
}
