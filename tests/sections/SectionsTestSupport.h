// Shared pieces of the section tests: the platform environment of the battle tests, the event
// tests' bare scene with one player and a script for building sections headless, and readers
// that look into built events.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/InputState.h"
#include "platform/testing.h"
#include "core/Properties.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"
#include "screen/Score.h"
#include "tests/battle/BattleTestSupport.h"  // BattleEnvironment, ScopedProperties
#include "tests/support/TestEnv.h"
#include "tests/events/EventTestKit.h"  // MiniScene

// The bare scene of the event tests (runner and what it is lent) with one player and the script.
// Frames each enemy has been in the battle, keyed by ownership rather than by address (a freed
// enemy's address can come back for a new one).
using EnemyAges = std::map<std::weak_ptr<Enemy>, int, std::owner_less<std::weak_ptr<Enemy>>>;

struct ScriptScene : MiniScene {
    std::unique_ptr<EventScript> script;

    ScriptScene() {
        addPlayer();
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
template <typename T> T* firstTrigger(EventData* e) {
    for (auto* t : e->triggers)
        if (auto* hit = dynamic_cast<T*>(t)) return hit;
    return nullptr;
}
template <typename T> std::vector<T*> actionsOf(EventData* e) {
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

// A real battle that plays its sections from checkpoint 0, silent, with the stories skipped and
// the skills at their defaults; frames can be saved to out/ as pictures.
class RealBattleTest : public ::testing::Test {
protected:
    ScopedProperties battleKeys{battleProperties,
                                {{"debug_EventCount", 0},
                                 {"debug_AutoStageChange", 1},
                                 {"Event_Skip", 1},
                                 {"Talvrin_Remaining", 3},
                                 {"Sound_On", 0},
                                 {"Music_On", 0},
                                 {"Load_Skill", 0}}};
    std::unique_ptr<Battle> battle;

    void SetUp() override {
        TestReleaseAllInput();
        battle = std::make_unique<Battle>();
    }
    void TearDown() override {
        battle.reset();
        TestReleaseAllInput();
    }
    Event& event() { return *battle->event; }
    Player& player() { return *battle->players.front(); }
    static void shot(const char* name) { EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0); }
};
