// The hero in a running headless battle with the data files' keys defeats Enemy01 with skill 1
// alone: it walks up to the enemy and clicks whenever the punch is ready. The frame after the
// first landed punch is saved as skills_slash.png in the shot folder.
#include <cmath>

#include "tests/skills/SkillBattle.h"

namespace {

TEST_F(HeadlessBattle, TheHeroDefeatsEnemy01WithSkill1) {
    ASSERT_NO_FATAL_FAILURE(startBattle(1));  // every cell fires skill 1
    placeEnemy(220);
    const int fullLife = enemy->life;
    ASSERT_GT(fullLife, 0);

    bool saved = false;
    int frames = 0;
    int punches = 0;
    for (; frames < 3000 && enemy->life > 0; ++frames) {
        // Point the mouse at the enemy (a click may turn the hero to the cursor); walk while it is out
        // of reach; click when the hero is free.
        pointAt(enemy->position.x1, enemy->position.y1);
        const float dx = enemy->position.x1 - hero->position.x1;
        const bool far = std::fabs(dx) > 90;
        TestSetKey(KeyD, far && dx > 0 && hero->motionTimer <= 0);
        TestSetKey(KeyA, far && dx < 0 && hero->motionTimer <= 0);
        const bool click = !far && hero->motionTimer <= 0 && frames % 2 == 0;
        if (click) punches += 1;
        TestSetMouseButtons(click ? MouseLeft : 0);
        if (!far && hero->motionTimer <= 0) hero->facing = dx > 0 ? 1 : 0;
        const int lifeBefore = enemy->life;
        ASSERT_NO_FATAL_FAILURE(step());
        if (!saved && enemy->life < lifeBefore) {
            shoot("skills_slash.png");
            saved = true;
        }
    }
    TestReleaseAllInput();
    EXPECT_LE(enemy->life, 0) << "after " << frames << " frames and " << punches << " punches";
    EXPECT_TRUE(saved);
    EXPECT_GT(punches, 1);
    // Every punch counted for skill 1 (the records of landed hits were credited).
    EXPECT_GT(creditedHits(1), 0);
    for (int f = 0; f < 200 && !enemy->dead; ++f) step();
    EXPECT_TRUE(enemy->dead);
}

}  // namespace
