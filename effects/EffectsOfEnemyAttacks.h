// Effects of the enemies' heavy attacks: the gas warning and heat burst, and the sand cloud of a
// landing or a collapse.
#pragma once

#include <cstdint>

#include "core/PingPongCounter.h"
#include "effects/Effect.h"

// Sand rising 200 below the point and drifting outwards: cloudMode 0 (a landing) 20 grains over
// 600 pixels, any other mode (a collapse) 30 grains over 400; lives until the last has faded.
class Effect_ElderSandCloud : public Effect {
public:
    uint8_t cloudMode = 0;

    Effect_ElderSandCloud(uint8_t mode, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The heat burst: a cloud that spreads, turns back faster at frame 30 and is thrown out again around
// the spot at frame 45, with a flash at the spot that swells to 1.5 times its size by frame 30 and
// shrinks to nothing by frame 45; 201 updates.
class Effect_Thermal : public Effect {
public:
    FloatRect spot;

    Effect_Thermal(bool burstFacing, FloatRect at);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The warning before the heat burst: a picture at the owner that blinks 20 frames a cycle;
// 101 updates.
class Effect_ButaneAlert : public Effect {
public:
    PingPongCounter pulse{true, 10, 0};

    Effect_ButaneAlert(FloatRect at, bool alertFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
