// The opening of the battle: the eight story pictures to music, the hero's drop into the first
// stage with his introduction card, and the choice to skip the pictures once the game has been
// played before (a best score above 0). Skipped altogether, it only moves the counter on.
#include "events/scripts/EventScript.h"

#include "core/GraphCache.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/StorySteps.h"

namespace {

constexpr int kUpperButton = 5, kLowerButton = 6;  // layer-2 slots of the choice
constexpr int kChoiceX = 400, kUpperY = 250, kLowerY = 350;
constexpr int kStorySlot = 5;

// The story pictures with the frames each stays and the frames before the next one comes.
struct StoryPicture {
    const char* file;
    int hold;
    int gap;
};
constexpr StoryPicture kStory[] = {
    {"./Graphics/Ev_Opening01.png", 420, 180}, {"./Graphics/Ev_Opening02.png", 420, 180},
    {"./Graphics/Ev_Opening03.png", 300, 180}, {"./Graphics/Ev_Opening04.png", 300, 180},
    {"./Graphics/Ev_Opening05.png", 300, 180}, {"./Graphics/Ev_Opening06.png", 300, 180},
    {"./Graphics/Ev_Opening07.png", 420, 180}, {"./Graphics/Ev_Opening08.png", 420, 480},
};

constexpr const char* kChoiceFile = "./Graphics/T_OpeningSelect.png";
constexpr const char* kEntranceBanner = "./Graphics/B_Introduction.png";
constexpr const char* kHeroPortrait = "./Graphics/Ev_Talvrin.png";

bool openingSkipped() { return EventScript::storiesSkipped() || battleKeys.plain("Event_Talvrin_Skip") == 1; }

}  // namespace

void EventScript::requestOpeningPictures() {
    int plates[2][kPlates];
    loadPlates(plates[0], plates[1]);
    if (openingSkipped()) return;
    int choice[2];
    loadImageGridCached(2, 1, 2, 400, 50, choice, kChoiceFile);
    loadImageCached(kBlackOutFile);
    for (const StoryPicture& p : kStory) loadImageCached(p.file);
    loadImageCached(kEntranceBanner);
    loadImageCached(kHeroPortrait);
}

void EventScript::buildOpening() {
    using Check = EventDataInitiation_VariableCheck;
    const int c = event->eventCounter + 1;
    nextCount = c;
    if (openingSkipped()) {
        StorySteps(appendOnceAt(nextCount++), event).count(c + 2);
        entryFromWhite = 1;
        return;
    }
    int choice[2];
    loadImageGridCached(2, 1, 2, 400, 50, choice, kChoiceFile);
    const bool offerChoice = othersValues.size() > 1 && othersValues[1] > 0;
    const auto choiceIs = [this](int v) { return new Check(EventVar::ChoiceState, Check::Equal, v, event); };
    // The pause menu can open over the choice and its buttons' areas overlap the choice's: while the
    // menu is open (or opening or closing) the choice takes no touch and no click.
    const auto menuClosed = [this] { return new Check(EventVar::PauseMenuState, Check::Equal, 0, event); };

    // Keys and mouse off, the black screen, the hero hidden and parked; then the choice, if any.
    StorySteps start(appendEvent(false, {}, {}), event);
    start.control(Controls::KeysOff).control(Controls::MouseOff).control(Controls::BothOff);
    start.picture(kStoryBannerSlot, kBlackOutFile, {}).hidePlayer(true).placePlayer(900, 800);
    if (offerChoice) {
        start.wait(60);
        start.button(ButtonKind::Continue, kUpperButton, 2, choice[0], {.x = kChoiceX, .y = kUpperY, .centred = true});
        start.button(ButtonKind::Continue, kLowerButton, 3, choice[1], {.x = kChoiceX, .y = kLowerY, .centred = true});
        start.setVar(EventVar::ChoiceState, 1).wait(60);
        // A button grows while the mouse is on it; the upper one leads to the story, the lower one
        // straight to the entrance.
        for (const int slot : {kUpperButton, kLowerButton}) {
            const int y = slot == kUpperButton ? kUpperY : kLowerY;
            appendEvent(true, {choiceIs(1), menuClosed(), new EventDataInitiation_ClickObjectTouch(slot, event)},
                        {moveL2(slot, 20, kChoiceX, y, 120, 255), menuSound(SoundId::Hover)});
            appendEvent(true, {choiceIs(1), menuClosed(), new EventDataInitiation_ClickObjectRelease(slot, event)},
                        {moveL2(slot, 20, kChoiceX, y, 100, 255)});
            StorySteps push(
                appendEvent(true, {choiceIs(1), menuClosed(), new EventDataInitiation_ClickObjectPush(slot, event)},
                            {menuSound(SoundId::Switch)}),
                event);
            push.hide(kUpperButton, 2).hide(kLowerButton, 2);
            if (slot == kUpperButton) push.wait(120).setVar(EventVar::ChoiceState, 2);
            else push.wait(60).setVar(EventVar::ChoiceState, 3);
        }
    } else {
        StorySteps(appendEvent(false, {}, {}), event).wait(60).setVar(EventVar::ChoiceState, 2);
    }

    // The story: the pictures fade in and out one after another in one slot, to music 16.
    StorySteps story(appendEvent(false, {new EventDataInitiation_EvCount(c, event), choiceIs(2)}, {}), event);
    story.music(MusicId::OpeningStory).wait(300);
    for (const StoryPicture& p : kStory) {
        story.picture(kStorySlot, p.file, {.blend = Blend::Alpha, .alpha = 0});
        story.move(kStorySlot, 120, 0, 0, 100, 255).wait(p.hold);
        story.move(kStorySlot, 120, 0, 0, 100, 0).wait(p.gap);
    }
    story.stopMusic().setVar(EventVar::ChoiceState, 3);

    // The entrance: the black screen slides away, the hero drops in, his card, the curtain.
    StorySteps in(appendEvent(false, {new EventDataInitiation_EvCount(nextCount++, event), choiceIs(3)}, {}), event);
    in.setVar(EventVar::HideHud, 1).move(kStoryBannerSlot, 30, -1200, 0, 100, 255).wait(120).slide(-600, 0, 200);
    in.wait(280).placePlayer(300, 100).follow(CameraFollow::Stay).playerMethod(HeroMethod::Landing).hidePlayer(false);
    in.wait(10).wait(90).zoom(200, 180).wait(100).sound(SoundId::CardWhoosh).wait(160);
    in.picture(kStoryBannerSlot, kEntranceBanner, {});
    in.picture(kStoryPortraitSlot, kHeroPortrait, {.x = 200, .y = 350, .centred = true});
    in.picture(kStoryNameSlot, namePlates[0], {.x = 530, .y = 400, .centred = true});
    in.picture(kStoryIntroSlot, introPlates[0], {.x = 550, .y = 480, .scale = 80, .centred = true});
    in.sound(SoundId::Card).move(kStoryPortraitSlot, 180, 200, 350, 110, 255);
    in.move(kStoryNameSlot, 180, 600, 400, 100, 255).move(kStoryIntroSlot, 180, 500, 480, 80, 255).wait(175);
    in.picture(kCurtainSlot, kBlackOutFile, {.x = 1200, .flip = true}).move(kCurtainSlot, 30, -300, 0, 100, 255);
    in.wait(120).hide(kStoryBannerSlot).hide(kStoryPortraitSlot).hide(kStoryNameSlot).hide(kStoryIntroSlot);
    in.zoom(-1, 0).wait(40).picture(kCurtainSlot, kBlackOutFile, {}).wait(30);
    in.control(Controls::ToggleBoth).count(c + 2).setVar(EventVar::HideHud, 0);
    entryFromWhite = 0;
}
