/*
 * Runs the continue screen: the first update builds the continue script, then each frame reads
 * input and runs the event runner until its counter reaches the continue or give-up count.
 */
#include "scenes/Continue.h"

#include "core/InputState.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "events/scripts/EventScript.h"

Continue::Continue() { startRunner(true); }

int8_t Continue::update() {
    if (state == -1) {
        state = 0;
        eventScript->buildContinueEvents();
    }
    input->readFrame();
    const int c = event->eventCounter;
    if (c == EventCount::Continue) return -1;
    if (c == EventCount::GiveUp) return -2;
    event->update();
    return 0;
}

int Continue::draw() {
    if (state >= 0) drawPictures();
    return 0;
}
