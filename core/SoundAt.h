// Sound effects of things in the world: played at full volume from a world point and panned by
// its horizontal distance to the centre of the camera view.
#pragma once

#include "core/FloatRect.h"

void playSEAt(int id, FloatRect source);
