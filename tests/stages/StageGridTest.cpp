/*
 * Builds stages by number with buildStage and checks the chip grid, chipAt lookups and the
 * background object lists, without drawing. Each test reads width, height, chips and
 * backgroundObjects straight from the built Stage. For stages 7 and 8 it casts objects to
 * BackGroundObject_Extend to read mover kind, blend mode and picture. TestQueueRandom, called
 * before a build, fixes the values the placement code draws, in the order that
 * RandomPlacementsDrawTheirValuesInOrder notes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/testing.h"
#include "stages/StageFactory.h"
#include "stages/Stage_Heaven.h"
#include "tests/support/TestEnv.h"

namespace {

// The stages load their pictures through the image cache; without a window the loads fail
// (handle -1), which the grid and the object lists do not care about.
std::unique_ptr<Stage> build(int number) {
    TempGameDir dir;
    return buildStage(number);
}

// A chip is solid on the first and last column within the stage's width, and on the top row and
// the two bottom rows within its height. Cells past width or height, though still in the array,
// are empty.
bool borderRule(int w, int h, int row, int column) {
    if (row >= h || column >= w) return false;
    return column == 0 || column == w - 1 || row == 0 || row == h - 2 || row == h - 1;
}

}  // namespace

TEST(StageGrid, EveryStageFollowsTheBorderRuleForItsSize) {
    struct Case {
        int number, width, height, solid;
    };
    // For 50 by 40, two side columns of 40 chips plus three full rows of the 48 chips between them
    // give 80 + 144 = 224. Numbers 11 and -3 still yield a 50 by 40 grid.
    const Case cases[] = {
        {0, 50, 40, 2 * 40 + 3 * 48}, {1, 50, 40, 224},  {5, 50, 40, 224},  {7, 40, 30, 2 * 30 + 3 * 38},
        {8, 40, 40, 2 * 40 + 3 * 38}, {10, 50, 40, 224}, {11, 50, 40, 224}, {-3, 50, 40, 224}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto stage = build(c.number);
        EXPECT_EQ(stage->width, c.width);
        EXPECT_EQ(stage->height, c.height);
        int solid = 0;
        // Walking the whole array, not just width by height, also checks that chips past a smaller
        // stage's edge stay 0.
        for (int r = 0; r < Stage::kRows; ++r) {
            for (int col = 0; col < Stage::kColumns; ++col) {
                EXPECT_EQ(stage->chips[r][col], borderRule(c.width, c.height, r, col) ? 1 : 0)
                    << "row " << r << " column " << col;
                solid += stage->chips[r][col];
            }
        }
        EXPECT_EQ(solid, c.solid);
        EXPECT_TRUE(stage->update());
    }
}

TEST(StageGrid, ChipAtTruncatesAndAnswersMinusOneOutsideTheArray) {
    struct Case {
        int number;
        float x, y;
        int expected;
    };
    // Chips are 25 pixels. x -10 gives -0.4, which truncates to column 0, while -25 gives -1 and
    // falls outside. y 950 is row 38, the first floor row, and 949.9 is row 37. On stage 7, x 1100
    // is column 44, empty but inside the array.
    const Case cases[] = {
        {0, -10, 100, 1},  // x in (-25, 0) truncates to column 0, the left wall
        {0, -25, 100, -1},   {0, 100, -0.5f, 1}, {0, 100, -25, -1}, {0, 1249.9f, 999.9f, 1}, {0, 1250, 500, -1},
        {0, 500, 1000, -1},  {0, 500, 500, 0},   {0, 500, 950, 1},  // floor top
        {0, 500, 949.9f, 0}, {7, 1100, 100, 0},                     // heaven: beyond its width, still inside the array
        {7, 500, 800, 0},    {7, 500, 700, 1},   {7, 980, 100, 1},  {8, 980, 100, 1},        {8, 1000, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.number << " at " << c.x << "," << c.y);
        auto stage = build(c.number);
        EXPECT_EQ(stage->chipAt(c.x, c.y), c.expected);
    }
}

TEST(StageGrid, BackgroundObjectCountsAndDepthOrder) {
    struct Case {
        int number;
        size_t objects;
        bool farthestFirst;
    };
    // Only stages 7 and 8 are not sorted farthest first.
    const Case cases[] = {{0, 0, true},  {1, 8, true},   {2, 50, true},  {3, 4, true},  {4, 34, true}, {5, 0, true},
                          {6, 14, true}, {7, 22, false}, {8, 22, false}, {9, 15, true}, {10, 18, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto stage = build(c.number);
        ASSERT_EQ(stage->backgroundObjects.size(), c.objects);
        bool descending = true;
        for (size_t i = 1; i < c.objects; ++i)
            descending =
                descending && stage->backgroundObjects[i - 1]->position.z >= stage->backgroundObjects[i]->position.z;
        EXPECT_EQ(descending, c.farthestFirst);
    }
}

TEST(StageGrid, WheatFieldsSortKeepsCreationOrderAmongEqualDepths) {
    auto stage = build(6);
    auto& objects = stage->backgroundObjects;
    ASSERT_EQ(objects.size(), 14u);
    EXPECT_EQ(objects[0]->position.z, 500.0f);  // the barn
    for (int pair = 0; pair < 6; ++pair) {
        // The barn at z 500 comes first, then six pairs from z 360 down to 60, each with x 150
        // before -150. Equal depths must keep that creation order through the sort.
        const float z = static_cast<float>(360 - 60 * pair);
        EXPECT_EQ(objects[1 + 2 * pair]->position.z, z);
        EXPECT_EQ(objects[1 + 2 * pair]->position.x, 150.0f);
        EXPECT_EQ(objects[2 + 2 * pair]->position.x, -150.0f);
    }
    EXPECT_EQ(objects[13]->position.z, 0.0f);
}

// Clouds come first at z 0 to 280, then lights at z 0 to 120. Each group rises in depth, which is
// why these stages fail the farthest-first check.
TEST(StageGrid, HeavenKeepsCloudsThenLightsByRisingDepth) {
    for (int number : {7, 8}) {
        SCOPED_TRACE(number);
        auto stage = build(number);
        auto& objects = stage->backgroundObjects;
        for (size_t i = 0; i < 15; ++i) {
            auto* cloud = dynamic_cast<BackGroundObject_Extend*>(objects[i].get());
            ASSERT_NE(cloud, nullptr);
            EXPECT_EQ(cloud->moverKind, number == 7 ? 1 : 3);
            EXPECT_EQ(cloud->blendMode, 3);
            EXPECT_EQ(cloud->position.z, 20.0f * static_cast<float>(i));
        }
        for (size_t i = 0; i < 7; ++i) {
            auto* light = dynamic_cast<BackGroundObject_Extend*>(objects[15 + i].get());
            ASSERT_NE(light, nullptr);
            EXPECT_EQ(light->moverKind, 2);
            EXPECT_EQ(light->blendMode, 2);
            EXPECT_EQ(light->position.z, 20.0f * static_cast<float>(i));
            EXPECT_EQ(light->position.y, 200.0f);
        }
    }
}

TEST(StageGrid, RandomPlacementsDrawTheirValuesInOrder) {
    // Cube: x, then depth, then size.
    TestQueueRandom({500, 0, 50});
    auto cube = build(2);
    bool found = false;
    for (auto& o : cube->backgroundObjects) {
        // Each object at y 0 is taken as the placed cube and must carry the queued values.
        if (o->position.y != 0.0f) continue;
        found = true;
        EXPECT_EQ(o->position.x, -250.0f);
        EXPECT_EQ(o->position.z, 40.0f);
        EXPECT_EQ(o->size, 100.0f);
    }
    EXPECT_TRUE(found);

    // Heaven cloud: x, y, cell, alpha, size. Light: x, cell, alpha, size.
    TestQueueRandom({180, 200, 5, 150, 100});
    auto heaven = build(7);
    auto* cloud = dynamic_cast<BackGroundObject_Extend*>(heaven->backgroundObjects[0].get());
    auto* cloudStage = dynamic_cast<Stage_Heaven*>(heaven.get());
    ASSERT_NE(cloudStage, nullptr);
    EXPECT_EQ(cloud->position.x, 900.0f);
    EXPECT_EQ(cloud->position.y, -50.0f);
    EXPECT_EQ(cloud->image, cloudStage->cloud[5]);
    EXPECT_EQ(cloud->alpha, 250.0f);
    EXPECT_EQ(cloud->size, 400.0f);

    TestQueueRandom({0, 0, 0, 0, 0});
    auto preHeaven = build(8);
    auto* sinking = dynamic_cast<BackGroundObject_Extend*>(preHeaven->backgroundObjects[0].get());
    EXPECT_EQ(sinking->position.x, -900.0f);
    EXPECT_EQ(sinking->position.y, -900.0f);
    EXPECT_EQ(sinking->size, 400.0f);
}
