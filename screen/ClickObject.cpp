#include "screen/ClickObject.h"

#include "platform/platform.h"

namespace {

constexpr int ResizeFrames = 20;

// Grows or shrinks the button about its position and brings it to full opacity.
void resizeAboutPosition(ClickObject& button, int scalePercent) {
    button.startTween(ResizeFrames, static_cast<int>(button.rect.x1), static_cast<int>(button.rect.y1), scalePercent,
                      255);
}

// A touch starts the growth only when no tween runs, so touching twice does not restart it.
void growUnlessTweening(ClickObject& button) {
    if (!button.tweening) resizeAboutPosition(button, 110);
}

// The push answer shared by both button kinds: the id as a signed byte.
int pushAnswer(const ClickObject& button) { return static_cast<int8_t>(button.id); }

}  // namespace

ClickObject::ClickObject(uint8_t id, uint8_t centred, int handle, int x, int y, int scalePercent, int blendMode,
                         int alpha, uint8_t flip)
    : id(id), homeX(x), homeY(y) {
    vacant = 0;
    visible = 1;
    this->centred = centred;
    this->handle = handle;
    rect.x1 = static_cast<float>(x);
    rect.y1 = static_cast<float>(y);
    scale = static_cast<float>(scalePercent);
    this->blendMode = blendMode;
    this->alpha = static_cast<float>(alpha);
    this->flip = flip;
    getScreenRect(&screenRect[0], &screenRect[1], &screenRect[2], &screenRect[3]);
}

bool ClickObject::covers(int x, int y) const {
    float left = static_cast<float>(screenRect[0]), top = static_cast<float>(screenRect[1]);
    float right = static_cast<float>(screenRect[2]), bottom = static_cast<float>(screenRect[3]);
    int w = 0, h = 0;
    if (hitArea.x2 > hitArea.x1 && hitArea.y2 > hitArea.y1 && QueryImageSize(handle, &w, &h) == 0 && w > 0 &&
        h > 0) {
        // Image pixels to screen pixels as the picture is drawn now; a mirrored picture reads its
        // columns from the right.
        const float perX = (right - left) / static_cast<float>(w), perY = (bottom - top) / static_cast<float>(h);
        const int fromX = flip == 1 ? w - hitArea.x2 : hitArea.x1, toX = flip == 1 ? w - hitArea.x1 : hitArea.x2;
        right = left + static_cast<float>(toX) * perX;
        left += static_cast<float>(fromX) * perX;
        bottom = top + static_cast<float>(hitArea.y2) * perY;
        top += static_cast<float>(hitArea.y1) * perY;
    }
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    return left < fx && fx < right && top < fy && fy < bottom;
}

int ClickObject::onTouch() { return -1; }
int ClickObject::onRelease() { return -1; }
int ClickObject::onPush() { return -1; }

int ClickObject_Menu::onTouch() {
    growUnlessTweening(*this);
    return -1;
}

int ClickObject_Menu::onRelease() {
    resizeAboutPosition(*this, 100);
    return -1;
}

int ClickObject_Menu::onPush() { return pushAnswer(*this); }

int ClickObject_Continue::onTouch() {
    growUnlessTweening(*this);
    return id + 100;
}

int ClickObject_Continue::onRelease() {
    resizeAboutPosition(*this, 100);
    return id + 100;
}

int ClickObject_Continue::onPush() { return pushAnswer(*this); }
