// Every scene that draws pictures over other draws leaves out the draws under a picture that covers
// the screen, and its frames are the frames drawn in full, byte for byte: each case plays a scene
// twice from a fresh start with the same input and the same chance, once with the hiding and once
// without, and compares every frame. Meanwhile the hiding must have happened where a picture covers,
// and not while a picture fades or slides in.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GraphCache.h"
#include "core/SettingRecord.h"
#include "events/Event.h"
#include "events/EventVariables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "scenes/Battle.h"
#include "scenes/Continue.h"
#include "scenes/Practice.h"
#include "scenes/Settings.h"
#include "scenes/Title.h"
#include "scenes/Tutorial.h"
#include "screen/HiddenDraws.h"
#include "screen/Picture.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/story/ScreenCover.h"

namespace {

// What the hiding must have done in each frame of a stretch.
enum class ExpectHidden {
    Any,         // whatever it did (the frames must still be the same)
    None,        // nothing hidden: no picture covers the screen
    Frame,       // the draws before a covering picture hidden
    Pictures,    // as Frame, and pictures of the layers among the hidden draws
    NoPictures,  // no picture hidden (a covering picture may be the first one drawn)
};

// Frames of a case: what the test does before each of them (the same in both plays), how many, and
// what the hiding must have done in each.
struct SceneStretch {
    const char* what;
    int frames;
    ExpectHidden expect;
    std::function<void(Scene&, int)> before;  // with the frame's index in the stretch; may be empty
};

struct SceneCoverCase {
    const char* name;
    std::function<std::unique_ptr<Scene>()> make;
    std::function<int(Scene&)> frame;  // one frame of the scene as the game runs it
    std::vector<SceneStretch> stretches;
};

// What a frame left: the scene's answer, its pixels (a 64-bit FNV-1a digest of the back buffer)
// and what the hiding did in it.
struct PlayedFrame {
    int result = 0;
    uint64_t pixels = 0;
    int framesHidden = 0;
    int picturesHidden = 0;
};

uint64_t backBufferDigest() {
    uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const uint32_t p = TestReadPixel(x, y);
            for (int byte = 0; byte < 4; ++byte) h = (h ^ ((p >> (8 * byte)) & 0xFF)) * 1099511628211ull;
        }
    return h;
}

// A left click at (x, y) over three frames: the move, the press, the release.
std::function<void(Scene&, int)> clickAt(int x, int y) {
    return [x, y](Scene&, int i) {
        if (i == 0) TestSetMousePosition(x, y);
        TestSetMouseButtons(i == 1 ? 1 : 0);
    };
}

void fadeOutOver(Picture& p, int frames) {
    p.startTween(frames, static_cast<int>(p.rect.x1), static_cast<int>(p.rect.y1), static_cast<int>(p.scale), 0);
}

Picture& battleSlot(Scene& s, int layer, int slot) { return *static_cast<Battle&>(s).event->picture(layer, slot); }
Picture& menuSlot(Scene& s, int slot) { return *static_cast<MouseControlScene&>(s).pictureLayer2.at(slot); }

constexpr int kCoverSlot = 50;  // free in layer 2 of the tutorial, the practice and the settings

// A stretch that puts the cover in its slot before its first frame.
SceneStretch coveredBy(const char* what, int frames, ExpectHidden expect, std::function<Picture&(Scene&)> slot) {
    return {what, frames, expect, [slot](Scene& s, int i) {
                if (i == 0) putScreenCover(slot(s));
            }};
}
// A stretch that starts the cover fading out before its first frame; it fades for `frames` frames.
SceneStretch fadingOut(int frames, ExpectHidden expect, std::function<Picture&(Scene&)> slot) {
    return {"the cover fading out", frames, expect, [slot, frames](Scene& s, int i) {
                if (i == 0) fadeOutOver(slot(s), frames);
            }};
}

int updateOnly(Scene& s) { return s.update(); }

class CoveredScenesTest : public ::testing::Test {
protected:
    ScopedProperties keys{battleProperties,
                          {{"debug_Stage", 0},
                           {"debug_EventCount", 0},
                           {"debug_AutoStageChange", 1},
                           {"Event_Skip", 1},
                           {"Sound_On", 0},
                           {"Music_On", 0},
                           {"Load_Skill", 0},
                           {"Talvrin_Remaining", 3}}};

    void SetUp() override {
        savedSettings_ = settingRecords;
        savedOthers_ = othersValues;
    }
    void TearDown() override {
        HiddenDraws::switchedOn = true;
        TestReleaseAllInput();
        settingRecords = savedSettings_;
        othersValues = savedOthers_;
    }

    // Plays the case from a fresh scene, without save files, with the hiding on or off.
    static std::vector<PlayedFrame> play(const SceneCoverCase& c, bool hiding) {
        for (const char* file : {"Settings.sav", "Others.sav", "Skill.sav"}) std::filesystem::remove(file);
        TestReleaseAllInput();
        HiddenDraws::switchedOn = hiding;
        std::unique_ptr<Scene> scene = c.make();
        std::vector<PlayedFrame> frames;
        for (const SceneStretch& s : c.stretches) {
            for (int i = 0; i < s.frames; ++i) {
                if (s.before) s.before(*scene, i);
                TestSeedRandom(static_cast<uint32_t>(frames.size()) + 1);
                ClearRenderTarget(nullptr);
                const int framesBefore = HiddenDraws::framesHidden, picturesBefore = HiddenDraws::picturesHidden;
                PlayedFrame f;
                f.result = c.frame(*scene);
                f.framesHidden = HiddenDraws::framesHidden - framesBefore;
                f.picturesHidden = HiddenDraws::picturesHidden - picturesBefore;
                EXPECT_FALSE(PixelsSkipped());
                f.pixels = backBufferDigest();
                frames.push_back(f);
            }
        }
        scene.reset();
        HiddenDraws::switchedOn = true;
        return frames;
    }

private:
    std::vector<SettingRecord> savedSettings_;
    std::vector<int32_t> savedOthers_;
};

}  // namespace

TEST_F(CoveredScenesTest, EachSceneHidesWhatLiesUnderACoveringPictureAndDrawsTheSameFrames) {
    using E = ExpectHidden;
    const auto battleCover = [](Scene& s) -> Picture& { return battleSlot(s, 2, kCoverSlot); };
    const auto menuCover = [](Scene& s) -> Picture& { return menuSlot(s, kCoverSlot); };
    const std::vector<SceneCoverCase> cases = {
        {"title: the credits, then the curtain before a battle",
         [] { return std::make_unique<Title>(); },
         updateOnly,
         {
             {"the start click", 3, E::NoPictures, clickAt(400, 300)},
             {"the menu slides in", 115, E::Any, {}},
             {"the click on the credits button", 3, E::Any, clickAt(100, 475)},
             {"the credits over the menu", 10, E::Pictures, {}},
             {"the click that closes them", 3, E::Any, clickAt(400, 300)},
             {"the menu again", 10, E::NoPictures, {}},
             {"the click on the battle button", 3, E::NoPictures, clickAt(100, 175)},
             {"the curtain sweeping in", 20, E::NoPictures, {}},
             {"the curtain reaching the left edge", 2, E::Any, {}},
             {"the curtain over the menu", 7, E::Pictures, {}},
         }},
        {"settings: a picture over the buttons, the explanation drawn over it",
         [] { return std::make_unique<Settings>(); },
         updateOnly,
         {
             {"the screen, an option touched", 3, E::NoPictures, [](Scene&, int) { TestSetMousePosition(300, 150); }},
             coveredBy("the cover over the buttons", 5, E::Pictures, menuCover),
             fadingOut(12, E::NoPictures, menuCover),
             {"the screen again", 3, E::NoPictures, {}},
         }},
        {"continue screen: the black fading in, then the game over over the choices",
         [] {
             auto screen = std::make_unique<Continue>();
             screen->event->setVariable(EventVar::Lives, 1);
             return screen;
         },
         [](Scene& s) {
             auto& screen = static_cast<Continue&>(s);
             const int r = screen.update();
             screen.draw();
             return r;
         },
         {
             {"the empty screen", 120, E::None, [](Scene&, int) { TestSetMousePosition(400, 550); }},
             {"the black fading in", 58, E::None, {}},
             {"the black reaching full opacity", 4, E::Any, {}},
             {"the choice on the black", 10, E::Frame, {}},
             {"the click on give up", 3, E::Any, clickAt(600, 305)},
             {"the game over fading in", 55, E::NoPictures, {}},
             {"the game over reaching full opacity", 8, E::Any, {}},
             {"the game over over the choices", 5, E::Pictures, {}},
         }},
        {"battle: the continue screen's black over the world",
         [] { return std::make_unique<Battle>(); },
         updateOnly,
         {
             {"the battle", 5, E::None, {}},
             {"the continue screen waiting", 120, E::None,
              [](Scene& s, int i) {
                  if (i == 0) static_cast<Battle&>(s).event->setVariable(EventVar::GameOver, 1);
              }},
             {"the black fading in", 58, E::None, {}},
             {"the black reaching full opacity", 4, E::Any, {}},
             {"the choice on the black", 10, E::Frame, {}},
         }},
        {"practice: a cover over the field",
         [] { return std::make_unique<Practice>(); },
         updateOnly,
         {
             {"the field", 5, E::None, {}},
             coveredBy("the cover over the field", 5, E::Frame, battleCover),
             fadingOut(12, E::None, battleCover),
             {"the field again", 3, E::None, {}},
         }},
        {"tutorial: a lesson cover under the fighters",
         [] { return std::make_unique<Tutorial>(); },
         updateOnly,
         {
             {"the first page", 5, E::None, {}},
             coveredBy("the cover over the stage and the HUD", 5, E::Pictures, battleCover),
             fadingOut(12, E::None, battleCover),
             {"the first page again", 3, E::None, {}},
         }},
        {"tutorial: a lesson cover over everything",
         [] { return std::make_unique<Tutorial>(); },
         updateOnly,
         {
             {"the first page", 12, E::None, {}},
             {"the lessons moved over the fighters", 5, E::Pictures,
              [battleCover](Scene& s, int i) {
                  if (i > 0) return;
                  static_cast<Tutorial&>(s).event->eventCounter = EventCount::TutorialLayersOnTop;
                  putScreenCover(battleCover(s));
              }},
             fadingOut(12, E::None, battleCover),
         }},
    };
    for (const SceneCoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlayedFrame> hidden = play(c, true);
        const std::vector<PlayedFrame> full = play(c, false);
        size_t k = 0;
        for (const SceneStretch& s : c.stretches) {
            for (int i = 0; i < s.frames; ++i, ++k) {
                const PlayedFrame& h = hidden[k];
                const std::string where = std::string(s.what) + ", frame " + std::to_string(i + 1);
                EXPECT_EQ(h.pixels, full[k].pixels) << where;
                EXPECT_EQ(h.result, full[k].result) << where;
                EXPECT_EQ(full[k].framesHidden + full[k].picturesHidden, 0) << where;
                switch (s.expect) {
                    case E::Any: break;
                    case E::None: EXPECT_EQ(h.framesHidden + h.picturesHidden, 0) << where; break;
                    case E::Frame: EXPECT_EQ(h.framesHidden, 1) << where; break;
                    case E::Pictures:
                        EXPECT_EQ(h.framesHidden, 1) << where;
                        EXPECT_GT(h.picturesHidden, 0) << where;
                        break;
                    case E::NoPictures: EXPECT_EQ(h.picturesHidden, 0) << where; break;
                }
            }
        }
    }
}
