#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/Properties.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "stages/StageFactory.h"
#include "tests/support/TestEnv.h"
#include "tools/stageview/StageCamera.h"

namespace {

// Draws stages on the back buffer through the camera, as a battle frame does, with the camera
// keys of a normal game.
class StageBackdrop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(InitializeLibrary(), 0);
        saved = battleProperties;
        battleProperties["Camera_DrawMapChip"] = 0;
        battleProperties["Camera_DrawDebug3DLine"] = 0;
        battleProperties["3DCamera_Z_Position"] = -200;
        battleProperties["3DCamera_Z_Target"] = 300;
        battleProperties["3DCamera_X_MoveCorrection"] = 10;
        battleProperties["3DCamera_Y_Correction"] = 40;
        battleProperties["3DCamera_Y_MoveCorrection"] = 5;
        battleProperties["3DCamera_Z_MoveCorrection"] = 20;
    }
    void TearDown() override {
        camera.followTarget = nullptr;
        camera.init();
        battleProperties = saved;
        ShutdownLibrary();
    }

    std::unique_ptr<Stage> build(int number) {
        TestSeedRandom(7);
        auto stage = buildStage(number);
        point = FloatRect{static_cast<float>(stage->width * 25 / 2), 750, 0, 0};
        aimCameraAtStage(*stage, &point, 100);
        return stage;
    }

    static void drawFrame(Stage& stage) {
        SelectDrawTarget(-2);
        ClearRenderTarget(nullptr);
        stage.draw();
    }

    static uint32_t rgb(int x, int y) { return TestReadPixel(x, y) & 0xFFFFFFu; }

    TempGameDir dir;
    IntProperties saved;
    FloatRect point;
};

bool near(uint32_t pixel, int r, int g, int b) {
    return std::abs(static_cast<int>(pixel >> 16 & 255) - r) <= 2 &&
           std::abs(static_cast<int>(pixel >> 8 & 255) - g) <= 2 && std::abs(static_cast<int>(pixel & 255) - b) <= 2;
}

}  // namespace

TEST_F(StageBackdrop, EveryStageDrawsSomethingOtherThanPlainBlack) {
    for (int number = 0; number <= 10; ++number) {
        SCOPED_TRACE(number);
        auto stage = build(number);
        drawFrame(*stage);
        int lit = 0;
        for (int y = 0; y < 600; y += 10)
            for (int x = 0; x < 800; x += 10) lit += rgb(x, y) != 0;
        EXPECT_GT(lit, 0);
    }
}

TEST_F(StageBackdrop, BoxColoursShowWhereNothingCoversThem) {
    struct Case {
        int number;
        int x, y;
        int r, g, b;
    };
    const Case cases[] = {
        {0, 5, 5, 150, 150, 150}, {5, 5, 5, 150, 150, 150}, {6, 5, 5, 30, 30, 30},
        {9, 5, 5, 255, 255, 255}, {4, 5, 5, 0, 0, 0},       {10, 5, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto stage = build(c.number);
        drawFrame(*stage);
        EXPECT_TRUE(near(rgb(c.x, c.y), c.r, c.g, c.b)) << std::hex << rgb(c.x, c.y);
    }
}

TEST_F(StageBackdrop, FogOfEachStageReachesThePlatform) {
    struct Case {
        int number;
        int r, g, b;
    };
    // Stage 0 sets no fog: it keeps the fog of the stage built before it (wheat fields).
    const Case cases[] = {{1, 255, 255, 255}, {2, 255, 255, 255}, {3, 0, 0, 0},    {4, 0, 0, 0},
                          {5, 0, 0, 0},       {6, 30, 30, 30},    {0, 30, 30, 30}, {7, 0, 0, 0},
                          {8, 0, 0, 0},       {9, 0, 0, 0},       {10, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto stage = build(c.number);
        SelectDrawTarget(-2);
        ClearRenderTarget(nullptr);
        // A magenta wall far beyond the end of every stage's fog, straight ahead of the eye.
        const Vec3 a{-3000, -3000, 1200}, b{3000, -3000, 1200}, d{0, 3000, 1200};
        DrawSpaceTriangle(a, b, d, MakeColorValue(255, 0, 255), 1);
        EXPECT_TRUE(near(rgb(400, 300), c.r, c.g, c.b)) << std::hex << rgb(400, 300);
    }
}

TEST_F(StageBackdrop, MapChipOverlayOutlinesSolidChipsOnly) {
    auto stage = build(0);
    point = FloatRect{0, 0, 0, 0};
    camera.update();  // view at the top-left corner of the stage
    ASSERT_EQ(camera.viewRect.x1, 0);
    ASSERT_EQ(camera.viewRect.y1, 0);
    battleProperties["Camera_DrawMapChip"] = 1;
    drawFrame(*stage);
    EXPECT_EQ(rgb(0, 0), 0x00FF00u);
    EXPECT_EQ(rgb(25, 0), 0x00FF00u);
    EXPECT_EQ(rgb(0, 25), 0x00FF00u);
    EXPECT_NE(rgb(25, 25), 0x00FF00u) << "chip (1, 1) is empty";
    EXPECT_NE(rgb(12, 12), 0x00FF00u) << "outlines, not boxes";
}

TEST_F(StageBackdrop, DebugAxesOnlyUnderTheirKey) {
    auto stage = build(5);  // grey box and white wires: no pure red, green or blue of its own
    auto countPure = [](uint32_t colour) {
        int n = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) n += rgb(x, y) == colour;
        return n;
    };
    drawFrame(*stage);
    EXPECT_EQ(countPure(0xFF0000u), 0);
    battleProperties["Camera_DrawDebug3DLine"] = 1;
    drawFrame(*stage);
    EXPECT_GT(countPure(0xFF0000u), 0) << "x axis";
    EXPECT_GT(countPure(0x00FF00u), 0) << "y axis";
}

// A stage's pictures can be loaded without building it: the same pictures as building it loads,
// and nothing drawn from the random generator (building a stage draws from it), so loading a
// stage ahead leaves the game's chances as they were.
TEST_F(StageBackdrop, LoadingAStagesPicturesAheadLoadsWhatBuildingItLoadsAndLeavesChanceAlone) {
    const auto cached = [] {
        std::set<std::string> paths;
        for (const auto& entry : graphCache.single) paths.insert(entry.first);
        for (const auto& entry : graphCache.divided) paths.insert(entry.first);
        return paths;
    };
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        releaseGraphCache();
        TestSeedRandom(7);
        loadStagePictures(n);
        const int next = RandomUpTo(1 << 20);
        TestSeedRandom(7);
        EXPECT_EQ(next, RandomUpTo(1 << 20)) << "a chance was drawn";
        const std::set<std::string> ahead = cached();
        EXPECT_EQ(ahead.empty(), n == 5) << "only the tutorial stage has no pictures";
        buildStage(n).reset();
        EXPECT_EQ(cached(), ahead) << "building it loads another picture";
    }
    releaseGraphCache();
}
