/*
 * Runs the sound, music, input and camera actions, each finishing in the frame it runs. Sound and
 * music go through the global play and stop calls, the camera actions change the global camera,
 * and ControlWait changes the enable bytes of the runner's input state, doing nothing when the
 * runner has none.
 */
#include "events/EventDataDetails_Screen.h"

#include "core/Camera.h"
#include "core/InputState.h"
#include "core/MusicTable.h"
#include "core/SoundTable.h"
#include "events/Event.h"

int EventDataDetails_PlaySound::run() {
    // The same zero point is passed to playSE as both position rectangles.
    const FloatRect origin{0.0f, 0.0f, 0.0f, 0.0f};
    playSE(id_, volume_, origin, origin);
    return 1;
}

int EventDataDetails_PlayMusic::run() {
    if (mode_ == 0) {
        stopAllMusic();
        playMusic(id_);
    } else if (mode_ == 1) {
        stopAllMusic();
    }
    return 1;
}

namespace {
// Any nonzero byte becomes 0, so a byte holding 2 toggles to 0 and then to 1.
void toggle(uint8_t& b) { b = (b == 0) ? 1 : 0; }
}  // namespace

int EventDataDetails_ControlWait::run() {
    InputState* in = ev_->input;
    if (!in) return 1;
    switch (mode_) {
        case 0: toggle(in->keysEnabled); break;
        case 1: toggle(in->mouseEnabled); break;
        case 2:
            toggle(in->keysEnabled);
            toggle(in->mouseEnabled);
            break;
        case 3: in->keysEnabled = 1; break;
        case 4: in->keysEnabled = 0; break;
        case 5: in->mouseEnabled = 1; break;
        case 6: in->mouseEnabled = 0; break;
        case 7: in->keysEnabled = in->mouseEnabled = 1; break;
        case 8: in->keysEnabled = in->mouseEnabled = 0; break;
        default: break;
    }
    return 1;
}

int EventDataDetails_SetForceCamera::run() {
    camera.followMode = static_cast<int8_t>(mode_);
    return 1;
}

int EventDataDetails_SetCameraMagnification::run() {
    // Only -1 resets; any other value, including another negative, goes to zoomTo as a percent.
    if (percent_ == -1) camera.reset(0);
    else camera.zoomTo(percent_, frames_);
    return 1;
}

int EventDataDetails_SlideCamera::run() {
    // The target point is passed as a rectangle of zero size at (x, y).
    camera.slideTo(IntRect{x_, y_, x_, y_}, frames_);
    return 1;
}
