// Root of every event trigger. check returns true when the trigger's condition holds; some triggers
// consume what they tested (a door vanishes, a signal is cleared, a button's touched flag flips).
// The base trigger always holds.
#pragma once

#include <string>

class EventDataInitiation {
public:
    virtual ~EventDataInitiation() = default;
    virtual bool check() { return true; }
    // The trigger's own values, in the order its constructor takes them (none here); see ScriptValues.h.
    virtual std::string values() const { return {}; }
};
