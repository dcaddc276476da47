// The stage door in a real battle: placed at (700, 880) by the stage clear, it falls onto the floor
// and stands there, however long the hero waits, and the section exits only once the hero has
// walked into it. The frame with a landed wave and the frame with the landed door go to out/.
#include <cmath>
#include <filesystem>
#include <map>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/sections/SectionsTestSupport.h"
#include "tests/support/KeyCodes.h"

namespace {

constexpr float kFloorTop = 950.0f;  // the top of the floor chips on the 50 x 40 stages
constexpr int kWaitFrames = 300;     // the hero stands still this long once the door is there

class StageDoorLanding : public RealBattleTest {
protected:
    EnemyAges age;  // frames each fighting enemy has been in the battle
    bool waveShot = false;

    Enemy* door() {
        for (const auto& e : battle->enemies)
            if (e->getType() == KindStageDoor) return e.get();
        return nullptr;
    }
    // One frame as the frame loop runs it. Fighters fall to a helper 90 frames after they came in,
    // once they have had time to land; the first wave with every fighter on the ground is pictured.
    void step() {
        int fighters = 0, grounded = 0;
        for (const auto& e : battle->enemies) {
            if (e->getType() == KindStageDoor || e->getType() == KindEnemySoul) continue;
            ++fighters;
            if (e->onGround == 1 && age[e] >= 60) ++grounded;
            if (++age[e] == 90) e->vanish();
        }
        if (!waveShot && fighters > 0 && grounded == fighters) {
            shot("door_wave_landed.png");
            waveShot = true;
        }
        ClearRenderTarget(nullptr);
        ASSERT_EQ(battle->update(), 0);
    }
};

bool overlaps(const FloatRect& a, const FloatRect& b) {
    return a.x2 > b.x1 && b.x2 > a.x1 && a.y2 > b.y1 && b.y2 > a.y1;
}

}  // namespace

TEST_F(StageDoorLanding, TheDoorStandsOnTheFloorWhereItWasPlacedUntilTheHeroWalksIntoIt) {
    // The second section's waves, the hero standing still.
    event().eventCounter = 100;
    battle->eventScript->buildStageEvents();
    for (int f = 0; f < 6000 && !door(); ++f) ASSERT_NO_FATAL_FAILURE(step());
    Enemy* d = door();
    ASSERT_NE(d, nullptr) << "the section never placed its door";
    const int checkpoint = event().checkpoint;
    const float heroX = player().getPosition().x1;
    ASSERT_GT(std::abs(heroX - 700.0f), 100.0f) << "the hero must wait away from the door";

    // It falls onto the floor at x 700 and stays there while the hero waits.
    for (int f = 0; f < kWaitFrames; ++f) {
        ASSERT_NO_FATAL_FAILURE(step());
        ASSERT_EQ(door(), d) << "frame " << f;
        ASSERT_FALSE(d->dead) << "the exit began at frame " << f << " with the hero at x " << player().getPosition().x1;
        ASSERT_FLOAT_EQ(d->getPosition().x1, 700.0f) << "frame " << f;
        ASSERT_LT(d->getRect().y2, kFloorTop) << "frame " << f;
    }
    EXPECT_EQ(d->onGround, 1);
    EXPECT_GT(d->getRect().y2, kFloorTop - 5.0f);  // standing on the floor, not hanging above it
    EXPECT_EQ(event().checkpoint, checkpoint);
    shot("door_landed.png");

    // The hero walks to it; the door opens only once the two overlap.
    bool overlapped = false;
    for (int f = 0; f < 2000 && !d->dead; ++f) {
        const float dx = d->getPosition().x1 - player().getPosition().x1;
        TestSetKey(kRightKey, dx > 10);
        TestSetKey(kLeftKey, dx < -10);
        overlapped = overlapped || overlaps(player().getRect(), d->getRect());
        ASSERT_NO_FATAL_FAILURE(step());
        if (d->dead) {
            EXPECT_TRUE(overlapped || overlaps(player().getRect(), d->getRect()))
                << "the door opened with the hero at x " << player().getPosition().x1;
        } else {
            ASSERT_FLOAT_EQ(d->getPosition().x1, 700.0f);
        }
    }
    TestReleaseAllInput();
    EXPECT_TRUE(d->dead) << "the hero never reached the door";
    EXPECT_TRUE(waveShot);
}
