// Triggers on the counter, the variables, the enemies, the player, the stage door, the keyboard and
// the bosses' event signals. Every constructor takes the trigger's own values in order, then the
// runner whose members it reads.
#pragma once

#include <cstdint>

#include "events/EventDataInitiation.h"
#include "events/ScriptValues.h"

class Event;

// EvCount(n): the counter is n or more.
class EventDataInitiation_EvCount : public EventDataInitiation {
public:
    EventDataInitiation_EvCount(int n, Event* ev) : n_(n), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({n_}); }

private:
    int n_;
    Event* ev_;
};

// EvCountEqual(n): the counter is exactly n.
class EventDataInitiation_EvCountEqual : public EventDataInitiation {
public:
    EventDataInitiation_EvCountEqual(int n, Event* ev) : n_(n), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({n_}); }

private:
    int n_;
    Event* ev_;
};

// VariableCheck(i == v), (i <= v), (i >= v): comparison 0 equal, 1 at most, 2 at least; other codes
// never hold.
class EventDataInitiation_VariableCheck : public EventDataInitiation {
public:
    enum : int8_t { Equal = 0, AtMost = 1, AtLeast = 2 };
    EventDataInitiation_VariableCheck(int8_t index, int8_t comparison, int v, Event* ev)
        : index_(index), comparison_(comparison), value_(v), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({index_, comparison_, value_}); }

private:
    int8_t index_;
    int8_t comparison_;
    int value_;
    Event* ev_;
};

// RestEnemy(n): at most n objects of the enemy list are not enemy souls (pots and doors count).
class EventDataInitiation_RestEnemy : public EventDataInitiation {
public:
    EventDataInitiation_RestEnemy(int n, Event* ev) : n_(n), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({n_}); }

private:
    int n_;
    Event* ev_;
};

// PlayerLife(n): the first player's life is n or less (never with no player).
class EventDataInitiation_PlayerLife : public EventDataInitiation {
public:
    EventDataInitiation_PlayerLife(int n, Event* ev) : n_(n), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({n_}); }

private:
    int n_;
    Event* ev_;
};

// NextStage(): the first stage door of the enemy list overlaps the first player (strictly); the door
// then vanishes.
class EventDataInitiation_NextStage : public EventDataInitiation {
public:
    explicit EventDataInitiation_NextStage(Event* ev) : ev_(ev) {}
    bool check() override;

private:
    Event* ev_;
};

// KeyInputCheck(key): InputState::isKeyPushed(key) with the key-enable byte raised for the call,
// so it answers while the scripts have switched the keyboard off.
class EventDataInitiation_KeyInputCheck : public EventDataInitiation {
public:
    EventDataInitiation_KeyInputCheck(int key, Event* ev) : key_(key), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({key_}); }

private:
    int key_;
    Event* ev_;
};

// EventCoop(type, signal): the first enemy of that type raised that signal; the signal is cleared.
class EventDataInitiation_EventCoop : public EventDataInitiation {
public:
    EventDataInitiation_EventCoop(int type, uint8_t signal, Event* ev) : type_(type), signal_(signal), ev_(ev) {}
    bool check() override;
    std::string values() const override { return scriptValues({type_, signal_}); }

private:
    int type_;
    uint8_t signal_;
    Event* ev_;
};
