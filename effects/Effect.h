// The root of every visual effect, and the particles that many effects are made of.
// An effect has one owner (a moving object's effects, an attack's hitEffects or ownEffects), which
// steps it once a frame, draws it once a frame and deletes it when update reports it finished.
// An effect owns its particles.
#pragma once

#include <cstdint>
#include <list>

#include "core/FloatRect.h"
#include "core/XYObject.h"

// One animated float, linear over a number of frames and exact on arrival.
struct ParticleTween {
    float start = 0;
    float target = 0;
    float current = 0;
    int32_t frames = 0;
    int32_t counter = 0;
    float step = 0;
    bool active = false;

    // frames 0: holds target at once and never advances.
    void set(float from, float to, int32_t overFrames);
    // One frame, only while active.
    void advance();
};

// One particle: moves by its velocity (position x1, y1 only), fades and scales by its tweens.
class EffectObject : public XYObject {
public:
    ParticleTween alpha;  // parameter of the blend mode the owner draws with
    ParticleTween scale;
    int32_t lifetime = 0;  // frames left
    int32_t picture = 0;   // cell of the sheet the owner draws with
    uint8_t facing = 0;    // passed to the draw by some owners, a kind flag for others

    EffectObject() = default;
    ~EffectObject() override = default;
    // One step; true once the lifetime has run out (lifetime L: true on the (L + 1)-th call).
    virtual bool update();
};

// A particle that moves along the tweens x and y instead of by its velocity.
class EffectObject2 : public EffectObject {
public:
    ParticleTween x;
    ParticleTween y;

    bool update() override;
};

class Effect {
public:
    int32_t frame = 0;                   // frame counter
    uint8_t facing = 1;                  // true draws unmirrored
    int32_t angle = 0;                   // integer degrees (Effect_Slash)
    FloatRect position;                  // world point or rectangle; some effects keep an offset from the anchor here
    std::list<EffectObject*> particles;  // owned, in the order they were added

    Effect() = default;
    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;
    virtual ~Effect();
    // One frame; true = finished (the owner deletes the effect). Base: updateParticles.
    virtual bool update();
    // Steps every particle, deleting those that expire; true when none is left.
    virtual bool updateParticles();
    // Draws one frame at the anchor the owner gives. Base: nothing, true.
    virtual bool draw(FloatRect anchor, bool anchorFacing);
    // Each particle with alpha blending at its alpha: cell graphHandles[picture], angle 0, scale.
    virtual bool drawParticles(const int* graphHandles);

protected:
    // Appends a new particle of type P (owned by this effect) and returns it for the caller to set.
    template <typename P = EffectObject> P* addParticle() {
        P* p = new P();
        particles.push_back(p);
        return p;
    }
};

// Updates every element of an owned list in order; one whose update reports true (finished or
// expired) is deleted and unlinked at once. True when the list is empty afterwards.
template <typename T> bool updateAndDeleteFinished(std::list<T*>& list) {
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->update()) {
            delete *it;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    return list.empty();
}

// Cell cursor 0..2 shared by Effect_Blow (which advances it) and Effect_Critical (which reads it).
extern int32_t blowPictureCursor;
