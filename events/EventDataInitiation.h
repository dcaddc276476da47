// Root of every event trigger. check returns true when the trigger's condition holds; some triggers
// consume what they tested (a door vanishes, a signal is cleared, a button's touched flag flips).
// The base trigger always holds.
#pragma once

class EventDataInitiation {
public:
    virtual ~EventDataInitiation() = default;
    virtual bool check() { return true; }
};
