// The sky attacks called as the sky player calls them, once a frame with the left button held:
// attack36's shots and records, attack37's soul charge, attack38's paid shield; periods of 0.
#include <vector>

#include "SkyTestSupport.h"
#include "combat/SkillAttacks.h"
#include "effects/EffectsOfSkills.h"

namespace {

class SkyAttacks : public SkyTest {
public:
    // Periods (Rapid) are 4, 2 and 4 frames. attack36 costs 10 soul per full shot and gives weak
    // shots a duration of 40. attack37 adds 5 soul each period and makes an effect every 3 frames,
    // and attack38 costs 3 each period. hitKeys supplies attack36's id 136, duration 90, damage 6
    // and 24-pixel extents.
    ScopedProperties attackKeys{playerAttackProperties, joinKeys({{{"attack36_Rapid", 4},
                                                                   {"attack36_Consumption", 10},
                                                                   {"attack36_Duration_LessSoul", 40},
                                                                   {"attack37_Rapid", 2},
                                                                   {"attack37_ChargeSoul", 5},
                                                                   {"attack37_EffectRapid", 3},
                                                                   {"attack38_Rapid", 4},
                                                                   {"attack38_Consumption", 3}},
                                                                  hitKeys("attack36", {.attackId = 136,
                                                                                       .duration = 90,
                                                                                       .blowX = 6,
                                                                                       .blowY = -3,
                                                                                       .damage = 6,
                                                                                       .sizeX1 = 24,
                                                                                       .sizeY1 = 24,
                                                                                       .sizeX2 = 24,
                                                                                       .sizeY2 = 24})})};

    // Puts the ship at world (400, 300) and aims up and to its right at (600, 100); screen and
    // world pixels coincide here.
    void SetUp() override {
        SkyTest::SetUp();
        hero->setPosition(pointAt(400, 300));
        aim(600, 100);
    }
    // Writes the cursor straight into the input the attacks read, so the next direct call sees it.
    void aim(int x, int y) {
        input.mouseX = x;
        input.mouseY = y;
    }
    void press(bool held) { input.mouseButtons = held ? MouseLeft : 0; }
    // Copies the hero's attack list in order so the shots can be indexed.
    std::vector<Attack*> shots() const { return {hero->attacks.begin(), hero->attacks.end()}; }
};

TEST_F(SkyAttacks, HeldAimedShotsFireEveryPeriodAndTurnWeakWhenTheSoulRunsOut) {
    // Soul 10 pays for exactly one full shot at cost 10. The shot at phase frame 0 takes the soul
    // to 0, so the shots at frames 4 and 8 are the weak kind with duration 40.
    hero->soul = 10;  // one full shot
    hero->facing = 0;
    press(true);
    hero->attack36();  // the first call only starts
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_EQ(hero->motionTimer, 10);
    for (int i = 0; i < 10; ++i) {
        // Each call while held puts the timer back to 10, so lowering it to 3 first makes the
        // reset visible.
        hero->motionTimer = 3;
        hero->attack36();
        EXPECT_EQ(hero->motionTimer, 10);
    }
    // Facing started at 0, and the aim at x 600 lies right of the ship at x 400.
    EXPECT_EQ(hero->facing, 1);  // turned to the mouse on the right
    const auto all = shots();
    ASSERT_EQ(all.size(), 3u);  // phase frames 0, 4 and 8
    EXPECT_NE(dynamic_cast<Attack_AirShot*>(all[0]), nullptr);
    EXPECT_EQ(dynamic_cast<Attack_AirShot_LessSoul*>(all[0]), nullptr);
    EXPECT_EQ(all[0]->hitParams.duration, 90);
    EXPECT_EQ(hero->soul, 0);
    for (Attack* weak : {all[1], all[2]}) {
        EXPECT_NE(dynamic_cast<Attack_AirShot_LessSoul*>(weak), nullptr);
        EXPECT_EQ(weak->hitParams.duration, 40);
        EXPECT_GT(weak->velocity.x1, 0);  // straight ahead on the facing side
        EXPECT_EQ(weak->velocity.y1, 0);
    }
    for (Attack* a : all) {
        EXPECT_EQ(a->hitParams.hitGroup, 130);
        EXPECT_EQ(a->hitParams.attackId, 136);
        EXPECT_EQ(a->hitParams.damage, 6);
        EXPECT_EQ(a->extentLeft, 24);
        EXPECT_TRUE(sameRect(a->position, pointAt(400, 300)));
    }
    // One use record per shot, each credited to skill 13 under attack id 136.
    ASSERT_EQ(uses.size(), 3u);
    for (const SkillUseRecord& r : uses) {
        EXPECT_EQ(r.attackId, 136);
        EXPECT_EQ(r.skillNumber, 13);
    }

    press(false);
    hero->attack36();  // released: rest until the timer runs out, no more shots
    hero->attack36();
    EXPECT_EQ(hero->actionPhase, 2);
    EXPECT_EQ(hero->attacks.size(), 3u);
}

TEST_F(SkyAttacks, TheFullShotStartsAwayFromTheAim) {
    hero->soul = 100;
    aim(400, 100);  // straight above the ship (screen = world pixels)
    press(true);
    // The first call only starts the method. The second, at phase frame 0, fires the one full
    // shot.
    hero->attack36();
    hero->attack36();
    ASSERT_EQ(hero->attacks.size(), 1u);
    auto* shot = dynamic_cast<Attack_AirShot*>(hero->attacks.front());
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(sameRect(shot->target, pointAt(400, 100)));
    EXPECT_NEAR(shot->velocity.x1, 0, 1e-4);
    EXPECT_GT(shot->velocity.y1, 0);  // launched downward, then steered up to the aim
}

TEST_F(SkyAttacks, HeldChargeAddsSoulEachPeriodUpToTheMaximum) {
    struct Case {
        const char* name;
        bool held;
        int frameCount, soul, soulAfter, effects;
    };
    // With period 2 and effect period 3, frame 6 is both, 4 only charges and 3 only makes the
    // effect. Soul is capped at 1000, so 998 + 5 gives 1000 and 1000 stays. When released, nothing
    // happens and the timer stays 0.
    const Case cases[] = {
        {"charge and effect", true, 6, 10, 15, 1}, {"charge only", true, 4, 10, 15, 0},
        {"effect only", true, 3, 10, 10, 1},       {"at the maximum", true, 6, 1000, 1000, 1},
        {"just below it", true, 2, 998, 1000, 0},  {"released", false, 6, 10, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Effects and the timer are reset so each case counts only its own call.
        hero->deleteOwnEffects();
        hero->motionTimer = 0;
        hero->frameCount = c.frameCount;
        hero->soul = c.soul;
        press(c.held);
        hero->attack37();
        EXPECT_EQ(hero->soul, c.soulAfter);
        EXPECT_EQ(countOf<Effect_SoulAbsorb>(hero->effects), c.effects);
        EXPECT_EQ(hero->motionTimer, c.held ? 10 : 0);
        EXPECT_TRUE(hero->attacks.empty());
        EXPECT_TRUE(uses.empty());
    }
}

TEST_F(SkyAttacks, TheShieldIsPaidEachPeriodAndDropsOnReleaseOrWhenTheSoulIsShort) {
    hero->soul = 7;
    hero->motionTimer = 0;
    press(true);
    // frame counter -> guard points after the call (period 4, cost 3)
    const std::vector<std::pair<int, int>> steps = {{1, 0}, {2, 0}, {3, 0}, {4, 4},  {5, 4},
                                                    {7, 4}, {8, 4}, {9, 4}, {12, 0}, {13, 0}};
    // Trace: frames 1 to 3 raise no guard. Frame 4 pays 3 (7 → 4) and raises 4 points, and frame 8
    // pays again (4 → 1). At frame 12 the 1 left is below the cost, so the guard drops and the
    // soul stays 1.
    const int soulAfter[] = {7, 7, 7, 4, 4, 4, 1, 1, 1, 1};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(steps[i].first);
        hero->frameCount = steps[i].first;
        hero->attack38();
        EXPECT_EQ(hero->guardPoints, steps[i].second);
        EXPECT_EQ(hero->soul, soulAfter[i]);
        EXPECT_EQ(hero->motionTimer, 10);
    }
    // With the soul refilled, frame 16 pays and guards again. Releasing the button at frame 17
    // drops the guard though soul is to spare, and the shield leaves no use records.
    hero->soul = 100;
    hero->frameCount = 16;
    hero->attack38();
    EXPECT_EQ(hero->guardPoints, 4);
    press(false);
    hero->frameCount = 17;
    hero->attack38();
    EXPECT_EQ(hero->guardPoints, 0);
    EXPECT_TRUE(uses.empty());
}

// A period key of 0 (or below) counts as 1: every call is a period frame, nothing divides by 0.
TEST_F(SkyAttacks, PeriodsOfZeroCountAsEveryFrame) {
    ScopedProperties zero{playerAttackProperties,
                          {{"attack36_Rapid", 0},
                           {"attack37_Rapid", 0},
                           {"attack37_EffectRapid", -2},
                           {"attack38_Rapid", 0},
                           {"attack36_Consumption", 0}}};
    // attack36 runs with period 1 and cost 0: the first of four calls only starts, and the other
    // three each fire.
    press(true);
    for (int i = 0; i < 4; ++i) hero->attack36();
    EXPECT_EQ(hero->attacks.size(), 3u);

    // EffectRapid -2 also counts as 1, so each of the three calls adds 5 soul and one effect: 0 →
    // 15.
    hero->soul = 0;
    for (int f = 1; f <= 3; ++f) {
        hero->frameCount = f;
        hero->attack37();
    }
    EXPECT_EQ(hero->soul, 15);
    EXPECT_EQ(countOf<Effect_SoulAbsorb>(hero->effects), 3);

    // Frame 7 is not a multiple of 4, but at period 1 it is a period frame. It pays 3 (15 → 12)
    // and raises 1 guard point where period 4 raised 4.
    hero->frameCount = 7;
    hero->attack38();
    EXPECT_EQ(hero->guardPoints, 1);
    EXPECT_EQ(hero->soul, 12);
}

}  // namespace
