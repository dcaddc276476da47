// Actions on the pictures and buttons of the runner's two layers. A layer is named by its number
// (1 or 2, written L1:s and L2:s in the scripts) and looked up when the action runs. Every
// constructor takes the action's own values in order, then the runner.
#pragma once

#include <cstdint>
#include <string>

#include "events/EventDataDetails.h"
#include "events/ScriptValues.h"

class ClickObject;
class Event;
class Picture;

// PictReg(Ln:s, image, x, y, scale, blend, alpha, centred, flip): the picture is made when the
// script is built (a file is loaded through the image cache then) and handed to slot s of layer n
// on the first run, replacing the picture there. It is handed over once: later runs do nothing.
// Until it is handed over the action owns it.
class EventDataDetails_PictReg : public EventDataDetails {
public:
    EventDataDetails_PictReg(int layer, int slot, const std::string& file, int x, int y, int scale, int blend,
                             int alpha, uint8_t centred, uint8_t flip, Event* ev);
    EventDataDetails_PictReg(int layer, int slot, int handle, int x, int y, int scale, int blend, int alpha,
                             uint8_t centred, uint8_t flip, Event* ev);
    ~EventDataDetails_PictReg() override;
    EventDataDetails_PictReg(const EventDataDetails_PictReg&) = delete;
    EventDataDetails_PictReg& operator=(const EventDataDetails_PictReg&) = delete;
    int run() override;
    // Layer, slot and the picture's values; only layer and slot once the layer owns the picture.
    std::string values() const override;

    uint8_t registered = 0;  // 1 once the layer owns the picture

protected:
    EventDataDetails_PictReg(int layer, int slot, Picture* picture, Event* ev);

    int layer_;
    int slot_;
    Picture* picture_;
    Event* ev_;
};

// ClickObjectReg(kind, L2:s, id, image, x, y, scale, blend, alpha, centred, flip): as PictReg, in
// layer 2, with a button: a continue-screen button for kind 1, a menu button for any other kind.
// The constructor takes the kind first, then the slot.
class EventDataDetails_ClickObjectReg : public EventDataDetails_PictReg {
public:
    EventDataDetails_ClickObjectReg(int kind, int slot, uint8_t id, const std::string& file, int x, int y, int scale,
                                    int blend, int alpha, uint8_t centred, uint8_t flip, Event* ev);
    EventDataDetails_ClickObjectReg(int kind, int slot, uint8_t id, int handle, int x, int y, int scale, int blend,
                                    int alpha, uint8_t centred, uint8_t flip, Event* ev);
    // The kind is written 1 for a continue-screen button and 0 for a menu button; only layer and slot
    // once the layer owns the button.
    std::string values() const override;
    // The button it hands over, for the script to finish while building; null once the layer owns it.
    ClickObject* button() const;

protected:
    EventDataDetails_ClickObjectReg(int slot, Event* ev);  // no button of its own
};

// ClickObjectReg_RealTime(L2:23, i, digits, advance, x, y, scale, blend, alpha, flip): every run
// replaces the button in layer 2 slot 23 by a new menu button (id 0, not centred) showing the
// current value of variable i in 70 x 100 digits of the strip file, `advance` pixels apart.
class EventDataDetails_ClickObjectReg_RealTime : public EventDataDetails_ClickObjectReg {
public:
    static constexpr int kSlot = 23;
    EventDataDetails_ClickObjectReg_RealTime(int index, const std::string& digitsFile, int advance, int x, int y,
                                             int scale, int blend, int alpha, uint8_t flip, Event* ev);
    int run() override;
    std::string values() const override;

private:
    int index_;
    std::string digitsFile_;
    int advance_;
    int x_, y_, scale_, blend_, alpha_;
    uint8_t flip_;
};

// PictMove(Ln:s, f, x, y, scale, alpha): starts the picture's tween to the targets over f frames
// (at least 1) and finishes at once; alpha -1000 means 255 minus the picture's alpha (a fade to
// the other end).
class EventDataDetails_PictMove : public EventDataDetails {
public:
    static constexpr int kOppositeAlpha = -1000;
    EventDataDetails_PictMove(int layer, int slot, int frames, int x, int y, int scale, int alpha, Event* ev)
        : layer_(layer), slot_(slot), frames_(frames), x_(x), y_(y), scale_(scale), alpha_(alpha), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({layer_, slot_, frames_, x_, y_, scale_, alpha_}); }

private:
    int layer_, slot_, frames_, x_, y_, scale_, alpha_;
    Event* ev_;
};

// PictDel(Ln:s): the picture in the slot becomes invisible; it stays there and keeps its tween.
class EventDataDetails_PictDel : public EventDataDetails {
public:
    EventDataDetails_PictDel(int layer, int slot, Event* ev) : layer_(layer), slot_(slot), ev_(ev) {}
    int run() override;
    std::string values() const override { return scriptValues({layer_, slot_}); }

private:
    int layer_, slot_;
    Event* ev_;
};
