// The scripted event methods 201 to 204 that the scenes' scripts make the hero perform: a landing,
// a waiting pose, the prayer and ascension, and a rise into the sky.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfGround.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/SoundTable.h"
#include "player/Player.h"

namespace {

// Plays the sound with two empty rectangles instead of the hero's position, which playSoundHere
// uses.
void playSoundCentred(int32_t id) { playSE(id, 255, FloatRect{}, FloatRect{}); }

}  // namespace

// Runs as phases, one step per call: set up, hover, fall, wait for the ground and land, pose, then
// a closing pose that clears motionTimer. It always returns true.
bool Player::eventMethod201() {
    switch (actionPhase) {
        case 0:
            actionFrame = 0;
            motionTimer = 3000;
            // The 3000-frame motion timer outlasts the scene; phase 4 ends the method early by
            // clearing it.
            noGravityTimer = 200;
            actionImage = 6;
            actionPhase = 1;
            break;
        case 1:
            actionFrame += 1;
            // The counter rises before the test, so the hover lasts 61 calls before gravity
            // returns and the hero is sent down at 100.
            if (actionFrame > 60) {
                actionFrame = 0;
                noGravityTimer = 0;
                setVelocity(pointAt(0, 100));
                actionPhase = 2;
            }
            break;
        case 2:
            // Phase 2 keeps no count; it waits on onGround for any number of frames.
            if (onGround) {
                playSoundCentred(600);
                effects.push_back(new Effect_Landing(facing != 0, position));
                actionImage = 6;
                actionPhase = 3;
            }
            break;
        case 3:
            // The test comes before the increment: the pose changes to cell 7 on the 242nd call of
            // phase 3, with actionFrame at 241.
            if (actionFrame > 240) {
                actionImage = 7;
                actionFrame = 0;
                actionPhase = 4;
            }
            actionFrame += 1;
            break;
        case 4:
            // After 61 more calls the timer is cleared, but the phase stays 4, so the counter
            // keeps rising on later calls.
            if (actionFrame > 60) motionTimer = 0;
            actionFrame += 1;
            break;
        default: break;
    }
    // Every phase draws from SheetAttack06, so phases 0 to 3 show cell 6 and phase 4 cell 7.
    image = pictureCell(SheetAttack06, actionImage);
    return true;
}

namespace {

// Starts a timeline method on its first call: frame 0, its motion timer and facing, fresh steps.
void beginTimeline(Player& p, int32_t frames, uint8_t facing, std::vector<TimelineStep> steps) {
    p.actionFrame = 0;
    p.motionTimer = frames;
    p.facing = facing;
    p.timeline = std::move(steps);
    // Phase 1 stands for the first timeline step; currentStepImage reads step actionPhase - 1.
    p.actionPhase = 1;
}

// The image value of the current timeline step (0 without a timeline).
int32_t currentStepImage(const Player& p) {
    // Before the first call (phase 0), or with no steps, cell 0 is used.
    if (p.actionPhase < 1 || p.timeline.empty()) return 0;
    // Clamped to the last step: with 22 steps and actionPhase 30, step 21's image is used, so the
    // picture holds after the timeline runs out.
    const std::size_t i = std::min(static_cast<std::size_t>(p.actionPhase - 1), p.timeline.size() - 1);
    return p.timeline[i].image;
}

}  // namespace

bool Player::eventMethod202() {
    if (actionPhase == 0) {
        std::vector<TimelineStep> steps;
        // Six rounds of a sound step and two pose steps, showing cells 5 and 4, make the first 18
        // of the 22 steps.
        for (int i = 0; i < 6; ++i) {
            steps.emplace_back(1, 5, [this] { playSoundHere(605); });
            steps.emplace_back(60, 5, nullptr);
            steps.emplace_back(20, 4, nullptr);
        }
        steps.emplace_back(150, 5, nullptr);
        // The timeline starts with facing 0; this step turns the hero to facing 1 for the final
        // pose.
        steps.emplace_back(0, 5, [this] { facing = 1; });
        steps.emplace_back(420, 6, nullptr);
        // The last step clears motionTimer, the only thing that cuts the 3000-frame timer short.
        steps.emplace_back(0, 6, [this] { motionTimer = 0; });
        beginTimeline(*this, 3000, 0, std::move(steps));
    }
    stepTimeline();
    // The image is taken after stepping, from the current step's own image value, since these
    // steps' callbacks draw nothing.
    image = pictureCell(SheetCrouch, currentStepImage(*this));
    return true;
}

bool Player::eventMethod203() {
    if (actionPhase == 0) {
        // Each helper returns a callback that draws cell n of one sheet; n is captured by value,
        // so each step keeps its own cell.
        auto sky = [this](int32_t n) { return [this, n] { image = pictureCell(SheetToTheSky, n); }; };
        auto sky2 = [this](int32_t n) { return [this, n] { image = pictureCell(SheetToTheSky2, n); }; };
        std::vector<TimelineStep> steps;
        steps.emplace_back(5670, 3, sky(3));
        // One step both draws and pushes the hero at -18 horizontally; the later steps only
        // redraw, so that velocity is left to the physics.
        steps.emplace_back(1, 4, [this] {
            image = pictureCell(SheetToTheSky, 4);
            setVelocity(pointAt(-18, 0));
        });
        steps.emplace_back(540, 4, sky(4));
        steps.emplace_back(120, 5, sky(5));
        // Eight steps alternate cells 0 and 1 (i % 2 gives 0, 1, 0, 1 ...).
        for (int i = 0; i < 8; ++i) steps.emplace_back(30, i % 2, sky2(i % 2));
        steps.emplace_back(120, 0, sky2(0));
        steps.emplace_back(0, 2, [this] {
            image = pictureCell(SheetToTheSky2, 2);
            playSoundHere(618);
        });
        steps.emplace_back(400, 2, sky2(2));
        steps.emplace_back(120, 3, [this] {
            image = pictureCell(SheetToTheSky2, 3);
            // A sound plays on every actionFrame that is a multiple of 40 while this step runs.
            if (actionFrame % 40 == 0) playSoundHere(619);
        });
        steps.emplace_back(0, 4, [this] {
            image = pictureCell(SheetToTheSky2, 4);
            effects.push_back(new Effect_ThrowDrug(position));
        });
        steps.emplace_back(120, 4, sky2(4));
        steps.emplace_back(60, 6, sky2(6));
        steps.emplace_back(0, 6, [this] {
            image = pictureCell(SheetToTheSky2, 6);
            effects.push_back(new Effect_HeartBeat(position));
            playSoundHere(621);
            playSoundHere(621);
            camera.shake(10, 60);
        });
        steps.emplace_back(120, 6, sky2(6));
        // In this step the energy charge appears once at actionFrame 60, a sound plays every 30
        // frames after 90, a heart beat every 60, and a shake every 10.
        steps.emplace_back(540, 6, [this] {
            if (actionFrame == 60) effects.push_back(new Effect_EnergyCharge(position));
            if (actionFrame > 90 && actionFrame % 30 == 0) playSoundHere(1138);
            if (actionFrame % 60 == 0) {
                effects.push_back(new Effect_HeartBeat(position));
                playSoundHere(621);
                playSoundHere(621);
            }
            if (actionFrame % 10 == 0) camera.shake(10, 20);
            image = pictureCell(SheetToTheSky2, 6);
        });
        steps.emplace_back(0, 1, [this] {
            // A flash of mode 2 starts and runs for 180 frames.
            camera.flashMode = 2;
            camera.flashFrames = 180;
            playSoundHere(622);
        });
        steps.emplace_back(360, 1, [this] { image = wingPictures[1]; });
        steps.emplace_back(1, 2, [this] { playSoundHere(614); });
        steps.emplace_back(60, 2, [this] {
            // Negative y is upward, since eventMethod201 falls with +100. The hero therefore rises
            // at 30.
            setVelocity(pointAt(0, -30));
            image = pictureCell(SheetToTheSky, 2);
        });
        // No step clears motionTimer, so unlike 202 and 204 this timeline keeps its 300000-frame
        // timer and the method holds the hero.
        beginTimeline(*this, 300000, 1, std::move(steps));
    }
    // Nothing is drawn here; only the step callbacks set the image.
    stepTimeline();
    return true;
}

bool Player::eventMethod204() {
    if (actionPhase == 0) {
        // Each callback refreshes noGravityTimer to 999 and sets the velocity on every call, so
        // gravity never takes hold while it runs; with idle set it also animates the standing
        // pose.
        auto rise = [this](bool idle, float vx, float vy) {
            return [this, idle, vx, vy] {
                if (idle) idleAction();
                noGravityTimer = 999;
                setVelocity(pointAt(vx, vy));
            };
        };
        std::vector<TimelineStep> steps;
        // The first step holds the hero still without the idle animation.
        steps.emplace_back(300, 3, rise(false, 0, 0));
        steps.emplace_back(30, 3, rise(true, 0.25f, -10));
        steps.emplace_back(30, 3, rise(true, 0.25f, -5));
        steps.emplace_back(80, 3, rise(true, 0, 0));
        // A null callback leaves the last velocity and the suspended gravity in place.
        steps.emplace_back(810, 3, nullptr);
        // The final step clears motionTimer.
        steps.emplace_back(1, 3, [this] { motionTimer = 0; });
        beginTimeline(*this, 3000, 1, std::move(steps));
    }
    stepTimeline();
    return true;
}
