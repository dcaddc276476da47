/*
 * Implements the saucer and missile effects: each update advances its own counter, spawns
 * particles while its spawn window lasts and reports whether it has finished. Each draw sets a
 * blend state, draws, and sets the state back to (0, 0). The beam and the aim line share one pivot
 * that pins the beam picture at the middle of its left edge, so turning it by the direction swings
 * it about the origin. The mushroom cloud keeps seven rectangles that rise each update and push
 * the cloud particles inside them, which is why it overrides the shared particle update. The
 * explosion reads its timings from enemy keys on every update.
 */
#include "effects/EffectsOfTheUFO.h"

#include <cmath>

#include "core/Angles.h"
#include "core/FloatPoint.h"
#include "core/SoundAt.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectGraphs.h"
#include "effects/ParticleDraw.h"
#include "platform/platform.h"

namespace {

// The beam picture, pinned at the middle of its left edge.
const FloatRect kBeamPivot{0, 150, 0, 150};

}  // namespace

// ---- Beam ----

Effect_UFOBlast::Effect_UFOBlast(FloatRect from, FloatRect, double beamDirection) {
    origin = from;
    direction = beamDirection;
}

// Glow grows by 0.02 per frame for frames 0 to 99, reaching about 2.0, holds from 100 to 200, then
// drops by 0.04 per frame. Once it would go below 0 it is clamped to 0 and beamAlpha loses 5 per
// frame instead, so the beam thins before it fades.
bool Effect_UFOBlast::update() {
    if (frame < 100) {
        glow = static_cast<float>(glow + 0.02);
    } else if (frame > 200) {
        glow = static_cast<float>(glow - 0.04);
        if (glow < 0) {
            beamAlpha -= 5;
            glow = 0;
        }
    }
    // Two sparks per frame until frame 250. Each is placed at a random distance of up to about
    // 1000 along the beam, a few degrees either side of its direction, and moves outwards along
    // that same angle, so the sparks run along the beam.
    if (frame < 250) {
        for (int i = 0; i < 2; ++i) {
            EffectObject* p = addParticle();
            const auto d = static_cast<float>(RandomUpTo(1000));
            const float spread = static_cast<float>(RandomUpTo(6) - 3) / 180 * kPi;
            const auto a = static_cast<float>(direction + spread);
            p->setPosition(pointAt(origin.x1 + d * std::cos(a), origin.y1 + d * std::sin(a)));
            const auto speed = static_cast<float>(RandomUpTo(10) + 5);
            p->alpha.set(200, 0, 30);
            p->scale.set(0.2f, 1.5f, 30);
            p->setVelocity(pointAt(speed * std::cos(a), speed * std::sin(a)));
            p->lifetime = 30;
        }
    }
    updateParticles();
    frame += 1;
    // Finishes once frame passes 300, whether or not particles are still alive.
    return frame > 300;
}

bool Effect_UFOBlast::draw(FloatRect, bool) {
    const int beam = effectGraphs.graphUFOBlastX[0];
    // The beam picture is drawn twice: the second pass is 30 less opaque and has 70% of the
    // thickness, laid over the first.
    SetBlendState(11, beamAlpha);
    drawMyGraph3(beam, kAsDrawn, origin, kBeamPivot, 3.0f, glow, Radians(static_cast<float>(direction)));
    SetBlendState(11, beamAlpha - 30);
    drawMyGraph3(beam, kAsDrawn, origin, kBeamPivot, 3.0f, glow * 0.7f, Radians(static_cast<float>(direction)));
    // The core's scale is rolled again only on every fifth frame and kept in coreScale between
    // draws, which gives a flicker between 0.1 and about 0.6.
    if (frame % 5 == 0) coreScale = static_cast<float>(RandomUpTo(50)) / 100 + 0.1f;
    SetBlendState(11, 255);
    // Degrees(frame) turns the core by one degree per frame.
    drawMyGraph2(origin, Degrees(frame), effectGraphs.graphSoul[5], kAsDrawn, coreScale);
    for (EffectObject* p : particles) {
        SetBlendState(2, static_cast<int>(p->alpha.current));
        drawMyGraph2(p->position, Degrees(0), effectGraphs.graphMoveWave[1], kAsDrawn, p->scale.current);
    }
    SetBlendState(0, 0);
    return true;
}

// ---- Aim line ----

Effect_UFOTargetting::Effect_UFOTargetting(int32_t lineDuration, FloatRect from, float lineDirection) {
    duration = lineDuration;
    origin = from;
    direction = lineDirection;
}

bool Effect_UFOTargetting::update() {
    frame += 1;
    return frame > duration;
}

bool Effect_UFOTargetting::draw(FloatRect, bool) {
    // Opacity rises by 5 per frame, so the line fades in over its duration. Its thickness is a
    // fixed 0.1, unlike the beam's growing glow.
    SetBlendState(11, frame * 5);
    drawMyGraph3(effectGraphs.graphUFOBlastX[0], kAsDrawn, origin, kBeamPivot, 3.0f, 0.1f, Radians(direction));
    SetBlendState(0, 0);
    return true;
}

// ---- Missile exhaust ----

Effect_MissileFlare::Effect_MissileFlare(FloatRect at, double missileDirection) {
    // Reverses the missile's direction and wraps it back into (-pi, pi]. For example, a missile
    // heading 0.5 rad gives 0.5 + pi ≈ 3.64, which wraps to about -2.64.
    direction = missileDirection + kPiAsDouble;
    if (direction > kPiAsDouble) direction -= 2 * kPiAsDouble;
    const double d = direction;
    EffectObject* p = addParticle();
    // The puff starts 70 pixels behind the missile's point, with a random offset of up to about 10
    // either way on each axis. It then keeps moving backwards at a few pixels per frame.
    const auto x = static_cast<float>(RandomUpTo(20) + 70 * std::cos(d) - 10 + at.x1);
    const auto y = static_cast<float>(RandomUpTo(20) + 70 * std::sin(d) - 10 + at.y1);
    p->setPosition(pointAt(x, y));
    const int speed = RandomUpTo(5) + 2;
    p->alpha.set(255, 0, 30);
    p->scale.set(0.5f, 1.0f, 30);
    p->setVelocity(pointAt(static_cast<float>(speed * std::cos(d)), static_cast<float>(speed * std::sin(d))));
    p->lifetime = 30;
}

bool Effect_MissileFlare::update() {
    frame += 1;
    // Unlike the beam, the flare lasts exactly as long as its particle does.
    return updateParticles();
}

bool Effect_MissileFlare::draw(FloatRect, bool) {
    // dy is -3 × frame, so the whole puff is drawn 3 pixels higher each frame, on top of the
    // particle's own velocity.
    drawParticlesAs(particles, ParticleLook{.blendMode = 1,
                                            .sheet = effectGraphs.graphBomb,
                                            .cell = 8,
                                            .ownFacing = false,
                                            .dy = -3.0f * static_cast<float>(frame)});
    return true;
}

// ---- Mushroom cloud ----

namespace {

// A region around the centre (the offsets are truncated after adding the centre) and what it adds
// to the velocity of a cloud particle inside it.
struct NuclearRegion {
    float left, right, top, bottom, vx, vy;
};
constexpr NuclearRegion kNuclearRegions[7] = {
    {-200, 0, -400, -150, -0.07f, 0.5f},  // cap, left
    {0, 200, -400, -150, 0.07f, 0.5f},    // cap, right
    {-200, -80, -150, 200, 0.8f, -0.4f},  // stem, left
    {-80, 80, -150, 200, 0, -0.4f},       // stem, middle: also pulls x towards 0
    {80, 200, -150, 200, -0.8f, -0.4f},   // stem, right
    {-400, -200, -400, 200, 2, 0},        // outer left
    {200, 400, -400, 200, -2, 0},         // outer right
};
constexpr int kStemMiddle = 3;

// Truncation goes towards zero, so negative values round up; for example, -12.7 becomes -12.
float truncated(float v) { return static_cast<float>(static_cast<int>(v)); }

// Only the point's x1, y1 corner is tested, against inclusive bounds on both sides.
bool inside(const FloatRect& r, const FloatRect& point) {
    return point.x1 >= r.x1 && point.x1 <= r.x2 && point.y1 >= r.y1 && point.y1 <= r.y2;
}

// Towards 0 by 0.2, twice, stopping at 0.
float pulledTowardsZero(float v) {
    for (int i = 0; i < 2; ++i) {
        // For example, 0.5 becomes 0.3 and then 0.1, while 0.3 becomes 0.1 and then stops at 0
        // instead of going to -0.1.
        if (v > 0) v = v - 0.2f < 0 ? 0 : v - 0.2f;
        else if (v < 0) v = v + 0.2f > 0 ? 0 : v + 0.2f;
    }
    return v;
}

}  // namespace

Effect_Nuclear::Effect_Nuclear(FloatRect at) {
    centre = at;
    for (int i = 0; i < 7; ++i) {
        const NuclearRegion& r = kNuclearRegions[i];
        // Regions are stored in absolute coordinates, and the right and bottom edges lose 1 so
        // that neighbouring regions share no column. For example, a centre x of 500.6 gives
        // cap-left an x range of 300 to 499 and cap-right 500 to 699.
        regions[i] = FloatRect{truncated(at.x1 + r.left), truncated(at.y1 + r.top), truncated(at.x1 + r.right) - 1,
                               truncated(at.y1 + r.bottom) - 1};
        // The push is held in x1, y1 of a rect.
        regionVelocity[i] = pointAt(r.vx, r.vy);
    }
}

bool Effect_Nuclear::update() {
    // Every region rises by 1.9 pixels each update, so the steering zones climb along with the
    // cloud.
    for (FloatRect& r : regions) {
        r.y1 = static_cast<float>(r.y1 - 1.9);
        r.y2 = static_cast<float>(r.y2 - 1.9);
    }
    // While frame is below 5, each update adds 30 cloud particles. They are marked with facing 1
    // so that the steering in updateParticles applies to them.
    if (frame < 5) {
        for (int i = 0; i < 30; ++i) {  // the cloud, steered by the regions
            EffectObject* p = addParticle();
            p->setVelocity(pointAt(static_cast<float>(RandomUpTo(6) - 3), 0));
            const float x = centre.x1 + static_cast<float>(RandomUpTo(100) - 50);
            const float y = centre.y1 - static_cast<float>(RandomUpTo(100) + 40);
            p->setPosition(pointAt(x, y));
            p->alpha.set(255, 0, 200);
            p->scale.set(1.05f, 3.0f, 200);
            p->lifetime = 240;
            p->facing = 1;
        }
    }
    // Stem particles are added for the first 30 frames. They have facing 0, so they are never
    // steered and keep their own velocity.
    if (frame < 30) {
        for (int i = 0; i < 3; ++i) {  // the stem: one rising, one drifting right, one left
            EffectObject* p = addParticle();
            if (i == 0) p->setVelocity(pointAt(0, static_cast<float>(-1 - RandomUpTo(2))));
            else p->setVelocity(pointAt(static_cast<float>((i == 1 ? 1 : -1) * (RandomUpTo(15) / 10)), 0));
            const float x = centre.x1 + static_cast<float>(RandomUpTo(30) - 15);
            const float y = centre.y1 - static_cast<float>(RandomUpTo(20) + 20);
            p->setPosition(pointAt(x, y));
            p->alpha.set(255, 0, 200);
            p->scale.set(i == 0 ? 1.05f : 1.0f, 3.0f, 200);
            p->lifetime = 240;
            p->facing = 0;
        }
    }
    frame += 1;
    return updateParticles();
}

bool Effect_Nuclear::updateParticles() {
    // Each cloud particle is steered every second frame: the first half of the list on even frames,
    // the second half on odd ones (the halves counted at the start, deleted particles included).
    const size_t half = particles.size() / 2;
    size_t n = 0;
    // The iterator is advanced by hand so that a finished particle can be erased in place. n
    // counts every element visited: with 10 particles, half is 5, so an even frame steers
    // positions 0 to 4 and an odd frame steers 5 to 9.
    for (auto it = particles.begin(); it != particles.end(); ++n) {
        EffectObject* p = *it;
        const bool steered = p->facing && (frame % 2 == 0 ? n < half : n >= half);
        if (steered) {
            // A particle inside several regions takes every matching push, in table order.
            for (int i = 0; i < 7; ++i) {
                if (!inside(regions[i], p->position)) continue;
                p->velocity.x1 += regionVelocity[i].x1;
                p->velocity.y1 += regionVelocity[i].y1;
                if (i == kStemMiddle) p->velocity.x1 = pulledTowardsZero(p->velocity.x1);
            }
        }
        if (p->update()) {
            delete p;
            it = particles.erase(it);
        } else {
            ++it;
        }
    }
    // The effect ends only when every particle, steered or not, has gone.
    return particles.empty();
}

bool Effect_Nuclear::draw(FloatRect, bool) {
    // The cloud is a few hundred soft puffs over each other, most of them as large as a third of
    // the screen: they are composed at a reduced resolution and laid over the screen once.
    const bool reduced = BeginReducedLayer(kCloudReduction) == 0;
    drawParticlesAs(particles,
                    ParticleLook{.blendMode = 1, .sheet = effectGraphs.graphBomb, .cell = 8, .ownFacing = false});
    if (reduced) EndReducedLayer();
    return true;
}

// ---- Explosion ----

Effect_UFOExplode::Effect_UFOExplode(FloatRect at) { position = at; }

bool Effect_UFOExplode::update() {
    // Read at every use. The spark interval divides, so it counts as at least 1.
    const int sparkEvery = enemyKeys.atLeast1("Enemy09_Burst01");
    const int flashAt = enemyKeys.bounded("Enemy09_Burst02");
    const int flashFrames = enemyKeys.bounded("Enemy09_Burst03");
    const int fadeFrames = enemyKeys.bounded("Enemy09_Burst04");
    // Sparks come on every sparkEvery-th tick before flashAt; with 5 and 60 that is ticks 0, 5, …,
    // 55. Their positions are offsets that draw turns into screen positions by adding the anchor.
    if (tick % sparkEvery == 0 && tick < flashAt) {
        EffectObject* p = addParticle();
        const auto dx = static_cast<float>(RandomUpTo(280) - 140);
        const auto dy = static_cast<float>(RandomUpTo(180) - 90);
        p->setPosition(pointAt(dx, dy));
        p->alpha.set(255, 10, 30);
        p->scale.set(1.0f, 2.0f, 30);
        p->setVelocity(pointAt(0, -2));
        p->lifetime = 30;
        p->facing = 0;
        p->picture = 4;
        playSEAt(1095, position);
    } else if (tick == flashAt) {
        EffectObject* p = addParticle();
        p->setPosition(FloatRect());
        p->alpha.set(255, 255, flashFrames);
        p->scale.set(0.1f, 10.0f, flashFrames - 80);
        p->setVelocity(FloatRect());
        p->lifetime = flashFrames;
        p->facing = 0;
        p->picture = 5;
        playSEAt(1103, position);
    } else if (tick == flashAt + flashFrames - fadeFrames && !particles.empty()) {
        particles.front()->alpha.set(255, 0, fadeFrames);
    }
    tick += 1;
    // Finishes only when the last particle has been removed.
    return updateParticles();
}

bool Effect_UFOExplode::draw(FloatRect anchor, bool) {
    drawParticlesAs(particles,
                    ParticleLook{.blendMode = 1, .sheet = effectGraphs.graphWarp, .dx = anchor.x1, .dy = anchor.y1});
    return true;
}

// ---- Abduction beam ----

Effect_UFOCattleMutilation::Effect_UFOCattleMutilation(FloatRect at) {
    position = at;
    // The beam is drawn 400 pixels below the given point.
    position.y1 += 400;
}

bool Effect_UFOCattleMutilation::update() {
    tick += 1;
    // Lasts until tick passes 1200.
    return tick > 1200;
}

bool Effect_UFOCattleMutilation::draw(FloatRect, bool) {
    SetBlendState(2, 150);
    drawMyGraph3(effectGraphs.graphBomb[7], kAsDrawn, position, FloatRect{150, 150, 150, 150}, 1.5f, 2.0f,
                 Radians(0.0f));
    SetBlendState(0, 0);
    return true;
}
