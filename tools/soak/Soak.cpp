#include "tools/soak/Soak.h"

#include <malloc.h>
#include <time.h>
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes its allocator has handed out and not taken back.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "app/Game.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/sky/Player_Shooting.h"
#include "scenes/Battle.h"
#include "tools/soak/RandomInput.h"

namespace {

constexpr int kKeyF9 = 0x43;
constexpr uint64_t kPictureEvery = 256;
constexpr int kFinalCheckpoint = 3100;

// The processor time the process has used, in microseconds.
int64_t processorMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The bosses' life, shields and guards at a twentieth (at least 1).
void weakenBosses() {
    for (const char* key : {"Enemy08_MaxLife", "Enemy09_MaxLife", "Enemy09_DefenceCount", "Enemy09_DefenceCount_Rand",
                            "Enemy10_MaxLife", "Enemy12_MaxLife", "Enemy12_MaxShield"}) {
        const auto it = enemyProperties.find(key);
        if (it != enemyProperties.end()) it->second = std::max(1, it->second / 20);
    }
}

// In the sky fight (the hero flying), the point random input aims at: the final boss's place on the
// screen, dying too, else the middle of the screen (the ending). Elsewhere none.
bool skyAim(Battle& battle, int& x, int& y) {
    bool flying = false;
    for (const auto& p : battle.players) flying = flying || dynamic_cast<Player_Shooting*>(p.get()) != nullptr;
    if (!flying) return false;
    x = 400;
    y = 300;
    for (const auto& e : battle.enemies) {
        if (e->getType() != KindEnemy12 || e->dead) continue;
        const FloatRect at = e->getPosition();
        x = static_cast<int>(camera.toScreenX(at.x1));
        y = static_cast<int>(camera.toScreenY(at.y1));
        break;
    }
    return true;
}

// A kB figure of /proc/self/status ("VmRSS", "VmHWM"); 0 when it cannot be read.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
    }
    return 0;
}

// Starts the peak of resident memory (VmHWM) afresh from what is resident now, so that each start
// reports its own peak.
void resetMemoryPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The picture files the game's cache holds (whole pictures and cut sheets).
std::size_t cachedPictures() { return graphCache.single.size() + graphCache.divided.size(); }

// The bytes handed out by the allocator and not freed yet, in kB (the sanitizer's own count when it
// replaces the allocator: memory in its quarantine is not counted).
long heapInUseKb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

// Prints a frame that took much processor time, with the picture loads it made.
void printSlowFrame(uint64_t frame, int32_t sceneBefore, int32_t sceneAfter, double cpuMs, double wallMs) {
    std::vector<TestCost> loads;
    double loadMs = 0;
    for (TestCost& c : TestTakeCosts()) {
        if (!c.load) continue;
        loadMs += c.ms;
        loads.push_back(std::move(c));
    }
    std::sort(loads.begin(), loads.end(), [](const TestCost& a, const TestCost& b) { return a.ms > b.ms; });
    std::printf("slow frame %llu: scene %d -> %d, %.1f ms processor, %.1f ms wall, %zu picture loads %.1f ms wall",
                static_cast<unsigned long long>(frame), sceneBefore, sceneAfter, cpuMs, wallMs, loads.size(), loadMs);
    for (std::size_t i = 0; i < loads.size() && i < 3; ++i)
        std::printf(", %s %.1f ms", loads[i].path.c_str(), loads[i].ms);
    std::printf("\n");
    std::fflush(stdout);
}

uint64_t mix(uint64_t hash, uint64_t value) {
    // FNV-1a over the eight bytes of the value.
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Every fourth pixel of every fourth row of the back buffer.
uint64_t mixPicture(uint64_t hash) {
    for (int y = 0; y < 600; y += 4)
        for (int x = 0; x < 800; x += 4) hash = mix(hash, TestReadPixel(x, y));
    return hash;
}

}  // namespace

bool parseSoakStart(const std::string& text, SoakStart& start) {
    for (const SoakStart& s : kSoakStarts) {
        if (text == s.name) {
            start = s;
            return true;
        }
    }
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str()) return false;
    long checkpoint = 0;
    if (*end == '@') {
        const char* digits = end + 1;
        checkpoint = std::strtol(digits, &end, 10);
        if (end == digits) return false;
    }
    if (*end != '\0' || id < -128 || id > 127) return false;
    start = SoakStart{text.c_str(), static_cast<int32_t>(id), static_cast<int32_t>(checkpoint)};
    return true;
}

SoakFigures runSoak(const SoakStart& start, uint64_t frames, uint64_t seed, const SoakOptions& options) {
    SoakFigures figures;
    figures.fingerprint = 0xCBF29CE484222325ull;
    resetMemoryPeak();
    TestReleaseAllInput();
    TestSeedRandom(static_cast<uint32_t>(seed));
    RandomInput input(seed);

    int64_t frameStart = -1;             // the clock when the frame under way began
    int64_t frameStartCpu = 0;           // the processor time then
    int32_t frameScene = start.sceneId;  // the scene then
    const bool watchSlow = options.slowFrameMs > 0;
    if (watchSlow) TestRecordCosts(1);
    const auto endFrame = [&](int64_t now, int32_t sceneNow) {
        if (frameStart < 0) return;
        const double ms = static_cast<double>(now - frameStart) / 1000.0;
        const double cpuMs = static_cast<double>(processorMicroseconds() - frameStartCpu) / 1000.0;
        if (watchSlow && cpuMs >= options.slowFrameMs) printSlowFrame(figures.frames, frameScene, sceneNow, cpuMs, ms);
        else if (watchSlow) TestTakeCosts();
        if (ms > figures.slowestFrameMs) {
            figures.slowestFrameMs = ms;
            figures.slowestFrameCpuMs = cpuMs;
            figures.slowestFrame = figures.frames;
        }
        if (cpuMs > figures.mostCpuFrameMs) {
            figures.mostCpuFrameMs = cpuMs;
            figures.mostCpuFrame = figures.frames;
        }
        ++figures.frames;
    };

    while (figures.frames < frames) {
        // Every start reads the properties afresh, as the game does.
        loadAllProperties();
        battleProperties["debug_EventCount"] = start.checkpoint;
        if (options.weakBosses) weakenBosses();
        if (options.weakHero) {
            const auto it = playerProperties.find("Player_MaxLife");
            if (it != playerProperties.end()) it->second = std::max(1, it->second / 20);
        }
        Game game;
        game.frameFloorMicroseconds = 0;
        bool awayTooLong = false;  // away from the start scene for too long: this frame is the last
        uint64_t awayFor = 0;
        int32_t lastScene = start.sceneId;
        bool endingShown = false;
        game.beforeFrame = [&] {
            endFrame(GetTimeMicroseconds(), game.sceneId);
            figures.fingerprint = mix(figures.fingerprint, static_cast<uint64_t>(game.sceneId));
            if (figures.frames % kPictureEvery == 0) figures.fingerprint = mixPicture(figures.fingerprint);
            auto* battle = dynamic_cast<Battle*>(game.current);
            int aimX = 0, aimY = 0;
            if (options.weakBosses && battle && skyAim(*battle, aimX, aimY)) input.aimAt(aimX, aimY);
            else input.stopAiming();
            input.step();
            if (game.sceneId != lastScene) ++figures.sceneChanges;
            lastScene = game.sceneId;
            awayFor = game.sceneId == start.sceneId ? 0 : awayFor + 1;
            figures.framesAway += awayFor > 0;
            awayTooLong = awayFor >= kMostFramesAway;
            if (battle && battle->event) {
                const Event& ev = *battle->event;
                figures.continueFrames += ev.getVariable(EventVar::GameOver) != 0;
                const bool ending = ev.checkpoint == kFinalCheckpoint && ev.getVariable(EventVar::ChoiceState) == 1;
                figures.endings += ending && !endingShown;
                endingShown = ending;
            }
            // F9 ends the loop once the frame has run.
            TestSetKey(kKeyF9, awayTooLong || figures.frames + 1 >= frames);
            frameScene = game.sceneId;
            frameStartCpu = processorMicroseconds();
            frameStart = GetTimeMicroseconds();
        };
        game.sceneId = static_cast<SceneId>(start.sceneId);
        game.current = new Scene();
        game.changeScene(game.sceneId);
        game.runLoop();  // deletes the scene at its end, within the last frame's time
        endFrame(GetTimeMicroseconds(), game.sceneId);
        frameStart = -1;
        figures.lastSceneId = game.sceneId;
        if (figures.frames >= frames) break;
        if (!awayTooLong && game.sceneId != SceneIds::Quit) {
            figures.endedEarly = true;  // the window closed or a frame could not be cleared
            break;
        }
        ++figures.restarts;
    }
    figures.fingerprint = mixPicture(figures.fingerprint);
    TestReleaseAllInput();
    if (watchSlow) TestRecordCosts(0);
    figures.cachedPictures = cachedPictures();
    figures.heapInUseKb = heapInUseKb();
    figures.memoryKb = statusKb("VmRSS");
    figures.peakMemoryKb = statusKb("VmHWM");
    return figures;
}
