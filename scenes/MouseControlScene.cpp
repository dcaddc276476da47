#include "scenes/MouseControlScene.h"

#include "core/InputState.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "screen/HiddenDraws.h"
#include "screen/Picture.h"
#include "screen/Score.h"

void MouseControlScene::startRunner(bool lendLayer1) {
    input = new InputState();  // keys and mouse enabled, no key or press remembered yet
    score = new Score();
    event = new Event(&freezeFlag, input, score, &players, &enemies, &controlNumber);
    event->active = 1;
    if (lendLayer1) event->sharePictureLayer1(&pictureLayer1);
    event->sharePictureLayer2(&pictureLayer2);
    eventScript = new EventScript(event);
}

void MouseControlScene::drawPictures() {
    const HiddenDraws hidden({event->layer(1), event->layer(2)});
    event->draw();
}

MouseControlScene::~MouseControlScene() {
    // The script and the runner point at the score and the input state: they go first.
    delete eventScript;
    delete event;
    delete score;
    delete input;
    players.clear();
    enemies.clear();
    for (std::vector<Picture*>* layer : {&pictureLayer1, &pictureLayer2}) {
        for (Picture* p : *layer) delete p;
        layer->clear();
    }
}
