// The hero against Enemy01 with the data files' keys, driven by scripted keys, in the small battle
// harness on the plain stage, until one of them falls; and the hero opening a stage door through
// the scripts' door trigger.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FightScript.h"
#include "MiniBattle.h"
#include "combat/Attack.h"
#include "combat/FloatPoint.h"
#include "core/Camera.h"
#include "core/GraphCache.h"
#include "core/InputState.h"
#include "core/Properties.h"
#include "enemies/Enemy01.h"
#include "enemies/StageDoor.h"
#include "events/Event.h"
#include "events/EventDataInitiation_Checks.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/support/TestEnv.h"
#include "player/Player.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillUseRecord.h"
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

void saveScreen(MiniBattle<Player>& battle, const std::string& name) {
    std::filesystem::create_directories(ProjectRoot() + "/out");
    SelectDrawTarget(-2);
    ClearRenderTarget(nullptr);
    battle.draw();
    EXPECT_EQ(TestSaveBackBufferPng((ProjectRoot() + "/out/" + name).c_str()), 0);
}

class HeadlessFight : public ::testing::Test {
protected:
    void SetUp() override {
        releaseGraphCache();  // cells cached by earlier tests belong to the library state before this one
        ASSERT_EQ(InitializeLibrary(), 0);
        TestSeedRandom(2026);
        TestReleaseAllInput();
        hero = battle.addPlayer(std::make_shared<Player>());
        hero->input = &input;
        skills.loadDefaults();
        hero->setSkillSelection(&skills);
        hero->skillUses = &skillUses;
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
    SkillData skills;
    std::list<SkillUseRecord> skillUses;
    std::shared_ptr<Player> hero;
};

}  // namespace

TEST_F(HeadlessFight, HeroFightsEnemy01UntilOneFalls) {
    auto enemy = battle.addEnemy(std::make_shared<Enemy01>(pointAt(650, 830)));
    enemy->setDifficulty(3);
    const int enemyFullLife = enemy->maxLife;
    const FightResult r = fightUntilOneFalls(
        *hero, *enemy, [&] { frame(); }, [&] { saveScreen(battle, "enemies_fight_mid.png"); }, 4000);
    ASSERT_TRUE(r.enemyFell || hero->life <= 0) << "nobody fell";
    EXPECT_GT(r.slashes, 0);
    EXPECT_GT(r.heroHitsTaken, 0);
    EXPECT_GT(r.clicks, 0);
    EXPECT_LT(enemy->life, enemyFullLife);

    for (int f = 0; f < 25; ++f) frame();  // the loser's death pose, before the body is hidden
    saveScreen(battle, "enemies_fight_end.png");
    if (r.enemyFell) {
        // The body leaves 72 updates after its death began and its souls fly to the hero.
        for (int f = 0; f < 600 && !battle.enemies.empty(); ++f) frame();
        EXPECT_TRUE(battle.enemies.empty());
        EXPECT_EQ(battle.soulDropped, enemy->maxSoul);
        EXPECT_EQ(hero->soul, enemy->maxSoul);
    }
    std::printf("harness fight: %s fell after %d frames; hero life %d/%d, enemy life %d/%d, %d slashes, %d clicks, "
                "hero soul %d\n",
                r.enemyFell ? "Enemy01" : "the hero", r.frames, hero->life, hero->maxLife, enemy->life, enemyFullLife,
                r.slashes, r.clicks, hero->soul);
}

TEST_F(HeadlessFight, HeroOpensTheStageDoorByTouchingIt) {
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
