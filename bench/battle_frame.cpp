// A busy battle, headless: the player clicking its attacks, 15 sword fighters around it (a defeated
// one is replaced), their attacks and effects, soul orbs, the HUD and a stage with its backdrop.
// Runs 1,000 frames and prints the mean time of the update half and of the drawing half of a frame
// beside the 17 ms frame budget, and the slowest frame. Then the same for the two boss fights of
// their sections (the saucer calling its missiles, the giant), the player clicking at the boss. Run from the project root after the data generator has made
// ./Graphics/ (a release build); the battle's save files go to a temporary folder.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "core/Properties.h"
#include "enemies/Enemy01.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "scenes/Battle.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 1000;
constexpr int kEnemies = 15;

// A working folder with links to the data folders, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        root_ = fs::current_path();
        char pattern[] = "/tmp/talvrin-bench-XXXXXX";
        path_ = mkdtemp(pattern);
        for (const char* dir : {"Properties", "Graphics", "Sounds", "Musics"}) {
            std::error_code ignored;
            fs::create_directory_symlink(root_ / dir, path_ / dir, ignored);
        }
        fs::current_path(path_);
    }
    ~ScratchFolder() {
        fs::current_path(root_);
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    fs::path root_, path_;
};

void addFighter(Battle& battle, int i) {
    const float x = 200.0f + static_cast<float>((i * 67) % 850);
    auto e = std::make_shared<Enemy01>(FloatRect{x, 700, x, 700});
    e->setTargets(OpponentList(&battle.players));
    battle.enemies.push_back(e);
}

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The start of a frame: the player faces one side and then the other and clicks every few frames.
void startFrame(int frame) {
    TestSetMousePosition(frame % 200 < 100 ? 700 : 100, 400);
    TestSetMouseButtons(frame % 6 < 3 ? 1 : 0);
    PumpWindowMessages();
    ClearRenderTarget(nullptr);
}

// The boss section of `checkpoint` with its story skipped and its reaction to the boss's signal 10
// (an enemy of factory id `id` at the boss + (dx, dy)), the player clicking toward the boss.
void bossFight(int checkpoint, int bossKind, int id, int dx, int dy) {
    battleProperties["debug_EventCount"] = checkpoint;
    battleProperties["Event_Skip"] = 1;
    Clock::duration total{}, slowest{};
    size_t mostObjects = 0;
    {
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        auto* hook = new EventData_Endless();
        hook->triggers.push_back(new EventDataInitiation_EventCoop(bossKind, 10, battle.event));
        hook->actions.push_back(new EventDataDetails_AddEnemy2(id, 0, dx, dy, battle.event));
        battle.event->events.push_back(hook);
        for (int frame = 0; frame < kFrames; ++frame) {
            startFrame(frame);
            const auto t0 = Clock::now();
            if (battle.stepFrame() != 0) break;
            battle.drawFrame();
            const auto t1 = Clock::now();
            total += t1 - t0;
            slowest = std::max(slowest, t1 - t0);
            mostObjects = std::max(mostObjects, battle.enemies.size() + battle.players.size());
            PresentFrame();
        }
    }
    std::printf("boss fight of section %d, %d frames, up to %zu objects: mean frame %.3f ms, slowest frame %.3f ms\n",
                checkpoint, kFrames, mostObjects, millis(total) / kFrames, millis(slowest));
}

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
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
    SetColorKey(255, 103, 139);
    SelectDrawTarget(-2);
    TestSeedRandom(3);

    Clock::duration updateTime{}, drawTime{}, slowest{};
    size_t mostObjects = 0, mostAttacks = 0;
    {
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        for (int i = 0; i < kEnemies; ++i) addFighter(battle, i);
        int spawned = kEnemies;

        for (int frame = 0; frame < kFrames; ++frame) {
            startFrame(frame);

            const auto t0 = Clock::now();
            const int8_t r = battle.stepFrame();
            const auto t1 = Clock::now();
            if (r != 0) break;
            battle.drawFrame();
            const auto t2 = Clock::now();
            updateTime += t1 - t0;
            drawTime += t2 - t1;
            slowest = std::max(slowest, t2 - t0);

            size_t fighters = 0, attacks = 0;
            for (const auto& e : battle.enemies) {
                fighters += e->getType() == KindEnemy01 ? 1 : 0;
                attacks += e->attacks.size();
            }
            for (const auto& p : battle.players) attacks += p->attacks.size();
            while (fighters++ < kEnemies) addFighter(battle, spawned++);
            mostObjects = std::max(mostObjects, battle.enemies.size() + battle.players.size());
            mostAttacks = std::max(mostAttacks, attacks);
            PresentFrame();
        }
        std::printf("battle frame, %d frames, %d fighters (%d spawned in all), up to %zu objects and %zu attacks\n",
                    kFrames, kEnemies, spawned, mostObjects, mostAttacks);
    }
    const double update = millis(updateTime) / kFrames;
    const double draw = millis(drawTime) / kFrames;
    std::printf("mean update %.3f ms, mean draw %.3f ms, together %.3f ms of the 17 ms frame budget (%.1f%%); "
                "slowest frame %.3f ms\n",
                update, draw, update + draw, (update + draw) / 17.0 * 100.0, millis(slowest));
    bossFight(1700, KindEnemy09, 48, 0, 0);
    bossFight(2400, KindEnemy08, 6, -100, -600);
    ShutdownLibrary();
    return 0;
}
