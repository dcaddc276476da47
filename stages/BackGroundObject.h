// Pictures of a stage backdrop, drawn facing the 3D camera; the extended kind moves by itself.
#pragma once

#include <cstdint>
#include <functional>

#include "core/XYObject.h"
#include "platform/platform.h"

class BackGroundObject : public XYObject {
public:
    BackGroundObject(float x, float y, float z, float centerX, float centerY, float size, int image);
    ~BackGroundObject() override = default;
    BackGroundObject(const BackGroundObject&) = delete;
    BackGroundObject& operator=(const BackGroundObject&) = delete;

    virtual void draw();

    int image = 0;  // 0: nothing is drawn (a failed load, -1, is still attempted)
    // Place in the backdrop space. Hides the inherited world position, which backdrops never use.
    Vec3 position;
    float centerX = 0.5f;  // anchor, as fractions of the picture's width and height
    float centerY = 0.5f;
    float size = 0.0f;  // drawn width in backdrop units
    int8_t blendMode = 0;
    float alpha = 255.0f;

protected:
    void drawPicture() const;
};

class BackGroundObject_Extend : public BackGroundObject {
public:
    // moverKind 1 drifts left, 2 pulses its alpha, 3 sinks; any other kind stays still.
    BackGroundObject_Extend(int8_t moverKind, float x, float y, float z, float centerX, float centerY, float size,
                            uint8_t blendMode, float alpha, int image);

    // Runs the mover (also with no picture), then draws under the object's own blend state.
    void draw() override;

    int8_t moverKind = 0;
    std::function<void()> mover;
    uint8_t fadingIn = 1;  // direction of the alpha pulse: 1 rising, 0 falling

private:
    void driftLeft();
    void pulseAlpha();
    void sinkDown();
};
