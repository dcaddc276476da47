// The continue screen that the battle runs inside itself after a defeat: its own event runner,
// fed once a frame, whose script shows the game-over picture and the choice, and reports it
// through the counter (11 continue, 12 give up).
//
// INTERIM form until the menu scenes land: a plain scene (no picture layers of its own lent to the
// runner; the runner keeps its own layers) with the fields and operations the battle uses.
#pragma once

#include <cstdint>

#include "combat/OpponentList.h"
#include "scenes/Scene.h"

class InputState;
class Event;
class EventScript;
class Score;

class Continue : public Scene {
public:
    int32_t state = -1;  // -1 until the first update, then 0
    InputState* input = nullptr;
    Event* event = nullptr;
    EventScript* eventScript = nullptr;
    Score* score = nullptr;
    uint8_t freezeFlag = 0;
    PlayerList players;  // stays empty
    EnemyList enemies;   // stays empty
    int32_t controlNumber = 0;

    Continue();
    ~Continue() override;
    Continue(const Continue&) = delete;
    Continue& operator=(const Continue&) = delete;

    // -1 continue, -2 give up, 0 undecided.
    int8_t update() override;
    // The runner's pictures once the screen has started; 0.
    virtual int draw();
};
