/*
 * Looks up the ClickObject in a layer-2 slot through the runner and tests the runner's mouse
 * position against it; touch sets the button's touched flag to 1 and release sets it back to 0, so
 * a release can only fire after a touch, and a push only while the button is touched.
 */
#include "events/EventDataInitiation_Buttons.h"

#include "core/InputState.h"
#include "events/Event.h"
#include "platform/platform.h"
#include "screen/ClickObject.h"

ClickObject* EventDataInitiation_ButtonBase::button() const {
    PictureLayer* layer = ev_->layer2;
    if (!layer || slot_ < 0 || slot_ >= static_cast<int>(layer->size())) return nullptr;
    return dynamic_cast<ClickObject*>((*layer)[slot_]);
}

bool EventDataInitiation_ButtonBase::mouseInside(const ClickObject& b) const {
    const InputState* in = ev_->input;
    if (!in) return false;
    return b.covers(in->mouseX, in->mouseY);
}

bool EventDataInitiation_ClickObjectTouch::check() {
    ClickObject* b = button();
    if (!b || b->touched != 0 || !mouseInside(*b)) return false;
    b->touched = 1;
    return true;
}

bool EventDataInitiation_ClickObjectRelease::check() {
    ClickObject* b = button();
    if (!b || b->touched != 1 || mouseInside(*b)) return false;
    b->touched = 0;
    return true;
}

bool EventDataInitiation_ClickObjectPush::check() {
    ClickObject* b = button();
    InputState* in = ev_->input;
    if (!b || !in || b->touched != 1 || !mouseInside(*b)) return false;
    const uint8_t saved = in->mouseEnabled;
    in->mouseEnabled = 1;
    // The mouse byte is put back straight after the call, so the scene's own mouse setting
    // survives the check.
    const bool pushed = in->isMousePushed(0);
    in->mouseEnabled = saved;
    return pushed;
}
