// Skills 7 to 19 in a running headless battle with the data files' keys: for each, every grid cell
// holds the skill, the hero faces Enemy01, keeps it within the skill's reach and fires (jumping
// first for the air-only ones, holding the button for the held ones, pointing the cursor at the
// enemy) until a hit lands and is credited to that skill. The frame after the first hit of skills
// 8, 13, 16 and 19 is saved as skills_attackNN.png (in TALVRIN_SHOT_DIR when that is set).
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

struct SkillCase {
    int skill;
    float nearest, farthest;  // the distance to the enemy the hero keeps before firing
    int heldFrames;           // frames the left button is held from the click
    bool fromTheAir;          // jump first, fire while falling
    bool screenshot;
};

const SkillCase kCases[] = {
    {7, 50, 100, 1, false, false},  {8, 40, 150, 3, false, true},    {9, 60, 160, 1, false, false},
    {10, 40, 110, 1, true, false},  {11, 50, 110, 1, false, false},  {12, 20, 70, 1, false, false},
    {13, 80, 250, 30, false, true}, {14, 50, 100, 1, false, false},  {15, 80, 250, 70, false, false},
    {16, 60, 200, 1, false, true},  {17, 80, 200, 1, false, false},  {18, 40, 90, 1, true, false},
    {19, 100, 250, 40, false, true},
};

TEST(HeadlessBattle, EachOfSkills7To19LandsAHitOnEnemy01AndCountsForItself) {
    TempGameDir dir;
    DataFileKeys keys;
    ScopedProperties quiet(battleProperties, {{"debug_Stage", 0}, {"Event_Skip", 1}, {"Sound_On", 0}, {"Music_On", 0},
                                               {"Load_Skill", 0}, {"Camera_DrawCharacter", 1},
                                               {"Camera_DrawObjectHitRect", 0}, {"debug_Talvrin_Undead", 1}});
    for (const SkillCase& c : kCases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        TestReleaseAllInput();
        TestSeedRandom(15);
        auto battle = std::make_unique<Battle>();
        Player& hero = *battle->players.front();
        ASSERT_NE(battle->skillData, nullptr);
        for (int32_t& cell : battle->skillData->grid.at(0)) cell = c.skill;
        const int32_t& credited = battle->skillData->releaseStates.at(0).at(static_cast<size_t>(c.skill - 1)).hits;
        const int creditedBefore = credited;

        auto step = [&] {
            ClearRenderTarget(nullptr);
            return battle->update();
        };
        for (int f = 0; f < 90; ++f) ASSERT_EQ(step(), 0);  // the hero lands
        ASSERT_EQ(hero.onGround, 1);
        hero.soul = hero.maxSoul;

        battle->enemies.clear();
        const FloatRect at = hero.getPosition();
        auto enemy = std::make_shared<Enemy01>(FloatRect{at.x1 + 150, at.y1 - 40, at.x1 + 150, at.y1 - 40});
        enemy->setTargets(OpponentList(&battle->players));
        battle->enemies.push_back(enemy);

        int held = 0;
        int jumping = 0;  // frames W is still held for a full jump
        int fired = 0;
        int frames = 0;
        for (; frames < 2000 && credited == creditedBefore; ++frames) {
            TestSetMousePosition(static_cast<int>(camera.toScreenX(enemy->position.x1)),
                                 static_cast<int>(camera.toScreenY(enemy->position.y1)));
            const float dx = enemy->position.x1 - hero.position.x1;
            const bool free = hero.motionTimer <= 0 && held == 0;
            const bool tooFar = std::fabs(dx) > c.farthest;
            const bool tooNear = std::fabs(dx) < c.nearest;
            const bool toward = dx > 0 ? !tooNear : tooNear;  // walk right when that helps
            TestSetKey(KeyD, free && (tooFar || tooNear) && toward);
            TestSetKey(KeyA, free && (tooFar || tooNear) && !toward);
            if (free && !tooFar && !tooNear) hero.facing = dx > 0 ? 1 : 0;
            const bool ready = free && !tooFar && !tooNear && frames % 2 == 0;
            if (ready && c.fromTheAir && hero.onGround) jumping = 15;
            TestSetKey(KeyW, jumping > 0);
            if (jumping > 0) jumping -= 1;
            if (ready && (!c.fromTheAir || (!hero.onGround && hero.velocity.y1 > 0))) {
                held = c.heldFrames;
                fired += 1;
            }
            TestSetMouseButtons(held > 0 ? MouseLeft : 0);
            if (held > 0) held -= 1;
            const int lifeBefore = enemy->life;
            ASSERT_EQ(step(), 0);
            if (c.screenshot && enemy->life < lifeBefore) {
                const std::string name = "skills_attack" + std::to_string(c.skill) + ".png";
                const char* shots = std::getenv("TALVRIN_SHOT_DIR");
                const std::string path = shots ? std::string(shots) + "/" + name : dir.file(name.c_str());
                EXPECT_EQ(TestSaveBackBufferPng(path.c_str()), 0);
            }
        }
        TestReleaseAllInput();
        EXPECT_GT(credited, creditedBefore) << "after " << frames << " frames and " << fired << " uses";
        EXPECT_LT(enemy->life, enemy->maxLife);
    }
}

}  // namespace
