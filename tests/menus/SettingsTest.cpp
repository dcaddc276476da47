// The settings screen with the scripted mouse: the saved options show when it opens, clicks flip
// them, the back button saves them, and the next settings screen and the next title read them back;
// the touched item's explanation is drawn as plain text.
#include <array>
#include <fstream>
#include <iterator>

#include "core/Data_Accessor.h"
#include "core/MusicTable.h"
#include "core/SoundTable.h"
#include "events/Event.h"
#include "events/scripts/EventScript.h"
#include "scenes/Settings.h"
#include "scenes/Title.h"
#include "tests/menus/MenuTestSupport.h"

namespace {

// Where the options' labels stand, in the order of their records, and the back button.
constexpr int kOptionX[] = {300, 300, 300, 600, 600};
constexpr int kOptionY[] = {150, 225, 300, 150, 225};
constexpr int kBackX = 600, kBackY = 450;

using Options = std::array<bool, 5>;

class SettingsTest : public MenuTest {
protected:
    // What the screen shows: option i is on when its on picture is opaque and its off picture clear.
    static Options shown(Settings& s) {
        Options on{};
        for (int i = 0; i < 5; ++i) {
            const float onAlpha = at(s.pictureLayer2, EventScript::kSettingsOnSlot + i).alpha;
            const float offAlpha = at(s.pictureLayer2, EventScript::kSettingsOffSlot + i).alpha;
            EXPECT_EQ(onAlpha + offAlpha, 255.0f) << "option " << i;
            on[static_cast<size_t>(i)] = onAlpha == 255.0f;
        }
        return on;
    }
    static void clickOption(ScriptedMouse& mouse, int i) { EXPECT_EQ(mouse.click(kOptionX[i], kOptionY[i]), 0); }
};

// The record values of Settings.sav as saved.
std::vector<int> savedValues() {
    std::ifstream in("Settings.sav", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> values;
    for (size_t k = 0; k + 8 <= bytes.size(); k += 8) values.push_back(bytes[k + 4]);
    EXPECT_EQ(bytes.size(), 80u);
    return values;
}

}  // namespace

TEST_F(SettingsTest, WithoutASaveFileTheScreenOpensOnTheDefaults) {
    Settings settings;
    EXPECT_EQ(shown(settings), (Options{false, true, true, true, true}));
}

TEST_F(SettingsTest, TogglesAreSavedByBackAndReadByTheNextSettingsScreenAndTheNextTitle) {
    const bool soundWas = soundEffectTable.enabled, musicWas = musicTable.enabled;
    {
        Settings settings;
        ScriptedMouse mouse([&] { return settings.update(); });
        mouse.run(3);
        clickOption(mouse, 0);  // skip the story: on
        clickOption(mouse, 3);  // sound effects: off
        clickOption(mouse, 4);  // music: twice, so as it was
        clickOption(mouse, 4);
        // Holding the button down flips once.
        mouse.moveTo(kOptionX[1], kOptionY[1]);
        TestSetMouseButtons(1);
        mouse.run(30);
        TestSetMouseButtons(0);
        mouse.step();
        mouse.run(5);
        EXPECT_EQ(shown(settings), (Options{true, false, true, false, true}));
        shot("menus_settings.png");
        // Back saves and leaves in the frame of the push.
        ASSERT_EQ(mouse.moveTo(kBackX, kBackY), 0);
        TestSetMouseButtons(1);
        EXPECT_EQ(mouse.step(), -1);
        TestSetMouseButtons(0);
    }
    EXPECT_EQ(savedValues(), (std::vector<int>{1, 255, 1, 255, 1, 255, 255, 255, 255, 255}));
    {
        Settings again;
        EXPECT_EQ(shown(again), (Options{true, false, true, false, true}));
        ScriptedMouse mouse([&] { return again.update(); });
        clickOption(mouse, 3);  // sound effects back on
        clickOption(mouse, 4);  // music off
        EXPECT_EQ(mouse.click(kBackX, kBackY), -1);
    }
    {
        Title title;  // the next start applies the switches
        EXPECT_TRUE(soundEffectTable.enabled);
        EXPECT_FALSE(musicTable.enabled);
    }
    {
        Settings third;
        EXPECT_EQ(shown(third), (Options{true, false, true, true, false}));
        ScriptedMouse mouse([&] { return third.update(); });
        clickOption(mouse, 3);  // sound effects off, music stays off
        EXPECT_EQ(mouse.click(kBackX, kBackY), -1);
    }
    {
        Title title;
        EXPECT_FALSE(soundEffectTable.enabled);
        EXPECT_FALSE(musicTable.enabled);
    }
    soundEffectTable.enabled = soundWas;
    musicTable.enabled = musicWas;
}

TEST_F(SettingsTest, TheLastTouchedItemsExplanationIsDrawnAsPlainText) {
    const StringProperties textsWere = othersProperties;
    // Texts with printf directives: drawn through a fixed format they are just characters.
    othersProperties["SettingsDesc_01"] = "Skip 100% of it: %s %n %d";
    othersProperties.erase("SettingsDesc_06");
    const int x = getProperty(skillCommanderProperties, "SkillInfo_Desc_X");
    const int y = getProperty(skillCommanderProperties, "SkillInfo_Desc_Y");
    const auto whitePixels = [&] {
        int n = 0;
        for (int py = y; py < y + 20; ++py)
            for (int px = x; px < x + 300; ++px) n += (TestReadPixel(px, py) & 0xFFFFFF) == 0xFFFFFF;
        return n;
    };

    Settings settings;
    ScriptedMouse mouse([&] { return settings.update(); });
    TestSetMousePosition(5, 5);
    mouse.run(3);
    const int nothing = whitePixels();  // before any touch no text
    mouse.moveTo(kOptionX[0], kOptionY[0]);
    EXPECT_EQ(settings.event->eventCounter, 10);
    const int firstText = whitePixels();
    EXPECT_GT(firstText, nothing + 20);
    mouse.moveTo(5, 5);  // the text stays when the mouse leaves
    EXPECT_EQ(whitePixels(), firstText);

    struct Case {
        int itemX, itemY, counter;
        bool text;
    };
    const Case cases[] = {
        {kBackX, kBackY, 19, true},             // the back button has its own
        {kOptionX[4], kOptionY[4], 14, false},  // a missing text draws nothing
        {kOptionX[2], kOptionY[2], 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        mouse.moveTo(c.itemX, c.itemY);
        mouse.moveTo(5, 5);
        EXPECT_EQ(settings.event->eventCounter, c.counter);
        if (c.text) EXPECT_GT(whitePixels(), nothing + 20);
        else EXPECT_EQ(whitePixels(), nothing);
    }
    EXPECT_EQ(othersProperties.count("SettingsDesc_06"), 1u);  // now present, empty
    othersProperties = textsWere;
}
