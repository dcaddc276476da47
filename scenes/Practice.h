// Practice mode: a battle on the tutorial stage with a fresh hero and the practice script (the
// practice target, pots, the pause menu). It runs the battle's own frame, without the checkpoint
// rule: its script is never replaced by a stage section.
#pragma once

#include "scenes/Battle.h"

class Practice : public Battle {
public:
    Practice();
    ~Practice() override = default;

    // Builds the practice script again.
    void resetEvents() override;
};
