// The hero, walking by scripted keys in the small battle harness, opens a stage door through the
// scripts' door trigger.
#include <string>

#include <gtest/gtest.h>

#include "FightScript.h"
#include "MiniBattle.h"
#include "core/FloatPoint.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "enemies/StageDoor.h"
#include "events/Event.h"
#include "events/EventDataInitiation_Checks.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "player/Player.h"
#include "player/PlayerControls.h"

namespace {

// The battle's camera over the plain 50 x 40 stage, following the hero.
void followWithCamera(Player& hero) {
    camera.init();
    camera.stageWidth = Stage::kColumns;
    camera.stageHeight = Stage::kRows;
    camera.followTarget = &hero.position;
    camera.followMode = 3;
    camera.update();
    camera.followMode = 0;
}

class DoorTouch : public ::testing::Test {
protected:
    void SetUp() override {
        releaseGraphCache();  // cells cached by earlier tests belong to the library state before this one
        ASSERT_EQ(InitializeLibrary(), 0);
        TestSeedRandom(2026);
        TestReleaseAllInput();
        hero = battle.addPlayer(std::make_shared<Player>());
        hero->input = &input;
        hero->setPosition(pointAt(250, 830));
        followWithCamera(*hero);
    }
    void TearDown() override {
        TestReleaseAllInput();
        TestSeedRandom(0);
        camera.followTarget = nullptr;
        camera.init();
        battle.players.clear();
        battle.enemies.clear();
        hero.reset();
        releaseGraphCache();
        ShutdownLibrary();
    }
    // One battle frame with the keys the script holds.
    void frame() {
        ReadKeyboardState(input.keys);
        battle.step();
        camera.update();
    }

    DataFileKeys keys;
    MiniBattle<Player> battle;
    InputState input;
    std::shared_ptr<Player> hero;
};

}  // namespace

TEST_F(DoorTouch, HeroOpensTheStageDoorByTouchingIt) {
    uint8_t freeze = 0;
    int control = 0;
    Event events(&freeze, &input, nullptr, &battle.players, &battle.enemies, &control);
    EventDataInitiation_NextStage touched(&events);
    auto door = battle.addEnemy(std::make_shared<StageDoor>(pointAt(700, 830)));
    for (int f = 0; f < 30; ++f) frame();  // both stand on the floor
    ASSERT_EQ(hero->onGround, 1);
    ASSERT_EQ(door->onGround, 1);
    EXPECT_FALSE(touched.check());

    // Edge to edge is not a touch.
    const FloatRect d = door->getRect();
    hero->setPosition(pointAt(d.x1 - static_cast<float>(hero->extentRight), hero->getPosition().y1));
    EXPECT_FALSE(touched.check());
    EXPECT_EQ(door->dead, 0);

    TestSetKey(KeyD, true);
    int openedAt = 0;
    for (int f = 1; f <= 60 && openedAt == 0; ++f) {
        frame();
        if (touched.check()) openedAt = f;
    }
    TestSetKey(KeyD, false);
    ASSERT_GT(openedAt, 0);
    EXPECT_EQ(door->dead, 1);
    EXPECT_EQ(door->maxSoul, 0);
    int goneAt = 0;
    for (int f = 1; f <= 100 && goneAt == 0; ++f) {
        frame();
        if (battle.enemies.empty()) goneAt = f;
    }
    EXPECT_EQ(goneAt, 61);
    EXPECT_EQ(battle.soulDropped, 0);
}
