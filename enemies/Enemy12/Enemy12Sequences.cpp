// The final boss's two scripted sequences: the revival that the scripts start (it falls to 1 life,
// rises, is blessed and heals to full) and the death, which raises event signal 5 at once, drifts,
// shakes the camera, fades into white and raises signal 10 on every frame from its 964th on.
#include "core/Camera.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSouls.h"
#include "enemies/Enemy12/Enemy12.h"

namespace {

constexpr int32_t kSequenceLock = 6000;
constexpr int8_t kOwnPicture = -1;  // the step sets its picture itself (or keeps the last one)

}  // namespace

bool Enemy12::revivalEvent() {
    if (startTimeline()) {
        auto still = [this] { stopMoving(); };
        auto rise = [this](float vy) {
            hoverPicture();
            setVelocity(FloatRect{-0.2f, vy, -0.2f, vy});
        };
        timeline.emplace_back(120, kOwnPicture, [this] {
            life = 1;
            stopMoving();
        });
        timeline.emplace_back(40, kOwnPicture, [rise] { rise(-10); });
        timeline.emplace_back(30, kOwnPicture, [rise] { rise(-5); });
        timeline.emplace_back(330, kOwnPicture, [this] {
            hoverPicture();
            stopMoving();
        });
        timeline.emplace_back(1, kOwnPicture, [this] {
            addEffect(new Effect_GodBless(getPosition()));
            playSound(608);
            stopMoving();
        });
        timeline.emplace_back(90, kOwnPicture, still);
        timeline.emplace_back(540, kOwnPicture, [this] { heal(); });
        timeline.emplace_back(120, kOwnPicture, [this] { image = attack03Images[3]; });
        timeline.emplace_back(120, kOwnPicture, [this] {
            hoverPicture();
            stopMoving();
        });
        actionFrame = 0;
        actionImage = 0;
        motionTimer = kSequenceLock;
        actionPhase = 1;
    }
    stepTimeline();
    // No shield and no super armour while it lasts (the update counts the break down).
    guardPoints = 0;
    shieldBreakTimer = 10;
    return false;
}

void Enemy12::heal() {
    life += maxLife / 540 + 1;
    if (life > maxLife) {
        life = maxLife;
        return;
    }
    if (frameCount % 20 == 0) {
        addEffect(new Effect_ShiftCure(getPosition()));
        playSound(1055);
    }
    stopMoving();
    image = attack03Images[3];
}

bool Enemy12::deathAction() {
    if (startTimeline()) {
        auto deathKnell = [this] {
            playSound(1151);
            playSound(1152);
        };
        timeline.emplace_back(1, 8, [this] {
            setEventSignal(kSignalDefeated);
            invincibleTimer = 9999;
            shieldBreakTimer = 9999;
        });
        timeline.emplace_back(60, 8, [this] {
            const float vx = facing == 0 ? 0.2f : -0.2f;  // backward, away from the facing
            setVelocity(FloatRect{vx, -0.1f, vx, -0.1f});
        });
        timeline.emplace_back(1, 8, [this] {
            camera.shake(20, 360);
            auto* angel = new Effect_AngelTakeshiDown(getPosition());
            angel->facing = facing;
            addEffect(angel);
        });
        timeline.emplace_back(300, 8, [this, deathKnell] {
            if (actionFrame % 16 == 0) deathKnell();
        });
        timeline.emplace_back(1, 8, [this] { addEffect(new Effect_WhiteOut()); });
        timeline.emplace_back(600, 8, [this, deathKnell] {
            noDraw = 1;
            motionTimer = kSequenceLock;
            if (actionFrame % 16 == 0 && actionFrame < 300) deathKnell();
        });
        timeline.emplace_back(600, 8, [this] { setEventSignal(kSignalDefeatPlayedOut); });
        actionFrame = 0;
        actionImage = 0;
        motionTimer = kSequenceLock;
        actionPhase = 1;
    }
    stepTimelineWithPicture(attack01Images);
    return false;
}
