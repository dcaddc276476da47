// INTERIM: see Continue.h.
#include "scenes/Continue.h"

#include "core/InputState.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "screen/Score.h"

Continue::Continue() {
    input = new InputState();
    score = new Score();
    event = new Event(&freezeFlag, input, score, &players, &enemies, &controlNumber);
    event->active = 1;
    eventScript = new EventScript(event);
}

Continue::~Continue() {
    // The script and the runner point at the score and the input state: they go first.
    delete eventScript;
    delete event;
    delete score;
    delete input;
}

int8_t Continue::update() {
    if (state == -1) {
        state = 0;
        eventScript->buildContinueEvents();
    }
    const int c = event->eventCounter;
    if (c == 11) return -1;
    if (c == 12) return -2;
    event->update();
    return 0;
}

int Continue::draw() {
    if (state >= 0) event->draw();
    return 0;
}
