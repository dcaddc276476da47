// The title script: every picture of the title lives in layer 2 as a button (kind 0), decoration
// included, and every reaction to the mouse is one of the events below. The counter walks 1 (start
// screen), 2 (the start click, for one frame), 3 (main title), then 11 to 15 for the choice;
// variable 1 is the menu state: 0 off, 1 active, 2 credits shown.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventNumberGraph.h"

namespace {

// Menu states (variable 1); 0, as a new runner leaves it, is the menu off.
constexpr int kMenuActive = 1;
constexpr int kCreditsShown = 2;

constexpr int kCoverSlot = 0;
constexpr int kCreditsSlot = 50;
constexpr int kWipeCurtainSlot = 55;
constexpr int kStartTextSlot = 41;

constexpr int kHoverSound = 100;
constexpr int kWipeSound = 101;
constexpr int kSwitchSound = 103;
constexpr int kStartSound = 200;
constexpr int kTitleMusic = 9;

// A menu button: its slot, text cell, height, description slot and description cell.
struct MenuButton {
    int slot;
    int textCell;
    int y;
    int descriptionSlot;
    int descriptionCell;
};
// In the order of the buttons' events, which is also the order in which they slide in.
constexpr MenuButton kBattle{5, 0, 175, 42, 1};
constexpr MenuButton kTutorial{6, 1, 250, 43, 2};
constexpr MenuButton kPractice{9, 4, 325, 46, 5};
constexpr MenuButton kSettings{7, 2, 400, 44, 3};
constexpr MenuButton kCredits{4, 5, 475, 39, 6};
constexpr MenuButton kQuit{8, 3, 550, 45, 4};
constexpr MenuButton kButtons[] = {kBattle, kTutorial, kPractice, kSettings, kCredits, kQuit};
constexpr int kTitleButtonX = 100;  // where the buttons rest
constexpr int kHoverX = 145;      // where a touched button slides to
constexpr int kWaitingX = -400;   // where they wait before the main title

int bestScore() { return othersValues.size() > 1 ? othersValues[1] : 0; }

}  // namespace

void EventScript::buildTitleEvents() {
    using Check = EventDataInitiation_VariableCheck;
    Event* const e = event;
    event->clearEvents();

    int text[8], description[8], hero[6];
    loadImageGridCached(8, 1, 8, 300, 75, text, "./Graphics/T_Title_Text.png");
    loadImageGridCached(8, 1, 8, 600, 75, description, "./Graphics/T_Title_Description.png");
    loadImageGridCached(6, 3, 2, 450, 300, hero, "./Graphics/C_Talvrin_Title.png");
    const int bestScorePicture = makeNumberGraph(bestScore(), 70, 100, "./Graphics/T_Number.png", 45);

    // 1. The start screen: no music, a white cover, three of the hero's pictures and the start line;
    // everything of the main title waits off-screen or transparent.
    {
        EventData* ev = appendEvent(false, {}, {new EventDataDetails_PlayMusic(1)});
        struct Row {
            int slot, id, handle, x, y, scale, alpha, centred, flip;
        };
        const Row rows[] = {
            {kCoverSlot, 0, loadImageCached("./Graphics/O_WhiteOut.png"), 400, 300, 400, 255, 1, 0},
            {kBattle.slot, 1, text[kBattle.textCell], kWaitingX, kBattle.y, 100, 255, 1, 0},
            {kTutorial.slot, 2, text[kTutorial.textCell], kWaitingX, kTutorial.y, 100, 255, 1, 0},
            {kPractice.slot, 4, text[kPractice.textCell], kWaitingX, kPractice.y, 100, 255, 1, 0},
            {kSettings.slot, 3, text[kSettings.textCell], kWaitingX, kSettings.y, 100, 255, 1, 0},
            {kCredits.slot, 0, text[kCredits.textCell], kWaitingX, kCredits.y, 100, 255, 1, 0},
            {kQuit.slot, -1, text[kQuit.textCell], kWaitingX, kQuit.y, 100, 255, 1, 0},
            {kStartTextSlot, 41, description[0], 400, 580, 100, 255, 1, 0},
            {42, 42, description[1], 400, 580, 100, 0, 1, 0},
            {43, 43, description[2], 400, 580, 100, 0, 1, 0},
            {44, 44, description[3], 400, 580, 100, 0, 1, 0},
            {45, 45, description[4], 400, 580, 100, 0, 1, 0},
            {46, 46, description[5], 400, 580, 100, 0, 1, 0},
            {39, 39, description[6], 400, 580, 100, 0, 1, 0},
            {40, 10, loadImageCached("./Graphics/T_Title_Logo.png"), 500, -150, 70, 255, 1, 0},
            {47, 10, loadImageCached("./Graphics/T_TopScore.png"), 400, 520, 50, 0, 0, 0},
            {48, 10, bestScorePicture, 580, 520, 50, 0, 0, 0},
            {20, 10, hero[3], 580, 495, 100, 255, 1, 0},
            {21, 10, hero[4], 580, 495, 100, 0, 1, 0},
            {22, 10, hero[5], 580, 495, 100, 0, 1, 0},
            {25, 10, hero[0], 450, 350, 100, 255, 1, 0},
            {26, 10, loadImageCached("./Graphics/Ev_Talvrin.png"), 1200, 450, 100, 255, 1, 0},
            {30, 10, hero[1], 320, 160, 100, 255, 1, 0},
            {31, 10, hero[2], 320, 160, 100, 0, 1, 0},
            {kWipeCurtainSlot, 55, loadImageCached("./Graphics/O_BlackOut.png"), 1200, 0, 100, 255, 0, 1},
            {kCreditsSlot, 50, loadImageCached("./Graphics/Ev_Credit.png"), 0, 0, 100, 0, 0, 0},
        };
        for (const Row& r : rows) {
            ev->actions.push_back(new EventDataDetails_ClickObjectReg(
                0, r.slot, static_cast<uint8_t>(r.id), r.handle, r.x, r.y, r.scale, 1, r.alpha,
                static_cast<uint8_t>(r.centred), static_cast<uint8_t>(r.flip), e));
        }
        ev->actions.push_back(new EventDataDetails_SetEventCount(EventCount::TitleStartScreen, e));
    }

    // 2. The main title, first half: red cover, scrolling background, music, the logo drops in, the
    // portrait slides in, then the buttons slide in one after another.
    {
        EventData* ev = appendEvent(
            false, {new EventDataInitiation_EvCount(EventCount::TitleStartClick, e)},
            {new EventDataDetails_ClickObjectReg(0, kCoverSlot, 0, "./Graphics/O_RedOut.png", 400, 300, 400, 0, 255, 1,
                                                 0, e),
             new EventDataDetails_ClickObjectReg(0, 2, 2, "./Graphics/B_Title01.png", 400, 300, 100, 0, 255, 1, 0, e),
             new EventDataDetails_ClickObjectReg(0, 3, 3, "./Graphics/B_Title01.png", 1200, 300, 100, 0, 255, 1, 0, e),
             menuSound(kStartSound), new EventDataDetails_PlayMusic(0, kTitleMusic), moveL2(40, 30, 500, 150, 100, 255),
             moveL2(26, 30, 600, 450, 100, 255), new EventDataDetails_SetEventCount(EventCount::TitleMain, e)});
        for (const MenuButton& b : kButtons) {
            ev->actions.push_back(new EventDataDetails_Wait(10));
            ev->actions.push_back(moveL2(b.slot, 50, kTitleButtonX, b.y, 100, 255));
        }
        ev->actions.push_back(new EventDataDetails_Wait(10));
    }

    // 3. The main title, second half: the start screen leaves, the best score and the maker's logo
    // show, and 30 frames after the click the menu becomes active.
    appendEvent(false, {new EventDataInitiation_EvCount(EventCount::TitleStartClick, e)},
                {moveL2(kStartTextSlot, 1, 400, 580, 100, 0), moveL2(25, 30, 950, 350, 100, 255),
                 moveL2(20, 30, 1080, 495, 100, 255), moveL2(21, 1, 580, 495, 100, 0), moveL2(22, 1, 580, 495, 100, 0),
                 moveL2(30, 30, 320, -140, 100, 255), moveL2(31, 1, 320, 160, 100, 0), moveL2(47, 1, 400, 520, 50, 255),
                 moveL2(48, 1, 580, 520, 50, 255),
                 new EventDataDetails_ClickObjectReg(0, 35, 35, "./Graphics/Ev_BrellowayLogo.png", 600, 0, 50, 0, 255,
                                                     0, 0, e),
                 new EventDataDetails_Wait(30), setMenuState(kMenuActive)});

    // 4. The start screen's cycle of hero cells 3, 4, 5 (slots 20, 21, 22): one shown at a time.
    {
        EventData* ev = appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleStartScreen, e)}, {});
        for (const int shown : {21, 22, 21, 20}) {
            ev->actions.push_back(new EventDataDetails_Wait(30));
            for (const int slot : {20, 21, 22})
                ev->actions.push_back(moveL2(slot, 1, 580, 495, 100, slot == shown ? 255 : 0));
        }
    }
    // 5. The start screen's blink of hero cells 1 and 2.
    appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleStartScreen, e)},
                {new EventDataDetails_Wait(60), moveL2(30, 1, 320, 160, 100, 0), moveL2(31, 1, 320, 160, 100, 255),
                 new EventDataDetails_Wait(60), moveL2(30, 1, 320, 160, 100, 255), moveL2(31, 1, 320, 160, 100, 0)});
    // 6. The logo pulses.
    appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleMain, e)},
                {new EventDataDetails_Wait(20), moveL2(40, 20, 500, 150, 100, 255), new EventDataDetails_Wait(20),
                 moveL2(40, 20, 500, 150, 70, 255)});
    // 7. The two copies of the background travel 800 pixels left, jump back and start again.
    appendEvent(true, {new EventDataInitiation_EvCount(EventCount::TitleStartClick, e)},
                {moveL2(2, 240, -400, 300, 100, 255), moveL2(3, 240, 400, 300, 100, 255),
                 new EventDataDetails_Wait(240), moveL2(2, 1, 400, 300, 100, 255), moveL2(3, 1, 1200, 300, 100, 255)});
    // 8. The portrait slowly zooms in and out.
    appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleMain, e)},
                {new EventDataDetails_Wait(240), moveL2(26, 180, 600, 480, 170, 255), new EventDataDetails_Wait(240),
                 moveL2(26, 180, 600, 450, 100, 255)});
    // 9, 10. The cover's touched flag follows the mouse, which the start click needs.
    appendEvent(true, {new EventDataInitiation_ClickObjectTouch(kCoverSlot, e)}, {});
    appendEvent(true, {new EventDataInitiation_ClickObjectRelease(kCoverSlot, e)}, {});
    // 11. The start click; the start screen's loops are put back to waiting for good.
    appendEvent(true,
                {new EventDataInitiation_EvCountEqual(EventCount::TitleStartScreen, e),
                 new EventDataInitiation_ClickObjectPush(kCoverSlot, e)},
                {new EventDataDetails_SetEventCount(EventCount::TitleStartClick, e),
                 new EventDataDetails_WaitAllRunEvents(e)});

    // 12 to 29. The menu: a touched button slides right and shows its description, a left one
    // slides back; the touch and release events test the mouse first, so the touched flags follow
    // the mouse even while the menu is off, and the push events test the menu state first.
    for (const MenuButton& b : kButtons) {
        const bool credits = b.slot == kCredits.slot;
        appendEvent(true, {new EventDataInitiation_ClickObjectTouch(b.slot, e), menuStateIs(kMenuActive)},
                    {moveL2(b.slot, 20, kHoverX, b.y, 100, 255), moveL2(b.descriptionSlot, 1, 400, 580, 100, 255),
                     menuSound(kHoverSound)});
        // The Credits button slides back while the credits show, too.
        EventDataInitiation* menuAllows =
            credits ? new Check(EventVar::MenuState, Check::AtLeast, kMenuActive, e) : menuStateIs(kMenuActive);
        appendEvent(true, {new EventDataInitiation_ClickObjectRelease(b.slot, e), menuAllows},
                    {moveL2(b.slot, 20, kTitleButtonX, b.y, 100, 255), moveL2(b.descriptionSlot, 1, 400, 580, 100, 0)});
        EventData* push =
            appendEvent(true, {menuStateIs(kMenuActive), new EventDataInitiation_ClickObjectPush(b.slot, e)}, {});
        const auto then = [push](EventDataDetails* a) { push->actions.push_back(a); };
        if (b.slot == kSettings.slot) {
            then(new EventDataDetails_SetEventCount(EventCount::TitleSettings, e));
            then(menuSound(kSwitchSound));
        } else if (credits) {
            then(setMenuState(kCreditsShown));
            then(menuSound(kSwitchSound));
        } else if (b.slot == kQuit.slot) {
            then(new EventDataDetails_SetEventCount(EventCount::TitleQuit, e));
        } else {
            // Battle, tutorial and practice: the black curtain sweeps over everything first.
            const int count = b.slot == kBattle.slot     ? EventCount::TitleBattle
                              : b.slot == kTutorial.slot ? EventCount::TitleTutorial
                                                         : EventCount::TitlePractice;
            then(menuSound(kWipeSound));
            then(moveL2(kWipeCurtainSlot, 30, -300, 0, 100, 255));
            then(new EventDataDetails_Wait(30));
            then(new EventDataDetails_SetEventCount(count, e));
        }
    }

    // 30 to 32. The credits: shown while the menu state says so, closed by a click on them.
    appendEvent(true, {menuStateIs(kCreditsShown)}, {moveL2(kCreditsSlot, 1, 0, 0, 100, 255)});
    appendEvent(true, {new EventDataInitiation_ClickObjectTouch(kCreditsSlot, e), menuStateIs(kCreditsShown)}, {});
    appendEvent(true, {menuStateIs(kCreditsShown), new EventDataInitiation_ClickObjectPush(kCreditsSlot, e)},
                {setMenuState(kMenuActive), moveL2(kCreditsSlot, 1, 0, 0, 100, 0), menuSound(kSwitchSound)});
}
