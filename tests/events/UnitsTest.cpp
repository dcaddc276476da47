// The actions on the player and the enemies: the enemy factory, the hand-over of added enemies,
// positions relative to other enemies, scripted methods, vanishing, placing and hiding.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "enemies/Enemy01.h"
#include "enemies/EnemyRoster.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Units.h"
#include "effects/EffectsOfEvents.h"
#include "tests/events/EventTestKit.h"

namespace {

int liveStubs = 0;
struct CountedEnemy : StubEnemy {
    explicit CountedEnemy(int kind) : StubEnemy(kind) { ++liveStubs; }
    ~CountedEnemy() override { --liveStubs; }
};

}  // namespace

TEST(EventUnits, FactoryMakesTheClassOfEachIdAndEnemy01ForIdsWithoutOne) {
    // Ids of classes in the game now; the others make nothing yet (and log it).
    struct Case {
        int id;
        int kind;
        bool tutorial;
    };
    const Case cases[] = {
        {0, KindEnemy01, false},  {12, KindEnemy01, false},   {46, KindEnemy01, false}, {99, KindEnemy01, false},
        {-1, KindEnemy01, false}, {47, KindEnemy_Pot, false}, {49, KindEnemy01, true},  {50, KindStageDoor, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Enemy> e(makeEnemyOfId(c.id, 300, 880));
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_EQ(e->getType(), c.kind) << c.id;
        EXPECT_EQ(dynamic_cast<Enemy01_Tutorial*>(e.get()) != nullptr, c.tutorial) << c.id;
        EXPECT_EQ(e->getPosition().x1, 300.0f) << c.id;
        EXPECT_EQ(e->getPosition().y1, 880.0f) << c.id;
    }
}

// The roster's facts agree with what the factory makes: each row's kind is the kind of its enemy,
// and no two rows share a plate cell.
TEST(EventUnits, EveryRosterRowMakesAnEnemyOfItsKindWithAPlateOfItsOwn) {
    std::set<int> plates;
    int rows = 0;
    for (int id = -5; id < 100; ++id) {
        const EnemyRow* row = enemyRow(id);
        if (!row) continue;
        ++rows;
        EXPECT_EQ(row->factoryId, id);
        std::unique_ptr<Enemy> e(makeEnemyOfId(id, 300, 880));
        ASSERT_NE(e, nullptr) << row->nickname;
        EXPECT_EQ(e->getType(), row->kind) << row->nickname;
        if (row->plate == -1) continue;
        EXPECT_GE(row->plate, 1) << row->nickname << ": cell 0 is the hero's";
        EXPECT_LT(row->plate, kPlateCells) << row->nickname;
        EXPECT_TRUE(plates.insert(row->plate).second) << row->nickname << " shares plate " << row->plate;
    }
    EXPECT_EQ(rows, 16);
}

TEST(EventUnits, AddEnemyHandsItsEnemyOverOnceWithTheDifficultyOfTheMomentItRuns) {
    MiniScene s;
    s.addPlayer();
    auto* add = new EventDataDetails_AddEnemy(0, 500, 880, &s.ev);
    ASSERT_NE(add->enemy, nullptr);
    Enemy* made = add->enemy;
    EXPECT_TRUE(s.enemies.empty());  // made when the script is built, in no list yet
    // a SetDifficulty of the same frame, in front of it, applies
    s.add<EventData_Endless>({}, {new EventDataDetails_SetDifficulty(3, &s.ev), add});
    s.ev.update();
    ASSERT_EQ(s.enemies.size(), 1u);
    EXPECT_EQ(s.enemies.front().get(), made);
    EXPECT_EQ(made->difficulty, 3);
    EXPECT_TRUE(made->getTargets().refersTo(&s.players));
    EXPECT_EQ(add->added, 1);
    s.ev.update();  // an endless event runs it again: the same enemy is not added twice
    s.ev.update();
    EXPECT_EQ(s.enemies.size(), 1u);
    s.ev.clearEvents();
    EXPECT_EQ(s.enemies.front().use_count(), 1);  // the list alone owns it
}

TEST(EventUnits, AddEnemyThatNeverRanDeletesItsEnemy) {
    {
        MiniScene s;
        EventDataDetails_AddEnemy add(0, 0, 0, &s.ev);
        delete add.enemy;
        add.enemy = new CountedEnemy(KindEnemy03);
        EXPECT_EQ(liveStubs, 1);
    }
    EXPECT_EQ(liveStubs, 0);
}

TEST(EventUnits, AddEnemy2PlacesANewEnemyEachRunRelativeToEnemyNOrAbsolute) {
    struct Case {
        int n, dx, dy;
        bool haveReference;
        float x, y;
    };
    const Case cases[] = {
        {0, -100, -600, true, 400, 280},                            // the first enemy at (500, 880)
        {0, -100, -600, false, -1, -1},                             // no such enemy
        {3, 5, 5, true, -1, -1},         {-2, 5, 5, true, -1, -1},  // a negative index names no enemy
        {-1, 100, 200, true, 100, 200},                             // absolute
    };
    for (const Case& c : cases) {
        MiniScene s;
        s.addPlayer();
        if (c.haveReference) addEnemy(s, KindEnemy05, 500, 880);
        const size_t before = s.enemies.size();
        EventDataDetails_AddEnemy2 add(0, c.n, c.dx, c.dy, &s.ev);
        EXPECT_EQ(add.run(), 1);
        EXPECT_EQ(add.run(), 1);
        ASSERT_EQ(s.enemies.size(), before + 2) << "n " << c.n;
        Enemy* first = std::next(s.enemies.begin(), static_cast<long>(before))->get();
        Enemy* second = s.enemies.back().get();
        EXPECT_NE(first, second);
        EXPECT_EQ(first->getPosition().x1, c.x) << "n " << c.n;
        EXPECT_EQ(first->getPosition().y1, c.y) << "n " << c.n;
        EXPECT_EQ(first->getType(), KindEnemy01);
    }
}

TEST(EventUnits, EnemySteeringActionsReachTheRightEnemies) {
    MiniScene s;
    auto soul = addEnemy(s, KindEnemySoul);
    auto a = addEnemy(s, KindEnemy05, 10, 10);
    auto b = addEnemy(s, KindEnemy05, 20, 20);
    auto door = addEnemy(s, KindStageDoor);

    EventDataDetails_RunEMethod(20, KindEnemy05, &s.ev).run();  // code first, then type
    EXPECT_EQ(a->methods, std::vector<int>{20});
    EXPECT_TRUE(b->methods.empty());
    EventDataDetails_RunEMethod(0, KindEnemy12, &s.ev).run();  // none of that type: nothing

    EventDataDetails_AddEnemyDelay(45, &s.ev).run();
    EXPECT_EQ(door->delay, 45);  // the last of the list
    EXPECT_EQ(a->delay + b->delay, 0);

    EventDataDetails_SetEnemyPos(2, 700, 880, 0, &s.ev).run();
    EXPECT_EQ(b->getPosition().x1, 700.0f);
    EXPECT_EQ(b->getPosition().y1, 880.0f);
    EXPECT_EQ(b->getRect().x1, 690.0f);
    EXPECT_EQ(b->facing, 0);
    EXPECT_EQ(b->getVelocity().x1, 0.0f);
    EventDataDetails_SetEnemyPos(9, 1, 1, 1, &s.ev).run();  // the list is shorter: nothing

    EventDataDetails_Execute(KindEnemy05, &s.ev).run();
    EXPECT_EQ(a->vanishCalls + b->vanishCalls, 2);
    EXPECT_EQ(soul->vanishCalls + door->vanishCalls, 0);
    EventDataDetails_Execute(KindEveryEnemy, &s.ev).run();
    for (const auto& e : {soul, a, b, door}) {
        EXPECT_GE(e->vanishCalls, 1);
        EXPECT_EQ(e->dead, 1);
        EXPECT_EQ(e->maxSoul, 0);
    }
}

TEST(EventUnits, PlayerActionsPlaceHideSteerAndRewardThePlayer) {
    MiniScene s;
    Player& p = s.addPlayer();
    p.setVelocity(FloatRect{3, 4, 3, 4});
    p.onGround = 1;
    EventDataDetails_SetPlayerPos(335, 800, 0, &s.ev).run();
    EXPECT_EQ(p.getPosition().x1, 335.0f);
    EXPECT_EQ(p.getPosition().y1, 800.0f);
    EXPECT_EQ(p.getVelocity().x1 + p.getVelocity().y1, 0.0f);
    EXPECT_EQ(p.facing, 0);
    EXPECT_EQ(p.onGround, 0);
    EXPECT_EQ(p.quietLanding, 1);

    EventDataDetails_NonDraw(1, &s.ev).run();
    EXPECT_EQ(p.noDraw, 1);
    EventDataDetails_NonDraw(0, &s.ev).run();
    EXPECT_EQ(p.noDraw, 0);

    EventDataDetails_RunPMethod(999, &s.ev).run();
    EXPECT_TRUE(p.currentAction == Player::getAttackMethod(0));  // out of range: the plain punch
    EXPECT_EQ(p.motionTimer, 5);
    EventDataDetails_RunPMethod(201, &s.ev).run();
    EXPECT_TRUE(p.currentAction == Player::getAttackMethod(201));

    const size_t effects = p.effects.size();
    EventDataDetails_AddEffect_Player(2, &s.ev).run();
    EXPECT_EQ(p.effects.size(), effects);
    EventDataDetails_AddEffect_Player(1, &s.ev).run();
    ASSERT_EQ(p.effects.size(), effects + 1);
    EXPECT_NE(dynamic_cast<Effect_OneUp*>(p.effects.back()), nullptr);

    // Without a player every player action does nothing.
    MiniScene none;
    for (EventDataDetails* a : std::initializer_list<EventDataDetails*>{
             new EventDataDetails_SetPlayerPos(1, 1, 1, &none.ev), new EventDataDetails_NonDraw(1, &none.ev),
             new EventDataDetails_RunPMethod(1, &none.ev), new EventDataDetails_AddEffect_Player(1, &none.ev)}) {
        EXPECT_EQ(a->run(), 1);
        delete a;
    }
}

TEST(EventUnits, OneUpEffectRisesFortyFramesThenFadesOut) {
    Effect_OneUp e;
    int frames = 0;
    while (!e.update()) {
        ++frames;
        ASSERT_LT(frames, 1000);
    }
    EXPECT_EQ(e.rise, -78.0f);  // 39 frames of rising, then fading
    EXPECT_LE(e.opacity, 0.0f);
    EXPECT_EQ(frames + 1, 39 + 64);
}
