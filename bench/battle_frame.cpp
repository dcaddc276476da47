// Battle frames as a player meets them, headless: each case is a real section of the game started at
// its checkpoint with the story skipped (debug_EventCount, Event_Skip), the hero walking up to the
// nearest enemy and attacking it (a click when in reach), the section's own waves, bosses and
// summons. The cases: two ordinary sections, a busy battle (section 1000 with 15 sword fighters
// kept in it), the saucer fight through the blast of its missile, the giant with its summons, the
// rival, and the final boss in the sky through its star rain and its sweeping beam. In the sky the
// hero flies level with the boss, 320 px to the arena's side of it, and holds the button with the
// mouse on it; the boss unlocks the star rain at 70 % of its life and the beam at 40 %, so that case
// plays on (at most 10,000 frames) until both have been seen. The boss follows the hero's height, and
// a hero above the highest point it can reach would keep it waiting for good: the hero keeps off the
// arena's top.
// The platform is set up as the game sets it (bilinear texture filter, colour key) and each frame is
// timed as the game loop runs it: clear, the battle's update and drawing, present and the event
// pump, on the wall clock and on the thread's processor clock. Each case prints the mean, the
// median, the 99th percentile and the slowest frame against the 4 ms goal, and the heaviest picture
// draws and loads of its slowest frame on each clock, with the waits for pictures still being
// decoded on the image batches' workers (the platform's cost record, on for every frame).
// The battle's build (which returns once the pictures it loaded are decoded) is timed apart.
// Run from the project root after the data generator has made ./Graphics/ (a release build, on one
// core: taskset -c N); the battle's save files go to a temporary folder. With a path prefix as the
// argument, frame 500 of each case is also saved as <prefix><case>.png; with --only=<text>, only the
// cases whose names hold the text run. Frames run one after another; with --paced they are paced as
// the game's loop paces them (one every 17 ms on the wall clock, the time left waited out untimed),
// so that the pictures decoded beside the game get the time between frames they get in play, and
// each frame starts as a frame of the game does, after the thread has slept.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Entry.h"
#include "app/Game.h"
#include "bench/CostSummary.h"
#include "bench/FrameTimes.h"
#include "bench/ScratchFolder.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectsOfTheUFO.h"
#include "enemies/Enemy01.h"
#include "enemies/Enemy12/Enemy12.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "player/sky/Player_Shooting.h"
#include "scenes/Battle.h"
#include "tools/CommandLine.h"

namespace {

constexpr int kFrames = 1000;
constexpr int kCrowd = 15;

bool isFighter(Enemy& e) {
    const int kind = e.getType();
    return kind != KindStageDoor && kind != KindEnemySoul && kind != KindEnemy_Pot && !e.dying && !e.dead &&
           e.noDraw == 0;
}

// The hero's input of one frame: walk to the nearest fighter and, within reach, click (when free to
// act, at most every 20 frames) with the mouse on it. Without a fighter the hero stands.
class HeroSteering {
public:
    void press(Battle& battle, int frame) {
        TestSetMouseButtons(0);
        if (battle.players.empty()) return;
        Player& hero = *battle.players.front();
        if (dynamic_cast<Player_Shooting*>(&hero)) {
            flyAt(battle, hero);
            return;
        }
        const FloatRect h = hero.getPosition();
        Enemy* nearest = nullptr;
        float best = 1e9f;
        for (const auto& e : battle.enemies) {
            if (!isFighter(*e)) continue;
            const float d = std::abs(e->getPosition().x1 - h.x1) + std::abs(e->getPosition().y1 - h.y1);
            if (d < best) best = d, nearest = e.get();
        }
        if (!nearest) {
            TestSetKey(KeyA, false);
            TestSetKey(KeyD, false);
            return;
        }
        const FloatRect e = nearest->getPosition();
        const float gap = e.x1 - h.x1;
        const bool far = gap > 90 || gap < -90;
        TestSetKey(KeyD, far && gap > 0);
        TestSetKey(KeyA, far && gap < 0);
        TestSetMousePosition(static_cast<int>(camera.toScreenX(e.x1)), static_cast<int>(camera.toScreenY(e.y1)));
        const bool inReach = !far && std::abs(e.y1 - h.y1) < 200;
        if (inReach && hero.motionTimer <= 0 && frame - lastClick_ >= 20) {
            TestSetMouseButtons(MouseLeft);
            lastClick_ = frame;
            ++clicks;
        }
    }
    int clicks = 0;

private:
    // The sky: level with the nearest fighter (250 px off its line while an arrow, the fan or the
    // dash of the final boss is coming), 320 px to the arena's side of it, the button held with the
    // mouse on it, never above y 150.
    void flyAt(Battle& battle, Player& hero) {
        Enemy* nearest = nullptr;
        for (const auto& e : battle.enemies)
            if (isFighter(*e)) nearest = e.get();
        TestSetKey(KeyS, false);
        if (!nearest) {
            for (const int32_t k : {KeyA, KeyD, KeyW}) TestSetKey(k, false);
            return;
        }
        const FloatRect h = hero.getPosition(), e = nearest->getPosition();
        bool straightAttack = false;
        if (auto* boss = dynamic_cast<Enemy12*>(nearest))
            straightAttack = boss->currentAction == &Enemy12::attackAction ||
                             boss->currentAction == &Enemy12::attack05 || boss->currentAction == &Enemy12::attack02;
        const float wantX = std::clamp(e.x1 > 500 ? e.x1 - 320 : e.x1 + 320, 80.0f, 920.0f);
        const float dodge = e.y1 > 360 ? -250.0f : 250.0f;
        const float wantY = std::clamp(straightAttack ? e.y1 + dodge : e.y1, 150.0f, 640.0f);
        TestSetKey(KeyA, h.x1 > wantX + 15);
        TestSetKey(KeyD, h.x1 < wantX - 15);
        TestSetKey(KeyW, h.y1 > wantY + 10);
        TestSetKey(KeyS, h.y1 < wantY - 10);
        TestSetMousePosition(static_cast<int>(camera.toScreenX(e.x1)), static_cast<int>(camera.toScreenY(e.y1)));
        TestSetMouseButtons(MouseLeft);
        if (!held_) ++clicks;
        held_ = true;
    }

    bool held_ = false;
    int lastClick_ = -100;
};

struct Case {
    const char* name;
    int checkpoint;
    // Called before every frame (after the hero's input): what the case adds to the section.
    std::function<void(Battle&, int frame)> each;
    // Frames past kFrames while this holds (up to mostFrames in all): a case that waits for a sight.
    std::function<bool(Battle&)> notYetSeen;
    int mostFrames = 2 * kFrames;
};

void addFighter(Battle& battle, int i) {
    const float x = 200.0f + static_cast<float>((i * 67) % 850);
    auto e = std::make_shared<Enemy01>(FloatRect{x, 700, x, 700});
    e->setTargets(OpponentList(&battle.players));
    battle.enemies.push_back(e);
}

Enemy12* finalBoss(Battle& battle) {
    for (const auto& e : battle.enemies)
        if (auto* boss = dynamic_cast<Enemy12*>(e.get())) return boss;
    return nullptr;
}

bool cloudShowing(Battle& battle) {
    for (const auto& e : battle.enemies)
        for (const Effect* fx : e->effects)
            if (dynamic_cast<const Effect_Nuclear*>(fx)) return true;
    return false;
}

void runCase(const Case& c, const std::string& shots, bool paced) {
    battleProperties["debug_EventCount"] = c.checkpoint;
    battleProperties["Event_Skip"] = 1;
    TestSeedRandom(3);
    TestReleaseAllInput();
    FrameTimes wall, cpu;
    FrameClock clock;
    HeroSteering hero;
    size_t mostObjects = 0, mostAttacks = 0;
    int slowestFrame = -1, wallSlowestFrame = -1;
    std::string slowestCosts, wallSlowestCosts;
    FrameTimes buildWall, buildCpu;
    TestRecordCosts(1);
    clock.start();
    {
        Battle battle;
        clock.stop(buildWall, buildCpu);
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        TestTakeCosts();  // what the build read and waited for is not a frame's
        for (int frame = 0; frame < kFrames || (c.notYetSeen && c.notYetSeen(battle) && frame < c.mostFrames);
             ++frame) {
            hero.press(battle, frame);
            if (c.each) c.each(battle, frame);
            clock.start();
            const int64_t frameStart = GetTimeMicroseconds();
            ClearRenderTarget(nullptr);
            const int8_t r = battle.update();
            PresentFrame();
            PumpWindowMessages();
            clock.stop(wall, cpu);
            if (paced) WaitUntilMicroseconds(frameStart + kFrameFloorMs * 1000);
            const std::vector<TestCost> record = TestTakeCosts();
            if (cpu.last() >= cpu.slowest()) {
                slowestFrame = frame;
                slowestCosts = heaviest(record) + waitsOf(record);
            }
            if (wall.last() >= wall.slowest()) {
                wallSlowestFrame = frame;
                wallSlowestCosts = heaviest(record) + waitsOf(record);
            }
            if (!shots.empty() && frame == 500) TestSaveBackBufferPng((shots + c.name + ".png").c_str());
            if (r != 0) break;
            size_t attacks = 0;
            for (const auto& e : battle.enemies) attacks += e->attacks.size();
            for (const auto& p : battle.players) attacks += p->attacks.size();
            mostObjects = std::max(mostObjects, battle.enemies.size() + battle.players.size());
            mostAttacks = std::max(mostAttacks, attacks);
        }
    }
    TestRecordCosts(0);
    TestReleaseAllInput();
    std::printf("%s: checkpoint %d, %d hero clicks, up to %zu objects and %zu attacks\n", c.name, c.checkpoint,
                hero.clicks, mostObjects, mostAttacks);
    std::printf("  the battle built in %.1f ms (%.1f ms of processor time), its pictures decoded\n", buildWall.last(),
                buildCpu.last());
    wall.printRow("  wall clock");
    cpu.printRow("  processor clock");
    std::printf("    slowest frame %d (processor clock), its heaviest draws and loads:\n%s", slowestFrame,
                slowestCosts.c_str());
    std::printf("    slowest frame %d (wall clock), its heaviest draws, loads and waits:\n%s", wallSlowestFrame,
                wallSlowestCosts.c_str());
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_battle_frame [--only=<text>] [--paced] [<path prefix>]\n"
    "Battle frames of the game's sections, bosses and final fight, headless, from the project root; with\n"
    "a path prefix, frame 500 of each case is saved as <prefix><case>.png; --only=<text> runs the cases\n"
    "whose names hold the text; --paced paces the frames as the game's loop does.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_battle_frame", argc, argv, {{"--only="}, {"--paced"}}, kUsage);
        status >= 0)
        return status;
    std::string shots, only;
    bool paced = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--only=", 0) == 0) only = arg.substr(7);
        else if (arg == "--paced") paced = true;
        else shots = std::filesystem::absolute(arg).string();
    }
    ScratchFolder folder;
    try {
        loadAllProperties();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s (run from the project root)\n", e.what());
        return 1;
    }
    battleProperties["debug_Talvrin_Undead"] = 1;
    if (!startPlatformForTool("Talvrin Murvex battle frames")) return 1;  // as the game sets it up

    int spawned = 0, cloudFrames = 0, starRainFrames = 0, beamFrames = 0;
    const Case cases[] = {
        {"section 1000", 1000, nullptr, nullptr},
        {"section 2500", 2500, nullptr, nullptr},
        {"busy battle", 1000,
         [&](Battle& battle, int) {
             size_t fighters = 0;
             for (const auto& e : battle.enemies) fighters += e->getType() == KindEnemy01 && !e->dead ? 1 : 0;
             while (fighters++ < kCrowd) addFighter(battle, spawned++);
         },
         nullptr},
        {"saucer fight", 1700, [&](Battle& battle, int) { cloudFrames += cloudShowing(battle) ? 1 : 0; },
         // Past 1,000 frames until a blast has been seen and has gone.
         [&](Battle& battle) { return cloudFrames == 0 || cloudShowing(battle); }},
        {"giant fight", 2400, nullptr, nullptr},
        {"rival fight", 3000, nullptr, nullptr},
        {"final boss fight", 3100,
         [&](Battle& battle, int) {
             const Enemy12* boss = finalBoss(battle);
             if (!boss || boss->dying) return;
             starRainFrames += boss->currentAction == &Enemy12::attack04 ? 1 : 0;
             beamFrames += boss->currentAction == &Enemy12::attack06 ? 1 : 0;
         },
         // Past 1,000 frames until the star rain and the beam have both been seen to their end.
         [&](Battle& battle) {
             const Enemy12* boss = finalBoss(battle);
             const bool inOne =
                 boss && (boss->currentAction == &Enemy12::attack04 || boss->currentAction == &Enemy12::attack06);
             return starRainFrames == 0 || beamFrames == 0 || inOne;
         },
         10 * kFrames},
    };
    std::printf("bilinear filter, story skipped, the hero attacking the nearest enemy, %s\n",
                paced ? "a frame every 17 ms as the game's loop paces them" : "frames one after the other");
    FrameTimes::printHeader("case");
    for (const Case& c : cases) {
        if (std::string(c.name).find(only) == std::string::npos) continue;
        runCase(c, shots, paced);
        if (std::string(c.name) == "busy battle") std::printf("  %d sword fighters added in all\n", spawned);
        if (std::string(c.name) == "saucer fight") std::printf("  %d frames with the missile's cloud\n", cloudFrames);
        if (std::string(c.name) == "final boss fight")
            std::printf("  %d frames of the star rain, %d of the sweeping beam\n", starRainFrames, beamFrames);
    }
    ShutdownLibrary();
    return 0;
}
