// The settings screen (scene id 4): five on/off options and a back button, built by the settings
// script. While the screen is open an option's value is its on picture's opacity; the back button
// writes them to Settings.sav and returns to the title. The touched item's explanation is drawn
// below the buttons.
#pragma once

#include "scenes/MouseControlScene.h"

// Positions of the options in settingRecords.
namespace SettingOption {
inline constexpr int SkipStory = 0;
inline constexpr int TurnToMouse = 1;
inline constexpr int KeepCursorInWindow = 2;
inline constexpr int SoundEffects = 3;
inline constexpr int Music = 4;
inline constexpr int Count = 5;
}  // namespace SettingOption

// The option at this position of settingRecords is on (value 1); false past the records' end.
bool settingOptionOn(int position);

class Settings : public MouseControlScene {
public:
    int32_t state = -1;  // -1 until the first update, then 0

    // Builds the screen, registers its pictures and shows the saved options.
    Settings();
    ~Settings() override = default;

    // One frame; -1 once the back button has saved the options (back to the title), else 0.
    int8_t update() override;
    // The runner's pictures once the screen has started; 0.
    virtual int draw();

    // Loads Settings.sav and turns on, at once, the pictures of the options saved as on.
    void applySavedToggles();
    // Writes ten records to Settings.sav: option i is on when its on picture is fully opaque.
    void saveToggles();
};
