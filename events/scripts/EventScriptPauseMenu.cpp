// The pause menu: nine standing events. Escape opens two buttons over the frozen battle; the first
// button (or Escape again) closes them and lets the battle run, the second sets the counter to
// -999, which ends the battle. Variable 0 is the menu state (0 closed, 5 opening or closing,
// 1 open); variable 1 locks Escape while the skill commander is open.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "core/IntRect.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/ScriptPictures.h"
#include "screen/ClickObject.h"

namespace {

constexpr int kEscape = 1;
constexpr int kX = 400;
constexpr int kResumeY = 200;
constexpr int kQuitY = 375;

// Each 600 x 75 cell of the picture draws its bar in one half only: the resume bar in the upper
// half, the quit bar in the lower, so that the two stay clear of the opening's choice when the
// menu opens over it. A button takes the mouse only over its bar.
constexpr IntRect kResumeBar{6, 2, 594, 36};
constexpr IntRect kQuitBar{6, 39, 594, 73};

}  // namespace

void EventScript::buildPauseMenu() {
    using Check = EventDataInitiation_VariableCheck;
    using Calc = EventDataDetails_CalcVariable;
    Event* const e = event;
    const auto stateIs = [e](int v) { return new Check(EventVar::PauseMenuState, Check::Equal, v, e); };
    const auto setState = [e](int v) { return new Calc(EventVar::PauseMenuState, Calc::Set, v, e); };
    const auto move = [e](int slot, int y, int scale, int alpha) {
        return new EventDataDetails_PictMove(2, slot, 5, kX, y, scale, alpha, e);
    };
    const auto endless = [e](std::initializer_list<EventDataInitiation*> triggers,
                             std::initializer_list<EventDataDetails*> actions) {
        auto* ev = new EventData_Endless();
        for (auto* t : triggers) ev->triggers.push_back(t);
        for (auto* a : actions) ev->actions.push_back(a);
        e->events.push_back(ev);
    };

    // A rebuild dropped the events of a half-done opening or closing: close the menu and lift its
    // freeze, or the battle would stay frozen with no event left to bring the state back.
    if (event->getVariable(EventVar::PauseMenuState) == kMenuTransition) {
        event->setVariable(EventVar::PauseMenuState, 0);
        if (event->freezeFlag) *event->freezeFlag = 0;
    }

    int cells[2];
    loadImageGridCached(2, 1, 2, 600, 75, cells, "./Graphics/T_BackMainMenu.png");

    // 1. Both buttons enter layer 2, centred and invisible.
    auto* ev = new EventData();
    const auto hiddenButton = [e](int slot, int image, int y, const IntRect& bar) {
        auto* reg = static_cast<EventDataDetails_ClickObjectReg*>(
            layerButton(e, ButtonKind::Menu, slot, static_cast<uint8_t>(slot), image,
                        {.x = kX, .y = y, .blend = Blend::Alpha, .alpha = 0, .centred = true}));
        reg->button()->hitArea = bar;
        return reg;
    };
    ev->actions.push_back(hiddenButton(kResumeSlot, cells[0], kResumeY, kResumeBar));
    ev->actions.push_back(hiddenButton(kQuitSlot, cells[1], kQuitY, kQuitBar));
    e->events.push_back(ev);

    // 2. Open.
    endless({stateIs(0), new Check(EventVar::PauseMenuLock, Check::Equal, 0, e),
             new EventDataInitiation_KeyInputCheck(kEscape, e)},
            {setState(kMenuTransition), move(kResumeSlot, kResumeY, 100, 255), move(kQuitSlot, kQuitY, 100, 255),
             new EventDataDetails_Wait3(1, e), new EventDataDetails_Wait(10), setState(kMenuOpen),
             new EventDataDetails_PlaySound(SoundId::Hover, SoundId::FullVolume)});
    // 3. Close by Escape.
    endless({stateIs(kMenuOpen), new Check(EventVar::PauseMenuLock, Check::Equal, 0, e),
             new EventDataInitiation_KeyInputCheck(kEscape, e)},
            {setState(kMenuTransition), move(kResumeSlot, kResumeY, 100, 0), move(kQuitSlot, kQuitY, 100, 0),
             new EventDataDetails_Wait3(0, e), new EventDataDetails_Wait(10), setState(0),
             new EventDataDetails_PlaySound(SoundId::Hover, SoundId::FullVolume)});
    // 4-6. The resume button grows when touched, shrinks when left, and closes the menu when pushed.
    endless(
        {new EventDataInitiation_ClickObjectTouch(kResumeSlot, e), stateIs(kMenuOpen)},
        {move(kResumeSlot, kResumeY, 120, 255), new EventDataDetails_PlaySound(SoundId::Hover, SoundId::FullVolume)});
    endless({new EventDataInitiation_ClickObjectRelease(kResumeSlot, e), stateIs(kMenuOpen)},
            {move(kResumeSlot, kResumeY, 100, 255)});
    // The state is checked before the push: a push check takes the click it sees, and while the menu
    // is closed the click belongs to whatever lies under the button's area (the opening's choice).
    endless({stateIs(kMenuOpen), new EventDataInitiation_ClickObjectPush(kResumeSlot, e)},
            {new EventDataDetails_PlaySound(SoundId::Switch, SoundId::FullVolume), setState(kMenuTransition),
             move(kResumeSlot, kResumeY, 100, 0), move(kQuitSlot, kQuitY, 100, 0), new EventDataDetails_Wait3(0, e),
             new EventDataDetails_Wait(10), setState(0)});
    // 7-9. The quit button alike; its push asks the battle to end.
    endless({new EventDataInitiation_ClickObjectTouch(kQuitSlot, e), stateIs(kMenuOpen)},
            {move(kQuitSlot, kQuitY, 120, 255), new EventDataDetails_PlaySound(SoundId::Hover, SoundId::FullVolume)});
    endless({new EventDataInitiation_ClickObjectRelease(kQuitSlot, e), stateIs(kMenuOpen)},
            {move(kQuitSlot, kQuitY, 100, 255)});
    endless({stateIs(kMenuOpen), new EventDataInitiation_ClickObjectPush(kQuitSlot, e)},
            {new EventDataDetails_SetEventCount(EventCount::Quit, e),
             new EventDataDetails_PlaySound(SoundId::Switch, SoundId::FullVolume)});
}
