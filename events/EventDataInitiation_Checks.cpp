/*
 * Each check reads the runner's counter, variables, enemy list, first player or input as they are
 * at that moment; NextStage and EventCoop also consume what they matched, the door vanishing and
 * the signal reset to 0. Both look only at the first enemy of the kind they seek: when that one
 * fails, later ones of the same kind are never tried. The key check raises and restores the key
 * byte around its call, as the button push does for the mouse.
 */
#include "events/EventDataInitiation_Checks.h"

#include "core/InputState.h"
#include "enemies/Enemy.h"
#include "events/Event.h"
#include "player/Player.h"

bool EventDataInitiation_EvCount::check() { return ev_->eventCounter >= n_; }

bool EventDataInitiation_EvCountEqual::check() { return ev_->eventCounter == n_; }

bool EventDataInitiation_VariableCheck::check() {
    const int v = ev_->getVariable(index_);
    switch (comparison_) {
        case Equal: return v == value_;
        case AtMost: return v <= value_;
        case AtLeast: return v >= value_;
        default: return false;
    }
}

bool EventDataInitiation_RestEnemy::check() {
    int count = 0;
    if (ev_->enemies)
        for (const auto& e : *ev_->enemies)
            if (e->getType() != KindEnemySoul) ++count;
    // With no enemy list the count is 0, so any n of 0 or more holds; for example n 2 with one
    // soul and two pots counts 2 and holds.
    return count <= n_;
}

bool EventDataInitiation_PlayerLife::check() {
    Player* p = ev_->firstPlayer();
    return p && p->life <= n_;
}

bool EventDataInitiation_NextStage::check() {
    if (!ev_->enemies) return false;
    for (const auto& e : *ev_->enemies) {
        if (e->getType() != KindStageDoor) continue;
        Player* p = ev_->firstPlayer();
        if (!p) return false;
        const FloatRect pr = p->getRect();
        const FloatRect dr = e->getRect();
        // Strict overlap: rectangles that only share an edge, such as a door x1 equal to the
        // player's x2, do not touch, and the door stays.
        const bool touching = dr.x2 > pr.x1 && pr.x2 > dr.x1 && dr.y2 > pr.y1 && pr.y2 > dr.y1;
        if (!touching) return false;
        e->vanish();
        return true;
    }
    return false;
}

bool EventDataInitiation_KeyInputCheck::check() {
    InputState* in = ev_->input;
    if (!in) return false;
    const uint8_t saved = in->keysEnabled;
    in->keysEnabled = 1;
    const bool pushed = in->isKeyPushed(key_);
    in->keysEnabled = saved;
    return pushed;
}

bool EventDataInitiation_EventCoop::check() {
    if (!ev_->enemies) return false;
    for (const auto& e : *ev_->enemies) {
        if (e->getType() != type_) continue;
        if (e->getEventSignal() != signal_) return false;
        e->setEventSignal(0);
        return true;
    }
    return false;
}
