#include "scenes/Practice.h"

#include <memory>

#include "core/GraphCache.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "player/Player.h"

namespace {
constexpr float kPracticeStartX = 300;
}  // namespace

Practice::Practice() {
    const ImageBatch pictures;  // what the scene loads is decoded together at the end
    mode = 2;
    // The counter of the section the battle built may be a checkpoint value; the practice script
    // never leaves its place to a section.
    autoStageChange = 0;
    startOnTutorialStage(std::make_shared<Player>(), kPracticeStartX);
    event->clearEvents();
    eventScript->buildPracticeEvents();
}

void Practice::resetEvents() { eventScript->buildPracticeEvents(); }
