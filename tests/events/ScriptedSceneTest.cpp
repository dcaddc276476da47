// A short scripted scene run headless, frame by frame: a title picture fades in over 30 frames, a
// wait, a sound, a camera slide over 60 frames, then the counter moves on and a second event shows
// the new step's number. Frames are checked by their pixels; a few are saved to out/ for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "core/SoundTable.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "events/EventDataInitiation_Checks.h"
#include "events/EventNumberGraph.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "platform/testing_media.h"
#include "screen/Picture.h"
#include "tests/events/EventTestKit.h"
#include "tests/support/TestEnv.h"

namespace {

constexpr int kCoinSound = 1132;

class ScriptedScene : public ::testing::Test {
protected:
    void SetUp() override {
        shotDir_ = ShotDir();
        dir_ = std::make_unique<TempGameDir>();
        ASSERT_EQ(InitializeLibrary(), 0);
        battleProperties["Sound_On"] = 1;
        soundOk_ = TestSoundDeviceOpen() && registerSE(kCoinSound, "./Sounds/coin2.mp3");
        coin_ = soundEffectTable.handleById.count(kCoinSound) ? soundEffectTable.handleById[kCoinSound] : -1;
        camera.init();
        camera.stageWidth = 80;  // 2000 x 1000 world pixels, so the view can slide
        camera.stageHeight = 40;
    }
    void TearDown() override {
        camera.init();
        soundEffectTable.handleById.clear();
        soundEffectTable.handleByPath.clear();
        DeleteAllImages(0);
        DeleteAllSounds();
        ShutdownLibrary();
        dir_.reset();
    }

    // World stripes 100 pixels wide seen through the camera, so its slide shows; then the layers.
    void drawFrame(MiniScene& s) {
        DrawRectangle(0, 0, 800, 600, MakeColorValue(20, 24, 40), 1);
        const IntRect view = camera.getViewRect();
        for (int wx = (view.x1 / 100 - 1) * 100; wx < view.x1 + 900; wx += 100) {
            const int sx = static_cast<int>(camera.toScreenX(static_cast<float>(wx)));
            const bool light = ((wx / 100) % 2 + 2) % 2 == 0;
            DrawRectangle(sx, 470, sx + 100, 600, light ? MakeColorValue(90, 160, 90) : MakeColorValue(50, 110, 60), 1);
        }
        s.ev.draw();
    }
    void shoot(const char* name) { EXPECT_EQ(TestSaveBackBufferPng((shotDir_ + "/" + name).c_str()), 0) << name; }
    size_t coinCopies() const { return coin_ > 0 ? TestSoundCopies(coin_).size() : 0; }

    std::unique_ptr<TempGameDir> dir_;
    bool soundOk_ = false;
    int coin_ = -1;
    std::string shotDir_;
};

}  // namespace

TEST_F(ScriptedScene, PictureFadesInThenASoundACameraSlideAndTheCounterMovesOn) {
    MiniScene s;
    Event* ev = &s.ev;
    const int logoHandle = loadImageCached("./Graphics/T_Title_Logo.png");
    ASSERT_GT(logoHandle, 0);
    const int stepNumber = makeNumberGraph(2, 70, 100, "./Graphics/T_Number.png", 60);
    ASSERT_GT(stepNumber, 0);

    // once at start: PictReg(L1:0, logo, 400, 200, 100, 1, 0, centred); PictMove(L1:0, 30, 400, 200, 100, 255);
    //   Wait(30); PlaySound(1132, 255); SlideCamera(300, 0, 60); Wait(60); SetEventCount(1)
    s.add({}, {new EventDataDetails_PictReg(1, 0, logoHandle, 400, 200, 100, 1, 0, 1, 0, ev),
               new EventDataDetails_PictMove(1, 0, 30, 400, 200, 100, 255, ev), new EventDataDetails_Wait(30),
               new EventDataDetails_PlaySound(kCoinSound, 255), new EventDataDetails_SlideCamera(300, 0, 60),
               new EventDataDetails_Wait(60), new EventDataDetails_SetEventCount(1, ev)});
    // once when EvCount(1): PictReg(L2:0, number 2, 700, 20, 100, 1, 255); SetEventCount(2)
    s.add({new EventDataInitiation_EvCount(1, ev)},
          {new EventDataDetails_PictReg(2, 0, stepNumber, 680, 20, 100, 1, 255, 0, 0, ev),
           new EventDataDetails_SetEventCount(2, ev)});

    ASSERT_TRUE(soundOk_) << "no audio device (the dummy driver gives one)";
    Picture* logo = nullptr;
    std::map<int, uint32_t> logoPixel;    // the screen at the logo's centre, by frame
    std::map<int, uint32_t> groundPixel;  // a point of the world stripes, by frame
    for (int frame = 1; frame <= 95; ++frame) {
        const int counter = s.ev.update();
        camera.update();
        drawFrame(s);
        if (frame == 1) logo = (*s.ev.layer1)[0];
        ASSERT_NE(logo, nullptr);

        // the fade: 255 / 30 a frame, exactly 255 on frame 30
        if (frame <= 30) {
            EXPECT_FLOAT_EQ(logo->alpha, 8.5f * static_cast<float>(frame)) << frame;
        }
        // the sound plays in the wait's 30th frame, not before
        if (soundOk_ && frame == 29) {
            EXPECT_EQ(coinCopies(), 0u);
        }
        if (soundOk_ && frame == 30) {
            ASSERT_EQ(coinCopies(), 1u);
            EXPECT_EQ(TestSoundCopies(coin_)[0].pan, 0);
            EXPECT_EQ(TestSoundCopies(coin_)[0].volume, 255);
        }
        // the camera slides from frame 30 on and arrives 60 frames later
        // (the camera takes its first step in the frame the slide starts)
        if (frame < 30) {
            EXPECT_EQ(camera.slide.x1, 0) << frame;
        }
        if (frame == 30) {
            EXPECT_EQ(camera.slide.x1, 5);
        }
        if (frame == 60) {
            EXPECT_EQ(camera.slide.x1, 155);
        }
        if (frame >= 89) {
            EXPECT_EQ(camera.slide.x1, 300) << frame;
        }
        // the second wait ends in frame 89; the next step runs in the same frame, behind it
        EXPECT_EQ(counter, frame < 89 ? 0 : 2) << frame;

        if (frame == 1 || frame == 15 || frame == 30 || frame == 60 || frame == 95) {
            char name[64];
            std::snprintf(name, sizeof name, "events_scene_f%03d.png", frame);
            shoot(name);
        }
        if (frame == 1 || frame == 15 || frame == 30 || frame == 95) {
            logoPixel[frame] = TestReadPixel(400, 200) & 0xFFFFFF;
            groundPixel[frame] = TestReadPixel(50, 550) & 0xFFFFFF;
        }
        if (frame == 88) {
            EXPECT_EQ((*s.ev.layer2)[0]->vacant, 1);
        }
        if (frame == 89) {
            EXPECT_EQ((*s.ev.layer2)[0]->handle, stepNumber);
        }
        PresentFrame();
    }
    // The logo's centre brightens as it fades in and holds once the fade is over.
    const auto lum = [](uint32_t c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    EXPECT_LT(lum(logoPixel[1]), lum(logoPixel[15]));
    EXPECT_LT(lum(logoPixel[15]), lum(logoPixel[30]));
    EXPECT_EQ(logoPixel[30], logoPixel[95]);
    // The world moved under the screen by three stripes: the stripe at the left edge changed colour.
    EXPECT_EQ(groundPixel[1], groundPixel[30]);
    EXPECT_NE(groundPixel[30], groundPixel[95]);
}
