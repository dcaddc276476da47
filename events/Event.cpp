/*
 * Implements the runner. Construction builds two layers of 60 blank pictures and 50 zeroed
 * variables, update makes one pass over the events, and the picture accessors resolve layers by
 * number at call time. A shared layer belongs to the scene: the runner fills and empties it but
 * never deletes the vector.
 */
#include "events/Event.h"

#include <algorithm>

#include "events/EventData.h"
#include "core/DeveloperLog.h"
#include "screen/Picture.h"

Event::Event(uint8_t* freezeFlag, InputState* input, Score* score, PlayerList* players, EnemyList* enemies,
             int* controlNumber)
    : layer1(makeLayer()),
      layer2(makeLayer()),
      variables(kVariableCount, 0),
      freezeFlag(freezeFlag),
      controlNumber(controlNumber),
      input(input),
      score(score),
      players(players),
      enemies(enemies) {}

Event::~Event() {
    // Pictures go first, also out of a shared vector, so the scene never sees a freed one.
    freePictures(layer1);
    freePictures(layer2);
    clearEvents();
    // A shared vector is only emptied above; the scene deletes it.
    if (!layer1Shared) delete layer1;
    if (!layer2Shared) delete layer2;
}

PictureLayer* Event::makeLayer() {
    auto* layer = new PictureLayer();
    layer->reserve(kLayerSlots);
    for (int i = 0; i < kLayerSlots; ++i) layer->push_back(new Picture());
    return layer;
}

void Event::freePictures(PictureLayer* layer) {
    if (!layer) return;
    for (Picture* p : *layer) delete p;
    layer->clear();
}

int Event::update() {
    if (!active) return -1;
    for (EventData* e : events) {
        // An event whose triggers hold this frame also runs this frame, since the run test comes
        // after the trigger test.
        if (e->state == Waiting) e->checkInitiation();
        if (e->state == Running) e->run();
    }
    if (rearmRequest > 0) {
        // Only events still Running go back to Waiting, and only after the whole pass, so each has
        // already had its run this frame. Finished events stay finished.
        for (EventData* e : events)
            if (e->state == Running) e->state = Waiting;
        rearmRequest = 0;
    }
    return eventCounter;
}

int Event::draw() {
    // Layer 1 is walked before layer 2, so layer 2's pictures are drawn after layer 1's.
    for (PictureLayer* layer : {layer1, layer2})
        for (Picture* p : *layer)
            if (p) p->updateAndDraw();
    return 1;
}

void Event::clearEvents() {
    for (EventData* e : events) delete e;
    events.clear();
}

int Event::getVariable(int i) const {
    // For example, index 50 is logged and reads as 0.
    if (i < 0 || i >= kVariableCount) {
        logForDevelopers("Event: variable index %d is outside 0..%d; read as 0\n", i, kVariableCount - 1);
        return 0;
    }
    return variables[i];
}

void Event::setVariable(int i, int value) {
    if (i < 0 || i >= kVariableCount) {
        logForDevelopers("Event: variable index %d is outside 0..%d; not written\n", i, kVariableCount - 1);
        return;
    }
    variables[i] = value;
}

void Event::share(PictureLayer*& own, uint8_t& sharedFlag, PictureLayer* external) {
    // Sharing the same vector again, or a null one, changes nothing.
    if (!external || external == own) return;
    freePictures(own);
    // When the current layer is itself shared, it belongs to the scene and is only emptied, not
    // deleted.
    if (!sharedFlag) delete own;
    // The blank pictures are appended, so slots 0..59 are the new ones only when the scene's
    // vector was empty.
    for (int i = 0; i < kLayerSlots; ++i) external->push_back(new Picture());
    own = external;
    sharedFlag = 1;
}

void Event::sharePictureLayer1(PictureLayer* external) { share(layer1, layer1Shared, external); }
void Event::sharePictureLayer2(PictureLayer* external) { share(layer2, layer2Shared, external); }

PictureLayer* Event::layer(int which) const {
    if (which == 1) return layer1;
    if (which == 2) return layer2;
    return nullptr;
}

Picture* Event::picture(int which, int slot) const {
    PictureLayer* l = layer(which);
    // The bound is the layer's real size, which is 60 unless a shared vector already held entries.
    if (!l || slot < 0 || slot >= static_cast<int>(l->size())) {
        logForDevelopers("Event: no picture slot %d in layer %d\n", slot, which);
        return nullptr;
    }
    return (*l)[slot];
}

bool Event::replacePicture(int which, int slot, Picture* p) {
    PictureLayer* l = layer(which);
    if (!l || slot < 0 || slot >= static_cast<int>(l->size())) {
        logForDevelopers("Event: no picture slot %d in layer %d\n", slot, which);
        return false;
    }
    delete (*l)[slot];
    (*l)[slot] = p;
    return true;
}

Player* Event::firstPlayer() const {
    if (!players || players->empty()) return nullptr;
    return players->front().get();
}
