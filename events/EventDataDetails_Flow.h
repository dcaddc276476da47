// Actions that steer the script and its scene: waiting, the counter, the variables, the freeze
// byte, the control number, the rearm request, the scene requests, the difficulty and the score.
// Every constructor takes the action's own values in order, then the runner whose members it uses.
#pragma once

#include <cstdint>

#include "events/EventDataDetails.h"
#include "events/ScriptValues.h"

class Event;

// Wait(n): returns 0 until its n-th call, then 1 with its counter back at 0; n <= 1 does not wait.
class EventDataDetails_Wait : public EventDataDetails {
public:
    int counter = 0;
    int frames;
    explicit EventDataDetails_Wait(int n) : frames(n) {}
    int run() override;
    std::string values() const override { return scriptValues({frames}); }
};

// Wait2(): toggles the freeze byte (0 becomes 1, anything else 0).
class EventDataDetails_Wait2 : public EventDataDetails {
public:
    explicit EventDataDetails_Wait2(Event* ev) : ev_(ev) {}
    int run() override;

private:
    Event* ev_;
};

// Wait3(v): freeze byte = v.
class EventDataDetails_Wait3 : public EventDataDetails {
public:
    EventDataDetails_Wait3(uint8_t v, Event* ev) : value_(v), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({value_}); }

private:
    uint8_t value_;
    Event* ev_;
};

// SetEventCount(v): event counter = v.
class EventDataDetails_SetEventCount : public EventDataDetails {
public:
    EventDataDetails_SetEventCount(int v, Event* ev) : value_(v), ev_(ev) {}
    int run() override;
    int value() const { return value_; }
    std::string values() const override { return scriptValues({value_}); }

private:
    int value_;
    Event* ev_;
};

// SetEventControlNumber(v): the scene's control number = v.
class EventDataDetails_SetEventControlNumber : public EventDataDetails {
public:
    EventDataDetails_SetEventControlNumber(int v, Event* ev) : value_(v), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({value_}); }

private:
    int value_;
    Event* ev_;
};

// WaitAllRunEvents(): asks the runner to put every running event back to waiting after this frame.
class EventDataDetails_WaitAllRunEvents : public EventDataDetails {
public:
    explicit EventDataDetails_WaitAllRunEvents(Event* ev) : ev_(ev) {}
    int run() override;

private:
    Event* ev_;
};

// CalcVariable(i = v), (i += v), (i -= v): operation 0 set, 1 add, 2 subtract; other codes nothing.
class EventDataDetails_CalcVariable : public EventDataDetails {
public:
    enum : int8_t { Set = 0, Add = 1, Subtract = 2 };
    EventDataDetails_CalcVariable(int8_t index, int8_t operation, int v, Event* ev)
        : index_(index), operation_(operation), value_(v), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({index_, operation_, value_}); }

private:
    int8_t index_;
    int8_t operation_;
    int value_;
    Event* ev_;
};

// ChangeStage(s): variable 15 = s, the stage-change request.
class EventDataDetails_ChangeStage : public EventDataDetails {
public:
    EventDataDetails_ChangeStage(int8_t s, Event* ev) : stage_(s), ev_(ev) {}
    int run() override;
    int stage() const { return stage_; }
    std::string values() const override { return scriptValues({stage_}); }

private:
    int8_t stage_;
    Event* ev_;
};

// ReleaseSkill(k): variable 16 = k, the skill-release request.
class EventDataDetails_ReleaseSkill : public EventDataDetails {
public:
    EventDataDetails_ReleaseSkill(int8_t k, Event* ev) : skill_(k), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({skill_}); }

private:
    int8_t skill_;
    Event* ev_;
};

// SetScoreToVariable(i): variable i = the score's points.
class EventDataDetails_SetScoreToVariable : public EventDataDetails {
public:
    EventDataDetails_SetScoreToVariable(int8_t index, Event* ev) : index_(index), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({index_}); }

private:
    int8_t index_;
    Event* ev_;
};

// SetDifficulty(d): the runner's difficulty = d when 1 <= d <= 3, else unchanged.
class EventDataDetails_SetDifficulty : public EventDataDetails {
public:
    EventDataDetails_SetDifficulty(int8_t d, Event* ev) : level_(d), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({level_}); }

private:
    int8_t level_;
    Event* ev_;
};

// ScoreReset(): the score's cool rank 0 and its hit memory emptied; the points stay.
class EventDataDetails_ScoreReset : public EventDataDetails {
public:
    explicit EventDataDetails_ScoreReset(Event* ev) : ev_(ev) {}
    int run() override;

private:
    Event* ev_;
};
