/*
 * Holds the shared parts of timeline-driven attacks. begin stores the steps and resets the phase,
 * step advances the hero's timeline and picks the picture, and the two remaining helpers hold the
 * ground payment and the camera reset.
 */
#include "player/attacks/AttackTimeline.h"

#include <algorithm>
#include <cstddef>

#include "core/Camera.h"
#include "player/Player.h"
#include "player/attacks/AttackFrame.h"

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
    // A phase past the last step shows the last step's image. For example, with 5 steps and phase
    // 7, the index is 4.
    const std::size_t i = std::min(static_cast<std::size_t>(p.actionPhase - 1), p.timeline.size() - 1);
    return p.timeline[i].image;
}

void payOnGroundOrStop(Player& p, const std::string& prefix) {
    // The || short-circuits, so in the air spendSoul is never called.
    if (!p.onGround || !p.spendSoul(attackframe::key(prefix, "_Consumption"))) p.motionTimer = 0;
}

void restoreCameraAtOnce() {
    camera.slideBack(0);
    camera.slide.x1 = camera.slide.y1 = 0;
    camera.followMode = 0;
    camera.flashMode = 0;
    camera.flashFrames = 0;
}

}  // namespace attacktimeline
