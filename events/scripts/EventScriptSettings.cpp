// The settings screen's script: five on/off options and a back button, all buttons of layer 2.
// Each option has an off and an on picture over its label; a click on the label swaps their
// opacities within a frame, and the scene reads an option as on while its on picture is opaque.
// The counter holds the last item touched (the label's slot), and 100 once back is pushed.
#include "events/scripts/EventScript.h"

#include <iterator>

#include "core/GraphCache.h"
#include "events/Event.h"
#include "events/EventData.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataInitiation_Buttons.h"
#include "events/scripts/ScriptPictures.h"

namespace {

constexpr int kOffCell = 6;
constexpr int kOnCell = 7;

struct Item {
    int cell;  // the label's cell of T_Settings.png
    int x, y;
};
// The five options in the order of their records, then the back button.
constexpr Item kOptions[] = {{0, 300, 150}, {1, 300, 225}, {2, 300, 300}, {4, 600, 150}, {5, 600, 225}};
constexpr Item kBack{3, 600, 450};
constexpr int kSettingsBackgroundSlot = 0;

// The counter takes the touched label's slot.
static_assert(EventScript::kSettingsLabelSlot == EventCount::SettingsFirstOption);
static_assert(EventScript::kSettingsBackSlot == EventCount::SettingsBack);

}  // namespace

void EventScript::buildSettingsEvents() {
    Event* const e = event;
    int cells[8];
    loadImageGridCached(8, 1, 8, 300, 75, cells, "./Graphics/T_Settings.png");
    event->clearEvents();

    // Every picture is a centred, alpha-blended menu button whose id is its slot.
    const auto button = [e](int slot, const ScriptImage& image, int x, int y, int alpha) {
        return layerButton(e, ButtonKind::Menu, slot, static_cast<uint8_t>(slot), image,
                           {.x = x, .y = y, .blend = Blend::Alpha, .alpha = alpha, .centred = true});
    };
    constexpr int kOptionCount = static_cast<int>(std::size(kOptions));

    // 1. Every picture: the background, the labels and the back button, then the off pictures
    // (opaque) and the on pictures (transparent) over the labels.
    EventData* first =
        appendEvent(false, {}, {button(kSettingsBackgroundSlot, "./Graphics/B_Settings.png", 400, 300, 255)});
    for (int i = 0; i < kOptionCount; ++i) {
        const Item& item = kOptions[i];
        first->actions.push_back(button(kSettingsLabelSlot + i, cells[item.cell], item.x, item.y, 255));
    }
    first->actions.push_back(button(kSettingsBackSlot, cells[kBack.cell], kBack.x, kBack.y, 255));
    for (int i = 0; i < kOptionCount; ++i)
        first->actions.push_back(button(kSettingsOffSlot + i, cells[kOffCell], kOptions[i].x, kOptions[i].y, 255));
    for (int i = 0; i < kOptionCount; ++i)
        first->actions.push_back(button(kSettingsOnSlot + i, cells[kOnCell], kOptions[i].x, kOptions[i].y, 0));
    first->actions.push_back(new EventDataDetails_SetEventCount(0, e));

    // A touched label or back button grows over 5 frames and becomes the counter, so the scene shows
    // its explanation; a left one shrinks back.
    const auto hover = [&](int slot, const Item& item) {
        appendEvent(true, {new EventDataInitiation_ClickObjectTouch(slot, e)},
                    {moveL2(slot, 5, item.x, item.y, 110, 255), new EventDataDetails_SetEventCount(slot, e),
                     menuSound(SoundId::Hover)});
        appendEvent(true, {new EventDataInitiation_ClickObjectRelease(slot, e)},
                    {moveL2(slot, 5, item.x, item.y, 100, 255)});
    };
    // 2. Each option: a push swaps its off and on pictures.
    for (int i = 0; i < kOptionCount; ++i) {
        const Item& item = kOptions[i];
        hover(kSettingsLabelSlot + i, item);
        appendEvent(true, {new EventDataInitiation_ClickObjectPush(kSettingsLabelSlot + i, e)},
                    {moveL2(kSettingsOffSlot + i, 1, item.x, item.y, 100, EventDataDetails_PictMove::kOppositeAlpha),
                     moveL2(kSettingsOnSlot + i, 1, item.x, item.y, 100, EventDataDetails_PictMove::kOppositeAlpha),
                     menuSound(SoundId::Switch)});
    }
    // 3. Back: the scene saves and leaves.
    hover(kSettingsBackSlot, kBack);
    appendEvent(true, {new EventDataInitiation_ClickObjectPush(kSettingsBackSlot, e)},
                {new EventDataDetails_SetEventCount(EventCount::SettingsSaveAndLeave, e), menuSound(SoundId::Switch)});
}
