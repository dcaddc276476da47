// The spawn table: its shape and totals, the draws of its positions in table order, and the heights
// of ground and air kinds.
#include <map>

#include "platform/testing.h"
#include "tests/sections/SectionsTestSupport.h"

namespace {

// Totals across the whole table: waves and points are counted, and byId maps each factory id to
// the number of spawn points that use it.
struct Totals {
    size_t waves = 0, points = 0;
    std::map<int, int> byId;
};

// count walks each section, then each wave in it, adding wave and point counts and tallying every
// point's factoryId; an empty table gives zeros and an empty map.
Totals count(const EnemySpawnTable& t) {
    Totals n;
    for (const auto& s : t.sections) {
        n.waves += s->waves.size();
        for (const auto& w : s->waves) {
            n.points += w->points.size();
            for (const auto& p : w->points) ++n.byId[p->factoryId];
        }
    }
    return n;
}

}  // namespace

TEST(SpawnTable, HoldsThirtyOneSectionsWithTheirWavesAndTotals) {
    ScopedProperties keys{enemyProperties, {{"EnemySpawn_Ground", 850}, {"EnemySpawn_Air", 500}}};
    EnemySpawnTable t;
    fillSpawnTable(t);
    ASSERT_EQ(t.sections.size(), 31u);
    const Totals n = count(t);
    EXPECT_EQ(n.waves, 121u);
    EXPECT_EQ(n.points, 359u);
    // The tallies sum to 67+68+66+61+49+13+26+9 = 359, the point total above, so no point carries
    // an id outside these eight.
    EXPECT_EQ(n.byId, (std::map<int, int>{{0, 67}, {1, 68}, {2, 66}, {3, 61}, {4, 49}, {5, 13}, {6, 26}, {47, 9}}));
    for (const auto& s : t.sections) EXPECT_FALSE(s->waves.empty());

    // The story sections wait with one empty wave; three sections open with one.
    for (int k : {0, 17, 24, 30}) {
        ASSERT_EQ(t.section(k)->waves.size(), 1u) << k;
        EXPECT_TRUE(t.section(k)->waves[0]->points.empty()) << k;
    }
    for (int k : {20, 23, 29}) EXPECT_TRUE(t.section(k)->waves[0]->points.empty()) << k;
    // Waves that start while enemies are still alive.
    std::vector<int> rest21;
    for (const auto& w : t.section(21)->waves) rest21.push_back(w->maxRemaining);
    EXPECT_EQ(rest21, (std::vector<int>{0, 1, 1, 1, 1, 1, 0, 2, 2, 2, 3, 3}));
    EXPECT_EQ(t.section(22)->waves.size(), 15u);
    // section() returns null on both sides of the valid indexes 0 to 30.
    EXPECT_EQ(t.section(-1), nullptr);
    EXPECT_EQ(t.section(31), nullptr);
}

TEST(SpawnTable, PositionsAreDrawnInTableOrderAndKindsStandOnTheGroundOrInTheAir) {
    ScopedProperties keys{enemyProperties, {{"EnemySpawn_Ground", 850}, {"EnemySpawn_Air", 500}}};
    // Section 0 has no points, so the first draws go to section 1 (two Enemy01), then section 2.
    TestQueueRandom({0, 800, 350});
    EnemySpawnTable t;
    fillSpawnTable(t);
    const auto& s1 = t.section(1)->waves[0]->points;
    EXPECT_EQ(s1[0]->position.x1, 100.0f);
    EXPECT_EQ(s1[1]->position.x1, 900.0f);
    EXPECT_EQ(t.section(2)->waves[0]->points[0]->position.x1, 450.0f);

    for (const auto& s : t.sections)
        for (const auto& w : s->waves)
            for (const auto& p : w->points) {
                // Ids 3, 5 and 47 stand at the ground height (850 here) and every other id at the
                // air height (500); each position is a single point, with x1 equal to x2 and y1
                // equal to y2.
                const bool ground = p->factoryId == 3 || p->factoryId == 5 || p->factoryId == 47;
                EXPECT_EQ(p->position.y1, ground ? 850.0f : 500.0f) << int(p->factoryId);
                EXPECT_GE(p->position.x1, 100.0f);
                EXPECT_LE(p->position.x1, 900.0f);
                EXPECT_EQ(p->position.x1, p->position.x2);
                EXPECT_EQ(p->position.y1, p->position.y2);
            }
}

TEST(SpawnTable, MissingHeightKeysPlaceEveryEnemyAtZero) {
    // Both keys are erased after the guard is made, so fillSpawnTable runs with neither height key
    // present, and every y comes out as 0.
    ScopedProperties keys{enemyProperties, {{"EnemySpawn_Ground", 0}, {"EnemySpawn_Air", 0}}};
    enemyProperties.erase("EnemySpawn_Ground");
    enemyProperties.erase("EnemySpawn_Air");
    EnemySpawnTable t;
    fillSpawnTable(t);
    for (const auto& w : t.section(26)->waves)
        for (const auto& p : w->points) EXPECT_EQ(p->position.y1, 0.0f);
}
