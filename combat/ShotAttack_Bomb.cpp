/*
 * Runs the bomb through three stages on its own frame counter. It flies by the shot step until it
 * passes the target's x, waits attack21_BurstBegin frames while the fuse cells tick, and then
 * bursts. At the burst it hides itself, adds Effect_Bomb as a hit effect and lets itself hit until
 * ten frames later.
 */
#include "combat/ShotAttack_Bomb.h"

#include <algorithm>
#include <cmath>

#include "effects/EffectGraphs.h"
#include "effects/EffectsOfAttacks.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "core/Properties.h"

ShotAttack_Bomb::ShotAttack_Bomb(IntRect targetPoint, IntRect originPoint)
    : target(targetPoint), origin(originPoint), pulse(std::make_unique<PingPongCounter>(true, 2, 0)) {
    // origin is used only for this direction; the constructor does not set the position.
    angle = std::atan2(static_cast<double>(target.y1 - origin.y1), static_cast<double>(target.x1 - origin.x1));
    const auto speed = static_cast<float>(playerAttackKeys.bounded("attack21_AttackMoveScalar"));
    stepX = static_cast<float>(speed * std::cos(angle));
    stepY = static_cast<float>(speed * std::sin(angle));
    visible = 1;
    landedFrame = 0;
    frame = 0;
    finished = 1;  // a flying bomb hits nothing
}

bool ShotAttack_Bomb::update() {
    frame += 1;
    // The pulse steps on every multiple of the key value; with a value of 3 it steps on frames 3,
    // 6, 9 and so on.
    if (frame % playerAttackKeys.atLeast1("attack21_EffectRapid") == 0) pulse->step();
    if (landedFrame == 0) {
        const FloatRect p = getPosition();
        float x = p.x1 + stepX, y = p.y1 + stepY;
        const auto tx = static_cast<float>(target.x1);
        // Landing happens when the next x passes the target's x in the direction of flight. For
        // example, with stepX 8, x going from 95 to 103 past a target at 100 snaps the bomb to
        // (100, target.y1).
        if (stepX > 0 ? x > tx : x < tx) {
            x = tx;
            y = static_cast<float>(target.y1);
            // frame is at least 1 here, so a nonzero landedFrame always means the bomb has landed.
            landedFrame = frame;
        }
        setPosition(pointAt(x, y));
    }
    const int burst = playerAttackKeys.bounded("attack21_BurstBegin");
    // Landing at frame 20 with a burst delay of 30 bursts at frame 50 and stops hitting at frame
    // 60.
    if (frame == landedFrame + burst) {
        finished = 0;
        visible = 0;
        playSEAt(1019, getPosition());
        hitEffects.push_back(new Effect_Bomb(true, getPosition()));
    } else if (frame == landedFrame + burst + 10) {
        finished = 1;
    }
    return lifetimeRule(false);
}

bool ShotAttack_Bomb::updateEffects() { return Attack::updateEffects(); }

bool ShotAttack_Bomb::draw() {
    // Once the burst has hidden the bomb, the burst effect is the only thing left to show.
    if (!visible) return true;
    const FloatRect at = getPosition();
    drawMyGraph2_2(at, effectGraphs.graphBomb[pulse->value], kAsDrawn, Radians(0.0f), 0.6f);
    if (landedFrame != 0) {
        // The fuse over the landed bomb shows three cells, one per third of the burst delay.
        const int burst = playerAttackKeys.atLeast1("attack21_BurstBegin");
        const int third = std::max(1, burst / 3);
        const int t = frame - landedFrame;
        // With a burst delay of 30, third is 10: t from 0 to 9 shows cell 3, 10 to 19 shows cell
        // 4, and 20 onward shows cell 5. The tick sound plays at t = 0, 10, 20 and so on.
        const int cell = t < third ? 3 : (t < 2 * burst / 3 ? 4 : 5);
        if (t % third == 0) playSEAt(1018, at);
        drawMyGraph2_2(at, effectGraphs.graphBomb[cell], kAsDrawn, Radians(0.0f), 0.6f);
    }
    return true;
}
