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
#include "events/scripts/ScriptPictures.h"

namespace {

// Menu states (variable 1); 0, as a new runner leaves it, is the menu off.
constexpr int kMenuActive = 1;
constexpr int kCreditsShown = 2;

// Layer-2 slots (higher slots are drawn over lower ones).
constexpr int kCoverSlot = 0;
constexpr int kBackgroundSlotA = 2, kBackgroundSlotB = 3;  // two copies of the scrolling background
constexpr int kRunCellSlots[] = {20, 21, 22};              // the start screen's cycle of hero cells 3, 4, 5
constexpr int kHeroStandSlot = 25;                         // hero cell 0, beside the start line
constexpr int kTitlePortraitSlot = 26;
constexpr int kBlinkSlotA = 30, kBlinkSlotB = 31;  // the start screen's blink of hero cells 1 and 2
constexpr int kMakerLogoSlot = 35;
constexpr int kLogoSlot = 40;
constexpr int kStartTextSlot = 41;
constexpr int kTopScoreWordSlot = 47, kBestScoreSlot = 48;
constexpr int kCreditsSlot = 50;
constexpr int kWipeCurtainSlot = 55;

// A menu button: its slot and button id, its cell of the text sheet, its height, and the slot and
// cell of the description shown while it is touched.
struct MenuButton {
    int slot;
    int id;  // as built; no event reads it (-1 is stored as 255)
    int textCell;
    int y;
    int descriptionSlot;
    int descriptionCell;
};
// In the order of the buttons' events, which is also the order in which they slide in.
constexpr MenuButton kBattle{.slot = 5, .id = 1, .textCell = 0, .y = 175, .descriptionSlot = 42, .descriptionCell = 1};
constexpr MenuButton kTutorial{
    .slot = 6, .id = 2, .textCell = 1, .y = 250, .descriptionSlot = 43, .descriptionCell = 2};
constexpr MenuButton kPractice{
    .slot = 9, .id = 4, .textCell = 4, .y = 325, .descriptionSlot = 46, .descriptionCell = 5};
constexpr MenuButton kSettings{
    .slot = 7, .id = 3, .textCell = 2, .y = 400, .descriptionSlot = 44, .descriptionCell = 3};
constexpr MenuButton kCredits{.slot = 4, .id = 0, .textCell = 5, .y = 475, .descriptionSlot = 39, .descriptionCell = 6};
constexpr MenuButton kQuit{.slot = 8, .id = -1, .textCell = 3, .y = 550, .descriptionSlot = 45, .descriptionCell = 4};
constexpr MenuButton kButtons[] = {kBattle, kTutorial, kPractice, kSettings, kCredits, kQuit};
constexpr int kTitleButtonX = 100;  // where the buttons rest
constexpr int kHoverX = 145;        // where a touched button slides to
constexpr int kWaitingX = -400;     // where they wait before the main title
constexpr int kDecorationId = 10;   // the button id of the pictures that are no buttons

// A picture of the title: its slot, button id, image and look (the blending aside).
struct TitlePicture {
    int slot;
    int id;
    int image;
    PictureLook look;
};

int bestScore() { return othersValues.size() > 1 ? othersValues[1] : 0; }

}  // namespace

void EventScript::buildTitleEvents() {
    using Check = EventDataInitiation_VariableCheck;
    Event* const e = event;
    event->clearEvents();

    int text[8], descriptions[8], hero[6];
    loadImageGridCached(8, 1, 8, 300, 75, text, "./Graphics/T_Title_Text.png");
    loadImageGridCached(8, 1, 8, 600, 75, descriptions, "./Graphics/T_Title_Description.png");
    loadImageGridCached(6, 3, 2, 450, 300, hero, "./Graphics/C_Talvrin_Title.png");
    const int bestScorePicture = makeNumberGraph(bestScore(), 70, 100, "./Graphics/T_Number.png", 45);

    // 1. The start screen: no music, a white cover, three of the hero's pictures and the start line;
    // everything of the main title waits off-screen or transparent.
    {
        EventData* ev = appendEvent(false, {}, {new EventDataDetails_PlayMusic(1)});
        // A button waits left of the screen, its description under the buttons, transparent.
        const auto waiting = [&text](const MenuButton& b) {
            return TitlePicture{b.slot, b.id, text[b.textCell], {.x = kWaitingX, .y = b.y, .centred = true}};
        };
        const auto description = [&descriptions](const MenuButton& b) {
            return TitlePicture{b.descriptionSlot,
                                b.descriptionSlot,
                                descriptions[b.descriptionCell],
                                {.x = 400, .y = 580, .alpha = 0, .centred = true}};
        };
        // The pictures loaded from files, in the order of their rows.
        const int whiteOut = loadImageCached(kWhiteOutFile);
        const int logo = loadImageCached("./Graphics/T_Title_Logo.png");
        const int topScore = loadImageCached("./Graphics/T_TopScore.png");
        const int portrait = loadImageCached("./Graphics/Ev_Talvrin.png");
        const int blackOut = loadImageCached(kBlackOutFile);
        const int credits = loadImageCached("./Graphics/Ev_Credit.png");
        const TitlePicture pictures[] = {
            {kCoverSlot, 0, whiteOut, {.x = 400, .y = 300, .scale = 400, .centred = true}},
            waiting(kBattle),
            waiting(kTutorial),
            waiting(kPractice),
            waiting(kSettings),
            waiting(kCredits),
            waiting(kQuit),
            {kStartTextSlot, kStartTextSlot, descriptions[0], {.x = 400, .y = 580, .centred = true}},
            description(kBattle),
            description(kTutorial),
            description(kSettings),
            description(kQuit),
            description(kPractice),
            description(kCredits),
            {kLogoSlot, kDecorationId, logo, {.x = 500, .y = -150, .scale = 70, .centred = true}},
            {kTopScoreWordSlot, kDecorationId, topScore, {.x = 400, .y = 520, .scale = 50, .alpha = 0}},
            {kBestScoreSlot, kDecorationId, bestScorePicture, {.x = 580, .y = 520, .scale = 50, .alpha = 0}},
            {kRunCellSlots[0], kDecorationId, hero[3], {.x = 580, .y = 495, .centred = true}},
            {kRunCellSlots[1], kDecorationId, hero[4], {.x = 580, .y = 495, .alpha = 0, .centred = true}},
            {kRunCellSlots[2], kDecorationId, hero[5], {.x = 580, .y = 495, .alpha = 0, .centred = true}},
            {kHeroStandSlot, kDecorationId, hero[0], {.x = 450, .y = 350, .centred = true}},
            {kTitlePortraitSlot, kDecorationId, portrait, {.x = 1200, .y = 450, .centred = true}},
            {kBlinkSlotA, kDecorationId, hero[1], {.x = 320, .y = 160, .centred = true}},
            {kBlinkSlotB, kDecorationId, hero[2], {.x = 320, .y = 160, .alpha = 0, .centred = true}},
            {kWipeCurtainSlot, kWipeCurtainSlot, blackOut, {.x = 1200, .flip = true}},
            {kCreditsSlot, kCreditsSlot, credits, {.alpha = 0}},
        };
        // Every one is alpha-blended.
        for (TitlePicture p : pictures) {
            p.look.blend = Blend::Alpha;
            ev->actions.push_back(
                layerButton(e, ButtonKind::Menu, p.slot, static_cast<uint8_t>(p.id), p.image, p.look));
        }
        ev->actions.push_back(new EventDataDetails_SetEventCount(EventCount::TitleStartScreen, e));
    }

    // 2. The main title, first half: red cover, scrolling background, music, the logo drops in, the
    // portrait slides in, then the buttons slide in one after another.
    {
        EventData* ev =
            appendEvent(false, {new EventDataInitiation_EvCount(EventCount::TitleStartClick, e)},
                        {layerButton(e, ButtonKind::Menu, kCoverSlot, 0, "./Graphics/O_RedOut.png",
                                     {.x = 400, .y = 300, .scale = 400, .centred = true}),
                         layerButton(e, ButtonKind::Menu, kBackgroundSlotA, kBackgroundSlotA,
                                     "./Graphics/B_Title01.png", {.x = 400, .y = 300, .centred = true}),
                         layerButton(e, ButtonKind::Menu, kBackgroundSlotB, kBackgroundSlotB,
                                     "./Graphics/B_Title01.png", {.x = 1200, .y = 300, .centred = true}),
                         menuSound(SoundId::StartClick), new EventDataDetails_PlayMusic(0, MusicId::Title),
                         moveL2(kLogoSlot, 30, 500, 150, 100, 255), moveL2(kTitlePortraitSlot, 30, 600, 450, 100, 255),
                         new EventDataDetails_SetEventCount(EventCount::TitleMain, e)});
        for (const MenuButton& b : kButtons) {
            ev->actions.push_back(new EventDataDetails_Wait(10));
            ev->actions.push_back(moveL2(b.slot, 50, kTitleButtonX, b.y, 100, 255));
        }
        ev->actions.push_back(new EventDataDetails_Wait(10));
    }

    // 3. The main title, second half: the start screen leaves, the best score and the maker's logo
    // show, and 30 frames after the click the menu becomes active.
    appendEvent(false, {new EventDataInitiation_EvCount(EventCount::TitleStartClick, e)},
                {moveL2(kStartTextSlot, 1, 400, 580, 100, 0), moveL2(kHeroStandSlot, 30, 950, 350, 100, 255),
                 moveL2(kRunCellSlots[0], 30, 1080, 495, 100, 255), moveL2(kRunCellSlots[1], 1, 580, 495, 100, 0),
                 moveL2(kRunCellSlots[2], 1, 580, 495, 100, 0), moveL2(kBlinkSlotA, 30, 320, -140, 100, 255),
                 moveL2(kBlinkSlotB, 1, 320, 160, 100, 0), moveL2(kTopScoreWordSlot, 1, 400, 520, 50, 255),
                 moveL2(kBestScoreSlot, 1, 580, 520, 50, 255),
                 layerButton(e, ButtonKind::Menu, kMakerLogoSlot, kMakerLogoSlot, "./Graphics/Ev_BrellowayLogo.png",
                             {.x = 600, .scale = 50}),
                 new EventDataDetails_Wait(30), setMenuState(kMenuActive)});

    // 4. The start screen's cycle of hero cells 3, 4, 5 (slots 20, 21, 22): one shown at a time.
    {
        EventData* ev = appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleStartScreen, e)}, {});
        for (const int shown : {kRunCellSlots[1], kRunCellSlots[2], kRunCellSlots[1], kRunCellSlots[0]}) {
            ev->actions.push_back(new EventDataDetails_Wait(30));
            for (const int slot : kRunCellSlots)
                ev->actions.push_back(moveL2(slot, 1, 580, 495, 100, slot == shown ? 255 : 0));
        }
    }
    // 5. The start screen's blink of hero cells 1 and 2.
    appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleStartScreen, e)},
                {new EventDataDetails_Wait(60), moveL2(kBlinkSlotA, 1, 320, 160, 100, 0),
                 moveL2(kBlinkSlotB, 1, 320, 160, 100, 255), new EventDataDetails_Wait(60),
                 moveL2(kBlinkSlotA, 1, 320, 160, 100, 255), moveL2(kBlinkSlotB, 1, 320, 160, 100, 0)});
    // 6. The logo pulses.
    appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleMain, e)},
                {new EventDataDetails_Wait(20), moveL2(kLogoSlot, 20, 500, 150, 100, 255),
                 new EventDataDetails_Wait(20), moveL2(kLogoSlot, 20, 500, 150, 70, 255)});
    // 7. The two copies of the background travel 800 pixels left, jump back and start again.
    appendEvent(true, {new EventDataInitiation_EvCount(EventCount::TitleStartClick, e)},
                {moveL2(kBackgroundSlotA, 240, -400, 300, 100, 255), moveL2(kBackgroundSlotB, 240, 400, 300, 100, 255),
                 new EventDataDetails_Wait(240), moveL2(kBackgroundSlotA, 1, 400, 300, 100, 255),
                 moveL2(kBackgroundSlotB, 1, 1200, 300, 100, 255)});
    // 8. The portrait slowly zooms in and out.
    appendEvent(true, {new EventDataInitiation_EvCountEqual(EventCount::TitleMain, e)},
                {new EventDataDetails_Wait(240), moveL2(kTitlePortraitSlot, 180, 600, 480, 170, 255),
                 new EventDataDetails_Wait(240), moveL2(kTitlePortraitSlot, 180, 600, 450, 100, 255)});
    // 9, 10. The cover's touched flag follows the mouse, which the start click needs.
    appendEvent(true, {new EventDataInitiation_ClickObjectTouch(kCoverSlot, e)}, {});
    appendEvent(true, {new EventDataInitiation_ClickObjectRelease(kCoverSlot, e)}, {});
    // 11. The start click; the start screen's loops are put back to waiting for good.
    appendEvent(
        true,
        {new EventDataInitiation_EvCountEqual(EventCount::TitleStartScreen, e),
         new EventDataInitiation_ClickObjectPush(kCoverSlot, e)},
        {new EventDataDetails_SetEventCount(EventCount::TitleStartClick, e), new EventDataDetails_WaitAllRunEvents(e)});

    // 12 to 29. The menu: a touched button slides right and shows its description, a left one
    // slides back; the touch and release events test the mouse first, so the touched flags follow
    // the mouse even while the menu is off, and the push events test the menu state first.
    for (const MenuButton& b : kButtons) {
        const bool credits = b.slot == kCredits.slot;
        appendEvent(true, {new EventDataInitiation_ClickObjectTouch(b.slot, e), menuStateIs(kMenuActive)},
                    {moveL2(b.slot, 20, kHoverX, b.y, 100, 255), moveL2(b.descriptionSlot, 1, 400, 580, 100, 255),
                     menuSound(SoundId::Hover)});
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
            then(menuSound(SoundId::Switch));
        } else if (credits) {
            then(setMenuState(kCreditsShown));
            then(menuSound(SoundId::Switch));
        } else if (b.slot == kQuit.slot) {
            then(new EventDataDetails_SetEventCount(EventCount::TitleQuit, e));
        } else {
            // Battle, tutorial and practice: the black curtain sweeps over everything first.
            const int count = b.slot == kBattle.slot     ? EventCount::TitleBattle
                              : b.slot == kTutorial.slot ? EventCount::TitleTutorial
                                                         : EventCount::TitlePractice;
            then(menuSound(SoundId::WipeChoice));
            then(moveL2(kWipeCurtainSlot, 30, -300, 0, 100, 255));
            then(new EventDataDetails_Wait(30));
            then(new EventDataDetails_SetEventCount(count, e));
        }
    }

    // 30 to 32. The credits: shown while the menu state says so, closed by a click on them.
    appendEvent(true, {menuStateIs(kCreditsShown)}, {moveL2(kCreditsSlot, 1, 0, 0, 100, 255)});
    appendEvent(true, {new EventDataInitiation_ClickObjectTouch(kCreditsSlot, e), menuStateIs(kCreditsShown)}, {});
    appendEvent(true, {menuStateIs(kCreditsShown), new EventDataInitiation_ClickObjectPush(kCreditsSlot, e)},
                {setMenuState(kMenuActive), moveL2(kCreditsSlot, 1, 0, 0, 100, 0), menuSound(SoundId::Switch)});
}
