// The left button as the held attacks read it: down now and the mouse switched on.
#pragma once

#include "core/InputState.h"
#include "player/Player.h"
#include "player/PlayerControls.h"

inline bool leftButtonHeld(const Player& p) {
    return p.input && p.input->mouseEnabled && (p.mouseButtons() & MouseLeft) != 0;
}
