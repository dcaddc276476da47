// Root of every event action. run returns 1 when the action is finished (the event goes on to the
// next action in the same frame) or 0 to be called again next frame. The base action finishes at
// once; every event starts with one.
#pragma once

#include <string>

class EventDataDetails {
public:
    virtual ~EventDataDetails() = default;
    virtual int run() { return 1; }
    // The action's own values, in the order its constructor takes them (none here); see ScriptValues.h.
    virtual std::string values() const { return {}; }
};
