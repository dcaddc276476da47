// The opponents view over the battle's two list types.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "CombatTestSupport.h"

namespace {

// Hero and Foe are different derived types, so the players' and enemies' lists hold different
// element types behind the same view.
struct Hero : TestObject {
    int heroOnly = 1;
};
struct Foe : TestObject {
    explicit Foe(int kind) { typeId = kind; }
};

// Collects getType() of every object the view visits, in list order.
std::vector<int> kindsIn(const OpponentList& view) {
    std::vector<int> kinds;
    for (MovingObject& m : view) kinds.push_back(m.getType());
    return kinds;
}

}  // namespace

TEST(OpponentList, EachSideSeesTheOtherListLive) {
    std::list<std::shared_ptr<Hero>> players{std::make_shared<Hero>()};
    std::list<std::shared_ptr<Foe>> enemies{std::make_shared<Foe>(3), std::make_shared<Foe>(5)};
    players.front()->typeId = 1;

    // Each side points at the other's list. The later push_back and clear show that the view
    // follows the live list rather than a snapshot.
    players.front()->setTargets(&enemies);
    enemies.front()->setTargets(&players);

    EXPECT_EQ(kindsIn(players.front()->getTargets()), (std::vector<int>{3, 5}));
    EXPECT_EQ(enemies.front()->getTargets().front(), players.front().get());
    EXPECT_TRUE(players.front()->getTargets().refersTo(&enemies));
    // refersTo reports which list a view is bound to: the enemy is bound to the players, not to
    // its own list.
    EXPECT_FALSE(enemies.front()->getTargets().refersTo(&enemies));

    // Objects appended during a pass (souls of a defeated enemy) are seen at once.
    enemies.push_back(std::make_shared<Foe>(2));
    EXPECT_EQ(players.front()->getTargets().size(), 3u);
    EXPECT_EQ(kindsIn(players.front()->getTargets()), (std::vector<int>{3, 5, 2}));

    // A hit dealt through the view lands on the real object.
    HitParams hit;
    hit.damage = 30;
    for (MovingObject& m : players.front()->getTargets()) m.receiveHit(hit);
    // enemies.back() is the foe appended mid-pass, so the hit reached the real object through the
    // view.
    EXPECT_EQ(enemies.back()->life, 70);

    enemies.clear();
    EXPECT_TRUE(players.front()->getTargets().empty());
    // On an empty list, front() yields nullptr instead of failing.
    EXPECT_EQ(players.front()->getTargets().front(), nullptr);
}

// An object never given a list, or given a null list pointer, sees an empty view whose begin
// equals its end.
TEST(OpponentList, WithoutAListThereAreNoOpponents) {
    TestObject loner;
    EXPECT_TRUE(loner.getTargets().empty());
    EXPECT_EQ(loner.getTargets().begin(), loner.getTargets().end());
    EXPECT_EQ(loner.getTargets().front(), nullptr);
    std::list<std::shared_ptr<Foe>>* none = nullptr;
    loner.setTargets(none);
    EXPECT_EQ(loner.getTargets().size(), 0u);
}
