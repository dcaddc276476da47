#include "scenes/Tutorial.h"

#include <memory>

#include "core/GraphCache.h"
#include "core/InputState.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "player/Player_Tutorial.h"
#include "screen/HiddenDraws.h"
#include "screen/Hud.h"
#include "screen/Score.h"
#include "stages/Stage.h"

namespace {
constexpr int kEscape = 0x01;
constexpr int kTab = 0x0F;
constexpr int kEnter = 0x1C;
constexpr float kTutorialStartX = 180;
}  // namespace

Tutorial::Tutorial() {
    const ImageBatch pictures;  // what the scene loads is decoded together at the end
    mode = 1;
    // Enter turns one page a press: a held Enter is not repeated into the next page.
    input->pressOnlyKeys[kEnter] = 1;
    startOnTutorialStage(std::make_shared<Player_Tutorial>(), kTutorialStartX);
    event->clearEvents();
    eventScript->buildTutorialEvents();
}

void Tutorial::resetEvents() { eventScript->buildTutorialEvents(); }

int8_t Tutorial::update() {
    if (input->isKeyPushed(kEscape)) return -1;
    hitParity = 1;
    input->readFrame();
    event->update();
    if (!freezeFlag) updateWorld();
    if (!players.empty()) spawnBomb(players.front());
    statusGauge->update();

    const bool layersOnTop = event->eventCounter >= EventCount::TutorialLayersOnTop;
    // Under a lesson picture that fills the screen, what is drawn before it is drawn without writing
    // a pixel: the stage and the HUD while the pictures lie under the objects; the objects, the score
    // and the commander too once they lie over them. What is drawn after the picture shows as usual.
    const HiddenDraws hidden({event->layer(1), event->layer(2)});
    stage->draw();
    drawGauges();
    if (!layersOnTop) event->draw();
    drawObjects();
    score->draw();

    if (tabCooldown > 0) tabCooldown -= 1;
    updateTutorialCommander();
    if (layersOnTop) event->draw();
    return 0;
}

void Tutorial::updateTutorialCommander() {
    if (input->keys[kTab] && input->keysEnabled && !commanderOpen) {
        if (tabCooldown <= 0 && event->eventCounter == EventCount::TutorialCommanderOpens && commanderAvailable()) {
            freezeFlag = 1;
            commanderOpen = 1;
            event->setVariable(EventVar::TutorialCommanderOpened, 1);
        }
    }
    if (commanderOpen != 1) return;
    if (runCommander() == 0 && event->eventCounter == EventCount::TutorialCommanderCloses) closeSkillCommander();
}
