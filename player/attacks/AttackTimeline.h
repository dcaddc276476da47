// The timeline form of an attack method: on its first call the method fills the hero's timeline
// with its steps, and from then on each call runs one frame of it and shows the cell of the step
// that is current afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/MovingObject.h"

class Player;

namespace attacktimeline {

// First call: the old steps go, the new ones come in; frame 0, image 0, motion timer `delay`,
// step 1.
void begin(Player& p, int32_t delay, std::vector<TimelineStep> steps);

// One frame of the timeline; returns the picture index of the step current afterwards.
int32_t step(Player& p);

// The first step of the long moves: on the ground the soul pays prefix + "_Consumption"; in the
// air, or when the soul cannot pay, the move ends at once (motion timer 0) and nothing is paid.
void payOnGroundOrStop(Player& p, const std::string& prefix);

// The camera back to the hero at once: no slide, follow mode 0, no screen flash (the zoom stays).
void restoreCameraAtOnce();

}  // namespace attacktimeline
