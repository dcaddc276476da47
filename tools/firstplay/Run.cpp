/*
 * Plays the game once under a RunPlan and reports what it saw. runPlan resets input, seeds
 * randomness, reloads properties, sets the event checkpoint, applies "File.key=value" overrides,
 * then builds a Game and runs its loop. The beforeFrame hook is called before each frame. It saves
 * screenshots at fixed frames, at offsets after the event counter reaches given values, and at
 * offsets after the first guard flash on the hero's blow. It also logs state, sets held keys and
 * mouse clicks, and holds F9 down once the plan's frames run out or steer refuses.
 */
#include "tools/firstplay/Run.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/Game.h"
#include "combat/Attack.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectsOfSouls.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "scenes/Battle.h"

namespace {

// Held down by beforeFrame whenever the run should not go on.
constexpr int kKeyF9 = 0x43;

// Unknown file names give nullptr, so applyOverride rejects them.
IntProperties* mapOf(const std::string& file) {
    static const std::map<std::string, IntProperties*> maps = {
        {"Game", &gameProperties},
        {"Battle", &battleProperties},
        {"Player", &playerProperties},
        {"PlayerAttack", &playerAttackProperties},
        {"Enemy", &enemyProperties},
        {"EnemyAttack", &enemyAttackProperties},
        {"SkillCommander", &skillCommanderProperties},
    };
    const auto it = maps.find(file);
    return it == maps.end() ? nullptr : it->second;
}

void logState(Game& game, uint64_t frame) {
    // Outside a Battle, only the frame and scene id are printed.
    auto* battle = dynamic_cast<Battle*>(game.current);
    if (!battle) {
        std::printf("frame %llu scene %d\n", static_cast<unsigned long long>(frame), game.sceneId);
        return;
    }
    std::printf("frame %llu counter %d follow %d view (%d,%d)-(%d,%d) zoom %d", static_cast<unsigned long long>(frame),
                battle->event->eventCounter, camera.followMode, camera.viewRect.x1, camera.viewRect.y1,
                camera.viewRect.x2, camera.viewRect.y2, camera.magnification);
    for (const auto& p : battle->players)
        std::printf(" player (%.0f,%.0f) life %d facing %d", p->getPosition().x1, p->getPosition().y1, p->life,
                    p->facing);
    // Enemy souls are left out of the enemy list.
    for (const auto& e : battle->enemies)
        if (e->getType() != KindEnemySoul)
            std::printf(" enemy%d (%.0f,%.0f) life %d%s", e->getType(), e->getPosition().x1, e->getPosition().y1,
                        e->life, e->guardPoints > 0 ? " guarding" : "");
    std::printf("\n");
    std::fflush(stdout);
}

// A guard's flash on one of the hero's attacks: the point it is drawn at (the blow's contact), if any.
bool guardFlashShown(Battle& battle, FloatRect& at) {
    // This takes the first Defence effect among any player's attacks. On false, at is left
    // unchanged.
    for (const auto& p : battle.players)
        for (Attack* a : p->attacks)
            for (Effect* e : a->hitEffects)
                if (dynamic_cast<Effect_Defence*>(e)) {
                    at = a->lastContact;
                    return true;
                }
    return false;
}

}  // namespace

// For "Battle.Sound_On=0", dot is 6 and eq is 15, so the key is the 8 characters "Sound_On" and
// the value is atoi("0") = 0. The first '.' and first '=' split the text. A value atoi cannot read
// becomes 0.
bool applyOverride(const std::string& text) {
    const auto dot = text.find('.'), eq = text.find('=');
    if (dot == std::string::npos || eq == std::string::npos || eq < dot) return false;
    IntProperties* map = mapOf(text.substr(0, dot));
    if (!map) return false;
    (*map)[text.substr(dot + 1, eq - dot - 1)] = std::atoi(text.c_str() + eq + 1);
    return true;
}

uint64_t runPlan(const RunPlan& plan) {
    TestReleaseAllInput();
    TestSeedRandom(plan.seed);
    loadAllProperties();
    // The checkpoint is set after loading and before overrides, so an override of
    // Battle.debug_EventCount wins.
    battleProperties["debug_EventCount"] = plan.checkpoint;
    for (const std::string& o : plan.overrides)
        if (!applyOverride(o)) std::fprintf(stderr, "firstplay: ignored override %s\n", o.c_str());

    Game game;
    // Only real-time runs keep the Game's frame floor.
    if (!plan.realTime) game.frameFloorMicroseconds = 0;
    uint64_t frame = 0;  // frames run so far
    // For each counter shot, this is the frame its counter was first seen (0: not yet).
    std::vector<uint64_t> reachedAt(plan.counterShots.size(), 0);
    uint64_t guardedAt = 0;  // the first frame that showed a guarded blow (0: none yet)
    int buttons = 0;
    game.beforeFrame = [&] {
        // The back buffer still holds the picture of the frame just run.
        for (const auto& shot : plan.shots)
            if (shot.first == frame && frame > 0) {
                if (TestSaveBackBufferPng(shot.second.c_str()) != 0)
                    std::fprintf(stderr, "firstplay: cannot write %s\n", shot.second.c_str());
                else std::printf("frame %llu: %s\n", static_cast<unsigned long long>(frame), shot.second.c_str());
            }
        if (auto* battle = dynamic_cast<Battle*>(game.current)) {
            for (size_t i = 0; i < plan.counterShots.size(); ++i) {
                const auto& c = plan.counterShots[i];
                if (reachedAt[i] == 0 && battle->event->eventCounter == c.counter) reachedAt[i] = frame;
                // Reached at frame 300 with after 30, the shot is saved at frame 330. With after
                // 0, it is saved on the frame the counter is reached.
                if (reachedAt[i] > 0 && frame == reachedAt[i] + c.after) {
                    const bool saved = TestSaveBackBufferPng(c.path.c_str()) == 0;
                    std::printf("frame %llu (counter %d + %llu): %s%s\n", static_cast<unsigned long long>(frame),
                                c.counter, static_cast<unsigned long long>(c.after), saved ? "" : "cannot write ",
                                c.path.c_str());
                    logState(game, frame);
                }
            }
        }
        // The guard flash is searched for only when the plan asks for guard shots.
        if (auto* battle = dynamic_cast<Battle*>(game.current); battle && !plan.guardShots.empty()) {
            FloatRect at{};
            if (guardedAt == 0 && frame > 0 && guardFlashShown(*battle, at)) {
                guardedAt = frame;
                std::printf("frame %llu: a guard held the hero's blow at (%.0f,%.0f), on the screen (%.0f,%.0f)\n",
                            static_cast<unsigned long long>(frame), at.x1, at.y1, camera.toScreenX(at.x1),
                            camera.toScreenY(at.y1));
                logState(game, frame);
            }
            for (const auto& shot : plan.guardShots)
                if (guardedAt > 0 && frame == guardedAt + shot.first) {
                    const bool saved = TestSaveBackBufferPng(shot.second.c_str()) == 0;
                    std::printf("frame %llu (guarded + %llu): %s%s\n", static_cast<unsigned long long>(frame),
                                static_cast<unsigned long long>(shot.first), saved ? "" : "cannot write ",
                                shot.second.c_str());
                }
        }
        if (plan.logEvery > 0 && frame > 0 && frame % plan.logEvery == 0) logState(game, frame);
        // From here, frame numbers the frame about to run, so inputs below apply to it.
        ++frame;
        for (const auto& h : plan.holds)
            if (frame == h.from || frame == h.to + 1) TestSetKey(h.scanCode, frame == h.from);
        // A click lasts one frame: the left-button bit is cleared each time and set only on a
        // mouse entry's frame.
        buttons &= ~1;
        for (const auto& m : plan.mouse)
            if (m.frame == frame) {
                TestSetMousePosition(m.x, m.y);
                if (m.click) buttons |= 1;
            }
        TestSetMouseButtons(buttons);
        bool go = frame <= plan.frames;
        // steer is consulted only while frame is within plan.frames.
        if (go && plan.steer) go = plan.steer(game, frame);
        TestSetKey(kKeyF9, !go);
    };
    game.sceneId = static_cast<SceneId>(plan.sceneId);
    game.current = new Scene();
    game.changeScene(game.sceneId);
    game.runLoop();
    // Keys are released again so the next run starts with nothing held.
    TestReleaseAllInput();
    return frame;
}
