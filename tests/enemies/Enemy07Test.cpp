// The lancer: its choices at each scripted roll (the same at every level), the cool-down that bars
// the lunge and, long enough, the walk; the lunge the way it faced when chosen; its standing pose.
#include <string>
#include <vector>

#include "TankBoxerLancer.h"
#include "combat/Attack.h"

namespace {

enum class Enemy07Choice { Stand, Walk, Lunge, Other };

Enemy07Choice chosen(const Enemy07& e) {
    if (e.currentAction == &Enemy07::stand) return Enemy07Choice::Stand;
    if (e.currentAction == &Enemy07::walk) return Enemy07Choice::Walk;
    if (e.currentAction == &Enemy07::attackAction) return Enemy07Choice::Lunge;
    return Enemy07Choice::Other;
}

}  // namespace

// Walk roll 1 in "Enemy07_Walk_Rapid" + 1, then the lunge roll 1 in "Enemy07_Attack_Rapid" + 1,
// which counts only with the player in front within the range last frame and no cool-down left.
TEST_F(TankBoxerLancerFixture, Enemy07ChoosesByItsRollsAndCoolDown) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        float playerX;  // the enemy stands at 500 facing right; the range is 250
        uint8_t nearBefore;
        int cooldownBefore;
        std::vector<int> rolls;
        Enemy07Choice expect;
        int walkTimer;
    };
    const std::vector<Case> cases = {
        {"near: lunges", 1, 700, 1, 0, {1, 0}, Enemy07Choice::Lunge, 0},
        {"near at level 0 too", 0, 700, 1, 0, {1, 0}, Enemy07Choice::Lunge, 0},
        {"near while cooling down", 3, 700, 1, 6, {1, 0}, Enemy07Choice::Stand, 0},
        {"not near last frame", 1, 700, 0, 0, {1, 0}, Enemy07Choice::Stand, 0},
        {"walks toward a far player", 1, 900, 0, 0, {0, 30, 1}, Enemy07Choice::Walk, 70},
        {"exactly at the range: walks on", 1, 750, 0, 0, {0, 30, 1}, Enemy07Choice::Walk, 70},
        {"a long cool-down keeps it standing", 2, 900, 0, 51, {0, 30, 1}, Enemy07Choice::Stand, 70},
        {"a short cool-down lets it walk", 2, 900, 0, 40, {0, 30, 1}, Enemy07Choice::Walk, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy07>(500, 1, c.difficulty);
        enemy->targetNear = c.nearBefore;
        enemy->attackCooldown = c.cooldownBefore;
        putPlayer(c.playerX, 800, 1);
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
        EXPECT_EQ(enemy->walkTimer, c.walkTimer);
    }
}

// The lunge keeps the facing it had: winds up on cell 6, then lunges on cell 7 under super armour
// with its hit riding on it, and ends with the cool-down; a player who crossed over is missed.
TEST_F(TankBoxerLancerFixture, Enemy07LungesTheWayItFacesAndCoolsDown) {
    for (const uint8_t level : {1, 3}) {
        SCOPED_TRACE(int(level));
        auto enemy = readyEnemy<Enemy07>(500, 1, level);
        putPlayer(300, 800, 1);  // crossed to its left
        enemy->currentAction = &Enemy07::attackAction;
        enemy->motionTimer = 2;
        std::vector<Cell> cells;
        for (int n = 1; n <= 39; ++n) {
            enemy->update();
            cells.push_back(cellOf(enemy->image));
            if (n == 1) {
                EXPECT_EQ(enemy->motionTimer, 70);
                EXPECT_EQ(enemy->criticalTimer, 20);
                EXPECT_EQ(enemy->superArmorTimer, 0);
            }
            if (n == 19) {
                EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 14);
                EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -2);
                EXPECT_EQ(enemy->superArmorTimer, 15);
            }
        }
        EXPECT_EQ(enemy->facing, 1);
        EXPECT_EQ(cells, spell({{stand(6), 18}, {stand(7), 21}}));
        EXPECT_EQ(enemy->motionTimer, 0);
        EXPECT_EQ(enemy->attackCooldown, 90);
        ASSERT_EQ(enemy->attacks.size(), 1u);
        const Attack* hit = enemy->attacks.front();
        EXPECT_EQ(hit->hitParams.attackId, 1071);
        EXPECT_EQ(hit->hitParams.hitGroup, 4);
        EXPECT_EQ(hit->hitParams.affiliationTime, 30);
        EXPECT_EQ(hit->hitParams.damage, level == 3 ? 25 : 10);
        EXPECT_FLOAT_EQ(hit->hitParams.blow.x1, 8);
    }
}

// Event method 0: facing right on its waiting picture, for 6000 frames, whatever it was doing.
TEST_F(TankBoxerLancerFixture, Enemy07WaitsOnItsCue) {
    auto enemy = readyEnemy<Enemy07>(500, 0, 1);
    enemy->walkTimer = 50;
    enemy->currentAction = &Enemy07::walk;
    enemy->runEventMethod(0);
    for (int n = 0; n < 100; ++n) enemy->update();
    EXPECT_EQ(enemy->currentAction, &Enemy07::standbyEvent);
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_EQ(cellOf(enemy->image), stand(8));
    EXPECT_EQ(enemy->motionTimer, 6000 - 99);
}
