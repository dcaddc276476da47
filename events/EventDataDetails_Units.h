// Actions on the player (the first element of the runner's player list) and on the enemies of the
// runner's enemy list: adding, placing, steering and removing them. Every constructor takes the
// action's own values in order, then the runner.
#pragma once

#include <cstdint>

#include "enemies/EnemyFactory.h"
#include "events/EventDataDetails.h"
#include "events/ScriptValues.h"

class Enemy;
class Event;

// AddEnemy(id, x, y): the enemy is made when the script is built and handed to the enemy list on
// the first run (opponents: the player list; difficulty: the runner's at that moment). It is handed
// over once; later runs add nothing. Until then the action owns it.
class EventDataDetails_AddEnemy : public EventDataDetails {
public:
    EventDataDetails_AddEnemy(int id, int x, int y, Event* ev);
    ~EventDataDetails_AddEnemy() override;
    EventDataDetails_AddEnemy(const EventDataDetails_AddEnemy&) = delete;
    EventDataDetails_AddEnemy& operator=(const EventDataDetails_AddEnemy&) = delete;
    int run() override;
    std::string values() const override { return scriptValues({id, x, y}); }
    // Makes the enemy of the action's id at (x, y) and keeps it (none when it cannot be made).
    void createEnemy(int x, int y);

    int id;
    int x, y;
    uint8_t added = 0;
    Enemy* enemy = nullptr;

protected:
    EventDataDetails_AddEnemy(int id, int x, int y, Event* ev, bool buildNow);
    // Gives the held enemy its opponents and difficulty and appends it to the enemy list.
    void handOver();
    Event* ev_;
};

// AddEnemy2(id, n, dx, dy): every run makes a new enemy at the position of enemy n of the list plus
// (dx, dy), or at (-1, -1) when the list has no element n; with n = -1 at (dx, dy) itself.
class EventDataDetails_AddEnemy2 : public EventDataDetails_AddEnemy {
public:
    EventDataDetails_AddEnemy2(int id, int n, int dx, int dy, Event* ev);
    int run() override;
    std::string values() const override { return scriptValues({id, n_, dx_, dy_}); }

private:
    int n_, dx_, dy_;
};

// AddEnemyDelay(f): the last enemy of the list starts acting f frames later.
class EventDataDetails_AddEnemyDelay : public EventDataDetails {
public:
    EventDataDetails_AddEnemyDelay(int f, Event* ev) : frames_(f), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({frames_}); }

private:
    int frames_;
    Event* ev_;
};

// RunPMethod(id): the player's current action becomes the method of skill or method id
// (Player::getAttackMethod; ids outside -1..204 give the plain punch).
class EventDataDetails_RunPMethod : public EventDataDetails {
public:
    EventDataDetails_RunPMethod(int id, Event* ev) : id_(id), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({id_}); }

private:
    int id_;
    Event* ev_;
};

// RunEMethod(type, code): the first enemy of that type runs its scripted reaction `code`.
// Note the order: the constructor takes the code first, then the type.
class EventDataDetails_RunEMethod : public EventDataDetails {
public:
    EventDataDetails_RunEMethod(int code, int type, Event* ev) : code_(code), type_(type), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({code_, type_}); }

private:
    int code_;
    int type_;
    Event* ev_;
};

// Execute(type): every enemy of that type vanishes; type 19 means every object of the list.
class EventDataDetails_Execute : public EventDataDetails {
public:
    EventDataDetails_Execute(int type, Event* ev) : type_(type), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({type_}); }

private:
    int type_;
    Event* ev_;
};

// SetPlayerPos(x, y, facing): places the player, stops it, sets its facing (1 right, 0 left), takes
// it off the ground and makes its next landing quiet.
class EventDataDetails_SetPlayerPos : public EventDataDetails {
public:
    EventDataDetails_SetPlayerPos(int x, int y, uint8_t facing, Event* ev) : x_(x), y_(y), facing_(facing), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({x_, y_, facing_}); }

private:
    int x_, y_;
    uint8_t facing_;
    Event* ev_;
};

// SetEnemyPos(n, x, y, facing): places enemy n of the list (counted from 0), stops it and sets its
// facing; nothing when the list is shorter.
class EventDataDetails_SetEnemyPos : public EventDataDetails {
public:
    EventDataDetails_SetEnemyPos(uint8_t n, int x, int y, uint8_t facing, Event* ev)
        : n_(n), x_(x), y_(y), facing_(facing), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({n_, x_, y_, facing_}); }

private:
    uint8_t n_;
    int x_, y_;
    uint8_t facing_;
    Event* ev_;
};

// NonDraw(hidden): 1 hides the player's character picture, 0 shows it again.
class EventDataDetails_NonDraw : public EventDataDetails {
public:
    EventDataDetails_NonDraw(uint8_t hidden, Event* ev) : hidden_(hidden), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({hidden_}); }

private:
    uint8_t hidden_;
    Event* ev_;
};

// AddEffect_Player(1): gives the player a new extra-life effect. Other kinds: nothing.
class EventDataDetails_AddEffect_Player : public EventDataDetails {
public:
    EventDataDetails_AddEffect_Player(int kind, Event* ev) : kind_(kind), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({kind_}); }

private:
    int kind_;
    Event* ev_;
};
