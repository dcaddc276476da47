/*
 * Plain backdrop pictures draw a camera-facing image at their own position. The extended kind
 * picks its mover once, in the constructor, and runs it on every draw. It then draws under its own
 * blend state and sets the blend back to none. Each mover brings the object back into view, with
 * random offsets from RandomUpTo, once it leaves its range.
 */
#include "stages/BackGroundObject.h"

BackGroundObject::BackGroundObject(float x, float y, float z, float cx, float cy, float sz, int img)
    : image(img), position{x, y, z}, centerX(cx), centerY(cy), size(sz) {}

void BackGroundObject::drawPicture() const {
    DrawCameraFacingImage(position, centerX, centerY, size, 0.0f, image, 1, 0);
}

void BackGroundObject::draw() {
    // An image of 0 draws nothing.
    if (image != 0) drawPicture();
}

BackGroundObject_Extend::BackGroundObject_Extend(int8_t kind, float x, float y, float z, float cx, float cy, float sz,
                                                 uint8_t blend, float a, int img)
    : BackGroundObject(x, y, z, cx, cy, sz, img), moverKind(kind) {
    blendMode = static_cast<int8_t>(blend);
    alpha = a;
    switch (kind) {
        // The lambdas capture this. Copying is deleted, so the captured pointer cannot end up on
        // another object.
        case 1: mover = [this] { driftLeft(); }; break;
        case 2: mover = [this] { pulseAlpha(); }; break;
        case 3: mover = [this] { sinkDown(); }; break;
        default: mover = [] {}; break;
    }
}

void BackGroundObject_Extend::draw() {
    mover();
    if (image == 0) return;
    SetBlendState(blendMode, static_cast<int>(alpha));
    drawPicture();
    SetBlendState(0, 0);
}

void BackGroundObject_Extend::driftLeft() {
    position.x = static_cast<float>(static_cast<double>(position.x) - 20.0);
    // x falls by 20 per draw. Past -600 the object comes back at 500 plus a random amount, and y
    // shifts by a random amount around 0.
    if (position.x < -600.0f) {
        position.x = static_cast<float>(500 + RandomUpTo(250));
        position.y = position.y + static_cast<float>(RandomUpTo(100) - 50);
    }
}

void BackGroundObject_Extend::pulseAlpha() {
    alpha = fadingIn ? alpha + 4.0f : alpha - 4.0f;
    // Alpha moves by 4 per draw and can pass 255 or 0 by up to 4 before it turns. At the bottom it
    // also jumps to a new random x.
    if (alpha > 255.0f) {
        fadingIn = 0;
    } else if (alpha < 0.0f) {
        fadingIn = 1;
        position.x = static_cast<float>(RandomUpTo(600) - 300);
    }
}

void BackGroundObject_Extend::sinkDown() {
    position.y = static_cast<float>(static_cast<double>(position.y) - 30.0);
    // Falls by 30 per draw. Past -900 it comes back at 600 plus a random amount, with x nudged at
    // random.
    if (position.y < -900.0f) {
        position.y = static_cast<float>(600 + RandomUpTo(250));
        position.x = position.x + static_cast<float>(RandomUpTo(100) - 50);
    }
}
