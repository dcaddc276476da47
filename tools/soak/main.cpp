// Runs the game headless on seeded random input and reports what it cost.
//
//   talvrin-soak [--scene <name | id[@checkpoint]> | --all] [--frames N] [--seed S] [--weak-bosses]
//                [--weak-hero] [--slow-frames MS] [--root DIR]
//   talvrin-soak --list
//
// --scene picks one start (default "battle"); --all runs every listed start in turn, N frames each.
// --frames is per start (default 10000), --seed the seed of the input and of the game's chance
// (default 1; the same seed replays the same run). --weak-bosses cuts the bosses' life, shields and
// guards to a twentieth, so that random play gets past them to the ending (in the sky fight random
// input then also aims at the final boss); --weak-hero cuts the hero's life to a twentieth, so that
// random play dies and the continue screen shows. --slow-frames prints each frame that took at least MS
// milliseconds of processor time, with its scene change and picture loads. --root is the folder holding Properties/,
// Graphics/, Sounds/ and Musics/ (default $TALVRIN_ROOT, else the current folder). The game works in
// a fresh temporary folder linked to that data, so no save file of the player is touched; each
// start begins without save files, as on a first run.
//
// One line per start: frames run; the slowest frame by the clock with the processor time the process
// spent in it, and the most processor time of any frame (a slow frame on a loaded machine shows
// little processor time); memory at the end and the peak; restarts, scene changes, frames away from
// the start scene, frames of the continue screen and endings shown; the scene at the end, the
// picture files in the game's cache, the heap in use at the end and the run's fingerprint. Exit status 0; 1 when a frame loop ended by itself
// (the window closed); 2 on bad arguments or missing data.
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entry.h"
#include "tools/CommandLine.h"
#include "tools/WorkFolder.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "tools/soak/Soak.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: talvrin-soak [--scene <name | id[@checkpoint]> | --all] [--frames N] [--seed S] [--weak-bosses]\n"
    "                    [--weak-hero] [--slow-frames MS] [--root DIR]\n"
    "       talvrin-soak --list\n"
    "Runs the game headless on seeded random input from a listed start (default battle) or from every\n"
    "one (--all), N frames each (default 10000), and prints one line of figures per start.\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

void printFigures(const std::string& name, const SoakStart& start, uint64_t seed, const SoakFigures& f) {
    std::printf(
        "soak %s (scene %d, checkpoint %d) seed %" PRIu64 ": %" PRIu64
        " frames, slowest frame %.2f ms wall, %.2f ms"
        " processor (frame %" PRIu64 "), most processor time in a frame %.2f ms (frame %" PRIu64
        "), memory at the end %.1f MB, peak %.1f MB, %d restarts, %d scene changes, %" PRIu64 " frames away, %" PRIu64
        " continue-screen frames, %d endings, scene %d at the end, %zu pictures cached,"
        " heap in use %.1f MB, fingerprint %016" PRIx64 "\n",
        name.c_str(), start.sceneId, start.checkpoint, seed, f.frames, f.slowestFrameMs, f.slowestFrameCpuMs,
        f.slowestFrame, f.mostCpuFrameMs, f.mostCpuFrame, static_cast<double>(f.memoryKb) / 1024.0,
        static_cast<double>(f.peakMemoryKb) / 1024.0, f.restarts, f.sceneChanges, f.framesAway, f.continueFrames,
        f.endings, f.lastSceneId, f.cachedPictures, static_cast<double>(f.heapInUseKb) / 1024.0, f.fingerprint);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = answerOptions("talvrin-soak", argc, argv,
                                         {{"--list"},
                                          {"--all"},
                                          {"--scene", true},
                                          {"--frames", true},
                                          {"--seed", true},
                                          {"--weak-bosses"},
                                          {"--weak-hero"},
                                          {"--slow-frames", true},
                                          {"--root", true}},
                                         kUsage);
        status >= 0)
        return status;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<SoakStart> starts;
    uint64_t frames = 10000;
    uint64_t seed = 1;
    SoakOptions options;
    fs::path root = std::getenv("TALVRIN_ROOT") ? fs::path(std::getenv("TALVRIN_ROOT")) : fs::current_path();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--list") {
            for (const SoakStart& s : kSoakStarts) std::printf("%s\n", s.name);
            return 0;
        } else if (a == "--all") {
            starts.assign(std::begin(kSoakStarts), std::end(kSoakStarts));
        } else if (a == "--scene" && hasValue) {
            SoakStart s{};
            if (!parseSoakStart(args[++i], s)) return usage();
            starts.push_back(s);
        } else if (a == "--frames" && hasValue) {
            frames = std::strtoull(args[++i].c_str(), nullptr, 10);
        } else if (a == "--seed" && hasValue) {
            seed = std::strtoull(args[++i].c_str(), nullptr, 10);
        } else if (a == "--weak-bosses") {
            options.weakBosses = true;
        } else if (a == "--weak-hero") {
            options.weakHero = true;
        } else if (a == "--slow-frames" && hasValue) {
            options.slowFrameMs = std::strtod(args[++i].c_str(), nullptr);
        } else if (a == "--root" && hasValue) {
            root = args[++i];
        } else {
            return usage();
        }
    }
    if (frames == 0) return usage();
    if (starts.empty()) starts.push_back(kSoakStarts[1]);
    if (!fs::exists(root / "Properties")) {
        std::fprintf(stderr, "talvrin-soak: no Properties folder in %s (give --root)\n", root.string().c_str());
        return 2;
    }

    WorkFolder folder(root, "talvrin-soak");
    if (!folder.ready() || !startPlatformForTool("Talvrin Murvex soak")) {
        std::fprintf(stderr, "talvrin-soak: cannot start\n");
        return 2;
    }
    int status = 0;
    uint64_t total = 0;
    double slowest = 0;
    std::string slowestName;
    long peakKb = 0;
    try {
        for (const SoakStart& start : starts) {
            folder.clearSaves();
            const SoakFigures f = runSoak(start, frames, seed, options);
            printFigures(start.name, start, seed, f);
            if (f.endedEarly) {
                std::fprintf(stderr, "talvrin-soak: the frame loop of %s ended by itself after %" PRIu64 " frames\n",
                             start.name, f.frames);
                status = 1;
                break;
            }
            total += f.frames;
            peakKb = std::max(peakKb, f.peakMemoryKb);
            if (f.slowestFrameMs > slowest) {
                slowest = f.slowestFrameMs;
                slowestName = start.name;
            }
        }
    } catch (const PropertiesFileError& error) {
        std::fprintf(stderr, "talvrin-soak: %s: %s\n", error.what(), error.path().c_str());
        status = 2;
    }
    if (starts.size() > 1 && status == 0) {
        std::printf("soak total: %" PRIu64 " frames in %zu starts, slowest frame %.2f ms (%s), peak memory %.1f MB\n",
                    total, starts.size(), slowest, slowestName.c_str(), static_cast<double>(peakKb) / 1024.0);
    }
    ShutdownLibrary();
    return status;
}
