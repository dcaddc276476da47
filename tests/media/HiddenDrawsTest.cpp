// Draws under a covering picture: a picture knows whether its next draw lays opaque pixels over the
// whole screen, and a frame drawn with the draws under such a picture hidden is the same, pixel for
// pixel, as the frame drawn in full.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "screen/HiddenDraws.h"
#include "screen/Picture.h"
#include "tests/media/MediaFiles.h"
#include "tests/support/ScreenFixture.h"

namespace {

// One picture of a layer as a script would set it, and an optional tween started on it.
struct SlotSetup {
    // With these defaults a picture is visible, unblended and at full alpha. The image of -1 gives
    // a picture with no image, and the cover test below expects such a picture never to cover.
    int image = -1;
    float x = 0, y = 0, scale = 100;
    uint8_t centred = 0, flip = 0, visible = 1;
    int blendMode = 0;
    float alpha = 255;
    int tweenFrames = 0;  // 0: no tween
    // These are the tween's target x, y, scale and alpha, in that order, as startTween takes them
    // after the frame count; every case here tweens towards the wall's own place, 400, 300 at
    // 400%.
    int tweenTo[4] = {0, 0, 0, 0};
};

// Fields are set before startTween, so a tween starts from the position, scale and alpha given
// here. Every picture gets tint[1] = 200 rather than the blank default, so both frames compared
// below are drawn with a tint.
std::unique_ptr<Picture> makeSlot(const SlotSetup& s) {
    auto p = std::make_unique<Picture>();
    // A blank Picture is vacant, and a vacant picture is neither updated nor drawn, so this must
    // be cleared for the slot to take part.
    p->vacant = 0;
    p->handle = s.image;
    p->rect.x1 = s.x;
    p->rect.y1 = s.y;
    p->scale = s.scale;
    p->centred = s.centred;
    p->flip = s.flip;
    p->visible = s.visible;
    p->blendMode = s.blendMode;
    p->alpha = s.alpha;
    p->tint[1] = 200;
    if (s.tweenFrames > 0) p->startTween(s.tweenFrames, s.tweenTo[0], s.tweenTo[1], s.tweenTo[2], s.tweenTo[3]);
    return p;
}

class HiddenDrawsTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The wall is opaque everywhere, with red = x, green = y and blue = 7, so every pixel
        // differs. The holed picture is opaque grey except for one fully transparent pixel at (50,
        // 60). The sprite's alpha rises by 6 a column, from 0 to 234, so its blended draws depend
        // on alpha.
        ASSERT_TRUE(WritePng("wall.png", 200, 150,
                             [](int x, int y) { return 0xFF000000u | uint32_t(x * 65536 + y * 256 + 7); }));
        ASSERT_TRUE(
            WritePng("holed.png", 200, 150, [](int x, int y) { return x == 50 && y == 60 ? 0u : 0xFF808080u; }));
        ASSERT_TRUE(
            WritePng("sprite.png", 40, 30, [](int x, int y) { return uint32_t((x * 6) << 24) | uint32_t(y * 8); }));
        // LoadImageFile answers -1 on failure, which the asserts below check for each of the
        // three.
        wall = LoadImageFile("wall.png", 0);
        holed = LoadImageFile("holed.png", 0);
        sprite = LoadImageFile("sprite.png", 0);
        ASSERT_NE(wall, -1);
        ASSERT_NE(holed, -1);
        ASSERT_NE(sprite, -1);
    }
    void TearDown() override {
        // Both global switches are put back even when an assertion ended the test inside a frame,
        // so the next test starts with hiding on and pixels written.
        HiddenDraws::switchedOn = true;
        SetPixelsSkipped(false);
        ScreenFixture::TearDown();
    }

    // The wall picture drawn 4 times its size, centred on the screen: exactly the screen.
    SlotSetup fullWall() const {
        // The 200 x 150 wall at 400% is 800 x 600, and centred on (400, 300) it spans 0..800 by
        // 0..600: the whole screen and no more.
        SlotSetup s;
        s.image = wall;
        s.x = 400;
        s.y = 300;
        s.scale = 400;
        s.centred = 1;
        return s;
    }

    // A frame as the battle draws it: the world, then two layers of pictures, with the draws under
    // a covering picture hidden or not. The screen afterwards; `hid` tells whether draws were hidden.
    std::vector<uint32_t> drawFrame(const std::vector<SlotSetup>& layer1, const std::vector<SlotSetup>& layer2,
                                    bool hiding, bool* hid) {
        // The pictures are rebuilt on every call, so the full and the hidden run both start their
        // tweens from the same state and take the same single step.
        HiddenDraws::switchedOn = hiding;
        std::vector<std::unique_ptr<Picture>> owned;
        std::vector<Picture*> l1, l2;
        // emplace_back returns the new unique_ptr, so owned keeps each picture alive for the frame
        // while the layers hold plain pointers in slot order.
        for (const SlotSetup& s : layer1) l1.push_back(owned.emplace_back(makeSlot(s)).get());
        for (const SlotSetup& s : layer2) l2.push_back(owned.emplace_back(makeSlot(s)).get());
        // Clearing first keeps pixels from the previous drawFrame call out of this frame's
        // comparison.
        ClearRenderTarget(nullptr);
        {
            // HiddenDraws looks at both layers before any world draw, and its scope spans the
            // whole frame. When it hides, it switches pixel skipping on at construction, as the
            // last test shows, so the world draws below are skipped.
            const HiddenDraws hidden({&l1, &l2});
            *hid = HiddenDraws::hiding();
            // The world uses several blend states and draw calls (a full-screen fill, a rotated
            // sprite, a plain sprite, text), so the comparison covers each kind of draw that
            // hiding could skip.
            SetBlendState(0, 0);
            DrawRectangle(0, 0, 800, 600, MakeColorValue(40, 90, 160), 1);
            SetBlendState(1, 200);
            DrawImageRotated(300, 200, 3.0, 0.4, sprite, 1, 0);
            SetBlendState(2, 255);
            DrawImageAt(500, 400, sprite, 1);
            SetBlendState(0, 0);
            DrawFormattedText(10, 10, MakeColorValue(255, 255, 0), "%s", "world");
            // Layers are drawn in the order given to HiddenDraws, layer 1 before layer 2 and each
            // in slot order; only draws before a cover are hidden.
            for (Picture* p : l1) p->updateAndDraw();
            for (Picture* p : l2) p->updateAndDraw();
        }
        // Once the guard is destroyed, hiding and pixel skipping must both be off, whether or not
        // a cover was drawn.
        EXPECT_FALSE(HiddenDraws::hiding());
        EXPECT_FALSE(PixelsSkipped());
        std::vector<uint32_t> screen;
        screen.reserve(800 * 600);
        // The screen is read row by row, 800 x 600 = 480000 values, in the same order for both
        // runs.
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) screen.push_back(TestReadPixel(x, y));
        HiddenDraws::switchedOn = true;
        return screen;
    }

    // Each stays -1 until SetUp has loaded it.
    int wall = -1, holed = -1, sprite = -1;
};

}  // namespace

TEST_F(HiddenDrawsTest, APictureCoversTheScreenNextOnlyWithOpaquePixelsOverAllOfItAfterItsStep) {
    struct CoverCase {
        const char* name;
        std::function<void(SlotSetup&)> change;
        bool covers;
    };
    // Each case changes one thing on the exact-screen wall. At 399% the wall is 798 x 598.5 and
    // leaves an edge. At x = 401 it spans 1..801, leaving column 0. Mode 7 with alpha 0 still
    // covers, because an unknown mode draws unblended and ignores alpha.
    const std::vector<CoverCase> cases = {
        {"opaque, unblended, exactly the screen", [](SlotSetup&) {}, true},
        {"under the alpha blend at 255", [](SlotSetup& s) { s.blendMode = 1; }, true},
        {"under the alpha blend at 254.9", [](SlotSetup& s) { s.blendMode = 1, s.alpha = 254.9f; }, false},
        {"added", [](SlotSetup& s) { s.blendMode = 2; }, false},
        {"subtracted", [](SlotSetup& s) { s.blendMode = 3; }, false},
        {"an unknown mode draws unblended", [](SlotSetup& s) { s.blendMode = 7, s.alpha = 0; }, true},
        {"mirrored", [](SlotSetup& s) { s.flip = 1; }, true},
        {"larger than the screen", [](SlotSetup& s) { s.scale = 500; }, true},
        {"a little smaller", [](SlotSetup& s) { s.scale = 399; }, false},
        {"one pixel to the right", [](SlotSetup& s) { s.x = 401; }, false},
        {"hidden", [](SlotSetup& s) { s.visible = 0; }, false},
        {"no image", [](SlotSetup& s) { s.image = -1; }, false},
        {"fading out from full opacity",
         [](SlotSetup& s) {
             s.blendMode = 1;
             s.tweenFrames = 10;
             // After one of 10 steps the alpha is 255 - 25.5 = 229.5, so the picture no longer
             // covers even though it starts opaque.
             s.tweenTo[0] = 400, s.tweenTo[1] = 300, s.tweenTo[2] = 400, s.tweenTo[3] = 0;
         },
         false},
        {"fading in, at full opacity with this step",
         [](SlotSetup& s) {
             s.blendMode = 1;
             s.alpha = 100;
             s.tweenFrames = 1;
             // A one-frame tween lands on its target, so after this step the alpha is 255 and the
             // picture covers, though it is 100 now.
             s.tweenTo[0] = 400, s.tweenTo[1] = 300, s.tweenTo[2] = 400, s.tweenTo[3] = 255;
         },
         true},
        {"sliding in, in place with this step",
         [](SlotSetup& s) {
             s.x = 900;
             s.tweenFrames = 1;
             // From x = 900 a one-frame tween puts the picture exactly at 400, 300.
             s.tweenTo[0] = 400, s.tweenTo[1] = 300, s.tweenTo[2] = 400, s.tweenTo[3] = 255;
         },
         true},
        {"sliding in, a frame short of its place",
         [](SlotSetup& s) {
             s.x = 900;
             s.tweenFrames = 2;
             // With two frames the first step only reaches x = 650, so the screen is not covered
             // yet.
             s.tweenTo[0] = 400, s.tweenTo[1] = 300, s.tweenTo[2] = 400, s.tweenTo[3] = 255;
         },
         false},
    };
    for (const CoverCase& c : cases) {
        SlotSetup s = fullWall();
        c.change(s);
        // Each case builds a fresh picture, so no tween step carries over between cases.
        EXPECT_EQ(makeSlot(s)->coversScreenNext(800, 600), c.covers) << c.name;
    }
    SlotSetup withHole = fullWall();
    withHole.image = holed;
    // One transparent pixel among 30000 is enough to refuse, so coverage depends on the image's
    // pixels and not only on its rectangle.
    EXPECT_FALSE(makeSlot(withHole)->coversScreenNext(800, 600)) << "one transparent pixel";
    auto vacant = makeSlot(fullWall());
    vacant->vacant = 1;
    EXPECT_FALSE(vacant->coversScreenNext(800, 600));
}

TEST_F(HiddenDrawsTest, AFrameDrawnWithTheDrawsUnderACoverHiddenIsTheFullFrame) {
    SlotSetup small;
    small.image = sprite;
    // The small sprite is 100 x 75 at 250% and alpha-blended at 180, so it never covers.
    small.x = 100, small.y = 120, small.scale = 250, small.blendMode = 1, small.alpha = 180;
    SlotSetup fading = fullWall();
    fading.blendMode = 1;
    fading.alpha = 255;
    // Over 30 frames the fading wall drops to alpha 246.5 after its first step, so it never counts
    // as a cover, though it is drawn.
    fading.tweenFrames = 30;
    fading.tweenTo[0] = 400, fading.tweenTo[1] = 300, fading.tweenTo[2] = 400, fading.tweenTo[3] = 0;
    SlotSetup holedWall = fullWall();
    holedWall.image = holed;
    SlotSetup added = fullWall();
    added.blendMode = 2;
    struct FrameCase {
        const char* name;
        std::vector<SlotSetup> layer1, layer2;
        bool hides;
    };
    // hides says whether the hiding run found a cover. In every case, hidden or not, the two
    // screens must match pixel for pixel.
    const std::vector<FrameCase> cases = {
        {"a cover with a picture over it", {fullWall()}, {small}, true},
        {"pictures under and over a cover in one layer", {small, fullWall(), small}, {}, true},
        {"a cover in each layer", {small, fullWall()}, {small, fullWall(), small}, true},
        {"a cover under a picture fading out", {fullWall(), fading}, {}, true},
        {"a picture fading out over the world", {small, fading}, {small}, false},
        {"a full picture with a hole", {holedWall}, {small}, false},
        {"a full picture added", {added, small}, {}, false},
        {"no cover", {small}, {small}, false},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // hidFull starts true, so the check below passes only because drawFrame wrote false into
        // it.
        bool hidFull = true, hidHidden = false;
        const std::vector<uint32_t> full = drawFrame(c.layer1, c.layer2, false, &hidFull);
        const std::vector<uint32_t> hidden = drawFrame(c.layer1, c.layer2, true, &hidHidden);
        EXPECT_FALSE(hidFull);
        EXPECT_EQ(hidHidden, c.hides);
        // Comparing with == inside EXPECT_TRUE reports a mismatch in one line rather than printing
        // both 480000-pixel screens.
        EXPECT_TRUE(hidden == full);
    }
}

TEST_F(HiddenDrawsTest, NothingIsHiddenOrShownAgainWhilePixelsAreSkippedAlready) {
    std::vector<Picture*> layer;
    auto cover = makeSlot(fullWall());
    layer.push_back(cover.get());
    // With pixels already skipped, HiddenDraws does not hide. Drawing the cover then leaves
    // skipping on, and so does ending the scope: the guard changes only what it switched itself.
    SetPixelsSkipped(true);
    {
        const HiddenDraws hidden({&layer});
        EXPECT_FALSE(HiddenDraws::hiding());
        cover->updateAndDraw();
        EXPECT_TRUE(PixelsSkipped()) << "the cover does not switch pixels back on";
    }
    EXPECT_TRUE(PixelsSkipped());
    SetPixelsSkipped(false);
    // A cover that is never drawn: pixels are written again once the frame's drawing ends.
    {
        // The cover is not drawn in this scope, so skipping stays on until the guard's destruction
        // turns hiding and skipping off together.
        const HiddenDraws hidden({&layer});
        EXPECT_TRUE(HiddenDraws::hiding());
        EXPECT_TRUE(PixelsSkipped());
    }
    EXPECT_FALSE(HiddenDraws::hiding());
    EXPECT_FALSE(PixelsSkipped());
}
