/*
 * Builds the sand cloud, the heat burst and the burst's warning. Each constructor seeds the
 * particles. Effect_Thermal rewrites its particles at fixed frames: it reverses them at 30, then
 * scatters and fades them at 45. It ends on its own count after frame 200, whatever its particles
 * hold. The sand cloud ends through countFrameThenParticles.
 */
#include "effects/EffectsOfEnemyAttacks.h"

#include <cmath>

#include "effects/EffectGraphs.h"
#include "effects/EffectSteps.h"
#include "effects/ParticleDraw.h"
#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "platform/platform.h"

Effect_ElderSandCloud::Effect_ElderSandCloud(uint8_t mode, FloatRect at) : cloudMode(mode) {
    position = at;
    // One upward speed is shared by every grain of this cloud.
    const float vy = static_cast<float>(-RandomUpTo(6)) / 10;
    // A landing spreads wider and grows more than a collapse.
    const bool landing = cloudMode == 0;
    const int count = landing ? 20 : 30, spread = landing ? 600 : 400, left = landing ? 500 : 400;
    const int drift = landing ? 40 : 20;
    const float grownScale = landing ? 1.4f : 1.2f;
    for (int i = 0; i < count; ++i) {
        EffectObject* p = addParticle();
        const int r = RandomUpTo(spread);
        const float y = landing ? at.y1 + 200 - static_cast<float>(RandomUpTo(30)) : at.y1 + 200;
        // The grain's x is the point plus r less `left`: in a landing, r = 300 puts a grain 200
        // left of the point.
        p->setPosition(pointAt(at.x1 + static_cast<float>(r - left), y));
        // Grains in the first half of the range drift left and the rest drift right, at 0.5 a
        // frame or more. A landing grain with r = 300 goes left.
        const int w = r <= spread / 2 ? -5 - RandomUpTo(drift) : RandomUpTo(drift) + 5;
        p->setVelocity(pointAt(static_cast<float>(w) / 10, vy));
        const int life = RandomUpTo(80) + 100;
        p->alpha.set(255, 0, life);
        p->scale.set(0.5f, grownScale, life);
        p->lifetime = life;
    }
}

bool Effect_ElderSandCloud::update() { return countFrameThenParticles(*this); }

bool Effect_ElderSandCloud::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.sheet = effectGraphs.graphWarp, .cell = 4, .ownFacing = false});
    return true;
}

Effect_Thermal::Effect_Thermal(bool burstFacing, FloatRect at) : spot(at) {
    facing = burstFacing;
    for (int i = 0; i < 15; ++i) {
        EffectObject* p = addParticle();
        p->alpha.set(10, 180, 40);
        p->scale.set(0.3f, static_cast<float>((RandomUpTo(5) + 8) / 10), 40);
        const int dx = RandomUpTo(50) - 25;
        const int dy = RandomUpTo(50) - 25;
        p->setPosition(pointAt(spot.x1 + static_cast<float>(dx), spot.y1 + static_cast<float>(dy)));
        const float a = degreesToRadians(static_cast<float>(RandomUpTo(360)));
        const auto s = static_cast<float>((RandomUpTo(20) + 30) / 10);
        p->setVelocity(pointAt(s * std::cos(a), s * std::sin(a)));
        p->lifetime = 180;
    }
}

bool Effect_Thermal::update() {
    frame += 1;
    if (frame == 1) playSEAt(1123, spot);
    if (frame == 30) {
        // Each particle turns back at twice its speed: a velocity of (1, 2) becomes (-2, -4).
        for (EffectObject* p : particles) p->setVelocity(pointAt(-2 * p->velocity.x1, -2 * p->velocity.y1));
    }
    if (frame == 45) {
        playSEAt(1124, spot);
        for (EffectObject* p : particles) {
            const int dx = 3 * (RandomUpTo(100) - 50);
            const int dy = 3 * (RandomUpTo(100) - 50);
            p->setPosition(pointAt(spot.x1 + static_cast<float>(dx), spot.y1 + static_cast<float>(dy)));
            // Each particle is then scattered up to 150 pixels around the spot and reversed again
            // at a fifth of its speed, with an extra 0.2 upward.
            p->setVelocity(pointAt(-0.2f * p->velocity.x1, -0.2f * p->velocity.y1 - 0.2f));
            p->alpha.set(180, 0, 60);
            p->scale.set(1.0f, 1.5f, 60);
        }
    }
    // The final update skips the particles; their 180-frame lives are over before frame 200.
    if (frame > 200) return true;
    updateParticles();
    return false;
}

bool Effect_Thermal::draw(FloatRect, bool) {
    drawParticlesAs(particles, ParticleLook{.sheet = effectGraphs.graphMoveWave, .cell = 1, .ownFacing = false});
    if (frame <= 45) {
        // Up to frame 30 the angle climbs 3 degrees a frame; from frame 31 it climbs 6 a frame,
        // starting at 96. The sine gives the flash a scale of 0.75 at frame 10 and again at frame
        // 40.
        const int degrees = frame <= 30 ? (3 * frame) % 180 : (6 * (frame - 15)) % 180;
        const auto scale = static_cast<float>(1.5 * std::sin(degrees * std::numbers::pi / 180));
        SetBlendState(1, 200);
        drawMyGraph2(spot, Degrees(0), effectGraphs.graphCapture[7], kAsDrawn, scale);
        SetBlendState(0, 0);
    }
    return true;
}

Effect_ButaneAlert::Effect_ButaneAlert(FloatRect at, bool alertFacing) {
    position = at;
    facing = alertFacing;
}

bool Effect_ButaneAlert::update() {
    frame += 1;
    pulse.step();
    return frame > 100;
}

bool Effect_ButaneAlert::draw(FloatRect anchor, bool) {
    // The alpha is 25 times the counter's value, 250 at a value of 10. The picture is drawn at the
    // anchor, not at position.
    SetBlendState(1, 25 * pulse.value);
    drawMyGraph2(anchor, Degrees(0), effectGraphs.graphCapture[8], kAsDrawn, 1.0f);
    SetBlendState(0, 0);
    return true;
}
