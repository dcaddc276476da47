// The continue screen that the battle runs inside itself after a defeat. The battle writes the
// lives left into the runner's variable 10; the first update builds the continue script, which
// offers to continue or give up while lives are left and otherwise goes straight to the game over.
#pragma once

#include "scenes/MouseControlScene.h"

class Continue : public MouseControlScene {
public:
    int32_t state = -1;  // -1 until the first update, then 0

    Continue();
    ~Continue() override = default;

    // -1 continue, -2 give up, 0 undecided.
    int8_t update() override;
    // The runner's pictures once the screen has started; 0.
    virtual int draw();
};
