#include "player/attacks/AttackTimeline.h"

#include <algorithm>
#include <cstddef>

#include "player/Player.h"

namespace attacktimeline {

void begin(Player& p, int32_t delay, std::vector<TimelineStep> steps) {
    p.timeline = std::move(steps);
    p.actionFrame = 0;
    p.actionImage = 0;
    p.motionTimer = delay;
    p.actionPhase = 1;
}

int32_t step(Player& p) {
    p.stepTimeline();
    if (p.actionPhase < 1 || p.timeline.empty()) return 0;
    const std::size_t i = std::min(static_cast<std::size_t>(p.actionPhase - 1), p.timeline.size() - 1);
    return p.timeline[i].image;
}

}  // namespace attacktimeline
