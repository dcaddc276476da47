/*
 * Plays a world sound at full volume, panned against the camera centre.
 */
#include "core/SoundAt.h"

#include "core/Camera.h"
#include "core/SoundTable.h"

void playSEAt(int id, FloatRect source) {
    const FloatRect listener(static_cast<float>(camera.centerX), static_cast<float>(camera.centerY));
    playSE(id, 255, source, listener);
}
