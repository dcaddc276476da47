// One scripted event: its triggers (all must hold, or any one when triggerMode is not 0) and its
// actions, run in order from a cursor; an action that returns 0 is called again next frame.
// EventData runs once; EventData_Endless re-arms itself after its last action.
#pragma once

#include <list>

#include "events/EventDataDetails.h"
#include "events/EventDataInitiation.h"

enum EventState : int { Waiting = 0, Running = 1, Finished = 2 };

class EventData {
public:
    EventState state = Waiting;
    int triggerMode = 0;  // 0: all triggers must hold; other values: any one suffices
    // Scripts append triggers and actions (after the head action) with push_back; the event owns them.
    std::list<EventDataInitiation*> triggers;       // owned
    std::list<EventDataDetails*> actions;           // owned; a base action at the head
    std::list<EventDataDetails*>::iterator cursor;  // the action that runs next

    EventData();
    virtual ~EventData();
    EventData(const EventData&) = delete;
    EventData& operator=(const EventData&) = delete;

    // Tests the triggers in order up to the deciding one; sets Running when they hold. Returns true.
    virtual bool checkInitiation();
    // Runs actions from the cursor while they finish; 1 when the event finished, else 0.
    virtual int run();

protected:
    // Runs actions from the cursor while they finish; true once the cursor is at the end.
    bool runToEnd();
};

class EventData_Endless : public EventData {
public:
    // As EventData::run, but at the end the cursor goes back to the head, the state to Waiting,
    // and 0 is returned.
    int run() override;
};
