/*
 * Builds pictures and buttons while the script is built, hands them to the runner's layers through
 * replacePicture, and changes pictures already in a layer. A registering action owns its picture
 * until replacePicture succeeds; after that, registered is set and the destructor, run and values
 * leave the picture alone. The button actions reuse the PictReg path in layer 2, while the
 * real-time button makes a fresh button on every run. Moving and hiding look the picture up by
 * layer and slot at run time and skip an empty slot.
 */
#include "events/EventDataDetails_Pict.h"

#include "core/GraphCache.h"
#include "events/Event.h"
#include "events/EventNumberGraph.h"
#include "screen/ClickObject.h"
#include "screen/Picture.h"

namespace {

// The new picture is marked occupied and visible, and the screen rectangle is filled last, once
// position, scale, alpha, centring and flip are in place.
Picture* makePicture(int handle, int x, int y, int scale, int blend, int alpha, uint8_t centred, uint8_t flip) {
    auto* p = new Picture();
    p->vacant = 0;
    p->visible = 1;
    p->handle = handle;
    p->rect.x1 = static_cast<float>(x);
    p->rect.y1 = static_cast<float>(y);
    p->scale = static_cast<float>(scale);
    p->blendMode = blend;
    p->alpha = static_cast<float>(alpha);
    p->centred = centred;
    p->flip = flip;
    p->getScreenRect(&p->screenRect[0], &p->screenRect[1], &p->screenRect[2], &p->screenRect[3]);
    return p;
}

// Kind 1 gives a continue-screen button; any other kind, 0, 2 or negative, gives a menu button.
// Both get the same placement values a plain picture would.
ClickObject* makeButton(int kind, uint8_t id, int handle, int x, int y, int scale, int blend, int alpha,
                        uint8_t centred, uint8_t flip) {
    if (kind == 1) return new ClickObject_Continue(id, centred, handle, x, y, scale, blend, alpha, flip);
    return new ClickObject_Menu(id, centred, handle, x, y, scale, blend, alpha, flip);
}

// The picture's values in the order the registering actions take them: image, x, y, scale, blend,
// alpha, centred, flip.
std::string pictureValues(const Picture& p) {
    // The float fields are written as whole numbers by truncation; before registration they still
    // hold the integers the constructor stored, so x 40 is written 40.
    return scriptImage(p.handle) + ", " +
           scriptValues({static_cast<long long>(p.rect.x1), static_cast<long long>(p.rect.y1),
                         static_cast<long long>(p.scale), p.blendMode, static_cast<long long>(p.alpha), p.centred,
                         p.flip});
}

}  // namespace

EventDataDetails_PictReg::EventDataDetails_PictReg(int layer, int slot, Picture* picture, Event* ev)
    : layer_(layer), slot_(slot), picture_(picture), ev_(ev) {}

EventDataDetails_PictReg::EventDataDetails_PictReg(int layer, int slot, const std::string& file, int x, int y,
                                                   int scale, int blend, int alpha, uint8_t centred, uint8_t flip,
                                                   Event* ev)
    : EventDataDetails_PictReg(layer, slot, loadImageCached(file), x, y, scale, blend, alpha, centred, flip, ev) {}

EventDataDetails_PictReg::EventDataDetails_PictReg(int layer, int slot, int handle, int x, int y, int scale, int blend,
                                                   int alpha, uint8_t centred, uint8_t flip, Event* ev)
    : EventDataDetails_PictReg(layer, slot, makePicture(handle, x, y, scale, blend, alpha, centred, flip), ev) {}

// Before registration the action is the picture's only owner, so it deletes it; after registration
// the layer owns it and it is left alone.
EventDataDetails_PictReg::~EventDataDetails_PictReg() {
    if (!registered) delete picture_;
}

int EventDataDetails_PictReg::run() {
    // The picture is handed over once; running again would put a picture the layer may already
    // have deleted back into a slot.
    if (registered || !picture_) return 1;
    // When replacePicture refuses the picture, registered stays 0, so the action keeps ownership
    // and a later run tries again.
    if (ev_->replacePicture(layer_, slot_, picture_)) registered = 1;
    return 1;
}

std::string EventDataDetails_PictReg::values() const {
    if (registered || !picture_) return scriptValues({layer_, slot_});
    return scriptValues({layer_, slot_}) + ", " + pictureValues(*picture_);
}

EventDataDetails_ClickObjectReg::EventDataDetails_ClickObjectReg(int kind, int slot, uint8_t id,
                                                                 const std::string& file, int x, int y, int scale,
                                                                 int blend, int alpha, uint8_t centred, uint8_t flip,
                                                                 Event* ev)
    : EventDataDetails_ClickObjectReg(kind, slot, id, loadImageCached(file), x, y, scale, blend, alpha, centred, flip,
                                      ev) {}

// The button is passed up as a Picture, so the base class stores, registers and deletes it the
// same way as a plain picture, always in layer 2.
EventDataDetails_ClickObjectReg::EventDataDetails_ClickObjectReg(int kind, int slot, uint8_t id, int handle, int x,
                                                                 int y, int scale, int blend, int alpha,
                                                                 uint8_t centred, uint8_t flip, Event* ev)
    : EventDataDetails_PictReg(2, slot, makeButton(kind, id, handle, x, y, scale, blend, alpha, centred, flip), ev) {}

// With a null picture, the inherited destructor has nothing to delete and the inherited run
// returns at once, leaving a subclass to make its own buttons.
EventDataDetails_ClickObjectReg::EventDataDetails_ClickObjectReg(int slot, Event* ev)
    : EventDataDetails_PictReg(2, slot, static_cast<Picture*>(nullptr), ev) {}

std::string EventDataDetails_ClickObjectReg::values() const {
    // dynamic_cast also yields null for a plain picture or no picture, and the base values then
    // writes layer and slot alone.
    const auto* button = registered ? nullptr : dynamic_cast<const ClickObject*>(picture_);
    if (!button) return EventDataDetails_PictReg::values();
    // The kind is read back from the button's class, so kind 2 given to the constructor is written
    // 0, matching the menu button it produced.
    const int kind = dynamic_cast<const ClickObject_Continue*>(button) ? 1 : 0;
    return scriptValues({kind, slot_, button->id}) + ", " + pictureValues(*button);
}

ClickObject* EventDataDetails_ClickObjectReg::button() const {
    return registered ? nullptr : dynamic_cast<ClickObject*>(picture_);
}

EventDataDetails_ClickObjectReg_RealTime::EventDataDetails_ClickObjectReg_RealTime(int index,
                                                                                   const std::string& digitsFile,
                                                                                   int advance, int x, int y, int scale,
                                                                                   int blend, int alpha, uint8_t flip,
                                                                                   Event* ev)
    : EventDataDetails_ClickObjectReg(kSlot, ev),
      index_(index),
      digitsFile_(digitsFile),
      advance_(advance),
      x_(x),
      y_(y),
      scale_(scale),
      blend_(blend),
      alpha_(alpha),
      flip_(flip) {}

std::string EventDataDetails_ClickObjectReg_RealTime::values() const {
    return scriptValues({index_}) + ", " + digitsFile_ + ", " +
           scriptValues({advance_, x_, y_, scale_, blend_, alpha_, flip_});
}

int EventDataDetails_ClickObjectReg_RealTime::run() {
    const int handle = makeNumberGraph(ev_->getVariable(index_), 70, 100, digitsFile_, advance_);
    auto* button = new ClickObject_Menu(0, 0, handle, x_, y_, scale_, blend_, alpha_, flip_);
    // A refused button is deleted here because nothing else holds it; an accepted one replaces
    // whatever slot 23 held.
    if (!ev_->replacePicture(2, kSlot, button)) delete button;
    return 1;
}

int EventDataDetails_PictMove::run() {
    Picture* p = ev_->picture(layer_, slot_);
    if (!p) return 1;
    // The opposite alpha is taken from the picture at run time: a picture at alpha 200 fades to
    // 55, one at 0 to 255.
    const int alpha = (alpha_ == kOppositeAlpha) ? static_cast<int>(255.0f - p->alpha) : alpha_;
    // The tween is only started, so the event's next actions run while the picture is still
    // moving.
    p->startTween(frames_, x_, y_, scale_, alpha);
    return 1;
}

int EventDataDetails_PictDel::run() {
    // Only visibility changes, so a later PictMove on the same slot still finds this picture.
    if (Picture* p = ev_->picture(layer_, slot_)) p->visible = 0;
    return 1;
}
