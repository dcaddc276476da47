// The continue screen's script. Variable 10 holds the lives left (written by the battle before the
// build); variable 1 is the screen's stage: 0 waiting, 1 the choice, 2 the game over starting,
// 3 the game over shown. The answer leaves through the counter: 11 continue, 12 give up.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventNumberGraph.h"
#include "events/scripts/ScriptPictures.h"

namespace {

constexpr int kChoiceShown = 1;
constexpr int kGameOverStarts = 2;
constexpr int kGameOverShown = 3;

constexpr int kBackdropSlot = 0;
constexpr int kSelectionSlot = 1;
constexpr int kContinueSlot = 5;
constexpr int kGiveUpSlot = 6;
constexpr int kContinuePortraitSlot = 10;
constexpr int kLivesSlot = 11;
constexpr int kGameOverBackdropSlot = 15;
constexpr int kGameOverSlot = 20;
constexpr uint8_t kContinueScreenId = 1;  // the button id of the pictures that answer nothing

}  // namespace

void EventScript::buildContinueEvents() {
    Event* const e = event;
    const auto picture = [e](int slot, const ScriptImage& image, const PictureLook& look) {
        return layerButton(e, ButtonKind::Menu, slot, kContinueScreenId, image, look);
    };
    const auto choice = [e](int slot, uint8_t id, const ScriptImage& image, const PictureLook& look) {
        return layerButton(e, ButtonKind::Continue, slot, id, image, look);
    };
    // A black picture fading in over everything.
    constexpr PictureLook kFadingIn{.blend = Blend::Alpha, .alpha = 0};
    event->clearEvents();
    event->eventCounter = 0;
    const int lives = event->getVariable(EventVar::Lives);

    // 1. The screen stays empty for 120 frames.
    appendEvent(false, {}, {new EventDataDetails_Wait(120), setMenuState(kChoiceShown)});

    if (lives > 0) {
        int words[2];
        loadImageGridCached(2, 1, 8, 300, 75, words, "./Graphics/T_Continue_Text.png");
        const int livesPicture = makeNumberGraph(lives, 70, 100, "./Graphics/T_Number.png", 40);

        // 2. The screen fades to black, the two choices slide in from the sides, and the portrait
        // with the lives left fades in.
        appendEvent(
            false, {menuStateIs(kChoiceShown)},
            {picture(kBackdropSlot, kBlackOutFile, kFadingIn), moveL2(kBackdropSlot, 60, 0, 0, 100, 255),
             choice(kSelectionSlot, 1, "./Graphics/O_Continue_Select.png",
                    {.x = -1000, .blend = Blend::Alpha, .alpha = 0, .centred = true}),
             choice(kContinueSlot, 2, words[0], {.x = -400, .y = 300, .centred = true}),
             choice(kGiveUpSlot, 3, words[1], {.x = 1200, .y = 300, .centred = true}), new EventDataDetails_Wait(10),
             moveL2(kContinueSlot, 50, 200, 300, 100, 255), moveL2(kGiveUpSlot, 50, 600, 305, 100, 255),
             picture(kContinuePortraitSlot, "./Graphics/O_Continue_TalvrinLeft.png",
                     {.x = 400, .y = 150, .blend = Blend::Alpha, .alpha = 0, .centred = true}),
             moveL2(kContinuePortraitSlot, 60, 400, 150, 100, 255),
             picture(kLivesSlot, livesPicture, {.x = 415, .y = 105, .blend = Blend::Alpha, .alpha = 0}),
             moveL2(kLivesSlot, 60, 415, 105, 100, 255)});

        // 3 to 8. A touched choice grows and the selection frame jumps behind it; a left one
        // shrinks back. Continue answers 11; give up starts the game over.
        struct Choice {
            int slot, x, y;
        };
        for (const Choice& c : {Choice{kContinueSlot, 200, 300}, Choice{kGiveUpSlot, 600, 305}}) {
            appendEvent(true, {new EventDataInitiation_ClickObjectTouch(c.slot, e), menuStateIs(kChoiceShown)},
                        {moveL2(c.slot, 20, c.x, c.y, 120, 255), moveL2(kSelectionSlot, 1, c.x, c.y, 120, 255),
                         menuSound(SoundId::Hover)});
            appendEvent(true, {new EventDataInitiation_ClickObjectRelease(c.slot, e), menuStateIs(kChoiceShown)},
                        {moveL2(c.slot, 20, c.x, c.y, 100, 255)});
            EventDataDetails* answer =
                c.slot == kContinueSlot
                    ? static_cast<EventDataDetails*>(new EventDataDetails_SetEventCount(EventCount::Continue, e))
                    : setMenuState(kGameOverStarts);
            appendEvent(true, {menuStateIs(kChoiceShown), new EventDataInitiation_ClickObjectPush(c.slot, e)},
                        {answer, menuSound(SoundId::WipeChoice)});
        }
    } else {
        // 2'. No lives left: straight to the game over, with no choice and no number.
        appendEvent(false, {menuStateIs(kChoiceShown)}, {setMenuState(kGameOverStarts)});
    }

    // 9 to 11. The game over: a second black picture and the game-over picture fade in; once they
    // have, a click anywhere answers 12.
    appendEvent(
        false, {menuStateIs(kGameOverStarts)},
        {picture(kGameOverBackdropSlot, kBlackOutFile, kFadingIn), moveL2(kGameOverBackdropSlot, 60, 0, 0, 100, 255),
         picture(kGameOverSlot, "./Graphics/O_Gameover.png",
                 {.x = 400, .y = 300, .blend = Blend::Alpha, .alpha = 0, .centred = true}),
         moveL2(kGameOverSlot, 60, 400, 300, 100, 255), new EventDataDetails_Wait(60), setMenuState(kGameOverShown)});
    appendEvent(true, {menuStateIs(kGameOverShown), new EventDataInitiation_ClickObjectTouch(kGameOverBackdropSlot, e)},
                {});
    appendEvent(true, {menuStateIs(kGameOverShown), new EventDataInitiation_ClickObjectPush(kGameOverBackdropSlot, e)},
                {new EventDataDetails_SetEventCount(EventCount::GiveUp, e), menuSound(SoundId::WipeChoice)});
}
