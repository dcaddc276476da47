// Triggers on the buttons (ClickObject) of layer 2, by slot. A slot that holds a plain picture never
// satisfies them. The mouse is inside a button when it lies strictly within its screen rectangle.
// Every constructor takes the slot, then the runner.
#pragma once

#include "events/EventDataInitiation.h"
#include "events/ScriptValues.h"

class ClickObject;
class Event;

class EventDataInitiation_ButtonBase : public EventDataInitiation {
public:
    std::string values() const override { return scriptValues({slot_}); }

protected:
    EventDataInitiation_ButtonBase(int slot, Event* ev) : slot_(slot), ev_(ev) {}
    // The button in the slot, or null.
    ClickObject* button() const;
    // True when the mouse is strictly inside the button's hit area where it is now (ClickObject::covers).
    bool mouseInside(const ClickObject& b) const;

    int slot_;
    Event* ev_;
};

// ClickObjectTouch(L2:s): the mouse entered the button (touched 0 and inside); sets touched 1.
class EventDataInitiation_ClickObjectTouch : public EventDataInitiation_ButtonBase {
public:
    EventDataInitiation_ClickObjectTouch(int slot, Event* ev) : EventDataInitiation_ButtonBase(slot, ev) {}
    bool check() override;
};

// ClickObjectRelease(L2:s): the mouse left the button (touched 1 and outside); sets touched 0.
class EventDataInitiation_ClickObjectRelease : public EventDataInitiation_ButtonBase {
public:
    EventDataInitiation_ClickObjectRelease(int slot, Event* ev) : EventDataInitiation_ButtonBase(slot, ev) {}
    bool check() override;
};

// ClickObjectPush(L2:s): the left button went down on the touched button, asked with the mouse
// byte raised for the call; touched stays.
class EventDataInitiation_ClickObjectPush : public EventDataInitiation_ButtonBase {
public:
    EventDataInitiation_ClickObjectPush(int slot, Event* ev) : EventDataInitiation_ButtonBase(slot, ev) {}
    bool check() override;
};
