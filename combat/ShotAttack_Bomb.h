// The bomb of attack21: flies to its target, lands, ticks and bursts. It hits only during the ten
// frames after the burst.
#pragma once

#include <memory>

#include "combat/ShotAttack.h"
#include "core/IntRect.h"
#include "core/PingPongCounter.h"

class ShotAttack_Bomb : public ShotAttack {
public:
    uint8_t visible = 1;
    int32_t landedFrame = 0;  // frame of landing; 0 while flying
    IntRect target;           // x1, y1 used
    IntRect origin;           // x1, y1 used
    std::unique_ptr<PingPongCounter> pulse;

    ShotAttack_Bomb(IntRect targetPoint, IntRect originPoint);
    bool update() override;
    bool updateEffects() override;  // the base rule
    bool draw() override;
};
