// The hero in a running headless battle with the data files' keys defeats Enemy01 with skill 1
// alone: it walks up to the enemy and clicks whenever the punch is ready. The frame after the
// first landed punch is saved as skills_slash.png (in TALVRIN_SHOT_DIR when that is set).
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Game.h"
#include "enemies/Enemy01.h"
#include "scenes/Battle.h"
#include "tests/enemies/FightScript.h"  // DataFileKeys
#include "tests/skills/AttackTestSupport.h"

namespace {

TEST(HeadlessBattle, TheHeroDefeatsEnemy01WithSkill1) {
    TempGameDir dir;
    DataFileKeys keys;
    ScopedProperties quiet(battleProperties, {{"debug_Stage", 0}, {"Event_Skip", 1}, {"Sound_On", 0}, {"Music_On", 0},
                                               {"Load_Skill", 0}, {"Camera_DrawCharacter", 1},
                                               {"Camera_DrawObjectHitRect", 0}, {"debug_Talvrin_Undead", 1}});
    TestReleaseAllInput();
    TestSeedRandom(15);
    auto battle = std::make_unique<Battle>();
    Player& hero = *battle->players.front();
    ASSERT_NE(battle->skillData, nullptr);
    for (int32_t& cell : battle->skillData->grid.at(0)) cell = 1;  // every cell fires skill 1

    auto step = [&] {
        ClearRenderTarget(nullptr);
        return battle->update();
    };
    for (int f = 0; f < 90; ++f) ASSERT_EQ(step(), 0);  // the hero lands
    ASSERT_EQ(hero.onGround, 1);

    battle->enemies.clear();
    const FloatRect at = hero.getPosition();
    auto enemy = std::make_shared<Enemy01>(FloatRect{at.x1 + 220, at.y1 - 40, at.x1 + 220, at.y1 - 40});
    enemy->setTargets(OpponentList(&battle->players));
    battle->enemies.push_back(enemy);
    const int fullLife = enemy->life;
    ASSERT_GT(fullLife, 0);

    bool saved = false;
    int frames = 0;
    int punches = 0;
    for (; frames < 3000 && enemy->life > 0; ++frames) {
        // Point the mouse at the enemy (a click may turn the hero to the cursor); walk while it is out
        // of reach; click when the hero is free.
        TestSetMousePosition(static_cast<int>(camera.toScreenX(enemy->position.x1)),
                             static_cast<int>(camera.toScreenY(enemy->position.y1)));
        const float dx = enemy->position.x1 - hero.position.x1;
        const bool far = std::fabs(dx) > 90;
        TestSetKey(KeyD, far && dx > 0 && hero.motionTimer <= 0);
        TestSetKey(KeyA, far && dx < 0 && hero.motionTimer <= 0);
        const bool click = !far && hero.motionTimer <= 0 && frames % 2 == 0;
        if (click) punches += 1;
        TestSetMouseButtons(click ? MouseLeft : 0);
        if (!far && hero.motionTimer <= 0) hero.facing = dx > 0 ? 1 : 0;
        const int lifeBefore = enemy->life;
        ASSERT_EQ(step(), 0);
        if (!saved && enemy->life < lifeBefore) {
            const char* shots = std::getenv("TALVRIN_SHOT_DIR");
            const std::string path = shots ? std::string(shots) + "/skills_slash.png" : dir.file("skills_slash.png");
            EXPECT_EQ(TestSaveBackBufferPng(path.c_str()), 0);
            saved = true;
        }
    }
    TestReleaseAllInput();
    EXPECT_LE(enemy->life, 0) << "after " << frames << " frames and " << punches << " punches";
    EXPECT_TRUE(saved);
    EXPECT_GT(punches, 1);
    // Every punch counted for skill 1 (the records of landed hits were credited).
    EXPECT_GT(battle->skillData->releaseStates[0][0].hits, 0);
    for (int f = 0; f < 200 && !enemy->dead; ++f) step();
    EXPECT_TRUE(enemy->dead);
}

}  // namespace
