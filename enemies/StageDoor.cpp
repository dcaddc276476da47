/*
 * Builds the door from cell 1 of its sheet together with its glow effect. Once dead is set, it
 * counts lingerCounter down and leaves the list when the counter drops below 0.
 */
#include "enemies/StageDoor.h"

#include "effects/EffectsOfGround.h"

StageDoor::StageDoor(FloatRect at) {
    loadSheet("./Graphics/C_Enemy0A_StageDoor.png", standImages);
    image = standImages[1];
    setStatsFromKeys("Enemy01");
    setVelocity(FloatRect{});
    typeId = KindStageDoor;
    lingerCounter = 60;
    invincibleTimer = 9999;
    setPosition(at);
    addEffect(new Effect_StageDoor(getPosition(), facing != 0));
}

bool StageDoor::update() {
    updateCommon();
    if (!dead) return false;
    lingerCounter -= 1;
    // Starting from 60, the 61st update after dead reaches -1.
    return lingerCounter < 0;
}
