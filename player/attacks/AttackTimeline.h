// The timeline form of an attack method: on its first call the method fills the hero's timeline
// with its steps, and from then on each call runs one frame of it and shows the cell of the step
// that is current afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/MovingObject.h"

class Player;

namespace attacktimeline {

// First call: the old steps go, the new ones come in; frame 0, image 0, motion timer `delay`,
// step 1.
void begin(Player& p, int32_t delay, std::vector<TimelineStep> steps);

// One frame of the timeline; returns the picture index of the step current afterwards.
int32_t step(Player& p);

}  // namespace attacktimeline
