// The jumper: its choice of stand, walk, jump and crouch at each scripted roll and difficulty, the
// two jumps' phases and riding hit boxes, the crouched hit box (restored however the crouch ends),
// and the scripted freeze and prayer, which also stop a walk.
#include <string>
#include <utility>
#include <vector>

#include "JumperFlyerBurrower.h"
#include "combat/Attack.h"
#include "effects/EffectsOfEvents.h"

namespace {

enum class Enemy02Choice { Stand, Walk, LowJump, HighJump, Crouch, Other };

Enemy02Choice chosen(const Enemy02& e) {
    if (e.currentAction == &Enemy02::stand) return Enemy02Choice::Stand;
    if (e.currentAction == &Enemy02::walk) return Enemy02Choice::Walk;
    if (e.currentAction == &Enemy02::attackAction) return Enemy02Choice::LowJump;
    if (e.currentAction == &Enemy02::highJumpAttack) return Enemy02Choice::HighJump;
    if (e.currentAction == &Enemy02::crouch) return Enemy02Choice::Crouch;
    return Enemy02Choice::Other;
}

FloatRect extentsOf(const Enemy& e) {
    return FloatRect{static_cast<float>(e.extentLeft), static_cast<float>(e.extentUp),
                     static_cast<float>(e.extentRight), static_cast<float>(e.extentDown)};
}
const FloatRect kStandingBox{30, 70, 30, 66};
const FloatRect kCrouchedBox{36, 16, 38, 66};

}  // namespace

// Every result RandomUpTo hands out, in order: the walk roll (and its length), with the player in
// front within the attack range the attack roll and the pick of the jump, and at difficulty 2 and
// 3 with the player near on either side the crouch roll (a crouch then draws its length at once).
TEST_F(JumperFlyerBurrowerFixture, Enemy02ChoosesByItsRollTable) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        float playerX;  // the enemy stands at 500 looking right
        std::vector<int> rolls;
        Enemy02Choice expect;
    };
    const float far = 900, inFront = 700, inFrontNear = 600, behindNear = 420;
    const std::vector<Case> cases = {
        {"level 1 far: the walk roll only", 1, far, {1}, Enemy02Choice::Stand},
        {"level 1 far: a walk of 10 + 40 frames", 1, far, {0, 10}, Enemy02Choice::Walk},
        {"level 1 in front: low jump", 1, inFront, {1, 0, 0}, Enemy02Choice::LowJump},
        {"level 1 in front: high jump", 1, inFront, {1, 0, 1}, Enemy02Choice::HighJump},
        {"level 1 in front: attack missed", 1, inFront, {1, 1}, Enemy02Choice::Stand},
        {"level 0 in front: it attacks all the same", 0, inFront, {1, 0, 0}, Enemy02Choice::LowJump},
        {"level 1 near: no crouch below level 2", 1, inFrontNear, {1, 1}, Enemy02Choice::Stand},
        {"level 2 near behind: no attack, a crouch", 2, behindNear, {1, 0, 5}, Enemy02Choice::Crouch},
        {"level 2 near behind: crouch missed", 2, behindNear, {1, 1}, Enemy02Choice::Stand},
        {"level 2 in front beyond the crouch range: no crouch roll", 2, inFront, {1, 1}, Enemy02Choice::Stand},
        {"level 3 near in front: the crouch replaces the jump", 3, inFrontNear, {1, 0, 1, 0, 5}, Enemy02Choice::Crouch},
        {"level 3 near in front: jump, crouch missed", 3, inFrontNear, {1, 0, 1, 1}, Enemy02Choice::HighJump},
        {"level 4 near in front: neither attack nor crouch roll", 4, inFrontNear, {1}, Enemy02Choice::Stand},
        {"a walk started with the player in front ends the same frame", 1, inFront, {0, 10, 1}, Enemy02Choice::Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy02>(500, 1, c.difficulty);
        putPlayer(c.playerX, 800, 1);
        const bool inFrontNow = c.playerX > 500 && c.playerX < 720;
        enemy->targetNear = inFrontNow ? 1 : 0;
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
        EXPECT_EQ(enemy->targetNear, inFrontNow ? 1 : 0);
        EXPECT_EQ(enemy->walkTimer, c.expect == Enemy02Choice::Walk ? 50 : 0);
    }
}

// The "_Hard" bounds are read at difficulty 3 and the plain ones below: a bound of 0 makes its roll
// succeed whatever is scripted, so which key was read shows in what is chosen.
TEST_F(JumperFlyerBurrowerFixture, Enemy02ReadsTheHardBoundsAtDifficultyThreeOnly) {
    struct Case {
        uint8_t difficulty;
        int plain, hard;
        std::vector<int> rolls;
        Enemy02Choice expect;
    };
    const std::vector<Case> cases = {
        {2, 0, 15, {1, 1, 0, 1, 3}, Enemy02Choice::Crouch},  // both plain bounds 0: attack, then the crouch wins
        {3, 0, 15, {1, 1, 1}, Enemy02Choice::Stand},         // the hard bounds are not 0
        {3, 15, 0, {1, 1, 1, 1, 3}, Enemy02Choice::Crouch},
        {1, 15, 0, {1, 1}, Enemy02Choice::Stand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        ScopedProperties bounds{enemyProperties,
                                {{"Enemy02_Attack_Rapid", c.plain},
                                 {"Enemy02_Attack_Rapid_Hard", c.hard},
                                 {"Enemy02_Crouch_Rapid", c.plain},
                                 {"Enemy02_Crouch_Rapid_Hard", c.hard}}};
        auto enemy = readyEnemy<Enemy02>(500, 1, c.difficulty);
        putPlayer(600, 800, 1);
        enemy->targetNear = 1;
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(chosen(*enemy), c.expect);
    }
}

TEST_F(JumperFlyerBurrowerFixture, Enemy02DifficultyScalesLifeStaminaAndJumpDamage) {
    struct Case {
        uint8_t difficulty;
        int life, stamina;
    };
    // Life 70 and stamina 3 at rates 10 / 12 / 15 and 10 / 20 / 30; level 0 and 4 unscaled.
    for (const Case& c : {Case{0, 70, 3}, Case{1, 70, 3}, Case{2, 84, 6}, Case{3, 105, 9}, Case{4, 70, 3}}) {
        auto enemy = readyEnemy<Enemy02>(500, 1, c.difficulty);
        EXPECT_EQ(enemy->maxLife, c.life) << static_cast<int>(c.difficulty);
        EXPECT_EQ(enemy->life, c.life) << static_cast<int>(c.difficulty);
        EXPECT_EQ(enemy->maxStamina, c.stamina) << static_cast<int>(c.difficulty);
    }
}

// Both jumps keep the enemy's facing, wind up cell by cell, crouch, leap with their speed and a hit
// box that rides on the enemy, wait for the ground, land and recover. The high jump's frames per
// wind-up cell read as at least 1.
TEST_F(JumperFlyerBurrowerFixture, Enemy02JumpsWindUpLeapWithARidingHitAndLand) {
    struct Case {
        const char* name;
        bool high;
        uint8_t difficulty, facing;
        int cellFrames;                            // "e02_attack02_3" for the high jump
        std::vector<std::pair<Cell, int>> windUp;  // the cells up to the frame before the leap
        int attackId, damage;
        FloatRect box;  // the hit box with the enemy at (500, 800)
        float vx, vy;
    };
    const std::vector<Case> cases = {
        {"low, level 1, right",
         false,
         1,
         1,
         6,
         {{attackCell(0), 5}, {attackCell(1), 5}, {attackCell(2), 14}},
         1021,
         8,
         {500, 754, 565, 854},
         7,
         -9},
        {"low, level 3, left",
         false,
         3,
         0,
         6,
         {{attackCell(0), 3}, {attackCell(1), 3}, {attackCell(2), 8}},
         1021,
         20,
         {460, 754, 525, 854},
         -7,
         -9},
        {"high, level 1, right",
         true,
         1,
         1,
         6,
         {{attackCell(0), 6}, {attackCell(1), 6}, {attackCell(2), 6}, {attackCell(6), 16}},
         1022,
         12,
         {465, 770, 535, 880},
         5,
         -13},
        {"high, level 3 (4 frames a cell), left",
         true,
         3,
         0,
         6,
         {{attackCell(0), 4}, {attackCell(1), 4}, {attackCell(2), 4}, {attackCell(6), 9}},
         1022,
         30,
         {465, 770, 535, 880},
         -5,
         -13},
        {"high, 0 frames a cell read as 1",
         true,
         1,
         1,
         0,
         {{attackCell(0), 1}, {attackCell(1), 1}, {attackCell(2), 1}, {attackCell(6), 16}},
         1022,
         12,
         {465, 770, 535, 880},
         5,
         -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties cellKey{enemyAttackProperties, {{"e02_attack02_3", c.cellFrames}}};
        auto enemy = readyEnemy<Enemy02>(500, c.facing, c.difficulty);
        putPlayer(c.facing ? 300.0f : 700.0f, 800, 1);  // behind it: it does not turn to the player
        enemy->currentAction = c.high ? &Enemy02::highJumpAttack : &Enemy02::attackAction;
        enemy->motionTimer = 2;
        const std::vector<Cell> expected = spell(c.windUp);
        std::vector<Cell> seen;
        for (size_t n = 0; n < expected.size(); ++n) {
            enemy->update();
            seen.push_back(cellOf(enemy->image));
            if (n == 0) {
                EXPECT_EQ(enemy->motionTimer, c.high ? 110 : 80);
                EXPECT_EQ(enemy->criticalTimer, c.high ? 30 : 20);
            }
        }
        EXPECT_EQ(seen, expected);
        EXPECT_TRUE(enemy->attacks.empty());
        EXPECT_EQ(enemy->facing, c.facing);

        enemy->update();  // the leap
        EXPECT_EQ(cellOf(enemy->image), attackCell(c.high ? 7 : 3));
        EXPECT_FLOAT_EQ(enemy->getVelocity().x1, c.vx);
        EXPECT_FLOAT_EQ(enemy->getVelocity().y1, c.vy);
        ASSERT_EQ(enemy->attacks.size(), 1u);
        Attack* hit = enemy->attacks.front();
        EXPECT_EQ(hit->hitParams.attackId, c.attackId);
        EXPECT_EQ(hit->hitParams.damage, c.damage);
        EXPECT_EQ(hit->hitParams.hitGroup, 4);
        EXPECT_EQ(hit->hitParams.duration, c.high ? 55 : 40);
        EXPECT_EQ(hit->hitParams.stunTime, c.high ? 40 : 30);
        EXPECT_FLOAT_EQ(hit->hitParams.blow.x1, (c.high ? 4.0f : 5.0f) * (c.facing ? 1 : -1));
        EXPECT_TRUE(sameRect(hit->getRect(), c.box));

        // In the air it waits for the ground, the hit box riding along.
        enemy->onGround = 0;
        for (int n = 0; n < 6; ++n) enemy->update();
        enemy->setPosition(pointAt(560, 700));
        EXPECT_TRUE(sameRect(hit->getRect(), FloatRect{c.box.x1 + 60, c.box.y1 - 100, c.box.x2 + 60, c.box.y2 - 100}));
        EXPECT_EQ(cellOf(enemy->image), attackCell(c.high ? 7 : 3));
        EXPECT_EQ(enemy->actionPhase, 3);
        enemy->onGround = 1;
        std::vector<Cell> landing;
        for (int n = 0; n < 11; ++n) {
            enemy->update();
            landing.push_back(cellOf(enemy->image));
        }
        EXPECT_EQ(landing, spell({{attackCell(4), 5}, {attackCell(5), 6}}));
        EXPECT_EQ(enemy->motionTimer, 0) << "the attack ends ten frames after the landing";
    }
}

TEST_F(JumperFlyerBurrowerFixture, Enemy02JumpPickedInTheAirIsDropped) {
    auto enemy = readyEnemy<Enemy02>(500, 1, 1);
    enemy->onGround = 0;
    enemy->currentAction = &Enemy02::highJumpAttack;
    enemy->motionTimer = 2;
    enemy->update();
    EXPECT_EQ(enemy->motionTimer, 0);
    EXPECT_EQ(enemy->actionPhase, 0);
    EXPECT_EQ(enemy->criticalTimer, 0);
}

TEST_F(JumperFlyerBurrowerFixture, Enemy02WalksTowardThePlayerUntilItIsInFront) {
    auto enemy = readyEnemy<Enemy02>(500, 0, 1);
    putPlayer(900, 800, 1);
    updateDrawing(*enemy, {0, 10});  // a walk of 50 frames
    EXPECT_EQ(chosen(*enemy), Enemy02Choice::Walk);
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 1);  // accelerating at 1 a frame
    for (int n = 0; n < 5; ++n) enemy->update();
    EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 4);  // up to its top speed
    EXPECT_EQ(cellOf(enemy->image).sheet, 1);
    putPlayer(650, 800, 1);  // in front within range: the walk ends, and the next frame selects again
    updateDrawing(*enemy, {});
    EXPECT_EQ(enemy->walkTimer, 0);
    EXPECT_EQ(enemy->targetNear, 1);
    updateDrawing(*enemy, {1, 1});
    EXPECT_EQ(chosen(*enemy), Enemy02Choice::Stand);
}

TEST_F(JumperFlyerBurrowerFixture, Enemy02CrouchShrinksItsHitBoxForItsLength) {
    auto enemy = readyEnemy<Enemy02>(500, 0, 2);
    putPlayer(600, 800, 1);
    enemy->currentAction = &Enemy02::crouch;
    enemy->motionTimer = 2;
    TestQueueRandom({5, 1, 1, 1, 1, 1, 1});  // length 5 + 4 + 6 + 30 frames; then two selections of nothing
    std::vector<Cell> cells;
    std::vector<int> crouchedFrames;
    for (int n = 1; n <= 47; ++n) {
        enemy->update();
        cells.push_back(cellOf(enemy->image));
        if (sameRect(extentsOf(*enemy), kCrouchedBox)) crouchedFrames.push_back(n);
        if (n == 1) {
            EXPECT_EQ(enemy->motionTimer, 45);
            EXPECT_EQ(enemy->facing, 1);
            EXPECT_TRUE(sameRect(enemy->getRect(), FloatRect{464, 784, 538, 866}));
        }
    }
    EXPECT_EQ(cells, spell({{stand(4), 6}, {stand(5), 7}, {stand(6), 32}, {stand(0), 2}}));
    ASSERT_FALSE(crouchedFrames.empty());
    EXPECT_EQ(crouchedFrames.front(), 1);
    EXPECT_EQ(crouchedFrames.back(), 44);  // back to its full box on the crouch's last frame
    EXPECT_TRUE(sameRect(enemy->getRect(), FloatRect{470, 730, 530, 866}));
}

// However the crouch ends, the enemy stands in its full hit box: a script's freeze or prayer that
// cuts it off, or a hit (which restores it at once while the crouch pictures go on).
TEST_F(JumperFlyerBurrowerFixture, Enemy02CrouchCutOffLeavesTheFullHitBox) {
    struct Case {
        const char* name;
        int code;  // 0: a hit that leaves stamina
        Cell pose;
    };
    for (const Case& c : {Case{"freeze", 10, attackCell(6)}, Case{"prayer", 20, stand(0)}, Case{"hit", 0, stand(5)}}) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy02>(500, 0, 2);
        putPlayer(600, 800, 1);
        enemy->currentAction = &Enemy02::crouch;
        enemy->motionTimer = 2;
        TestQueueRandom({5});
        for (int n = 0; n < 8; ++n) enemy->update();
        ASSERT_TRUE(sameRect(extentsOf(*enemy), kCrouchedBox));
        if (c.code != 0) {
            enemy->runEventMethod(c.code);
        } else {
            EXPECT_EQ(enemy->receiveHit(playerHit(5, 1)), HitTaken);
            EXPECT_TRUE(sameRect(extentsOf(*enemy), kStandingBox));
        }
        enemy->update();
        EXPECT_TRUE(sameRect(extentsOf(*enemy), kStandingBox));
        EXPECT_TRUE(sameRect(enemy->getRect(), FloatRect{470, 730, 530, 866}));
        EXPECT_EQ(cellOf(enemy->image), c.pose);
        for (int n = 0; n < 30; ++n) {
            enemy->update();
            ASSERT_TRUE(sameRect(extentsOf(*enemy), kStandingBox)) << n;
        }
    }
}

// A walk replaces the running action every frame, so a script's code also ends the walk: the freeze
// or the prayer is what then runs.
TEST_F(JumperFlyerBurrowerFixture, Enemy02ScriptCodesEndAWalkFreezeAndPray) {
    auto enemy = readyEnemy<Enemy02>(500, 0, 1);
    putPlayer(900, 800, 1);
    updateDrawing(*enemy, {0, 10});
    ASSERT_EQ(chosen(*enemy), Enemy02Choice::Walk);

    enemy->runEventMethod(5);  // an unknown code: the counters restart, the walk ends
    EXPECT_EQ(enemy->walkTimer, 0);
    EXPECT_EQ(enemy->motionTimer, 10);

    enemy->walkTimer = 30;
    enemy->runEventMethod(10);
    enemy->update();
    EXPECT_EQ(enemy->currentAction, &Enemy02::freezeEvent);
    EXPECT_EQ(enemy->facing, 1);
    EXPECT_EQ(cellOf(enemy->image), attackCell(6));
    EXPECT_EQ(enemy->motionTimer, 6000);
    for (int n = 0; n < 100; ++n) enemy->update();
    EXPECT_EQ(enemy->currentAction, &Enemy02::freezeEvent);

    enemy->walkTimer = 30;
    enemy->runEventMethod(20);  // turn 3 frames, one heart frame, then the held prayer
    std::vector<Cell> cells;
    int hearts = 0;
    for (int n = 1; n <= 6; ++n) {
        enemy->update();
        cells.push_back(cellOf(enemy->image));
        hearts = 0;  // the hearts present now: the prayer makes one, which lives on
        for (Effect* e : enemy->effects) hearts += dynamic_cast<Effect_PrayHeart*>(e) != nullptr;
    }
    EXPECT_EQ(cells, spell({{stand(0), 3}, {walk(5), 3}}));
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(enemy->facing, 0);
    EXPECT_EQ(enemy->currentAction, &Enemy02::prayEvent);
}

// A walking jumper that is stunned keeps walking: the walk replaces the stun until its timer ends.
TEST_F(JumperFlyerBurrowerFixture, Enemy02WalkGoesOnThroughAStun) {
    auto enemy = readyEnemy<Enemy02>(500, 0, 1);
    putPlayer(900, 800, 1);
    updateDrawing(*enemy, {0, 10});
    EXPECT_EQ(enemy->receiveHit(playerHit(5, 3)), HitTaken);
    EXPECT_EQ(enemy->currentAction, &Enemy02::stunAction);
    enemy->update();
    EXPECT_EQ(chosen(*enemy), Enemy02Choice::Walk);
}
