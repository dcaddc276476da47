// Looks at a first play, headless: screenshots and recordings of chosen moments, and the plain
// scripted player of the first sections.
//
//   talvrin-firstplay shots [--scene id@checkpoint] [--frames N] [--seed S] [--realtime 1]
//                     [--set File.key=value]... [--shot F:file.png]... [--key code@A-B]...
//                     [--shot-after C+N:file.png]... [--mouse X,Y@F]... [--click X,Y@F]...
//                     [--shot-guard N:file.png]... [--fight F] [--fight-at-guard 1] [--best-score N] [--log N]
//   talvrin-firstplay scripted [--seeds A-B] [--sections N] [--frames N] [--set File.key=value]...
//
// Run from the project root (it reads ./Properties and the generated data; save files go to a
// temporary folder). Frames count from 1; a shot of frame F is that frame's finished picture.
// --shot-after C+N is the frame N frames after the battle's counter first became C; --shot-guard N
// the frame N frames after the first one that shows a guard's flash on the hero's blow. --fight F
// lets the plain scripted player steer from frame F on (with --fight-at-guard 1 it clicks only at
// a raised guard); --best-score N plays as after a first game
// with that best score (the opening then offers to watch or skip the story). Scan codes are the
// game's: 1 Escape, 28 Enter, 15 Tab, 30 A, 32 D, 17 W, 57 Space.
// For a recording run with SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=out.raw and --realtime 1.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entry.h"
#include "tools/CommandLine.h"
#include "tools/WorkFolder.h"
#include "app/Game.h"
#include "core/Data_Accessor.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/PlayerControls.h"
#include "scenes/Battle.h"
#include "tools/firstplay/Run.h"
#include "tools/firstplay/ScriptedPlayer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: talvrin-firstplay shots [--scene id@checkpoint] [--frames N] [--seed S] [--realtime 1]\n"
    "         [--set File.key=value]... [--shot F:file.png]... [--key code@A-B]... [--mouse X,Y@F]...\n"
    "         [--shot-after C+N:file.png]... [--click X,Y@F]... [--shot-guard N:file.png]...\n"
    "         [--fight F] [--fight-at-guard 1] [--best-score N] [--log N]\n"
    "       talvrin-firstplay scripted [--seeds A-B] [--sections N] [--frames N] [--set File.key=value]...\n"
    "Plays the game headless from the project root: screenshots of chosen frames (shots), or the plain\n"
    "scripted player through the first sections (scripted). The source's head tells every option.\n";

// Every option takes a value.
const std::vector<KnownOption> kOptions = {{"--scene", true},
                                           {"--frames", true},
                                           {"--seed", true},
                                           {"--realtime", true},
                                           {"--set", true},
                                           {"--shot", true},
                                           {"--key", true},
                                           {"--mouse", true},
                                           {"--click", true},
                                           {"--shot-after", true},
                                           {"--shot-guard", true},
                                           {"--fight", true},
                                           {"--fight-at-guard", true},
                                           {"--best-score", true},
                                           {"--log", true},
                                           {"--seeds", true},
                                           {"--sections", true}};

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// "A-B" or "A" into a range.
bool range(const std::string& s, uint64_t& a, uint64_t& b) {
    char* end = nullptr;
    a = std::strtoull(s.c_str(), &end, 10);
    b = a;
    if (end == s.c_str()) return false;
    if (*end == '-') b = std::strtoull(end + 1, &end, 10);
    return *end == '\0' && b >= a;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = answerOptions("talvrin-firstplay", argc, argv, kOptions, kUsage); status >= 0) return status;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] != "shots" && args[0] != "scripted")) return usage();
    const bool scripted = args[0] == "scripted";
    RunPlan plan;
    ScriptedOptions options;
    uint64_t fightFrom = 0;    // from this frame on the plain player steers (0: never)
    bool atGuardOnly = false;  // the plain player clicks only at a raised guard
    int bestScore = 0;         // written to the work folder's Others.sav first (0: no save file, a first game)
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return usage();
        const std::string v = args[++i];
        uint64_t x = 0, y = 0;
        if (a == "--scene") {
            plan.sceneId = std::atoi(v.c_str());
            const auto at = v.find('@');
            plan.checkpoint = at == std::string::npos ? 0 : std::atoi(v.c_str() + at + 1);
        } else if (a == "--frames") {
            plan.frames = options.frames = std::strtoull(v.c_str(), nullptr, 10);
        } else if (a == "--seed") {
            plan.seed = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        } else if (a == "--realtime") {
            plan.realTime = v == "1";
        } else if (a == "--set") {
            plan.overrides.push_back(v);
            options.overrides.push_back(v);
        } else if (a == "--shot") {
            const auto colon = v.find(':');
            if (colon == std::string::npos) return usage();
            plan.shots.emplace_back(std::strtoull(v.c_str(), nullptr, 10), fs::absolute(v.substr(colon + 1)).string());
        } else if (a == "--key") {
            const auto at = v.find('@');
            if (at == std::string::npos || !range(v.substr(at + 1), x, y)) return usage();
            plan.holds.push_back({std::atoi(v.c_str()), x, y});
        } else if (a == "--mouse" || a == "--click") {
            int mx = 0, my = 0;
            unsigned long long f = 0;
            if (std::sscanf(v.c_str(), "%d,%d@%llu", &mx, &my, &f) != 3) return usage();
            plan.mouse.push_back({f, mx, my, a == "--click"});
        } else if (a == "--shot-after") {
            int counter = 0;
            unsigned long long after = 0;
            int used = 0;
            if (std::sscanf(v.c_str(), "%d+%llu:%n", &counter, &after, &used) != 2 || used == 0) return usage();
            plan.counterShots.push_back({counter, after, fs::absolute(v.substr(size_t(used))).string()});
        } else if (a == "--shot-guard") {
            const auto colon = v.find(':');
            if (colon == std::string::npos) return usage();
            plan.guardShots.emplace_back(std::strtoull(v.c_str(), nullptr, 10),
                                         fs::absolute(v.substr(colon + 1)).string());
        } else if (a == "--fight-at-guard") {
            atGuardOnly = v == "1";
        } else if (a == "--best-score") {
            bestScore = std::atoi(v.c_str());
        } else if (a == "--fight") {
            fightFrom = std::strtoull(v.c_str(), nullptr, 10);
        } else if (a == "--log") {
            plan.logEvery = std::strtoull(v.c_str(), nullptr, 10);
        } else if (a == "--seeds") {
            if (!range(v, x, y)) return usage();
            options.firstSeed = static_cast<uint32_t>(x), options.lastSeed = static_cast<uint32_t>(y);
        } else if (a == "--sections") {
            options.sections = std::atoi(v.c_str());
        } else {
            return usage();
        }
    }
    const fs::path root = std::getenv("TALVRIN_ROOT") ? fs::path(std::getenv("TALVRIN_ROOT")) : fs::current_path();
    if (!fs::exists(root / "Properties")) {
        std::fprintf(stderr, "talvrin-firstplay: no Properties folder in %s\n", root.string().c_str());
        return 2;
    }
    WorkFolder folder(root, "talvrin-firstplay");
    if (!folder.ready() || !startPlatformForTool("Talvrin Murvex first play")) {
        std::fprintf(stderr, "talvrin-firstplay: cannot start\n");
        return 2;
    }
    if (bestScore > 0) {
        othersValues = {0, bestScore, 0};
        Data_Accessor_Others::save();
    }
    int status = 0;
    try {
        if (scripted) {
            status = printScriptedTable(options) ? 0 : 1;
        } else {
            uint64_t lastClick = 0;
            if (fightFrom > 0)
                plan.steer = [&](Game& game, uint64_t frame) {
                    TestSetKey(KeyA, false);
                    TestSetKey(KeyD, false);
                    auto* battle = dynamic_cast<Battle*>(game.current);
                    if (battle && frame >= fightFrom) steerOneFrame(*battle, frame, lastClick, atGuardOnly);
                    return true;
                };
            runPlan(plan);
        }
    } catch (const PropertiesFileError& error) {
        std::fprintf(stderr, "talvrin-firstplay: %s: %s\n", error.what(), error.path().c_str());
        status = 2;
    }
    ShutdownLibrary();
    return status;
}
