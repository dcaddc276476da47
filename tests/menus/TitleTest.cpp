// The title with the scripted mouse: the start screen waits for its click, the menu comes in, each
// button leads to its scene through the game's switch, hover and credits, the music and the best
// score.
#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/Game.h"
#include "core/Data_Accessor.h"
#include "core/GraphCache.h"
#include "core/MusicTable.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "scenes/Battle.h"
#include "scenes/Practice.h"
#include "scenes/Settings.h"
#include "scenes/Title.h"
#include "scenes/Tutorial.h"
#include "tests/menus/MenuTestSupport.h"
#include "tests/menus/MusicById.h"

namespace {

constexpr int kButtonX = 100;
constexpr int kBattleY = 175, kTutorialY = 250, kPracticeY = 325, kSettingsY = 400, kCreditsY = 475, kQuitY = 550;

class TitleTest : public MenuTest {
protected:
    // The start click, then frames until the last button has slid in.
    static void openMenu(ScriptedMouse& mouse) {
        mouse.click(400, 300);
        mouse.run(115);
    }
};

const std::type_info& sceneClass(SceneId id) {
    switch (id) {
        case SceneIds::Battle: return typeid(Battle);
        case SceneIds::Tutorial: return typeid(Tutorial);
        case SceneIds::Settings: return typeid(Settings);
        case SceneIds::Practice: return typeid(Practice);
        default: return typeid(Scene);
    }
}

}  // namespace

TEST_F(TitleTest, EachMenuButtonLeadsToItsScene) {
    struct Case {
        const char* button;
        int y;
        SceneId scene;
        int framesAfterPush;  // the wipe takes 30 frames; settings and quit change at the next frame
    };
    const Case cases[] = {
        {"battle", kBattleY, SceneIds::Battle, 30},
        {"tutorial", kTutorialY, SceneIds::Tutorial, 30},
        {"practice", kPracticeY, SceneIds::Practice, 30},
        {"settings", kSettingsY, SceneIds::Settings, 1},
        {"quit", kQuitY, SceneIds::Quit, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Game game;
        game.sceneId = SceneIds::Title;
        game.changeScene(SceneIds::Title);
        ScriptedMouse mouse([&] {
            game.update();
            return game.sceneId == SceneIds::Title ? 0 : 1;
        });
        openMenu(mouse);
        ASSERT_EQ(mouse.moveTo(kButtonX, c.y), 0);
        TestSetMouseButtons(1);
        ASSERT_EQ(mouse.step(), 0);
        const int pushFrame = mouse.frames;
        TestSetMouseButtons(0);
        ASSERT_TRUE(mouse.runUntil([&] { return game.sceneId != SceneIds::Title; }, 60));
        EXPECT_EQ(mouse.frames - pushFrame, c.framesAfterPush);
        EXPECT_EQ(game.sceneId, c.scene);
        EXPECT_EQ(typeid(*game.current), sceneClass(c.scene));
    }
}

TEST_F(TitleTest, TheStartScreenWaitsSilentlyForItsClickAndTheTitleMusicStartsWithIt) {
    ASSERT_TRUE(TestSoundDeviceOpen());
    ScopedProperties music{battleProperties, {{"Music_On", 1}}};
    MusicById names;
    musicTable.enabled = true;
    playMusic(4);  // the battle's music, still playing when the title comes
    ASSERT_EQ(MusicById::playing(), std::vector<int>{4});

    Title title;
    ScriptedMouse mouse([&] { return title.update(); });
    for (int f = 0; f < 300; ++f) {  // the mouse wanders, no click: no time-out, no key
        TestSetMousePosition(f * 7 % 800, f * 3 % 600);
        ASSERT_EQ(mouse.step(), 0);
    }
    EXPECT_EQ(title.event->eventCounter, EventCount::TitleStartScreen);
    EXPECT_TRUE(MusicById::playing().empty());

    mouse.click(400, 300);
    EXPECT_EQ(title.event->eventCounter, EventCount::TitleMain);
    EXPECT_EQ(MusicById::playing(), std::vector<int>{9});
    // The menu answers 30 frames after the click.
    EXPECT_EQ(title.event->getVariable(EventVar::MenuState), 0);
    mouse.run(30);
    EXPECT_EQ(title.event->getVariable(EventVar::MenuState), 1);
}

TEST_F(TitleTest, AHoveredButtonSlidesOutWithItsLineAndTheCreditsHoldTheMenuUntilClicked) {
    Title title;
    ScriptedMouse mouse([&] { return title.update(); });
    std::vector<Picture*>& layer = title.pictureLayer2;
    constexpr int kBattleSlot = 5, kBattleLine = 42, kCreditsPicture = 50, kCurtain = 55;

    // Out: the button rests at x 100 without its line; hovered: at x 145 with its line.
    const auto expectHovered = [&](bool hovered) {
        EXPECT_EQ(at(layer, kBattleSlot).rect.x1, hovered ? 145.0f : 100.0f);
        EXPECT_EQ(at(layer, kBattleLine).alpha, hovered ? 255.0f : 0.0f);
    };
    // A mouse resting where the button arrives sees it enter once the menu is active.
    mouse.click(400, 300);
    TestSetMousePosition(kButtonX, kBattleY);
    mouse.run(115);
    expectHovered(true);
    // Leaving slides it back and hides the line, over 20 frames; coming back shows them again.
    for (const bool hovered : {false, true, false}) {
        if (hovered) mouse.moveTo(kButtonX, kBattleY);
        else mouse.moveTo(400, 300);
        mouse.run(20);
        expectHovered(hovered);
    }

    // The credits open over the title; no button reacts while they show.
    mouse.click(kButtonX, kCreditsY);
    EXPECT_EQ(title.event->getVariable(EventVar::MenuState), 2);
    EXPECT_EQ(at(layer, kCreditsPicture).alpha, 255.0f);
    shot("menus_title_credits.png");
    mouse.moveTo(kButtonX, kBattleY);
    EXPECT_EQ(mouse.click(kButtonX, kBattleY), 0);
    mouse.run(40);
    EXPECT_EQ(at(layer, kBattleSlot).rect.x1, kButtonX);
    EXPECT_EQ(at(layer, kCurtain).rect.x1, 1200.0f);  // no wipe
    EXPECT_EQ(title.event->eventCounter, EventCount::TitleMain);

    // A click on them closes them.
    mouse.click(400, 300);
    EXPECT_EQ(title.event->getVariable(EventVar::MenuState), 1);
    EXPECT_EQ(at(layer, kCreditsPicture).alpha, 0.0f);
}

TEST_F(TitleTest, TheBestScoreShownIsTheOneSavedBeforeTheTitleWasBuilt) {
    struct Case {
        bool saved;
        int best;
        int digits;
    };
    for (const Case& c : {Case{false, 0, 1}, Case{true, 0, 1}, Case{true, 4321, 4}, Case{true, 123456, 6}}) {
        SCOPED_TRACE(c.best);
        std::filesystem::remove("Others.sav");
        if (c.saved) {
            othersValues = {0, c.best, 0};
            ASSERT_TRUE(Data_Accessor_Others::save());
        }
        othersValues = {0, 999, 0};  // what a battle left in memory does not count
        Title title;
        title.update();  // the first frame puts the pictures into their slots
        int w = 0, h = 0;
        QueryImageSize(at(title.pictureLayer2, 48).handle, &w, &h);
        EXPECT_EQ(w, 70 * c.digits);
        EXPECT_EQ(h, 100);
    }
}

// Once the battle or the tutorial is chosen, the pictures that scene loads first are read while
// the curtain sweeps over the title: the frame of the scene change reads none of the hero's sheets,
// the effects or the opening's pictures, and no frame of the sweep reads more than a few pictures.
TEST_F(TitleTest, AChoiceAsksForTheScenesFirstPicturesBeforeTheSceneChanges) {
    const auto readAtChange = [](const std::string& path) {
        for (const char* prefix : {"./Graphics/C_Talvrin_", "./Graphics/E_", "./Graphics/Ev_Opening"})
            if (path.rfind(prefix, 0) == 0) return true;
        return false;
    };
    // Asking for them draws nothing from the random generator: the game's chances stay as they were.
    releaseGraphCache();
    TestSeedRandom(7);
    EXPECT_GT(Battle::requestPictures().size(), 40u);
    const int next = RandomUpTo(1 << 20);
    TestSeedRandom(7);
    EXPECT_EQ(next, RandomUpTo(1 << 20));

    for (const int y : {kBattleY, kTutorialY}) {
        SCOPED_TRACE(y);
        releaseGraphCache();  // nothing read by an earlier scene
        Game game;
        game.sceneId = SceneIds::Title;
        game.changeScene(SceneIds::Title);
        ScriptedMouse mouse([&] {
            game.update();
            return game.sceneId == SceneIds::Title ? 0 : 1;
        });
        openMenu(mouse);
        ASSERT_EQ(mouse.moveTo(kButtonX, y), 0);
        // Every frame from the push on: what it reads; the last is the frame of the change.
        std::vector<std::vector<std::string>> reads;
        TestSetMouseButtons(1);
        for (int f = 0; f < 60 && game.sceneId == SceneIds::Title; ++f) {
            TestRecordCosts(1);
            mouse.step();
            TestSetMouseButtons(0);
            reads.emplace_back();
            for (const TestCost& c : TestTakeCosts())
                if (c.load) reads.back().push_back(c.path);
            TestRecordCosts(0);
        }
        ASSERT_NE(game.sceneId, SceneIds::Title);
        std::vector<std::string> atChange;
        for (const std::string& path : reads.back())
            if (readAtChange(path)) atChange.push_back(path);
        EXPECT_EQ(atChange, std::vector<std::string>{});
        size_t most = 0, all = 0;
        for (size_t f = 0; f + 1 < reads.size(); ++f) most = std::max(most, reads[f].size()), all += reads[f].size();
        EXPECT_LE(most, 4u) << "a few pictures a frame";
        EXPECT_GT(all, 40u) << "the scene's first pictures are read during the sweep";
    }
}
