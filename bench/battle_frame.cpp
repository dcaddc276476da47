// A busy battle, headless: the player clicking its attacks, 15 sword fighters around it (a defeated
// one is replaced), their attacks and effects, soul orbs, the HUD and a stage with its backdrop.
// The platform is set up as the game sets it (bilinear texture filter, colour key), and each of the
// 1,000 frames is timed as the game loop runs it: clear, the battle's update and drawing, present
// and the event pump. Prints the mean, the median, the 99th percentile and the slowest frame
// against the 4 ms goal. Run from the project root after the data generator has made ./Graphics/
// (a release build, on one core: taskset -c N); the battle's save files go to a temporary folder.
// With a path prefix as the argument, frames 150, 500 and 999 are also saved as <prefix>NNN.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "bench/FrameTimes.h"
#include "bench/ScratchFolder.h"
#include "core/Properties.h"
#include "enemies/Enemy01.h"
#include "events/Event.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "scenes/Battle.h"

namespace {

constexpr int kFrames = 1000;
constexpr int kEnemies = 15;

void addFighter(Battle& battle, int i) {
    const float x = 200.0f + static_cast<float>((i * 67) % 850);
    auto e = std::make_shared<Enemy01>(FloatRect{x, 700, x, 700});
    e->setTargets(OpponentList(&battle.players));
    battle.enemies.push_back(e);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string shots = argc > 1 ? std::filesystem::absolute(argv[1]).string() : "";
    ScratchFolder folder;
    try {
        loadAllProperties();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s (run from the project root)\n", e.what());
        return 1;
    }
    battleProperties["debug_Stage"] = 1;
    battleProperties["debug_Talvrin_Undead"] = 1;
    battleProperties["Sound_On"] = 0;
    battleProperties["Music_On"] = 0;
    if (InitializeLibrary() != 0) return 1;
    // As the game's entry sets the platform up.
    SetTextureFilter(1);
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);
    TestSeedRandom(3);

    FrameTimes wall, cpu;
    FrameClock clock;
    size_t mostObjects = 0, mostAttacks = 0;
    int spawned = kEnemies;
    {
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        for (int i = 0; i < kEnemies; ++i) addFighter(battle, i);

        for (int frame = 0; frame < kFrames; ++frame) {
            // The player faces the crowd and clicks every few frames.
            TestSetMousePosition(frame % 200 < 100 ? 700 : 100, 400);
            TestSetMouseButtons(frame % 6 < 3 ? 1 : 0);

            clock.start();
            ClearRenderTarget(nullptr);
            const int8_t r = battle.update();
            PresentFrame();
            PumpWindowMessages();
            clock.stop(wall, cpu);
            if (!shots.empty() && (frame == 150 || frame == 500 || frame == kFrames - 1))
                TestSaveBackBufferPng((shots + std::to_string(frame) + ".png").c_str());
            if (r != 0) break;

            size_t fighters = 0, attacks = 0;
            for (const auto& e : battle.enemies) {
                fighters += e->getType() == KindEnemy01 ? 1 : 0;
                attacks += e->attacks.size();
            }
            for (const auto& p : battle.players) attacks += p->attacks.size();
            while (fighters++ < kEnemies) addFighter(battle, spawned++);
            mostObjects = std::max(mostObjects, battle.enemies.size() + battle.players.size());
            mostAttacks = std::max(mostAttacks, attacks);
        }
    }
    std::printf("busy battle: %d fighters (%d spawned in all), up to %zu objects and %zu attacks, bilinear filter\n",
                kEnemies, spawned, mostObjects, mostAttacks);
    FrameTimes::printHeader("whole frame");
    wall.printRow("wall clock");
    cpu.printRow("thread processor clock");
    ShutdownLibrary();
    return 0;
}
