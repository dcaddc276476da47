// Skills 7 to 19 in a running headless battle with the data files' keys: for each, every grid cell
// holds the skill, the hero faces Enemy01, keeps it within the skill's reach and fires (jumping
// first for the air-only ones, holding the button for the held ones, pointing the cursor at the
// enemy) until a hit lands and is credited to that skill. The frame after the first hit of skills
// 8, 13, 16 and 19 is saved as skills_attackNN.png in the shot folder.
#include <cmath>
#include <string>

#include "tests/skills/SkillBattle.h"

namespace {

struct SkillCase {
    int skill;
    float nearest, farthest;  // the distance to the enemy the hero keeps before firing
    int heldFrames;           // frames the left button is held from the click
    bool fromTheAir;          // jump first, fire while falling
    bool screenshot;
};

const SkillCase kCases[] = {
    {7, 50, 100, 1, false, false},   {8, 40, 150, 3, false, true},   {9, 60, 160, 1, false, false},
    {10, 40, 110, 1, true, false},   {11, 50, 110, 1, false, false}, {12, 20, 70, 1, false, false},
    {13, 80, 250, 30, false, true},  {14, 50, 100, 1, false, false}, {15, 80, 250, 70, false, false},
    {16, 60, 200, 1, false, true},   {17, 80, 200, 1, false, false}, {18, 40, 90, 1, true, false},
    {19, 100, 250, 40, false, true},
};

TEST_F(HeadlessBattle, EachOfSkills7To19LandsAHitOnEnemy01AndCountsForItself) {
    for (const SkillCase& c : kCases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        ASSERT_NO_FATAL_FAILURE(startBattle(c.skill));
        const int32_t& credited = battle->skillData->releaseStates.at(0).at(static_cast<size_t>(c.skill - 1)).hits;
        const int creditedBefore = credited;
        hero->soul = hero->maxSoul;
        placeEnemy(150);

        int held = 0;
        int jumping = 0;  // frames W is still held for a full jump
        int fired = 0;
        int frames = 0;
        for (; frames < 2000 && credited == creditedBefore; ++frames) {
            TestSetMousePosition(static_cast<int>(camera.toScreenX(enemy->position.x1)),
                                 static_cast<int>(camera.toScreenY(enemy->position.y1)));
            const float dx = enemy->position.x1 - hero->position.x1;
            const bool free = hero->motionTimer <= 0 && held == 0;
            const bool tooFar = std::fabs(dx) > c.farthest;
            const bool tooNear = std::fabs(dx) < c.nearest;
            const bool toward = dx > 0 ? !tooNear : tooNear;  // walk right when that helps
            TestSetKey(KeyD, free && (tooFar || tooNear) && toward);
            TestSetKey(KeyA, free && (tooFar || tooNear) && !toward);
            if (free && !tooFar && !tooNear) hero->facing = dx > 0 ? 1 : 0;
            const bool ready = free && !tooFar && !tooNear && frames % 2 == 0;
            if (ready && c.fromTheAir && hero->onGround) jumping = 15;
            TestSetKey(KeyW, jumping > 0);
            if (jumping > 0) jumping -= 1;
            if (ready && (!c.fromTheAir || (!hero->onGround && hero->velocity.y1 > 0))) {
                held = c.heldFrames;
                fired += 1;
            }
            TestSetMouseButtons(held > 0 ? MouseLeft : 0);
            if (held > 0) held -= 1;
            const int lifeBefore = enemy->life;
            ASSERT_NO_FATAL_FAILURE(step());
            if (c.screenshot && enemy->life < lifeBefore) {
                shoot("skills_attack" + std::to_string(c.skill) + ".png");
            }
        }
        TestReleaseAllInput();
        EXPECT_GT(credited, creditedBefore) << "after " << frames << " frames and " << fired << " uses";
        EXPECT_LT(enemy->life, enemy->maxLife);
    }
}

}  // namespace
