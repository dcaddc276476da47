// The practice scene: the hero's start with the camera caught up on the tutorial stage whatever the
// first stage was, the practice script kept when the counter stands on a checkpoint, the stage
// card picture cut for the practice card and for the section cards in either order, and the
// script's flow (one target, pots that come back, the game-over rule once).
#include <cstdlib>
#include <memory>

#include "core/GraphCache.h"
#include "enemies/Enemy.h"
#include "enemies/Enemy11.h"
#include "tests/tutorial/TutorialTestSupport.h"

namespace {

using PracticeScene = TrainingSceneTest;

int countKind(const Practice& p, int kind) {
    int n = 0;
    for (const auto& e : p.enemies) n += e->getType() == kind;
    return n;
}

TEST_F(PracticeScene, TheHeroStartsInItsPlaceWithTheCameraCaughtUpInsideTheTutorialStage) {
    // Stage 7 is 40 x 30 chips: its size must not stay in the camera.
    for (int firstStage : {0, 7}) {
        SCOPED_TRACE(firstStage);
        ScopedProperties stage(battleProperties, {{"debug_Stage", firstStage}});
        Practice p;
        Player& hero = *p.players.front();
        EXPECT_EQ(p.players.size(), 1u);
        EXPECT_EQ(hero.getPosition().x1, 300.0f);
        EXPECT_EQ(hero.getPosition().y1, 600.0f);
        EXPECT_EQ(hero.score, nullptr);
        EXPECT_EQ(p.stage->width, 50);
        EXPECT_EQ(camera.stageWidth, 50);
        EXPECT_EQ(camera.stageHeight, 40);
        EXPECT_EQ(camera.followObject, &hero);
        EXPECT_EQ(p.mode, 2);
        // Caught up: the followed point lies within the camera's move range, and the view is not
        // clamped above it.
        EXPECT_LE(std::abs(camera.position.y1 - (600 - 300)), getProperty(battleProperties, "Camera_MoveRange_Y"));
        EXPECT_LE(std::abs(camera.position.x1 - (300 - 400)), getProperty(battleProperties, "Camera_MoveRange_X"));
        const IntRect view = camera.getViewRect();
        EXPECT_LT(view.y1, 600);
        EXPECT_GT(view.y2, 600);
        EXPECT_EQ(view.y1, camera.position.y1);
    }
}

TEST_F(PracticeScene, ACheckpointCounterNeverReplacesThePracticeScript) {
    ScopedProperties start(battleProperties, {{"debug_EventCount", 99}});
    Practice p;
    ASSERT_EQ(p.event->eventCounter, 100);
    const size_t events = p.event->events.size();
    for (int f = 0; f < 3; ++f) ASSERT_EQ(step(p), 0);
    EXPECT_EQ(p.event->eventCounter, 100);
    EXPECT_EQ(p.event->events.size(), events);
    EXPECT_EQ(countKind(p, KindEnemy11), 1);
}

TEST(StageCardPicture, ThePracticeCutAndTheSectionCutGetTheirCellsInEitherOrder) {
    const char* const path = "./Graphics/T_Stage.png";
    for (bool practiceFirst : {true, false}) {
        SCOPED_TRACE(practiceFirst);
        graphCache.divided.erase(path);
        int two[2], six[6];
        if (practiceFirst) {
            ASSERT_EQ(loadImageGridCached(2, 1, 2, 600, 100, two, path), 0);
        }
        ASSERT_EQ(loadImageGridCached(6, 1, 6, 600, 100, six, path), 0);
        if (!practiceFirst) {
            ASSERT_EQ(loadImageGridCached(2, 1, 2, 600, 100, two, path), 0);
        }
        for (int h : six) EXPECT_NE(h, -1);
        for (int h : two) {
            int w = 0, hgt = 0;
            ASSERT_NE(h, -1);
            QueryImageSize(h, &w, &hgt);
            EXPECT_EQ(w, 600);
            EXPECT_EQ(hgt, 100);
        }
    }
}

TEST_F(PracticeScene, OneTargetAndPotsThatComeBackAndTheGameOverRuleOnce) {
    Practice p;
    ASSERT_EQ(step(p), 0);
    EXPECT_EQ(countKind(p, KindEnemy11), 1);
    EXPECT_EQ(countKind(p, KindEnemy_Pot), 1);
    EXPECT_EQ(p.enemies.back()->getPosition().x1, 100.0f);

    // A broken pot comes back; once the target is gone, two pots stand.
    p.enemies.back()->vanish();
    for (int f = 0; f < 2; ++f) step(p);
    EXPECT_EQ(countKind(p, KindEnemy_Pot), 1);
    p.enemies.front()->vanish();
    for (int f = 0; f < 3; ++f) step(p);
    EXPECT_EQ(countKind(p, KindEnemy11), 0);
    EXPECT_EQ(countKind(p, KindEnemy_Pot), 2);

    // The game-over rule sets the control number once and starts no continue screen.
    p.players.front()->life = 0;
    EXPECT_EQ(step(p), 0);
    EXPECT_EQ(p.controlNumber, 999);
    EXPECT_EQ(p.event->getVariable(EventVar::GameOver), 0);
    p.controlNumber = 0;
    step(p);
    EXPECT_EQ(p.controlNumber, 0);
}

}  // namespace
