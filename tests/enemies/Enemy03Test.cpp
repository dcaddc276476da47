// The flyer: its take-off rolls by difficulty, the climb by wing beats and the hover, the choice of
// volley or swoop every 60 hovering frames, the volley's shots, aim and recoil, the swoop's arc
// (and the swoop with no arc to run), and the script codes that end a flight.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "JumperFlyerBurrower.h"
#include "combat/Attack.h"
#include "combat/ShotAttack.h"
#include "effects/EffectsOfEvents.h"

namespace {

// pi in double, as exact as the aim is computed.
constexpr double kPiExact = std::numbers::pi;

// A flyer hovering at (500, 600) over the ground it stood on at y 800, facing `facing`, with
// `flight` frames of flight left (a running flight replaces any other action).
void putHovering(Enemy03& e, uint8_t facing = 1, int flight = 0) {
    e.setPosition(pointAt(500, 600));
    e.baseY = 800;
    e.hovering = 1;
    e.onGround = 0;
    e.facing = facing;
    e.flyTimer = flight;
    e.hoverMoveTimer = 50;
}

// Moves the enemy by its velocity, as the battle would without gravity.
void move(Enemy& e) {
    const FloatRect p = e.getPosition(), v = e.getVelocity();
    e.setPosition(pointAt(p.x1 + v.x1, p.y1 + v.y1));
}

}  // namespace

// The take-off roll only while it stands (no flight running): the plain bound at difficulty 1, the
// "_Hard" one from 2 on, with a flight length that grows with the difficulty; none at 0.
TEST_F(JumperFlyerBurrowerFixture, Enemy03TakesOffByItsRollTable) {
    struct Case {
        const char* name;
        uint8_t difficulty;
        int plain, hard;  // take-off bounds
        std::vector<int> rolls;
        int flight;  // frames of flight chosen; 0 = it stands
    };
    const std::vector<Case> cases = {
        {"level 0: never", 0, 150, 90, {}, 0},
        {"level 1: missed", 1, 150, 90, {1}, 0},
        {"level 1: the longest flight", 1, 150, 90, {0, 100000}, 440},
        {"level 2: twice the random part", 2, 150, 90, {0, 10}, 260},
        {"level 3: three times", 3, 150, 90, {0, 100000}, 840},
        {"level 1 reads the plain bound", 1, 0, 90, {1, 0}, 240},
        {"level 2 reads the hard bound", 2, 0, 90, {1}, 0},
        {"level 2 reads the hard bound, which is 0", 2, 150, 0, {1, 5}, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties bounds{enemyProperties, {{"Enemy03_Fly_Rapid", c.plain}, {"Enemy03_Fly_Rapid_Hard", c.hard}}};
        auto enemy = readyEnemy<Enemy03>(500, 1, c.difficulty);
        putPlayer(900, 800, 1);
        updateDrawing(*enemy, c.rolls);
        EXPECT_EQ(enemy->flyTimer, c.flight);
        EXPECT_EQ(enemy->currentAction, c.flight > 0 ? &Enemy03::fly : &Enemy03::stand);
        EXPECT_FLOAT_EQ(enemy->baseY, 800);  // the ground height it will hover over
    }
}

// Climbing, a beat every "Enemy03_FlyRapid_Up" frames and every fifth beat sets the velocity; above
// the hover height it beats at the hover rate, drifting one way or the other for a rolled time.
TEST_F(JumperFlyerBurrowerFixture, Enemy03ClimbsByWingBeatsThenHoversAndDrifts) {
    auto enemy = readyEnemy<Enemy03>(500, 1, 1);
    putPlayer(900, 800, 1);
    enemy->update();  // on the ground: its height is noted
    enemy->onGround = 0;
    enemy->flyTimer = 500;
    enemy->frameCount = 0;
    std::vector<int> pushes;
    std::vector<Cell> cells;
    for (int n = 1; n <= 31; ++n) {
        enemy->setVelocity(FloatRect{});
        enemy->update();
        if (enemy->getVelocity().y1 != 0) {
            pushes.push_back(n);
            EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 1);
            EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -8);
        }
        cells.push_back(cellOf(enemy->image));
    }
    EXPECT_EQ(pushes, (std::vector<int>{6, 21}));  // beats on frames 3, 6, ..., the 2nd and the 7th push
    EXPECT_FLOAT_EQ(enemy->gravityScale, 0.5f);
    EXPECT_EQ(cells[2], stand(4));  // first beat: cell 3 + 1
    EXPECT_EQ(cells[5], stand(5));
    EXPECT_EQ(cells[8], stand(5));  // beats 3 and 4 keep the last cell
    EXPECT_EQ(cells[14], stand(3));
    EXPECT_EQ(enemy->hovering, 0);

    enemy->setPosition(pointAt(500, 629));  // above 800 - 170
    updateDrawing(*enemy, {});
    EXPECT_EQ(enemy->hovering, 1);
    updateDrawing(*enemy, {0, 100000});  // drift to the left for 60 + 40 frames
    EXPECT_FLOAT_EQ(enemy->hoverDirection, 0);
    EXPECT_EQ(enemy->hoverMoveTimer, 100);
    enemy->setVelocity(FloatRect{});
    updateDrawing(*enemy, {});
    EXPECT_EQ(enemy->facing, 1);  // looking left
    EXPECT_FLOAT_EQ(enemy->getVelocity().x1, -0.2f);
}

TEST_F(JumperFlyerBurrowerFixture, Enemy03ThatNeverStoodOnTheGroundNeverHovers) {
    auto enemy = readyEnemy<Enemy03>(500, 1, 1);
    enemy->onGround = 0;
    enemy->flyTimer = 300;
    for (int n = 0; n < 200; ++n) {
        enemy->setPosition(pointAt(500, 100));
        enemy->update();
        ASSERT_EQ(enemy->hovering, 0);
        ASSERT_EQ(enemy->currentAction, &Enemy03::fly);
    }
}

// While it hovers, on every 60th frame with no action running: a swoop at a player nearer than
// "Enemy02_Attack02_Range", else a volley; never while "Enemy03_Attack_Rapid" is 0.
TEST_F(JumperFlyerBurrowerFixture, Enemy03AttacksEverySixtyHoveringFrames) {
    struct Case {
        const char* name;
        float playerX;
        int frameBefore;
        int rapid;
        bool hovering;
        EnemyActionOf<Enemy03> expect;
    };
    const std::vector<Case> cases = {
        {"near: swoop", 700, 59, 1, true, &Enemy03::diveAttack},
        {"far: volley", 800, 59, 1, true, &Enemy03::attackAction},
        {"not the 60th frame", 700, 58, 1, true, &Enemy03::fly},
        {"attacks switched off", 800, 119, 0, true, &Enemy03::fly},
        {"still climbing", 800, 119, 1, false, &Enemy03::fly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties rapid{enemyProperties, {{"Enemy03_Attack_Rapid", c.rapid}}};
        auto enemy = readyEnemy<Enemy03>(500, 1, 1);
        putHovering(*enemy, 1, 200);
        enemy->hovering = c.hovering ? 1 : 0;
        enemy->frameCount = c.frameBefore;
        putPlayer(c.playerX, 800, 1);
        updateDrawing(*enemy, {});
        EXPECT_EQ(enemy->currentAction, c.expect);
    }
}

// One shot per difficulty level (at least one), a shot every "e03_attack01_3" frames after the aim;
// each pushes the flyer back from the player and flies along the aim from in front of it. At
// difficulty 3 every shot is aimed anew.
TEST_F(JumperFlyerBurrowerFixture, Enemy03VolleyFiresAShotPerDifficultyLevel) {
    struct Case {
        uint8_t difficulty;
        std::vector<int> shotFrames;
        int endFrame;  // the motion timer is 0 after this frame
        int damage;
    };
    const std::vector<Case> cases = {
        {0, {32}, 57, 6}, {1, {32}, 57, 6}, {2, {32, 44}, 69, 7}, {3, {32, 44, 56}, 81, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        auto enemy = readyEnemy<Enemy03>(500, 0, c.difficulty);
        putHovering(*enemy, 0);
        putPlayer(300, 800, 1);  // below it, to the left
        enemy->currentAction = &Enemy03::attackAction;
        enemy->motionTimer = 2;
        std::vector<int> shots;
        int end = 0;
        for (int n = 1; n <= 90 && end == 0; ++n) {
            const size_t before = enemy->attacks.size();
            enemy->setVelocity(FloatRect{});
            if (n == 40) putPlayer(500, 900, 1);  // straight below, for the shots after the first
            enemy->update();
            if (n == 1) {
                EXPECT_EQ(enemy->facing, 1);  // looking left, at the player
                EXPECT_EQ(enemy->flyTimer, 0);
                EXPECT_EQ(enemy->motionTimer, 90);
                EXPECT_EQ(enemy->criticalTimer, 20);
                EXPECT_NEAR(enemy->aimAngle, 3 * kPiExact / 4, 1e-6);
            }
            if (enemy->attacks.size() > before) {
                shots.push_back(n);
                EXPECT_FLOAT_EQ(enemy->getVelocity().x1, 2);  // recoil to the right, away from the player
                EXPECT_FLOAT_EQ(enemy->getVelocity().y1, -1);
                auto* shot = dynamic_cast<ShotAttack_E03*>(enemy->attacks.back());
                ASSERT_NE(shot, nullptr);
                const double angle = c.difficulty >= 3 && n > 40 ? kPiExact / 2 : 3 * kPiExact / 4;
                EXPECT_NEAR(shot->angle, angle, 1e-6);
                EXPECT_NEAR(shot->stepX, 7 * std::cos(angle), 1e-4);
                EXPECT_NEAR(shot->stepY, 7 * std::sin(angle), 1e-4);
                EXPECT_EQ(shot->hitParams.attackId, 1031);
                EXPECT_EQ(shot->hitParams.damage, c.damage);
                EXPECT_EQ(shot->hitParams.hitGroup, 4);
                EXPECT_EQ(shot->hitParams.duration, 110);
                EXPECT_FLOAT_EQ(shot->hitParams.blow.x1, -4);  // toward the left, away from the flyer
                EXPECT_TRUE(sameRect(shot->getRect(), FloatRect{460, 599, 482, 623}));  // 30 ahead, 10 down
            }
            if (enemy->motionTimer == 0) end = n;
            EXPECT_EQ(cellOf(enemy->image).sheet, 2);
            if (!shots.empty() && static_cast<int>(shots.size()) >= std::max<int>(1, c.difficulty)) {
                EXPECT_EQ(cellOf(enemy->image), attackCell(3));
            }
        }
        EXPECT_EQ(shots, c.shotFrames);
        EXPECT_EQ(end, c.endFrame);
        EXPECT_EQ(enemy->hovering, 0);  // it climbs again before the next attack
    }
}

// The aim never rises: a player above is shot at horizontally, one straight above to the left.
TEST_F(JumperFlyerBurrowerFixture, Enemy03AimsDownOrLevelNeverUp) {
    struct Case {
        const char* name;
        float x, y;
        double angle;
    };
    const std::vector<Case> cases = {
        {"below right", 700, 800, kPiExact / 4},    {"below left", 300, 800, 3 * kPiExact / 4},
        {"straight below", 500, 800, kPiExact / 2}, {"level right", 700, 600, 0},
        {"level left", 300, 600, kPiExact},         {"above right", 700, 500, 0},
        {"above left", 300, 500, kPiExact},         {"straight above", 500, 400, kPiExact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto enemy = readyEnemy<Enemy03>(500, 1, 1);
        putHovering(*enemy);
        putPlayer(c.x, c.y, 1);
        enemy->currentAction = &Enemy03::attackAction;
        enemy->motionTimer = 2;
        enemy->update();
        EXPECT_NEAR(enemy->aimAngle, c.angle, 1e-6);
    }
}

TEST_F(JumperFlyerBurrowerFixture, Enemy03VolleyOrSwoopPickedOnTheGroundDoesNothing) {
    for (auto action : {&Enemy03::attackAction, &Enemy03::diveAttack}) {
        auto enemy = readyEnemy<Enemy03>(500, 1, 1);
        putPlayer(600, 900, 1);
        enemy->currentAction = action;
        enemy->motionTimer = 2;
        enemy->update();
        EXPECT_EQ(enemy->actionPhase, 0);
        EXPECT_TRUE(enemy->attacks.empty());
        EXPECT_EQ(enemy->criticalTimer, 0);
    }
}

// The swoop runs half an ellipse: from its own height it reaches the player's height where it
// crosses the player's x and climbs back to its own height at the mirror point, with a hit box
// riding on it; then it flies on for a while.
TEST_F(JumperFlyerBurrowerFixture, Enemy03SwoopsThroughThePlayersHeightAndBack) {
    auto enemy = readyEnemy<Enemy03>(500, 1, 1);
    putHovering(*enemy);
    putPlayer(700, 800, 1);
    enemy->currentAction = &Enemy03::diveAttack;
    enemy->motionTimer = 2;
    enemy->update();
    EXPECT_EQ(enemy->facing, 0);  // looking right, at the player
    EXPECT_EQ(enemy->diveEndX, 900);
    EXPECT_FLOAT_EQ(enemy->diveStepX, 10);
    EXPECT_EQ(enemy->noGravityTimer, 120);
    EXPECT_EQ(enemy->motionTimer, 70);
    EXPECT_EQ(enemy->criticalTimer, 15);
    EXPECT_EQ(enemy->flyTimer, 0);

    float lowest = 0, yAtPlayer = 0;
    int frames = 1;
    while (enemy->actionPhase != 2 && frames < 100) {
        enemy->update();
        ++frames;
        const float x = enemy->getPosition().x1;
        move(*enemy);
        lowest = std::max(lowest, enemy->getPosition().y1);
        if (x == 700) yAtPlayer = enemy->getPosition().y1;
        EXPECT_EQ(cellOf(enemy->image), attackCell(4));
        if (frames == 2) {
            ASSERT_EQ(enemy->attacks.size(), 1u);
            Attack* hit = enemy->attacks.front();
            EXPECT_EQ(hit->hitParams.attackId, 1032);
            EXPECT_EQ(hit->hitParams.damage, 9);
            EXPECT_EQ(hit->hitParams.hitGroup, 4);
            EXPECT_FLOAT_EQ(hit->hitParams.blow.x1, 6);                            // along the swoop, to the right
            EXPECT_TRUE(sameRect(hit->getRect(), FloatRect{475, 560, 555, 650}));  // 5 ahead, riding along
        }
    }
    EXPECT_EQ(frames, 42);
    EXPECT_FLOAT_EQ(yAtPlayer, 800);
    EXPECT_NEAR(lowest, 800, 0.01);
    EXPECT_NEAR(enemy->getPosition().y1, 600, 0.01);
    EXPECT_FLOAT_EQ(enemy->getPosition().x1, 910);
    EXPECT_TRUE(sameRect(enemy->attacks.front()->getRect(), FloatRect{875, 560, 955, 650}));

    updateDrawing(*enemy, {100000});  // it flies on for 120 + 20 frames
    EXPECT_EQ(enemy->flyTimer, 140);
    EXPECT_EQ(enemy->hovering, 0);
    EXPECT_EQ(enemy->noGravityTimer, 0);
    EXPECT_EQ(enemy->motionTimer, 0);
    EXPECT_TRUE(sameRect(enemy->getVelocity(), FloatRect{}));
}

// No swoop at a player above it, nor at one within about half a pixel of its x (the arc would have
// no width: its start and end meet); a swoop length of 0 frames reads as 1.
TEST_F(JumperFlyerBurrowerFixture, Enemy03SwoopsOnlyWhenThereIsAnArcToRun) {
    struct Case {
        const char* name;
        float playerX, playerY;
        int moveFrames;
        bool swoops;
        float stepX;
    };
    const std::vector<Case> cases = {
        {"player above", 700, 500, 40, false, 0},
        {"player a third of a pixel away", 500.3f, 800, 40, false, 0},
        {"player 0.6 px away: a narrow arc", 500.6f, 800, 40, true, 0.03f},
        {"swoop of 0 frames read as 1", 700, 800, 0, true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties frames{enemyAttackProperties, {{"e03_attack_AirMove_Frame", c.moveFrames}}};
        auto enemy = readyEnemy<Enemy03>(500, 1, 1);
        putHovering(*enemy);
        putPlayer(c.playerX, c.playerY, 1);
        enemy->currentAction = &Enemy03::diveAttack;
        enemy->motionTimer = 2;
        enemy->setVelocity(FloatRect{3, 3, 3, 3});
        for (int n = 0; n < 5; ++n) {
            enemy->update();
            ASSERT_TRUE(std::isfinite(enemy->getVelocity().x1) && std::isfinite(enemy->getVelocity().y1)) << n;
            move(*enemy);
        }
        EXPECT_EQ(enemy->attacks.size(), c.swoops ? 1u : 0u);
        if (c.swoops) {
            EXPECT_NEAR(enemy->diveStepX, c.stepX, 1e-4);
        } else {
            EXPECT_EQ(enemy->motionTimer, 0);
            EXPECT_EQ(enemy->noGravityTimer, 0);
        }
    }
}

// A hit ends a flight (full gravity again) and, while it runs, a script code does too, so the freeze
// or the prayer runs instead of the flight.
TEST_F(JumperFlyerBurrowerFixture, Enemy03HitOrScriptCodeEndsTheFlight) {
    auto hit = readyEnemy<Enemy03>(500, 1, 1);
    putHovering(*hit, 1, 200);
    hit->currentAction = &Enemy03::fly;
    hit->update();
    ASSERT_FLOAT_EQ(hit->gravityScale, 0.5f);
    EXPECT_EQ(hit->receiveHit(playerHit(5, 1)), HitTaken);
    EXPECT_EQ(hit->flyTimer, 0);
    EXPECT_FLOAT_EQ(hit->gravityScale, 1.0f);
    updateDrawing(*hit, {1});
    EXPECT_EQ(hit->currentAction, &Enemy03::stand);

    auto scripted = readyEnemy<Enemy03>(500, 0, 1);
    putHovering(*scripted, 0, 200);
    putPlayer(900, 800, 1);
    scripted->runEventMethod(10);
    EXPECT_EQ(scripted->flyTimer, 0);
    scripted->update();
    EXPECT_EQ(scripted->currentAction, &Enemy03::freezeEvent);
    EXPECT_EQ(cellOf(scripted->image), stand(4));
    EXPECT_EQ(scripted->facing, 1);
    EXPECT_EQ(scripted->motionTimer, 6000);

    scripted->flyTimer = 300;
    scripted->runEventMethod(20);
    std::vector<Cell> cells;
    int hearts = 0;
    for (int n = 0; n < 6; ++n) {
        scripted->update();
        cells.push_back(cellOf(scripted->image));
        hearts = 0;  // the hearts present now: the prayer makes one, which lives on
        for (Effect* e : scripted->effects) hearts += dynamic_cast<Effect_PrayHeart*>(e) != nullptr;
    }
    EXPECT_EQ(cells, (std::vector<Cell>{stand(0), stand(0), stand(0), attackCell(5), attackCell(5), attackCell(5)}));
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(scripted->facing, 1);
    EXPECT_EQ(scripted->currentAction, &Enemy03::prayEvent);
}
