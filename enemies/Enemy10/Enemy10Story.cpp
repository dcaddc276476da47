// The rival's two scripted behaviours: his defeat, which tells the scripts at once (signal 20) and
// then plays alongside the prayer scene until he rises out of the picture on wings, and his arrival
// from the sky in the story scene before the fight.
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfEvents.h"
#include "enemies/Enemy10/Enemy10.h"

bool Enemy10::deathAction() {
    if (actionPhase == 0) {
        std::vector<TimelineStep> steps;
        steps.emplace_back(1, 0, [this] {
            setEventSignal(kSignalDefeated);
            invincibleTimer = 9999;
            image = attack03Images[7];
        });
        steps.emplace_back(1020, 0, [this] { image = attack03Images[7]; });
        steps.emplace_back(4410, 0, [this] { setNonDraw(1); });  // hidden while the others pray
        steps.emplace_back(120, 0, [this] { setNonDraw(0); });
        steps.emplace_back(0, 0, [this] { addEffect(new Effect_PrayHeart_InComing(getPosition())); });
        steps.emplace_back(60, 0, [] {});
        steps.emplace_back(0, 0, [this] { playSound(615); });
        steps.emplace_back(120, 0, [] {});
        steps.emplace_back(0, 0, [this] { playSound(616); });
        steps.emplace_back(90, 0, [] {});
        steps.emplace_back(0, 0, [this] { image = wingImages[0]; });
        steps.emplace_back(2760, 0, [] {});
        steps.emplace_back(1, 0, [this] { playSound(614); });
        steps.emplace_back(60, 0, [this] {  // the ascent, for good
            setVelocity(FloatRect{0, -20, 0, -20});
            noGravityTimer = 999;
            image = attack03Images[6];
        });
        beginTimeline(std::move(steps));
        motionTimer = 60000;
    }
    runTimeline(nullptr);
    return false;
}

void Enemy10::runEventMethod(int) {
    currentAction = &Enemy10::adventEvent;
    actionFrame = 0;
    actionPhase = 0;
    motionTimer = 10;
}

bool Enemy10::adventEvent() {
    switch (actionPhase) {
        case 0:
            motionTimer = 6000;
            actionFrame = 0;
            noDraw = 1;
            actionPhase = 1;
            break;
        case 1:
            actionFrame += 1;
            if (actionFrame >= 30) actionPhase = 2;
            break;
        case 2:
            addEffect(new Effect_TakeshiAdvent(getPosition(), facing != 0));
            actionPhase = 3;
            break;
        default: break;
    }
    return true;
}
