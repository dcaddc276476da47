// A headless battle at the final fight's stage: variable 19 turns the hero into the sky player,
// which flies and uses each sky attack through the grid. Saves out/sky_battle.png (shots in flight)
// and out/sky_shield.png (the shield up).
#include <filesystem>
#include <string>

#include "combat/SkillAttacks.h"
#include "effects/EffectsOfSkills.h"
#include "events/EventVariables.h"
#include "player/PlayerControls.h"
#include "player/skills/SkillData.h"
#include "player/sky/Player_Shooting.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

class SkyBattle : public BattleTest {
public:
    ScopedProperties drawKeys{battleProperties, {{"Camera_DrawCharacter", 1}, {"Camera_DrawObjectHitRect", 0}}};

    static void shot(const char* name) { EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/" + name).c_str()), 0); }
    void holdLeft(int frames) {
        TestSetMouseButtons(MouseLeft);
        run(frames);
        TestSetMouseButtons(0);
        run(12);  // the attack ends 10 frames after the release
    }
};

TEST_F(SkyBattle, AtTheFinalStageTheSkyHeroFliesAndUsesEachSkyAttack) {
    TestSeedRandom(19);
    event().setVariable(EventVar::StageChange, 7);
    run();
    event().setVariable(EventVar::SkyMode, 1);
    run();
    auto* sky = dynamic_cast<Player_Shooting*>(&player());
    ASSERT_NE(sky, nullptr);
    auto target = addHangingTarget(750, 300);
    TestSetMousePosition(650, 250);

    // Flies up and to the right, and hangs there once the keys are let go.
    const FloatRect start = sky->position;
    TestSetKey(KeyD, true);
    TestSetKey(KeyW, true);
    run(20);
    TestReleaseAllInput();
    run(40);
    EXPECT_GT(sky->position.x1, start.x1 + 50);
    EXPECT_LT(sky->position.y1, start.y1 - 50);
    EXPECT_EQ(sky->velocity.x1, 0);
    const float hang = sky->position.y1;
    run(10);
    EXPECT_EQ(sky->position.y1, hang);

    // Set 1 (Space): the soul charge.
    TestSetKey(KeySpace, true);
    run();
    TestSetKey(KeySpace, false);
    EXPECT_EQ(battle->skillData->setIndex, 1);
    holdLeft(40);
    EXPECT_GT(sky->soul, 50);
    int absorbs = 0;
    for (Effect* e : sky->effects) absorbs += dynamic_cast<Effect_SoulAbsorb*>(e) != nullptr;
    EXPECT_GT(absorbs, 0);

    // Set 2 (Space): the shield, paid in soul while held.
    TestSetKey(KeySpace, true);
    run();
    TestSetKey(KeySpace, false);
    const int soulBefore = sky->soul;
    TestSetMouseButtons(MouseLeft);
    run(15);
    EXPECT_GT(sky->guardPoints, 0);
    EXPECT_LT(sky->soul, soulBefore);
    shot("sky_shield.png");
    TestSetMouseButtons(0);
    run(12);
    EXPECT_EQ(sky->guardPoints, 0);

    // Set 0 (the wheel back two notches): aimed shots homing in on the mouse point.
    TestAddWheelNotches(2);
    run();
    EXPECT_EQ(battle->skillData->setIndex, 0);
    TestSetMouseButtons(MouseLeft);
    run(25);
    int shots = 0;
    for (Attack* a : sky->attacks) shots += dynamic_cast<Attack_AirShot*>(a) != nullptr;
    EXPECT_GE(shots, 3);
    shot("sky_battle.png");
    TestSetMouseButtons(0);
    run(60);
    EXPECT_FALSE(target->hitFrames.empty());  // the shots reached the target at the aim
}

}  // namespace
