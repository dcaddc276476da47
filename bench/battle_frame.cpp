// Battle frames as a player meets them, headless: each case is a real section of the game started at
// its checkpoint with the story skipped (debug_EventCount, Event_Skip), the hero walking up to the
// nearest enemy and attacking it (a click when in reach), the section's own waves, bosses and
// summons. The cases: two ordinary sections, a busy battle (section 1000 with 15 sword fighters
// kept in it), the saucer fight through the blast of its missile, the giant with its summons, the
// rival, and the final boss in the sky (started at its checkpoint, it stays in its choice of move and
// does not attack yet, so its star rain and sweeping beam are not in this case).
// The platform is set up as the game sets it (bilinear texture filter, colour key) and each frame is
// timed as the game loop runs it: clear, the battle's update and drawing, present and the event
// pump, on the wall clock and on the thread's processor clock. Each case prints the mean, the
// median, the 99th percentile and the slowest frame against the 4 ms goal, and the heaviest picture
// draws and loads of its slowest frame (the platform's cost record, on for every frame).
// Run from the project root after the data generator has made ./Graphics/ (a release build, on one
// core: taskset -c N); the battle's save files go to a temporary folder. With a path prefix as the
// argument, frame 500 of each case is also saved as <prefix><case>.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "bench/CostSummary.h"
#include "bench/FrameTimes.h"
#include "bench/ScratchFolder.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectsOfTheUFO.h"
#include "enemies/Enemy01.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "scenes/Battle.h"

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
    int lastClick_ = -100;
};

struct Case {
    const char* name;
    int checkpoint;
    // Called before every frame (after the hero's input): what the case adds to the section.
    std::function<void(Battle&, int frame)> each;
    // Frames past kFrames while this holds (at most kFrames more): a case that waits for a sight.
    std::function<bool()> notYetSeen;
};

void addFighter(Battle& battle, int i) {
    const float x = 200.0f + static_cast<float>((i * 67) % 850);
    auto e = std::make_shared<Enemy01>(FloatRect{x, 700, x, 700});
    e->setTargets(OpponentList(&battle.players));
    battle.enemies.push_back(e);
}

bool cloudShowing(Battle& battle) {
    for (const auto& e : battle.enemies)
        for (const Effect* fx : e->effects)
            if (dynamic_cast<const Effect_Nuclear*>(fx)) return true;
    return false;
}

void runCase(const Case& c, const std::string& shots) {
    battleProperties["debug_EventCount"] = c.checkpoint;
    battleProperties["Event_Skip"] = 1;
    TestSeedRandom(3);
    TestReleaseAllInput();
    FrameTimes wall, cpu;
    FrameClock clock;
    HeroSteering hero;
    size_t mostObjects = 0, mostAttacks = 0;
    int slowestFrame = -1;
    std::string slowestCosts;
    TestRecordCosts(1);
    {
        Battle battle;
        battle.event->setVariable(EventVar::NoSkillSave, 1);
        for (int frame = 0; frame < kFrames || (c.notYetSeen && c.notYetSeen() && frame < 2 * kFrames); ++frame) {
            hero.press(battle, frame);
            if (c.each) c.each(battle, frame);
            clock.start();
            ClearRenderTarget(nullptr);
            const int8_t r = battle.update();
            PresentFrame();
            PumpWindowMessages();
            clock.stop(wall, cpu);
            const std::vector<TestCost> record = TestTakeCosts();
            if (cpu.last() >= cpu.slowest()) {
                slowestFrame = frame;
                slowestCosts = heaviest(record);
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
    wall.printRow("  wall clock");
    cpu.printRow("  processor clock");
    std::printf("    slowest frame %d (processor clock), its heaviest draws and loads:\n%s", slowestFrame,
                slowestCosts.c_str());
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
    battleProperties["debug_Talvrin_Undead"] = 1;
    battleProperties["Sound_On"] = 0;
    battleProperties["Music_On"] = 0;
    if (InitializeLibrary() != 0) return 1;
    // As the game's entry sets the platform up.
    SetTextureFilter(1);
    SetImageLoadFlag(1);
    SelectDrawTarget(-2);
    SetColorKey(255, 103, 139);

    int spawned = 0, cloudFrames = 0;
    Battle* saucerBattle = nullptr;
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
        {"saucer fight", 1700,
         [&](Battle& battle, int) {
             saucerBattle = &battle;
             cloudFrames += cloudShowing(battle) ? 1 : 0;
         },
         // Past 1,000 frames until a blast has been seen and has gone.
         [&] { return cloudFrames == 0 || (saucerBattle && cloudShowing(*saucerBattle)); }},
        {"giant fight", 2400, nullptr, nullptr},
        {"rival fight", 3000, nullptr, nullptr},
        {"final boss fight", 3100, nullptr, nullptr},
    };
    std::printf("bilinear filter, story skipped, the hero attacking the nearest enemy\n");
    FrameTimes::printHeader("case");
    for (const Case& c : cases) {
        runCase(c, shots);
        if (std::string(c.name) == "busy battle") std::printf("  %d sword fighters added in all\n", spawned);
        if (std::string(c.name) == "saucer fight") std::printf("  %d frames with the missile's cloud\n", cloudFrames);
        saucerBattle = nullptr;
    }
    ShutdownLibrary();
    return 0;
}
