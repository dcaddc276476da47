// The spawn table's sections from checkpoint 0 up to the first boss, played in a real battle with a
// helper that defeats every fighter once it has appeared (a blow that empties its life, so it dies
// as in a fight and drops its souls) and puts the hero on each door: every wave brings the real
// class of each of its factory ids, and every ordinary enemy id has a class of its own.
#include <cstdio>
#include <map>
#include <memory>

#include "enemies/Enemy01.h"
#include "enemies/Enemy02.h"
#include "enemies/Enemy03.h"
#include "enemies/Enemy04.h"
#include "enemies/Enemy05.h"
#include "enemies/Enemy06.h"
#include "enemies/Enemy07.h"
#include "enemies/EnemyFactory.h"
#include "enemies/Enemy_Pot.h"
#include "events/EnemySpawnTable.h"
#include "tests/sections/SectionsTestSupport.h"
#include "tests/enemies/Fighters.h"

namespace {

constexpr int kFirstBossCheckpoint = 1700;

// The kind each ordinary factory id stands for, and whether an enemy is of that id's own class.
struct OrdinaryId {
    int id;
    int kind;
    bool (*isClass)(const Enemy*);
};
template <typename E> bool is(const Enemy* e) { return dynamic_cast<const E*>(e) != nullptr; }
const OrdinaryId kOrdinary[] = {
    {0, KindEnemy01, is<Enemy01>}, {1, KindEnemy02, is<Enemy02>},      {2, KindEnemy03, is<Enemy03>},
    {3, KindEnemy04, is<Enemy04>}, {4, KindEnemy05, is<Enemy05>},      {5, KindEnemy06, is<Enemy06>},
    {6, KindEnemy07, is<Enemy07>}, {47, KindEnemy_Pot, is<Enemy_Pot>},
};
const OrdinaryId* byKind(int kind) {
    for (const OrdinaryId& o : kOrdinary)
        if (o.kind == kind) return &o;
    return nullptr;
}
const OrdinaryId* byId(int id) {
    for (const OrdinaryId& o : kOrdinary)
        if (o.id == id) return &o;
    return nullptr;
}

}  // namespace

TEST(OrdinaryEnemyIds, EachIdOfTheSpawnTableMakesItsOwnClass) {
    for (const OrdinaryId& o : kOrdinary) {
        SCOPED_TRACE(o.id);
        std::unique_ptr<Enemy> e(makeEnemyOfId(o.id, 400, 800));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getType(), o.kind);
        EXPECT_TRUE(o.isClass(e.get()));
    }
}

class FirstBossRun : public RealBattleTest {};

TEST_F(FirstBossRun, EveryWaveBringsItsRealEnemiesUpToTheFirstBoss) {
    EnemyAges age;
    std::map<int, std::map<int, int>> seen;  // section -> kind -> fighters that came in
    int frames = 0, wrongClass = 0, defeated = 0;
    for (; frames < 60000 && event().checkpoint < kFirstBossCheckpoint; ++frames) {
        const int section = event().checkpoint / 100;
        std::shared_ptr<Enemy> door;
        for (const auto& e : battle->enemies) {
            if (e->getType() == KindStageDoor && !e->dead) door = e;
            if (!isFighter(*e)) continue;
            const int a = age[e]++;
            if (a == 0) {
                seen[section][e->getType()] += 1;
                const OrdinaryId* o = byKind(e->getType());
                if (!o || !o->isClass(e.get())) ++wrongClass;
            }
            // Once it has appeared (its lock and invincibility are over), one blow ends it.
            if (!e->dying && e->invincibleTimer <= 0 && a >= 110) {
                HitParams blow;
                blow.damage = e->life + 1000;
                blow.fatigue = 1000;
                blow.hitGroup = 77;
                e->receiveHit(blow);
                ++defeated;
            }
        }
        player().life = player().maxLife;  // the helper keeps the hero standing
        if (door) player().setPosition(door->getPosition());
        ClearRenderTarget(nullptr);
        ASSERT_EQ(battle->update(), 0) << "frame " << frames;
    }
    std::printf("from checkpoint 0 to the first boss: %d frames, %d fighters defeated\n", frames, defeated);
    ASSERT_EQ(event().checkpoint, kFirstBossCheckpoint) << "the run never reached the first boss";
    EXPECT_EQ(wrongClass, 0);

    // Each section brought at least the enemies of its waves, by their ids' kinds, and at most one
    // more (the enemy its introduction shows).
    const EnemySpawnTable& table = *battle->eventScript->spawnTable;
    for (int k = 0; k < kFirstBossCheckpoint / 100; ++k) {
        SCOPED_TRACE("section " + std::to_string(k));
        std::map<int, int> due;
        int dueTotal = 0, seenTotal = 0;
        for (const auto& w : table.section(k)->waves)
            for (const auto& p : w->points) {
                const OrdinaryId* o = byId(p->factoryId);
                ASSERT_NE(o, nullptr) << "factory id " << int(p->factoryId) << " is not an ordinary enemy";
                due[o->kind] += 1;
                ++dueTotal;
            }
        for (const auto& [kind, n] : seen[k]) seenTotal += n;
        for (const auto& [kind, n] : due) EXPECT_GE(seen[k][kind], n) << "kind " << kind;
        EXPECT_LE(seenTotal - dueTotal, 1);
        EXPECT_GE(seenTotal, dueTotal);
    }
}
