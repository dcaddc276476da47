/*
 * Drives the game headless with a plain bot and tallies how it fares. runScriptedPlayer builds a
 * RunPlan from scene 1, checkpoint 0, with the story, sound and skill loading switched off, and
 * hands runPlan a Steering hook that shares its ScriptedResult. Each frame the hook lets go of the
 * walking keys and the button, records lives, sections cleared and the hero's life, clicks through
 * the continue screen, and otherwise calls steerOneFrame. printScriptedTable repeats this for each
 * seed and judges the share of good runs.
 */
#include "tools/firstplay/ScriptedPlayer.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "app/Game.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"
#include "scenes/Battle.h"
#include "tools/firstplay/Run.h"

namespace {

constexpr int kReach = 90;       // the hero attacks within this many pixels of the enemy
constexpr int kClickEvery = 20;  // frames between clicks at the most
constexpr int kContinueX = 200, kContinueY = 300;

// Doors, souls, pots and enemies that are dying or dead are never picked as the target.
bool isFighter(Enemy& e) {
    const int kind = e.getType();
    return kind != KindStageDoor && kind != KindEnemySoul && kind != KindEnemy_Pot && !e.dying && !e.dead;
}

}  // namespace

void steerOneFrame(Battle& battle, uint64_t frame, uint64_t& lastClick, bool atGuardOnly) {
    if (battle.players.empty()) return;
    Player& hero = *battle.players.front();
    const FloatRect h = hero.getPosition();
    std::shared_ptr<Enemy> nearest, door;
    for (const auto& e : battle.enemies) {
        if (e->getType() == KindStageDoor && !e->dead) door = e;
        if (!isFighter(*e)) continue;
        // Nearest is judged by horizontal distance between left edges only; on a tie the earlier
        // enemy in the list stays.
        if (!nearest || std::abs(e->getPosition().x1 - h.x1) < std::abs(nearest->getPosition().x1 - h.x1)) nearest = e;
    }
    // With no fighter left the hero walks to a live door, stopping within 10 pixels of it so it
    // does not turn back and forth; with no door both keys stay up.
    if (!nearest) {
        const float dx = door ? door->getPosition().x1 - h.x1 : 0.0f;
        TestSetKey(KeyD, door && dx > 10);
        TestSetKey(KeyA, door && dx < -10);
        return;
    }
    const FloatRect e = nearest->getPosition();
    const float gap = e.x1 - h.x1;
    const bool far = std::abs(gap) > kReach;
    TestSetKey(KeyD, far && gap > 0);
    TestSetKey(KeyA, far && gap < 0);
    TestSetMousePosition(static_cast<int>(camera.toScreenX(e.x1)), static_cast<int>(camera.toScreenY(e.y1)));
    // Besides the horizontal reach, the vertical gap must be under 160 pixels and the enemy must
    // be drawn (noDraw zero).
    const bool inReach = !far && std::abs(e.y1 - h.y1) < 160 && nearest->noDraw == 0;
    // Waiting for a guard, the hero looks at the enemy: a knight raises its guard only when looked at.
    if (atGuardOnly && inReach) hero.facing = gap > 0 ? 1 : 0;
    const bool clickNow = !atGuardOnly || nearest->guardPoints > 0;
    // A click also waits for the hero's motion to end. With lastClick at 0 the first click can
    // come at frame 20, the next at frame 40 at the earliest.
    if (inReach && clickNow && hero.motionTimer <= 0 && frame - lastClick >= kClickEvery) {
        hero.facing = gap > 0 ? 1 : 0;
        TestSetMouseButtons(MouseLeft);
        lastClick = frame;
    }
}

namespace {

// One frame of input for the battle; false when the run is over.
struct Steering {
    const ScriptedOptions& options;
    ScriptedResult& result;
    uint64_t lastClick = 0;
    uint64_t continueShown = 0;
    bool sawGameOver = false;

    bool operator()(Game& game, uint64_t frame) {
        result.frames = frame;
        TestSetKey(KeyA, false);
        TestSetKey(KeyD, false);
        TestSetMouseButtons(0);
        auto* battle = dynamic_cast<Battle*>(game.current);
        if (!battle) return false;  // the game went back to the title: game over
        Event& ev = *battle->event;
        result.livesLeft = ev.getVariable(EventVar::Lives);
        // The counter counts sections in hundreds: a checkpoint of 250 gives 2 cleared. The
        // maximum is kept, so a counter that falls back does not lower the result.
        const int cleared = ev.checkpoint / 100;
        result.sectionsCleared = cleared > result.sectionsCleared ? cleared : result.sectionsCleared;
        if (result.sectionsCleared >= options.sections) return false;
        if (ev.getVariable(EventVar::GameOver) > 0) {
            // sawGameOver makes one stretch of game over count as a single death; it is reset once
            // the flag clears.
            if (!sawGameOver) result.deaths += 1;
            sawGameOver = true;
            if (continueShown == 0) continueShown = frame;
            // The choice slides in; then the mouse rests on Continue and clicks.
            TestSetMousePosition(kContinueX, kContinueY);
            // Clicks begin more than 240 frames after the choice first showed, then on every tenth
            // frame: shown at frame 1000, the first click comes at 1250.
            if (frame - continueShown > 240 && frame % 10 == 0) TestSetMouseButtons(MouseLeft);
            return true;
        }
        sawGameOver = false;
        continueShown = 0;
        if (!battle->players.empty()) {
            result.lifeAtEnd = battle->players.front()->life;
            result.maxLife = battle->players.front()->maxLife;
            // A lowestLife of -1 means no life seen yet, so the first reading takes it.
            if (result.lowestLife < 0 || result.lifeAtEnd < result.lowestLife) result.lowestLife = result.lifeAtEnd;
        }
        steerOneFrame(*battle, frame, lastClick);
        return true;
    }
};

}  // namespace

ScriptedResult runScriptedPlayer(uint32_t seed, const ScriptedOptions& options) {
    ScriptedResult result;
    result.seed = seed;
    RunPlan plan;
    plan.sceneId = 1;
    plan.checkpoint = 0;
    plan.frames = options.frames;
    plan.seed = seed;
    plan.overrides = {"Battle.Event_Skip=1", "Battle.Sound_On=0", "Battle.Load_Skill=0"};
    plan.overrides.insert(plan.overrides.end(), options.overrides.begin(), options.overrides.end());
    Steering steering{options, result};
    // The hook refers to steering and, through it, to result; both stay alive until runPlan
    // returns, before result is returned.
    plan.steer = [&](Game& game, uint64_t frame) { return steering(game, frame); };
    runPlan(plan);
    return result;
}

bool printScriptedTable(const ScriptedOptions& options) {
    int good = 0, runs = 0;
    std::printf(
        "| seed | sections cleared | lives left | deaths | hero life at the end | lowest life | frames |\n"
        "|---|---|---|---|---|---|---|\n");
    for (uint32_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        const ScriptedResult r = runScriptedPlayer(seed, options);
        const bool spare = r.sectionsCleared >= options.sections && r.livesLeft >= 1;
        good += spare ? 1 : 0;
        runs += 1;
        std::printf("| %u | %d of %d | %d | %d | %d/%d | %d | %llu |\n", r.seed, r.sectionsCleared, options.sections,
                    r.livesLeft, r.deaths, r.lifeAtEnd, r.maxLife, r.lowestLife,
                    static_cast<unsigned long long>(r.frames));
        std::fflush(stdout);
    }
    std::printf("cleared with a life to spare: %d of %d\n", good, runs);
    // Integer form of at least 70 percent: with 5 runs, good × 10 ≥ 35 needs 4 good runs. With no
    // seeds in the range, 0 ≥ 0 gives true.
    return good * 10 >= runs * 7;
}
