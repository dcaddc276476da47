// The exit door that the stage-clear event places when a section's enemies are gone. The event
// trigger that watches it vanishes it when the player overlaps it; the door then lingers for 61
// updates before it leaves the list. It reads the Enemy01 stat keys (size and life).
#pragma once

#include <cstdint>

#include "core/FloatRect.h"
#include "enemies/Enemy.h"

class StageDoor : public Enemy {
public:
    int32_t lingerCounter = 60;  // updates left after the vanish, counted below 0

    explicit StageDoor(FloatRect at);
    bool update() override;
};
