// The boxer: its choices at each scripted roll and difficulty, the aimed jump, the close strike with
// its follow-up when it connects, the hop with its own hit box and friction, and the leap, aimed by
// the side the player is on whatever the enemy's own x.
#include <string>
#include <vector>

#include "TankBoxerLancer.h"
#include "combat/Attack.h"
#include "effects/EffectsOfMoves.h"

namespace {

enum class Enemy06Choice { Stand, Walk, Combo, Jump, Hop, Leap, Other };

Enemy06Choice chosen(const Enemy06& e) {
    if (e.currentAction == &Enemy06::stand) return Enemy06Choice::Stand;
    if (e.currentAction == &Enemy06::walk) return Enemy06Choice::Walk;
    if (e.currentAction == &Enemy06::comboAttack) return Enemy06Choice::Combo;
    if (e.currentAction == &Enemy06::attackAction) return Enemy06Choice::Jump;
    if (e.currentAction == &Enemy06::hopAttack) return Enemy06Choice::Hop;
    if (e.currentAction == &Enemy06::leapAttack) return Enemy06Choice::Leap;
    return Enemy06Choice::Other;
}

}  // namespace

// Walk 1 in 61/41/21; a player in front within 100 px (not more than 100 above) gets the close
// strike; otherwise, or after it, the hop (in front within 500) 1 in 121/91/61, the jump 1 in
// 91/61/31 and, from level 2, the leap 1 in 121/61; a later success wins. A walk skips the rest.
TEST_F(TankBoxerLancerFixture, Enemy06ChoosesByItsRollTable) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        float playerX, playerY;  // the enemy stands at (500, 800) facing right
        std::vector<int> rolls;
        Enemy06Choice expect;
    };
    const std::vector<Case> cases = {
        {"level 1 close: the strike", 1, 560, 800, {1, 1, 1}, Enemy06Choice::Combo},
        {"level 1 close: a jump wins over it", 1, 560, 800, {1, 1, 0}, Enemy06Choice::Jump},
        {"level 2 close but high above: the jump", 2, 560, 650, {1, 1, 0, 1}, Enemy06Choice::Jump},
        {"level 2 close but high above: nothing", 2, 560, 650, {1, 1, 1, 1}, Enemy06Choice::Stand},
        {"level 3 ahead: the hop", 3, 800, 800, {1, 0}, Enemy06Choice::Hop},
        {"level 3 ahead: the leap", 3, 800, 800, {1, 1, 1, 0}, Enemy06Choice::Leap},
        {"level 2 behind: no hop roll, the leap", 2, 300, 800, {1, 1, 0}, Enemy06Choice::Leap},
        {"level 1 behind: no leap at level 1", 1, 300, 800, {1, 1}, Enemy06Choice::Stand},
        {"level 2 a walk skips the attacks", 2, 300, 800, {0, 100}, Enemy06Choice::Walk},
        {"level 0: nothing is rolled", 0, 560, 800, {}, Enemy06Choice::Combo},
        {"level 4 far: nothing is rolled", 4, 900, 800, {}, Enemy06Choice::Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy06>(500, 1, c.difficulty);
        putPlayer(c.playerX, c.playerY, 1);
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
        if (c.expect == Enemy06Choice::Walk) {
            EXPECT_EQ(enemy->walkTimer, 160);
        }
    }
}

// The jump: crouch, deeper crouch, then off toward the player's x to be there in HoverTime frames;
// the hit switches on (and the gravity changes) once the rise has slowed past AtkDecisionY; the
// landing raises dust and gives the gravity back.
TEST_F(TankBoxerLancerFixture, Enemy06JumpsAtWhereThePlayerStands) {
    ScopedProperties keys{enemyAttackProperties, {{"e06_attack01_GravityCorrection", 15}}};
    auto enemy = readyEnemy<Enemy06>(500, 0, 2);
    putPlayer(900, 800, 1);
    enemy->currentAction = &Enemy06::attackAction;
    enemy->motionTimer = 2;
    std::vector<Cell> cells;
    for (int n = 1; n <= 17; ++n) {
        enemy->update();
        cells.push_back(cellOf(enemy->image));
    }
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_EQ(cells, spell({{attackCell(0), 8}, {attackCell(1), 8}, {attackCell(2), 1}}));
    EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 10);  // 400 px in 40 frames
    EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -14);
    enemy->onGround = 0;
    enemy->update();
    EXPECT_TRUE(enemy->attacks.empty());  // still rising fast
    enemy->setVelocity(FloatRect{10, -3, 10, -3});
    enemy->update();
    ASSERT_EQ(enemy->attacks.size(), 1u);
    EXPECT_EQ(enemy->attacks.front()->hitParams.attackId, 1061);
    EXPECT_EQ(enemy->attacks.front()->hitParams.damage, 12);
    EXPECT_EQ(enemy->attacks.front()->hitParams.hitGroup, 4);
    EXPECT_FLOAT_EQ(enemy->gravityScale, 1.5f);
    EXPECT_EQ(cellOf(enemy->image), attackCell(3));
    enemy->update();
    enemy->onGround = 1;
    enemy->update();
    EXPECT_FLOAT_EQ(enemy->gravityScale, 1.0f);
    EXPECT_NE(dynamic_cast<Effect_Jump*>(enemy->effects.back()), nullptr);
    int ended = 0;
    for (int n = 1; n <= 30 && ended == 0; ++n) {
        enemy->update();
        if (enemy->motionTimer == 0) ended = n;
    }
    EXPECT_EQ(ended, 16);
}

// The close strike: when it misses it ends at "e06_attack02_3"; when it connects the critical window
// opens again, it rises and strikes a second time from its second sheet.
TEST_F(TankBoxerLancerFixture, Enemy06FollowsUpOnlyAStrikeThatConnected) {
    for (const bool connects : {false, true}) {
        SCOPED_TRACE(connects ? "connects" : "misses");
        auto enemy = readyEnemy<Enemy06>(500, 1, 1);
        putPlayer(560, 800, 1);
        enemy->currentAction = &Enemy06::comboAttack;
        enemy->motionTimer = 2;
        std::vector<Cell> cells;
        for (int n = 1; n <= 13; ++n) {
            enemy->update();
            cells.push_back(cellOf(enemy->image));
        }
        EXPECT_EQ(cells, spell({{attackCell(5), 6}, {attackCell(6), 6}, {attackCell(7), 1}}));
        EXPECT_TRUE(enemy->attacks.empty());
        enemy->update();  // the strike
        ASSERT_EQ(enemy->attacks.size(), 1u);
        EXPECT_EQ(enemy->attacks.front()->hitParams.attackId, 1062);
        if (connects) enemy->attacks.front()->contacts.push_back(pointAt(560, 800));
        enemy->criticalTimer = 0;
        int ended = 0, rise = 0, secondAt = 0;
        for (int n = 1; n <= 80 && ended == 0; ++n) {
            const size_t before = enemy->attacks.size();
            enemy->update();
            if (enemy->getVelocity().y1 == -10 && rise == 0) rise = n;
            if (enemy->attacks.size() > before) {
                secondAt = n;
                EXPECT_EQ(enemy->attacks.back()->hitParams.attackId, 1063);
                EXPECT_EQ(cellOf(enemy->image), second(1));
            }
            if (n == 1) {
                EXPECT_EQ(enemy->criticalTimer, connects ? 15 : 0);
            }
            if (enemy->motionTimer == 0) ended = n;
        }
        if (connects) {
            EXPECT_EQ(rise, 1 + 4);
            EXPECT_EQ(secondAt, 1 + 10 + 4);
            EXPECT_EQ(ended, 1 + 10 + 4 + 25);
        } else {
            EXPECT_EQ(ended, 20);
            EXPECT_EQ(rise, 0);
            EXPECT_EQ(secondAt, 0);
        }
    }
}

// The hop: one picture per phase, the hop's velocity while it leaves the ground, the kicking body
// (its own extents and friction) before the kick; the body comes back on the attack's last frame, or
// at once when a stamina-breaking blow interrupts it.
TEST_F(TankBoxerLancerFixture, Enemy06HopsAndKicksInABodyOfItsOwn) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted" : "to its end");
        auto enemy = readyEnemy<Enemy06>(500, 1, 1);
        putPlayer(800, 800, 1);
        enemy->currentAction = &Enemy06::hopAttack;
        enemy->motionTimer = 2;
        std::vector<Cell> cells;
        int kick = 0;
        for (int n = 1; n <= 40 && kick == 0; ++n) {
            enemy->update();
            cells.push_back(cellOf(enemy->image));
            if (n == 13) {
                EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 5);
                EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -6);
            }
            if (!enemy->attacks.empty()) kick = n;
        }
        EXPECT_EQ(cells, spell({{further(0), 11}, {further(1), 4}, {further(2), 9}, {further(3), 5}, {further(4), 2}}));
        EXPECT_EQ(kick, 31);
        EXPECT_EQ(enemy->attacks.front()->hitParams.attackId, 1064);
        EXPECT_EQ(enemy->extentRight, 50);
        EXPECT_FLOAT_EQ(enemy->friction, 0.5f);
        if (interrupted) {
            enemy->stamina = 1;
            EXPECT_EQ(enemy->receiveHit(playerHit(5, 5)), HitTaken);
            EXPECT_EQ(enemy->currentAction, &Enemy06::stunAction);
        } else {
            while (enemy->motionTimer > 0) enemy->update();
        }
        EXPECT_EQ(enemy->extentRight, 30);
        EXPECT_FLOAT_EQ(enemy->friction, 0);
    }
}

// The leap aims on even frames after "e06_attack04_2" at a player up ahead between about 26.6 and 45
// degrees; the same offset aims the same wherever the enemy stands. A player within 200 in front
// ends the aiming.
TEST_F(TankBoxerLancerFixture, Enemy06LeapsAtAPlayerUpAheadWhereverItStands) {
    struct Case {
        const char* name;
        float x;         // the enemy's x
        uint8_t facing;  // toward the player
        float dx, dy;    // the player's offset
        bool leaps;
    };
    const std::vector<Case> cases = {
        {"right, at a small x", 300, 1, 300, -200, true},
        {"right, at a large x", 1000, 1, 300, -200, true},
        {"left, at a small x", 400, 0, -300, -200, true},
        {"left, at a large x", 1100, 0, -300, -200, true},
        {"too flat", 1000, 1, 300, -140, false},
        {"too steep", 300, 1, 300, -310, false},
        {"behind", 1000, 0, 300, -200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy06>(c.x, c.facing, 2);
        putPlayer(c.x + c.dx, 800 + c.dy, 1);
        enemy->currentAction = &Enemy06::leapAttack;
        enemy->motionTimer = 2;
        enemy->update();
        enemy->facing = c.facing;  // a player behind: keep it looking away
        int leapt = 0;
        for (int n = 2; n <= 100 && leapt == 0; ++n) {
            enemy->update();
            if (!enemy->attacks.empty()) leapt = n;
        }
        EXPECT_EQ(leapt, c.leaps ? 24 : 0);  // aimed on frame 22 of its aiming, off the next
        if (!c.leaps) continue;
        EXPECT_EQ(enemy->motionTimer, 120 - 23 + 120);
        EXPECT_FLOAT_EQ(enemy->gravityScale, 0.5f);
        EXPECT_EQ(cellOf(enemy->image), second(7));
        enemy->update();
        EXPECT_FLOAT_EQ(enemy->getVelocity().x1, c.facing ? 9 : -9);
        EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -9);
    }

    auto close = readyEnemy<Enemy06>(500, 1, 2);
    putPlayer(650, 700, 1);
    close->currentAction = &Enemy06::leapAttack;
    close->motionTimer = 2;
    close->update();
    close->update();
    EXPECT_EQ(close->motionTimer, 0);
    EXPECT_TRUE(close->attacks.empty());
}
