// The skill effects' motion (how long each effect lives is in the effects tests).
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

// Drawing alone, as happens while the battle is frozen, must never grow the trail beyond the
// single puff it starts with.
TEST(SkillEffects, CurseShotTrailStaysBoundedWhileTheBattleIsFrozen) {
    ScopedProperties keys(playerAttackProperties, {{"attack36_LessSoul_MoveScalar", 7}});
    Attack_AirShot_LessSoul shot(1, pointAt(400, 300));
    auto* trail = dynamic_cast<Effect_CurseShot*>(shot.ownEffects.front());
    ASSERT_NE(trail, nullptr);
    // After 600 draws with no update there is still exactly one puff, so new puffs come only from
    // update, never from draw.
    for (int drawn = 0; drawn < 600; ++drawn) shot.draw();  // frozen: drawn, never updated
    EXPECT_EQ(trail->particles.size(), 1u);

    // Thawed, a puff every 6 frames, each living 31 updates.
    std::vector<size_t> counts;
    // At one puff per 6 updates the count climbs 2 to 6. The starting puff, living 31 updates,
    // expires at update 31, so at update 36 a new puff and a dead one cancel and the count holds
    // at 6.
    for (int n = 1; n <= 36; ++n) {
        trail->update();
        shot.draw();
        if (n % 6 == 0) counts.push_back(trail->particles.size());
    }
    EXPECT_EQ(counts, (std::vector<size_t>{2, 3, 4, 5, 6, 6}));
}

TEST(SkillEffects, CurseShotPuffsFlyAgainstTheSpin) {
    // A fixed seed makes the puff's random part reproducible.
    TestSeedRandom(3);
    Effect_CurseShot trail(0.0);
    trail.draw(pointAt(0, 0), true);
    ASSERT_EQ(trail.particles.size(), 1u);
    const EffectObject* puff = trail.particles.front();
    const double spinAtPuff = 0.0872665;  // turned once before the puff
    // The puff's heading, atan2(y, x), must equal the spin angle minus π, which points exactly
    // opposite the spin.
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
    // Kind 0 keeps the given facing and lives 30 frames. Every other kind flips the facing and
    // lives 45. Kinds 1 to 5 show picture = kind, and kinds 6 to 10 wrap to kind - 5, so kind 10
    // shows picture 5.
    const Case cases[] = {
        {0, false, 0, false, 30}, {0, true, 0, true, 30},  {1, false, 1, true, 45},
        {5, false, 5, true, 45},  {6, true, 1, false, 45}, {10, true, 5, false, 45},
    };
    for (const Case& c : cases) {
        Effect_TalvrinDodge dodge(pointAt(0, 0), c.facingGiven, c.kind);
        // The kind is streamed as int because a uint8_t would print as a character.
        EXPECT_EQ(dodge.picture, c.picture) << int(c.kind);
        EXPECT_EQ(dodge.facing != 0, c.facing) << int(c.kind);
        EXPECT_EQ(dodge.lifeFrames, c.lifeFrames) << int(c.kind);
    }
}

TEST(SkillEffects, VectorBlinksEveryTwentyFramesFromItsCountdown) {
    // The frames (sampled every 10) on which the bright cell shows.
    auto brightFrames = [](uint8_t period, uint8_t countdown) {
        // For 120 updates, every 10th frame records '#' when blinkCountdown is 1 and '.'
        // otherwise. The strings give a cycle of 20 × period frames, in which the countdown picks
        // which 20-frame window is bright.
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
    // The second spark starts 80 away at 180 degrees, so x = -80. After 30 of its 40 frames it has
    // covered 30/40 of the way, so x = -80 + 60 = -20.
    EXPECT_NEAR(second->position.x1, -80 + 80 * 30 / 40.0, 1e-3);
}
