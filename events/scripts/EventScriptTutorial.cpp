// The tutorial's lessons: thirteen instruction pages in the middle of the play field, each turned
// with Enter, some with a highlight that flies to the part of the screen it explains and blinks;
// between them the player defeats a training enemy, opens the skill commander with Tab and closes
// it again with Tab. The events chain through the counter values 1 to 15. The scene opens the
// commander only at 8 (and then sets variable 0 to 1, which the script waits for) and closes it
// only at 14.
#include "events/scripts/EventScript.h"

#include <string>

#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataDetails_Units.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/scripts/ScriptPictures.h"

namespace {

constexpr int kPageSlot = 10;
constexpr int kHighlightSlot = 15;
constexpr int kPromptSlot = 20;
constexpr int kPromptX = 750;
constexpr int kPromptY = 400;

constexpr int kEnter = 28;
constexpr int kTab = 15;

std::string page(int n) {
    return "./Graphics/Ev_Tutorial_" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".png";
}
std::string part(int n) { return "./Graphics/Ev_Tutorial_Parts_0" + std::to_string(n) + ".png"; }

// Where a highlight lesson's picture starts and comes to rest.
struct Highlight {
    int picture;  // Ev_Tutorial_Parts_0n
    int startX, startY;
    int endX, endY;
    int moveFrames;
};

}  // namespace

void EventScript::buildTutorialEvents() {
    Event* const e = event;
    event->clearEvents();
    nextCount = 1;

    const auto l1 = [e](int slot, const std::string& file, int x, int y, int scale = 100) {
        return layerPicture(e, 1, slot, file, {.x = x, .y = y, .scale = scale, .blend = Blend::Alpha, .centred = true});
    };
    const auto move = [e](int slot, int frames, int x, int y, int scale, int alpha) {
        return new EventDataDetails_PictMove(1, slot, frames, x, y, scale, alpha, e);
    };
    const auto wait = [](int frames) { return new EventDataDetails_Wait(frames); };
    const auto pageSound = [] { return new EventDataDetails_PlaySound(SoundId::Switch, SoundId::FullVolume); };
    const auto count = [e](int n) { return new EventDataDetails_SetEventCount(n, e); };
    // A step waits for Enter and for the counter the step before it sets.
    const auto onEnter = [this, e](std::initializer_list<EventDataDetails*> actions) {
        return appendEvent(
            false, {new EventDataInitiation_KeyInputCheck(kEnter, e), new EventDataInitiation_EvCount(nextCount++, e)},
            actions);
    };
    // The highlight lesson: the page, the highlight coming up at 130 %, then after 30 frames
    // shrinking to its place, resting, blinking three times; the prompt hides meanwhile.
    const auto lesson = [&](EventData* ev, int pageNumber, int pageX, int pageY, const Highlight& h) {
        auto add = [ev](EventDataDetails* a) { ev->actions.push_back(a); };
        add(l1(kPageSlot, page(pageNumber), pageX, pageY));
        add(l1(kHighlightSlot, part(h.picture), h.startX, h.startY, 130));
        add(move(kPromptSlot, 0, kPromptX, kPromptY, 100, 0));
        add(wait(30));
        add(new EventDataDetails_PlaySound(SoundId::Highlight, SoundId::FullVolume));
        add(move(kHighlightSlot, h.moveFrames, h.endX, h.endY, 100, 255));
        add(wait(60));
        for (int blink = 0; blink < 3; ++blink) {
            if (blink > 0) add(wait(10));
            add(move(kHighlightSlot, 10, h.endX, h.endY, 100, 0));
            add(wait(10));
            add(move(kHighlightSlot, 10, h.endX, h.endY, 100, 255));
        }
        add(move(kPromptSlot, 10, kPromptX, kPromptY, 100, 255));
    };

    // 1. The first page and the prompt.
    appendEvent(false, {},
                {new EventDataDetails_PlayMusic(0, MusicId::Lessons), l1(kPageSlot, page(1), 400, 300),
                 l1(kPromptSlot, part(1), kPromptX, kPromptY), wait(10), count(1)});
    // 2. Page 02.
    onEnter({pageSound(), l1(kPageSlot, page(2), 400, 300), wait(10), count(2)});
    // 3. Page 03 with the first highlight.
    EventData* ev = onEnter({pageSound()});
    lesson(ev, 3, 400, 300, {.picture = 2, .startX = 400, .startY = 300, .endX = 315, .endY = 60, .moveFrames = 30});
    ev->actions.push_back(count(3));
    // 4. The training enemy fights for 80 frames, then the battle freezes while page 04 explains.
    ev = onEnter({pageSound(), new EventDataDetails_AddEnemy(FactoryId::Enemy01Tutorial, 500, 500, e), wait(80),
                  new EventDataDetails_Wait2(e)});
    lesson(ev, 4, 400, 300, {.picture = 3, .startX = 400, .startY = 300, .endX = 50, .endY = 70, .moveFrames = 30});
    ev->actions.push_back(count(4));
    // 5. The battle runs again: page and prompt vanish at once, the highlight fades; the player fights.
    onEnter({pageSound(), new EventDataDetails_Wait2(e), move(kPageSlot, 0, 400, 300, 100, 0),
             move(kHighlightSlot, 10, 50, 70, 100, 0), move(kPromptSlot, 0, kPromptX, kPromptY, 100, 0), count(5)});
    // 6. Once nothing but souls is left: page 05.
    ev = appendEvent(false, {new EventDataInitiation_RestEnemy(0, e), new EventDataInitiation_EvCount(nextCount++, e)},
                     {pageSound()});
    lesson(ev, 5, 400, 300, {.picture = 4, .startX = 400, .startY = 300, .endX = 255, .endY = 115, .moveFrames = 30});
    ev->actions.push_back(count(6));
    // 7. Page 06.
    onEnter(
        {pageSound(), l1(kPageSlot, page(6), 400, 300), move(kHighlightSlot, 0, 255, 115, 100, 0), wait(10), count(7)});
    // 8. Page 07 asks for Tab: the prompt fades out.
    onEnter({pageSound(), l1(kPageSlot, page(7), 400, 300), move(kPromptSlot, 10, kPromptX, kPromptY, 100, 0), wait(10),
             count(EventCount::TutorialCommanderOpens)});
    // 9. The scene has opened the skill commander.
    appendEvent(false,
                {new EventDataInitiation_VariableCheck(EventVar::TutorialCommanderOpened,
                                                       EventDataInitiation_VariableCheck::Equal, 1, e),
                 new EventDataInitiation_EvCount(nextCount++, e)},
                {wait(5), count(9)});
    // 10. Page 08 over the commander.
    appendEvent(false, {new EventDataInitiation_EvCount(nextCount++, e)},
                {l1(kPageSlot, page(8), 400, 300), move(kPromptSlot, 10, kPromptX, kPromptY, 100, 255), wait(10),
                 count(EventCount::TutorialLayersOnTop)});
    // 11, 12. The commander's grid and palette.
    ev = onEnter({pageSound()});
    lesson(ev, 9, 500, 300, {.picture = 5, .startX = 165, .startY = 265, .endX = 165, .endY = 265, .moveFrames = 10});
    ev->actions.push_back(count(11));
    ev = onEnter({pageSound()});
    lesson(ev, 10, 170, 300, {.picture = 6, .startX = 566, .startY = 260, .endX = 566, .endY = 260, .moveFrames = 10});
    ev->actions.push_back(count(12));
    // 13. Page 11.
    onEnter({pageSound(), l1(kPageSlot, page(11), 400, 300), move(kHighlightSlot, 0, 255, 115, 100, 0), wait(10),
             count(13)});
    // 14. Page 12 in the lower right asks for Tab: prompt and highlight vanish.
    onEnter({pageSound(), l1(kPageSlot, page(12), 680, 540), move(kPromptSlot, 0, kPromptX, kPromptY, 100, 0),
             move(kHighlightSlot, 0, 255, 115, 100, 0), wait(10), count(EventCount::TutorialCommanderCloses)});
    // 15. The Tab press that closes the commander brings the last page.
    appendEvent(false,
                {new EventDataInitiation_KeyInputCheck(kTab, e), new EventDataInitiation_EvCount(nextCount++, e)},
                {wait(5), l1(kPageSlot, page(13), 400, 300), count(15)});
}
