// The skill-release notice: a banner and the skill's name slide in at the lower left with a sound,
// stay three seconds and fade out.
#include <cstring>
#include <string>

#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/scripts/EventScript.h"
#include "events/scripts/ScriptPictures.h"
#include "events/scripts/TextGraph.h"
#include "screen/Picture.h"

// Measures the text's width in the given font, creates an image that wide and 80 high, draws the
// text at its top-left corner and then moves the draw target off it; the returned image handle is
// what the notice shows as the skill's name.
int makeTextGraph(const char* text, ColorValue colour, int font) {
    const int width = MeasureTextWidth(text, static_cast<int>(std::strlen(text)), font, 0);
    const int image = CreateRenderTargetImage(width, 80, 1);
    SelectDrawTarget(image);
    ClearRenderTarget(nullptr);
    DrawTextWithFont(0, 0, text, colour, font, 0, 0);
    SelectDrawTarget(-2);
    return image;
}

// Banner and name both start at x -300 and transparent, slide right over 10 frames (banner to -50,
// name to 10) while going opaque, hold 180 frames, then fade to 0 over 60 frames in place.
void EventScript::buildSkillReleaseNotice(std::string skillName) {
    const int name = makeTextGraph(skillName.c_str(), MakeColorValue(255, 255, 255), scriptFont);
    auto* ev = new EventData();
    auto add = [ev](EventDataDetails* a) { ev->actions.push_back(a); };
    add(layerPicture(event, 1, kNoticeBannerSlot, kNoticeBannerFile,
                     {.x = -300, .y = 510, .blend = Blend::Alpha}));
    add(layerPicture(event, 1, kNoticeNameSlot, name, {.x = -300, .y = 565, .blend = Blend::Alpha}));
    add(new EventDataDetails_PlaySound(SoundId::SkillRelease, SoundId::FullVolume));
    add(new EventDataDetails_PictMove(1, kNoticeBannerSlot, 10, -50, 510, 100, 255, event));
    add(new EventDataDetails_PictMove(1, kNoticeNameSlot, 10, 10, 565, 100, 255, event));
    add(new EventDataDetails_Wait(180));
    add(new EventDataDetails_PictMove(1, kNoticeBannerSlot, 60, -50, 510, 100, 0, event));
    add(new EventDataDetails_PictMove(1, kNoticeNameSlot, 60, 10, 565, 100, 0, event));
    // The event is queued only once all its actions are in, so they run in the order pushed above.
    event->events.push_back(ev);
}

void EventScript::clearSkillReleaseNotice() {
    // The notice's own fade goes with its event, so the pictures leave with it.
    for (const int slot : {kNoticeBannerSlot, kNoticeNameSlot}) {
        // Only an occupied slot is swapped for an empty picture; a vacant one is left alone.
        if (Picture* p = event->picture(1, slot); p && p->vacant == 0) event->replacePicture(1, slot, new Picture());
    }
}
