// Renders the backdrop of a stage headless into a PNG, seen through the battle camera.
//
//   talvrin-stageview <stage|all> [x y [zoom]] [-o file.png | -o folder]
//
// Run from the project root (it reads ./Properties/Battle.properties and ./Graphics/). The camera
// centres on world point (x, y) (default: the middle of the stage, 100 pixels above the floor)
// at the given zoom in percent (default Camera_DefaultMagnification). One stage is written to the
// file -o names when it ends in ".png", else as stage_<n>.png into the folder -o names; "all"
// writes stage_00.png .. stage_10.png into the folder. Without -o the folder is ./out.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Camera.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "stages/StageFactory.h"
#include "tools/CommandLine.h"
#include "tools/stageview/StageCamera.h"

namespace {

struct View {
    bool placed = false;
    float x = 0, y = 0;
    int zoom = 0;
};

constexpr const char* kUsage =
    "usage: talvrin-stageview <stage 0-10|all> [x y [zoom]] [-o file.png | -o folder]\n"
    "Renders a stage's backdrop through the battle camera centred on world point (x, y) at zoom percent,\n"
    "into file.png or <folder>/stage_<n>.png (default folder ./out); run from the project root.\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

bool render(int number, const View& view, const std::string& path) {
    TestSeedRandom(1);
    auto stage = buildStage(number);
    const int zoom = view.zoom > 0 ? view.zoom : battleKeys.plain("Camera_DefaultMagnification");
    FloatRect point;
    point.x1 = point.x2 = view.placed ? view.x : static_cast<float>(stage->width * 25 / 2);
    point.y1 = point.y2 = view.placed ? view.y : static_cast<float>((stage->height - 2) * 25 - 100);
    aimCameraAtStage(*stage, &point, zoom);
    camera.followTarget = nullptr;

    SelectDrawTarget(-2);
    ClearRenderTarget(nullptr);
    stage->update();
    stage->draw();
    if (TestSaveBackBufferPng(path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("stage %d at (%g, %g), zoom %d, view (%d, %d)-(%d, %d): %s\n", number, point.x1, point.y1,
                camera.magnification, camera.viewRect.x1, camera.viewRect.y1, camera.viewRect.x2, camera.viewRect.y2,
                path.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = answerOptions("talvrin-stageview", argc, argv, {{"-o", true}}, kUsage); status >= 0)
        return status;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string out;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) out = args[++i];
        else positional.push_back(args[i]);
    }
    if (positional.empty() || positional.size() == 2 || positional.size() > 4) return usage();

    const bool all = positional[0] == "all";
    char* end = nullptr;
    const long number = std::strtol(positional[0].c_str(), &end, 10);
    if (!all && (end == positional[0].c_str() || *end != '\0')) return usage();
    View view;
    if (positional.size() >= 3) {
        view.placed = true;
        view.x = std::strtof(positional[1].c_str(), nullptr);
        view.y = std::strtof(positional[2].c_str(), nullptr);
    }
    if (positional.size() == 4) view.zoom = std::atoi(positional[3].c_str());

    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        loadIntProperties("./Properties/Battle.properties");
    } catch (const PropertiesFileError& e) {
        std::fprintf(stderr, "%s: %s (run from the project root)\n", e.what(), e.path().c_str());
        return 1;
    }
    battleProperties = loadedIntProperties;
    if (InitializeLibrary() != 0) {
        std::fprintf(stderr, "the platform library did not start\n");
        return 1;
    }

    const bool toFile = !all && out.size() > 4 && out.compare(out.size() - 4, 4, ".png") == 0;
    const std::filesystem::path folder =
        toFile ? std::filesystem::path(out).parent_path() : std::filesystem::path(out.empty() ? "out" : out);
    std::error_code made;
    if (!folder.empty()) std::filesystem::create_directories(folder, made);
    bool ok = true;
    for (int n = all ? 0 : int(number); n <= (all ? 10 : int(number)); ++n) {
        char name[32];
        std::snprintf(name, sizeof name, all ? "stage_%02d.png" : "stage_%d.png", n);
        ok = render(n, view, toFile ? out : (folder / name).string()) && ok;
    }
    ShutdownLibrary();
    return ok ? 0 : 1;
}
