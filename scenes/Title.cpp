#include "scenes/Title.h"

#include "core/Data_Accessor.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/MusicTable.h"
#include "core/SoundTable.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventVariables.h"
#include "events/scripts/EventScript.h"
#include "platform/platform.h"
#include "scenes/Battle.h"
#include "scenes/Settings.h"

Title::Title() {
    const ImageBatch pictures;  // what the scene loads is decoded together at the end
    Data_Accessor_Settings::load();
    Data_Accessor_Others::load();
    startRunner(false);
    eventScript->buildTitleEvents();

    SetCursorMayLeaveWindow(settingOptionOn(SettingOption::KeepCursorInWindow) ? 0 : 1);
    soundEffectTable.enabled = settingOptionOn(SettingOption::SoundEffects);
    if (!soundEffectTable.loaded) loadSETable();
    musicTable.enabled = settingOptionOn(SettingOption::Music);
    loadMusicTable();
    SelectSoundOutput(1);
}

namespace {
// Pictures read a frame while the curtain sweeps (30 frames): the battle's first ones (about 70)
// are all read by its end, at a few milliseconds a frame.
constexpr int kRequestsAFrame = 4;
}  // namespace

bool Title::battleChosen() const {
    // The pushed entry's event runs the curtain's sweep and then sets the counter to the entry.
    for (const EventData* ev : event->events) {
        if (ev->state != Running) continue;
        for (const EventDataDetails* action : ev->actions) {
            const auto* next = dynamic_cast<const EventDataDetails_SetEventCount*>(action);
            if (next && (next->value() == EventCount::TitleBattle || next->value() == EventCount::TitleTutorial ||
                         next->value() == EventCount::TitlePractice))
                return true;
        }
    }
    return false;
}

int8_t Title::update() {
    input->readFrame();
    const int chosen = event->eventCounter;
    event->update();
    drawPictures();
    if (!picturesRequested && battleChosen()) {
        picturesRequested = true;
        requests = Battle::requestPictures();
    }
    if (nextRequest < requests.size()) {
        const ImageBatch pictures;
        for (int k = 0; k < kRequestsAFrame && nextRequest < requests.size(); ++k) loadRequested(requests[nextRequest++]);
    }
    switch (chosen) {
        case EventCount::TitleBattle: return 1;
        case EventCount::TitleTutorial: return 2;
        case EventCount::TitleSettings: return 3;
        case EventCount::TitleQuit: return -1;
        case EventCount::TitlePractice: return 4;
        default: return 0;
    }
}
