// A minimal scene for the event tests: the members a scene lends its runner, fakes that record
// when the runner calls them, and an enemy that records the scripted calls it receives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/InputState.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventScoreAccess.h"
#include "player/Player.h"
#include "screen/Picture.h"

// Everything a scene hands to its runner, and the runner itself (active).
struct MiniScene {
    uint8_t freeze = 0;
    int control = 0;
    InputState input;
    Score score;
    PlayerList players;
    EnemyList enemies;
    Event ev{&freeze, &input, &score, &players, &enemies, &control};

    MiniScene() { ev.active = 1; }

    // Appends an event (once or endless) with the given triggers and actions; returns it.
    template <typename E = EventData>
    E* add(std::vector<EventDataInitiation*> triggers, std::vector<EventDataDetails*> actions) {
        auto* e = new E();
        for (auto* t : triggers) e->triggers.push_back(t);
        for (auto* a : actions) e->actions.push_back(a);
        ev.events.push_back(e);
        return e;
    }
    Player& addPlayer() {
        players.push_back(std::make_shared<Player>());
        return *players.front();
    }
};

// An action that writes its name into a shared log each call, finishing on its n-th call.
struct LoggingAction : EventDataDetails {
    std::vector<std::string>* log;
    std::string name;
    int callsToFinish;
    int calls = 0;
    LoggingAction(std::vector<std::string>* l, std::string n, int finishOn = 1)
        : log(l), name(std::move(n)), callsToFinish(finishOn) {}
    int run() override {
        log->push_back(name);
        return ++calls >= callsToFinish ? 1 : 0;
    }
};

// A trigger that logs its test and answers *answer.
struct LoggingTrigger : EventDataInitiation {
    std::vector<std::string>* log;
    std::string name;
    const bool* answer;
    LoggingTrigger(std::vector<std::string>* l, std::string n, const bool* a) : log(l), name(std::move(n)), answer(a) {}
    bool check() override {
        log->push_back(name);
        return *answer;
    }
};

// An enemy of a chosen kind that records the scripted calls made on it.
struct StubEnemy : Enemy {
    std::vector<int> methods;
    int delay = 0;
    int vanishCalls = 0;
    explicit StubEnemy(int kind, float x = 0, float y = 0) {
        typeId = kind;
        extentLeft = extentRight = 10;
        extentUp = extentDown = 20;
        setPosition(FloatRect{x, y, x, y});
    }
    void runEventMethod(int code) override { methods.push_back(code); }
    void addDelay(int frames) override { delay += frames; }
    bool vanish() override {
        ++vanishCalls;
        return Enemy::vanish();
    }
};

inline std::shared_ptr<StubEnemy> addEnemy(MiniScene& s, int kind, float x = 0, float y = 0) {
    auto e = std::make_shared<StubEnemy>(kind, x, y);
    s.enemies.push_back(e);
    return e;
}
