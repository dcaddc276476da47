// The effects of skills, bosses and events: how long each lives, and the skill effects' motion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "core/FloatPoint.h"
#include "combat/SkillAttacks.h"
#include "core/Properties.h"
#include "effects/EffectsOfBosses.h"
#include "effects/EffectsOfEnemyAttacks.h"
#include "effects/EffectsOfEvents.h"
#include "effects/EffectsOfMurvex.h"
#include "effects/EffectsOfSkills.h"
#include "platform/testing.h"

namespace {

// The random results of a sand cloud whose grains all live 180 frames (the longest): a landing
// draws a place, a height, a drift and a life for each of its 20 grains, a collapse no height for
// each of its 30.
std::vector<int> sandOfLongestLife(bool landing) {
    std::vector<int> results{0};  // the rising speed
    for (int i = 0; i < (landing ? 20 : 30); ++i) {
        results.push_back(0);
        if (landing) results.push_back(0);
        results.insert(results.end(), {0, 80});
    }
    return results;
}

}  // namespace

TEST(LaterEffects, EachLivesItsNumberOfUpdates) {
    TestSeedRandom(11);
    const FloatRect at(300, 200);
    struct Case {
        std::string name;
        std::function<Effect*()> make;
        int updates;  // -1: never ends by itself
        std::vector<int> randomResults = {};
    };
    const std::vector<Case> cases = {
        {"Force2", [&] { return new Effect_Force2(true, at); }, 41},
        {"Vector", [&] { return new Effect_Vector(at, 90, 3, 1, 0.5f); }, 91},
        {"Saber", [&] { return new Effect_Saber(at, true); }, 61},
        {"Saber2", [&] { return new Effect_Saber2(at, false); }, 31},
        {"Capture1", [&] { return new Effect_Capture1(at); }, 181},
        {"Capture2", [&] { return new Effect_Capture2(at, true); }, 601},
        {"TakeshiWarp appearing", [&] { return new Effect_TakeshiWarp(at, 1, true); }, 31},
        {"TakeshiWarp leaving", [&] { return new Effect_TakeshiWarp(at, 0, false); }, 31},
        {"TakeshiAdvent", [&] { return new Effect_TakeshiAdvent(at, false); }, 6001},
        {"TalvrinDodge kind 0", [&] { return new Effect_TalvrinDodge(at, true, 0); }, 31},
        {"TalvrinDodge kind 3", [&] { return new Effect_TalvrinDodge(at, true, 3); }, 46},
        {"TalvrinDodge kind 10", [&] { return new Effect_TalvrinDodge(at, false, 10); }, 46},
        {"TalvrinDodgeEye", [&] { return new Effect_TalvrinDodgeEye(at, true); }, 11},
        {"ElderSandCloud landing", [&] { return new Effect_ElderSandCloud(0, at); }, 181,
         sandOfLongestLife(true)},
        {"ElderSandCloud collapse", [&] { return new Effect_ElderSandCloud(1, at); }, 181,
         sandOfLongestLife(false)},
        {"Thermal", [&] { return new Effect_Thermal(true, at); }, 201},
        {"ButaneAlert", [&] { return new Effect_ButaneAlert(at, true); }, 101},
        {"StarCall", [&] { return new Effect_StarCall(at, false); }, 51},
        {"GodBless", [&] { return new Effect_GodBless(at); }, 661},
        {"Murvex01", [&] { return new Effect_Murvex01(at, true); }, 1802},
        {"Murvex02", [&] { return new Effect_Murvex02(at, false); }, 1802},
        {"Murvex03", [&] { return new Effect_Murvex03(2, at); }, 302},
        {"Murvex04", [&] { return new Effect_Murvex04(at, 1); }, 1801},
        {"Murvex05 (120, 200)", [] { return new Effect_Murvex05(120, 200); }, 262},
        {"Murvex05 (0, 0)", [] { return new Effect_Murvex05(0, 0); }, 62},
        {"WhiteOut", [] { return new Effect_WhiteOut(); }, 362},
        {"OneUp", [] { return new Effect_OneUp(); }, 103},
        {"TakeshiBlast", [&] { return new Effect_TakeshiBlast(at, 10, 20, 30, 0.0f, 1.0f); }, 63},
        {"TakeshiBlast without sweep", [&] { return new Effect_TakeshiBlast(at, 10, 0, 5, 0.0f, 1.0f); }, 18},
        {"AngelTakeshiDown", [&] { return new Effect_AngelTakeshiDown(at); }, 421},
        {"CurseShot", [] { return new Effect_CurseShot(0.0); }, -1},
        {"ShieldBreak", [] { return new Effect_ShieldBreak(); }, 31},
        {"SoulAbsorb", [] { return new Effect_SoulAbsorb(); }, 41, {10, 0, 0, 3, 0, 0}},
        {"PrayHeart", [&] { return new Effect_PrayHeart(at); }, 401},
        {"HeartBeat", [&] { return new Effect_HeartBeat(at); }, 121},
        {"PrayHeart_InComing", [&] { return new Effect_PrayHeart_InComing(at); }, 181},
        {"EnergyCharge", [&] { return new Effect_EnergyCharge(at); }, 381},
        {"ThrowDrug", [&] { return new Effect_ThrowDrug(at); }, 122},
        {"ScrewAttack", [] { return new Effect_ScrewAttack(0); }, 31},
    };
    for (const Case& c : cases) {
        TestQueueRandom(c.randomResults);
        std::unique_ptr<Effect> e(c.make());
        EXPECT_EQ(updatesWhileDrawn(*e, at, 7000), c.updates) << c.name;
    }
}

TEST(SkillEffects, CurseShotTrailStaysBoundedWhileTheBattleIsFrozen) {
    ScopedProperties keys(playerAttackProperties, {{"attack36_LessSoul_MoveScalar", 7}});
    Attack_AirShot_LessSoul shot(1, pointAt(400, 300));
    auto* trail = dynamic_cast<Effect_CurseShot*>(shot.ownEffects.front());
    ASSERT_NE(trail, nullptr);
    for (int drawn = 0; drawn < 600; ++drawn) shot.draw();  // frozen: drawn, never updated
    EXPECT_EQ(trail->particles.size(), 1u);

    // Thawed, a puff every 6 frames, each living 31 updates.
    std::vector<size_t> counts;
    for (int n = 1; n <= 36; ++n) {
        trail->update();
        shot.draw();
        if (n % 6 == 0) counts.push_back(trail->particles.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 3, 4, 5, 6, 6}));
}

TEST(SkillEffects, CurseShotPuffsFlyAgainstTheSpin) {
    TestSeedRandom(3);
    Effect_CurseShot trail(0.0);
    trail.draw(pointAt(0, 0), true);
    ASSERT_EQ(trail.particles.size(), 1u);
    const EffectObject* puff = trail.particles.front();
    const double spinAtPuff = 0.0872665;  // turned once before the puff
    EXPECT_NEAR(std::atan2(puff->velocity.y1, puff->velocity.x1), spinAtPuff - 3.1415927, 1e-4);
}

TEST(SkillEffects, DodgeKindsPickCellFacingAndFade) {
    struct Case {
        uint8_t kind;
        bool facingGiven;
        int picture;
        bool facing;
        int lifeFrames;
    };
    const Case cases[] = {
        {0, false, 0, false, 30}, {0, true, 0, true, 30}, {1, false, 1, true, 45},
        {5, false, 5, true, 45},  {6, true, 1, false, 45}, {10, true, 5, false, 45},
    };
    for (const Case& c : cases) {
        Effect_TalvrinDodge dodge(pointAt(0, 0), c.facingGiven, c.kind);
        EXPECT_EQ(dodge.picture, c.picture) << int(c.kind);
        EXPECT_EQ(dodge.facing != 0, c.facing) << int(c.kind);
        EXPECT_EQ(dodge.lifeFrames, c.lifeFrames) << int(c.kind);
    }
}

TEST(SkillEffects, VectorBlinksEveryTwentyFramesFromItsCountdown) {
    // The frames (sampled every 10) on which the bright cell shows.
    auto brightFrames = [](uint8_t period, uint8_t countdown) {
        Effect_Vector sign(pointAt(0, 0), 200, period, countdown, 0.0f);
        std::string seen;
        for (int f = 1; f <= 120; ++f) {
            sign.update();
            if (f % 10 == 0) seen += sign.blinkCountdown == 1 ? '#' : '.';
        }
        return seen;
    };
    EXPECT_EQ(brightFrames(3, 1), "#....##....#");  // bright to frame 19, then 20 of every 60
    EXPECT_EQ(brightFrames(1, 1), "############");
    EXPECT_EQ(brightFrames(2, 2), ".##..##..##.");  // index 2 of 2: bright from frame 20 to 39
}

TEST(SkillEffects, SoulAbsorbSparksArriveAtTheOwner) {
    TestQueueRandom({0, 20, 90, 10, 0, 180});  // lives 30 from 100 at 90 degrees, 40 from 80 at 180
    Effect_SoulAbsorb charge;
    ASSERT_EQ(charge.particles.size(), 2u);
    const EffectObject* first = charge.particles.front();
    EXPECT_NEAR(first->position.x1, 0, 1e-3);
    EXPECT_NEAR(first->position.y1, 100, 1e-3);
    const EffectObject* second = charge.particles.back();
    for (int i = 0; i < 30; ++i) charge.update();
    EXPECT_NEAR(first->position.y1, 0, 1e-3);  // arrived with its last frame
    EXPECT_NEAR(second->position.x1, -80 + 80 * 30 / 40.0, 1e-3);
}
