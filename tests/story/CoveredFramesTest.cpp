// A battle's frame drawn with the draws under a covering story picture hidden is the frame drawn in
// full, byte for byte: in the opening's black screen, and while a full-screen picture fades out over
// the world (which is then hidden in no frame, and whose stage fills the screen before anything else,
// so that the frame's clear is left out).
#include "scenes/Battle.h"
#include "screen/HiddenDraws.h"
#include "tests/story/ScreenCover.h"
#include "tests/story/StoryTestSupport.h"

namespace {

std::vector<uint32_t> backBufferPixels() {
    std::vector<uint32_t> screen;
    screen.reserve(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) screen.push_back(TestReadPixel(x, y));
    return screen;
}

struct BothWays {
    bool covered = false;  // a picture of the layers covers the screen in this frame
    bool same = false;     // the frame drawn with hidden draws is the full frame
    bool cleared = false;  // the full frame carried out the clear of the screen before it
};

// The battle's drawing of this frame, twice from the same state of its pictures (their tweens step
// as they draw): with the draws under a covering picture hidden, then in full (the frame that stays).
BothWays drawBothWays(Battle& battle) {
    std::vector<Picture*> pictures;
    for (int which : {1, 2})
        for (Picture* p : *battle.event->layer(which)) pictures.push_back(p);
    std::vector<Picture> saved;
    BothWays result;
    for (Picture* p : pictures) {
        saved.push_back(*p);
        result.covered = result.covered || p->coversScreenNext(800, 600);
    }
    HiddenDraws::switchedOn = true;
    ClearRenderTarget(nullptr);
    battle.drawFrame();
    const std::vector<uint32_t> hidden = backBufferPixels();
    for (size_t i = 0; i < pictures.size(); ++i) *pictures[i] = saved[i];
    HiddenDraws::switchedOn = false;
    ClearRenderTarget(nullptr);
    const int clears = TestBackBufferClearsDone();
    battle.drawFrame();
    result.cleared = TestBackBufferClearsDone() != clears;
    HiddenDraws::switchedOn = true;
    result.same = backBufferPixels() == hidden;
    return result;
}

class CoveredFramesTest : public StoryTest {
protected:
    ScopedProperties quiet{battleProperties, {{"Music_On", 0}, {"Talvrin_Remaining", 3}, {"Load_Skill", 0}}};
    void TearDown() override {
        HiddenDraws::switchedOn = true;
        StoryTest::TearDown();
    }
};

}  // namespace

TEST_F(CoveredFramesTest, TheOpeningsBlackScreenHidesTheWorldAndDrawsTheSameFrames) {
    Battle battle;
    for (int frame = 1; frame <= 3; ++frame) {
        ASSERT_EQ(battle.stepFrame(), 0);
        const BothWays r = drawBothWays(battle);
        EXPECT_TRUE(r.covered) << frame;
        EXPECT_TRUE(r.same) << frame;
    }
}

TEST_F(CoveredFramesTest, APictureFadingOutOverTheWorldHidesNothingAndDrawsTheSameFrames) {
    ScopedProperties skipped{battleProperties, {{"Event_Skip", 1}}};
    Battle battle;
    for (int frame = 0; frame < 5; ++frame) ASSERT_EQ(battle.stepFrame(), 0);
    // A white screen over everything, as a story shows one, in a slot no script uses here.
    Picture& white = *battle.event->picture(2, 50);
    putScreenCover(white);
    ASSERT_EQ(battle.stepFrame(), 0);
    BothWays r = drawBothWays(battle);
    EXPECT_TRUE(r.covered);
    EXPECT_TRUE(r.same);
    white.startTween(12, 400, 300, 400, 0);
    for (int frame = 1; frame <= 12; ++frame) {
        ASSERT_EQ(battle.stepFrame(), 0);
        r = drawBothWays(battle);
        EXPECT_FALSE(r.covered) << frame;
        EXPECT_TRUE(r.same) << frame;
        EXPECT_FALSE(r.cleared) << "the stage's backdrop fills the screen first; frame " << frame;
    }
}
