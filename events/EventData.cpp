/*
 * Holds one event's triggers and actions and walks its cursor through the actions. Construction
 * puts a base action at the head and points the cursor at it, so a script's appended actions run
 * after it.
 */
#include "events/EventData.h"

EventData::EventData() {
    actions.push_back(new EventDataDetails());
    cursor = actions.begin();
}

EventData::~EventData() {
    for (EventDataInitiation* t : triggers) delete t;
    for (EventDataDetails* a : actions) delete a;
}

bool EventData::checkInitiation() {
    if (triggers.empty()) {
        state = Running;
        return true;
    }
    // Mode 0 stops at the first failing trigger; other modes stop at the first trigger that holds.
    if (triggerMode == 0) {
        for (EventDataInitiation* t : triggers)
            if (!t->check()) return true;
        state = Running;
    } else {
        for (EventDataInitiation* t : triggers) {
            if (t->check()) {
                state = Running;
                break;
            }
        }
    }
    return true;
}

bool EventData::runToEnd() {
    while (cursor != actions.end()) {
        if ((*cursor)->run() == 0) return false;
        ++cursor;
    }
    return true;
}

int EventData::run() {
    if (!runToEnd()) return 0;
    state = Finished;
    return 1;
}

int EventData_Endless::run() {
    if (runToEnd()) {
        // Rewinding to the head means the base action runs again on the next pass.
        cursor = actions.begin();
        state = Waiting;
    }
    return 0;
}
