// Effects of the hero's moves and attacks: warps, punches, jump and dash dust, shot flashes.
#pragma once

#include "effects/Effect.h"

// Three particles below the point, drawn with graphWarp cells 0, 1, 2; 46 updates.
class Effect_Warp : public Effect {
public:
    explicit Effect_Warp(FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The punch of attack01 and attack02, moving a pixel a frame towards its facing; 16 updates.
class Effect_Punch : public Effect {
public:
    Effect_Punch(FloatRect at, bool punchFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Jump dust spreading both ways (the facing is not used); 46 updates.
class Effect_Jump : public Effect {
public:
    Effect_Jump(bool unusedFacing, FloatRect at);
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// Dust of the quick dash, in batches 70 pixels below the owner; 54 updates.
class Effect_Quick : public Effect {
public:
    FloatRect emitPoint;

    Effect_Quick(FloatRect at, bool dashFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The shot flash of attack15, flying 20 pixels a frame; 14 updates.
class Effect_Vulcan : public Effect {
public:
    Effect_Vulcan(FloatRect at, bool shotFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};

// The flash of attack16: two copies turning in opposite directions; 61 updates.
class Effect_Phi : public Effect {
public:
    Effect_Phi(FloatRect at, bool flashFacing);
    bool update() override;
    bool draw(FloatRect anchor, bool anchorFacing) override;
};
