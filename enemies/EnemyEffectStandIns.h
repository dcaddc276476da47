// INTERIM stand-ins for two effects of the enemies whose real pictures and motion come with the
// effects of souls, doors and scripted scenes (a later task of the combat effects). Each has the
// final name and constructor and draws nothing. Whoever builds the real class removes it from here.
#pragma once

#include "combat/Effect.h"

// The glow of a stage door; never finishes (the door deletes it with itself).
class Effect_StageDoor : public Effect {
public:
    Effect_StageDoor(FloatRect at, bool doorFacing);
    bool update() override;
};

// The heart over a praying enemy; finishes after one update.
class Effect_PrayHeart : public Effect {
public:
    explicit Effect_PrayHeart(FloatRect at);
    bool update() override;
};
