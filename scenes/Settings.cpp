#include "scenes/Settings.h"

#include "core/Data_Accessor.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "events/scripts/EventScript.h"
#include "platform/platform.h"
#include "screen/Picture.h"

namespace {

// The Others key of the explanation shown while the counter holds the touched item; null for none.
const char* explanationKey(int counter) {
    static const char* const optionKeys[SettingOption::Count] = {
        "SettingsDesc_01", "SettingsDesc_02", "SettingsDesc_03", "SettingsDesc_05", "SettingsDesc_06"};
    if (counter == EventCount::SettingsBack) return "SettingsDesc_04";
    const int option = counter - EventCount::SettingsFirstOption;
    return option >= 0 && option < SettingOption::Count ? optionKeys[option] : nullptr;
}

}  // namespace

bool settingOptionOn(int position) {
    return position >= 0 && position < static_cast<int>(settingRecords.size()) && settingRecords[position].value == 1;
}

Settings::Settings() {
    const ImageBatch pictures;  // what the scene loads is decoded together at the end
    startRunner(true);
    eventScript->buildSettingsEvents();
    event->update();  // the first event has no trigger: it puts every picture into its slot
    applySavedToggles();
}

void Settings::applySavedToggles() {
    Data_Accessor_Settings::load();
    for (int i = 0; i < SettingOption::Count; ++i) {
        if (!settingOptionOn(i)) continue;
        pictureLayer2[EventScript::kSettingsOffSlot + i]->alpha = 0.0f;
        pictureLayer2[EventScript::kSettingsOnSlot + i]->alpha = 255.0f;
    }
}

void Settings::saveToggles() {
    settingRecords.assign(10, SettingRecord{0, 255});
    for (int i = 0; i < SettingOption::Count; ++i)
        if (pictureLayer2[EventScript::kSettingsOnSlot + i]->alpha == 255.0f) settingRecords[i].value = 1;
    Data_Accessor_Settings::save();
}

int8_t Settings::update() {
    if (state == -1) state = 0;
    input->readFrame();
    event->update();
    draw();
    const int counter = event->eventCounter;
    if (const char* key = explanationKey(counter)) {
        // The text is data: it is printed through a fixed format, never used as one.
        DrawFormattedText(skillCommanderKeys.bounded("SkillInfo_Desc_X"),
                          skillCommanderKeys.bounded("SkillInfo_Desc_Y"), MakeColorValue(255, 255, 255), "%s",
                          othersText(key).c_str());
    }
    if (counter == EventCount::SettingsSaveAndLeave) {
        saveToggles();
        return -1;
    }
    return 0;
}

int Settings::draw() {
    if (state >= 0) drawPictures();
    return 0;
}
