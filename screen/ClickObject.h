// Buttons: pictures with a button id and a touched flag whose screen rectangle is kept up to date
// for the script triggers, which ask covers() and write touched themselves.
#pragma once

#include <cstdint>

#include "core/IntRect.h"
#include "screen/Picture.h"

class ClickObject : public Picture {
public:
    uint8_t id = 0;  // the button id
    int homeX = 0;   // the position given at construction
    int homeY = 0;
    uint8_t touched = 0;  // 1 while the mouse is over the button
    // The part of the image that takes the mouse, in the image's own pixels (the right and bottom
    // edges outside it), for a button whose picture draws only a part of its image; empty (the
    // default): the whole image. It moves, scales and mirrors with the picture.
    IntRect hitArea;

    // A visible, non-vacant button with white tint, not touched, its screenRect computed at once.
    ClickObject(uint8_t id, uint8_t centred, int handle, int x, int y, int scalePercent, int blendMode, int alpha,
                uint8_t flip);

    // True when the screen point lies inside the hit area where the button is now (screenRect), its
    // edges excluded.
    bool covers(int x, int y) const;

    virtual int onTouch();
    virtual int onRelease();
    virtual int onPush();
};

// A menu button: grows to 110 % when touched, shrinks back to 100 % when released.
class ClickObject_Menu : public ClickObject {
public:
    using ClickObject::ClickObject;
    int onTouch() override;
    int onRelease() override;
    int onPush() override;
};

// A continue-screen button: grows and shrinks like a menu button and answers id + 100.
class ClickObject_Continue : public ClickObject {
public:
    using ClickObject::ClickObject;
    int onTouch() override;
    int onRelease() override;
    int onPush() override;
};
