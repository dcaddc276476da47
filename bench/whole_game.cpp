// The whole game in one headless run of the real frame loop (no frame floor), as the game sets the
// platform up (bilinear texture filter, colour key): the title's start screen and new game, every
// section from checkpoint 0 with its story, the bosses, the prayer, the final fight in the sky, the
// ending and back to the title. The fights are ended by a helper that strikes down every fighter a
// while after it came in and keeps the hero standing; the hero walks to each door.
// Every frame is timed on the wall clock and on the thread's processor clock. Printed: the frame
// times (mean, median, 99th percentile, slowest, frames over 4, 16.7 and 33 ms), the processor time
// of every scene change and section build (of the game's thread and of all threads), the five slowest
// frames on the processor clock and the slowest on the wall clock with their heaviest picture draws,
// loads and waits for pictures still being decoded (the platform's cost record), every picture load
// in a frame of play (a frame that neither changed the scene nor built a section), and the peak
// memory of the run.
// Run from the project root after the data generator has made ./Graphics/ (a release build, on one
// core: taskset -c N); save files go to a temporary folder.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Entry.h"
#include "app/Game.h"
#include "bench/CostSummary.h"
#include "bench/FrameTimes.h"
#include "bench/ScratchFolder.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "scenes/Battle.h"
#include "tools/CommandLine.h"

namespace {

constexpr int kFinalCheckpoint = 3100;
constexpr int kFirstBlow = 30;  // frames a fighter is left alone after it came in
constexpr int kDoorWalk = 300;  // frames the hero walks to a door before he is placed on it
constexpr int kMaxFrames = 120000;
constexpr size_t kSlowest = 5;

// The processor time of every thread of the program (the picture decoding threads included).
double processMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool isFighter(Enemy& e) { return e.getType() != KindStageDoor && e.getType() != KindEnemySoul; }

// Strikes down every fighter in play a while after it came in; keeps the hero at full life.
class FightHelper {
public:
    void step(Battle& battle) {
        for (const auto& p : battle.players) p->life = p->maxLife;
        if (!battle.input->keysEnabled || battle.event->getVariable(EventVar::HideHud) != 0) return;
        for (const auto& e : battle.enemies) {
            if (!isFighter(*e) || e->dying || e->dead) continue;
            const int a = age_[e]++;
            if (a < kFirstBlow || a % 10 != 0 || e->invincibleTimer > 0) continue;
            HitParams blow;
            blow.damage = e->life + 100000;
            blow.fatigue = 100000;
            blow.hitGroup = 70 + (a / 10) % 20;
            e->receiveHit(blow);
        }
    }

private:
    std::map<std::weak_ptr<Enemy>, int, std::owner_less<std::weak_ptr<Enemy>>> age_;
};

struct SlowFrame {
    int frame = 0;
    double cpuMs = 0, wallMs = 0;
    std::string where;
    std::string costs;  // the heaviest draws (summed by picture) and loads
};

std::string whereIs(Game& game) {
    auto* battle = dynamic_cast<Battle*>(game.current);
    if (!battle) return "scene " + std::to_string(game.sceneId);
    return "battle, checkpoint " + std::to_string(battle->event->checkpoint) + ", counter " +
           std::to_string(battle->event->eventCounter);
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_whole_game\n"
    "The whole game in one headless run of the real frame loop, from the title to the ending;\n"
    "from the project root.\n";

int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_whole_game", argc, argv, {}, kUsage); status >= 0) return status;
    ScratchFolder folder;
    if (!startPlatformForTool("Talvrin Murvex whole game")) return 1;  // as the game sets it up
    TestSeedRandom(5);

    FrameTimes wall, cpu;
    FrameClock clock;
    std::vector<SlowFrame> slowest;
    SlowFrame wallSlowest;
    std::vector<std::string> changes;
    std::vector<std::string> playLoads;  // picture loads (and readings again) in frames of play
    int frames = 0, endingShown = -1, doorFrames = 0;
    {
        Game game;
        try {
            game.start();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s (run from the project root)\n", e.what());
            return 1;
        }
        game.frameFloorMicroseconds = 0;
        TestRecordCosts(1);
        FightHelper helper;
        int lastCheckpoint = -1;
        bool finished = false;
        int titleAgain = 0;  // frames of the title after the ending
        // The input of each frame, by its number and the scene.
        auto input = [&](int f) {
            TestSetMouseButtons(0);
            auto* battle = dynamic_cast<Battle*>(game.current);
            if (!battle) {
                // The title: the start screen, then the menu's battle entry.
                if (f == 40 || f == 160) TestSetMousePosition(f == 40 ? 400 : 100, f == 40 ? 300 : 175);
                if (!finished && (f == 41 || f == 161 || (f > 161 && f % 40 == 0))) TestSetMouseButtons(1);
                return;
            }
            helper.step(*battle);
            std::shared_ptr<Enemy> door;
            for (const auto& e : battle->enemies)
                if (e->getType() == KindStageDoor && !e->dead) door = e;
            Player& hero = *battle->players.front();
            const float dx = door ? door->getPosition().x1 - hero.getPosition().x1 : 0.0f;
            TestSetKey(KeyD, door && dx > 10);
            TestSetKey(KeyA, door && dx < -10);
            doorFrames = door ? doorFrames + 1 : 0;
            if (doorFrames == kDoorWalk) hero.setPosition(door->getPosition());
            Event& ev = *battle->event;
            if (ev.checkpoint == kFinalCheckpoint && ev.getVariable(EventVar::ChoiceState) == 1) {
                if (endingShown < 0) endingShown = f;
                if (f == endingShown + 80) TestSetMousePosition(400, 300);
                if (f == endingShown + 81) TestSetMouseButtons(1);
            }
        };
        while (frames < kMaxFrames) {
            input(frames);
            const SceneId sceneBefore = game.sceneId;
            const double all0 = processMs();
            clock.start();
            const bool goOn = game.runFrame();
            clock.stop(wall, cpu);
            const double all = processMs() - all0;
            ++frames;
            const std::vector<TestCost> record = TestTakeCosts();
            const double c = cpu.last(), w = wall.last();
            std::string where = whereIs(game);
            char line[400];
            const size_t changesBefore = changes.size();
            if (game.sceneId != sceneBefore) {
                std::snprintf(line, sizeof line,
                              "  frame %6d  scene %d -> %d  %8.2f ms processor, %8.2f ms all threads, %8.2f ms wall",
                              frames, sceneBefore, game.sceneId, c, all, w);
                changes.emplace_back(line);
                finished = finished || (sceneBefore == SceneIds::Battle && game.sceneId == SceneIds::Title);
            } else if (auto* battle = dynamic_cast<Battle*>(game.current);
                       battle && battle->event->checkpoint != lastCheckpoint) {
                lastCheckpoint = battle->event->checkpoint;
                std::snprintf(line, sizeof line,
                              "  frame %6d  section %4d built  %8.2f ms processor, %8.2f ms all threads, %8.2f ms wall",
                              frames, lastCheckpoint, c, all, w);
                changes.emplace_back(line);
            }
            if (changes.size() == changesBefore)
                for (const TestCost& cost : record)
                    if (cost.load) {
                        std::snprintf(line, sizeof line, "  frame %6d  %8.2f ms  %s  (%s)", frames, cost.ms,
                                      cost.path.c_str(), where.c_str());
                        playLoads.emplace_back(line);
                    }
            if (w > wallSlowest.wallMs) wallSlowest = SlowFrame{frames, c, w, where, heaviest(record) + waitsOf(record)};
            if (slowest.size() < kSlowest || c > slowest.back().cpuMs) {
                slowest.push_back(SlowFrame{frames, c, w, where, heaviest(record) + waitsOf(record)});
                std::sort(slowest.begin(), slowest.end(),
                          [](const SlowFrame& a, const SlowFrame& b) { return a.cpuMs > b.cpuMs; });
                if (slowest.size() > kSlowest) slowest.pop_back();
            }
            if (finished) ++titleAgain;
            if (!goOn || titleAgain > 40) break;
        }
        TestRecordCosts(0);
        TestReleaseAllInput();
        std::printf("clears of the whole screen carried out: %d in %d frames\n", TestBackBufferClearsDone(), frames);
        std::printf("whole game: %d frames, %s\n", frames,
                    finished ? "the ending reached and back to the title" : "NOT FINISHED");
    }
    FrameTimes::printHeader("whole frame");
    wall.printRow("wall clock");
    cpu.printRow("processor clock");
    std::printf(
        "processor clock: %zu frames over 16.7 ms, %zu over 33 ms; wall clock: %zu over 16.7 ms, %zu over 33 ms\n",
        cpu.over(16.7), cpu.over(33.0), wall.over(16.7), wall.over(33.0));
    std::printf("scene changes and section builds (the frame that made them):\n");
    for (const std::string& s : changes) std::printf("%s\n", s.c_str());
    std::printf("picture loads in frames of play: %zu\n", playLoads.size());
    for (const std::string& s : playLoads) std::printf("%s\n", s.c_str());
    std::printf("the %zu slowest frames (processor clock):\n", slowest.size());
    for (const SlowFrame& s : slowest)
        std::printf("  frame %6d  %8.2f ms processor, %8.2f ms wall, %s\n%s", s.frame, s.cpuMs, s.wallMs,
                    s.where.c_str(), s.costs.c_str());
    std::printf("the slowest frame on the wall clock:\n  frame %6d  %8.2f ms processor, %8.2f ms wall, %s\n%s",
                wallSlowest.frame, wallSlowest.cpuMs, wallSlowest.wallMs, wallSlowest.where.c_str(),
                wallSlowest.costs.c_str());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %.1f MiB\n", double(usage.ru_maxrss) / 1024.0);
    ShutdownLibrary();
    return 0;
}
