// Shared pieces of the section tests: the platform environment of the battle tests, a bare scene
// with a runner and one player for building scripts headless, and readers that look into built events.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/InputState.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"
#include "scenes/Score.h"
#include "tests/battle/BattleTestSupport.h"  // BattleEnvironment, ScopedProperties

// The members a scene lends its runner, the runner and the script, with one player in the list.
struct ScriptScene {
    uint8_t freeze = 0;
    int control = 0;
    InputState input;
    Score score;
    PlayerList players;
    EnemyList enemies;
    Event ev{&freeze, &input, &score, &players, &enemies, &control};
    std::unique_ptr<EventScript> script;

    ScriptScene() {
        ev.active = 1;
        players.push_back(std::make_shared<Player>());
        script = std::make_unique<EventScript>(&ev);
    }
    ~ScriptScene() {
        script.reset();
        ev.clearEvents();
    }
    Player& player() { return *players.front(); }
    std::vector<EventData*> events() const { return {ev.events.begin(), ev.events.end()}; }
};

// The first trigger or action of type T in an event, or null.
template <typename T>
T* firstTrigger(EventData* e) {
    for (auto* t : e->triggers)
        if (auto* hit = dynamic_cast<T*>(t)) return hit;
    return nullptr;
}
template <typename T>
std::vector<T*> actionsOf(EventData* e) {
    std::vector<T*> out;
    for (auto* a : e->actions)
        if (auto* hit = dynamic_cast<T*>(a)) out.push_back(hit);
    return out;
}

// A wave event: waits on EvCount and RestEnemy and does nothing but move the counter and add enemies.
inline bool isWaveEvent(EventData* e) {
    if (!firstTrigger<EventDataInitiation_EvCount>(e) || !firstTrigger<EventDataInitiation_RestEnemy>(e)) return false;
    for (auto* a : actionsOf<EventDataDetails_AddEnemy>(e))
        if (a->id == 50) return false;  // the stage clear places the door
    return true;
}
