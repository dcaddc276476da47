// How each of the jumper, the flyer, the burrower, the gas tank, the boxer and the lancer appears:
// hidden and invincible at first with the spawn effect and a lock, then shown, each in its own way
// (one row per enemy). The battle's moves are stood in for by setting the velocity before each
// update after the first.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "TankBoxerLancer.h"
#include "effects/EffectsOfEnemies.h"

namespace {

struct SpawnWatchCase {
    const char* name;
    std::function<std::shared_ptr<Enemy>()> make;
    FloatRect velocityBetweenUpdates;       // what the battle made of the velocity
    Cell cell;                              // the picture of the first frame
    int lock;                               // the motion timer after the first frame
    int invincible;                         // the invincibility after the first frame
    int shownFrom;                          // the first frame it is drawn on
    bool hops;                              // the velocity (2, -10) after some update
    std::optional<uint8_t> facing;          // after 30 frames (it faces right at first)
    std::optional<FloatRect> velocityAt1;   // after the first update
    std::optional<FloatRect> velocityAt21;  // after the 21st update
};

void PrintTo(const SpawnWatchCase& c, std::ostream* os) { *os << c.name; }

const FloatRect kStill{};
const FloatRect kPushed{7, 7, 7, 7};

const SpawnWatchCase kSpawnWatches[] = {
    // The jumper and the flyer on frame 21 with a hop up and to the right, after
    // "EnemyAll_SpawnDelay" frames of lock.
    {"jumper", [] { return markedEnemy<Enemy02>(500, 700); }, kStill, walk(8), 40, 30, 21, true, {}, {}, {}},
    {"flyer", [] { return markedEnemy<Enemy03>(500, 700); }, kStill, stand(8), 40, 30, 21, true, {}, {}, {}},
    // The burrower on frame 11, without a hop, looking left, after 100 frames.
    {"burrower", [] { return markedEnemy<Enemy04>(500, 800); }, kStill, stand(1), 100, 30, 11, false, 0, {}, {}},
    // The tank from frame 11 without a hop, rising slowly.
    {"tank", [] { return markedEnemy<Enemy05>(500, 700); }, kPushed, stand(0), 90, 30, 11, false, 0,
     FloatRect{0, -1, 0, -1}, kPushed},
    // The boxer from frame 21, stopped there.
    {"boxer",
     [] { return markedEnemy<Enemy06>(500, 700); },
     kPushed,
     second(5),
     100,
     100,
     21,
     false,
     0,
     {},
     FloatRect{0, 0, 0, 0}},
    // The lancer from frame 21 with the common hop.
    {"lancer",
     [] { return markedEnemy<Enemy07>(500, 700); },
     kPushed,
     stand(8),
     100,
     70,
     21,
     true,
     0,
     {},
     FloatRect{2, -10, 2, -10}},
};

class SpawnWatch : public TankBoxerLancerFixture, public ::testing::WithParamInterface<SpawnWatchCase> {};

TEST_P(SpawnWatch, AppearsHiddenThenShownInItsOwnWay) {
    const SpawnWatchCase& c = GetParam();
    putPlayer(100, 800, 1);
    const std::shared_ptr<Enemy> e = c.make();
    e->setTargets(&players);
    e->facing = 1;
    int shownFrom = 0;
    bool hopped = false;
    for (int n = 1; n <= 30; ++n) {
        if (n > 1) e->setVelocity(c.velocityBetweenUpdates);
        const size_t effects = e->effects.size();
        e->update();
        const FloatRect v = e->getVelocity();
        if (n == 1) {
            SCOPED_TRACE("the first frame");
            EXPECT_EQ(cellOf(e->image), c.cell);
            EXPECT_EQ(e->motionTimer, c.lock);
            EXPECT_EQ(e->invincibleTimer, c.invincible);
            EXPECT_EQ(e->noDraw, 1);
            EXPECT_GT(e->effects.size(), effects);
            EXPECT_NE(dynamic_cast<Effect_Spawn*>(e->effects.back()), nullptr);
            if (c.velocityAt1) {
                EXPECT_TRUE(sameRect(v, *c.velocityAt1));
            }
        }
        if (n == 21 && c.velocityAt21) {
            EXPECT_TRUE(sameRect(v, *c.velocityAt21)) << "after the 21st update";
        }
        if (e->noDraw == 0 && shownFrom == 0) shownFrom = n;
        if (v.y1 == -10 && v.x1 == 2) hopped = true;
    }
    EXPECT_EQ(shownFrom, c.shownFrom);
    EXPECT_EQ(hopped, c.hops);
    if (c.facing) {
        EXPECT_EQ(e->facing, *c.facing);
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, SpawnWatch, ::testing::ValuesIn(kSpawnWatches),
                         [](const ::testing::TestParamInfo<SpawnWatchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
