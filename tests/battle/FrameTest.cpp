// The battle frame in order: objects fall, land, slide and meet walls through the frame; attacks
// age every frame but hit only on every second one; defeated enemies are removed in the same pass
// and leave soul orbs; hits score; a frozen battle stands still.
#include "enemies/EnemySoul.h"
#include "stages/Stage_Skyscraper.h"
#include "tests/battle/BattleTestSupport.h"

TEST_F(BattleTest, AnObjectFallsLandsOnTheFloorAndSlidesToAStop) {
    auto e = addTarget(600, 700);
    e->setVelocity(FloatRect{3, 0, 3, 0});
    run(60);
    EXPECT_EQ(e->onGround, 1);
    EXPECT_FLOAT_EQ(e->getRect().y2, FloorTop - 1 + 0.2f);  // snapped, then moved by the 0.2 of the snap
    EXPECT_EQ(e->getVelocity().x1, 0.0f);
    const float restX = e->getPosition().x1;
    EXPECT_GT(restX, 600.0f);
    run(10);
    EXPECT_EQ(e->getPosition().x1, restX);
}

TEST_F(BattleTest, AWallStopsAnObjectThatRunsIntoIt) {
    auto e = addTarget(1100, FloorTop - 21);
    e->setVelocity(FloatRect{20, 0, 20, 0});
    e->friction = -0.5f;  // no friction, so only the wall stops it
    run(20);
    EXPECT_EQ(e->getRect().x2, 49 * 25 - 1);
    EXPECT_EQ(e->getVelocity().x1, 0.0f);
}

TEST_F(BattleTest, AttacksAgeEveryFrameButHitOnlyOnEverySecondFrame) {
    auto target = addHangingTarget(900, 400);
    addPlayerAttack(7, 7, 900, 400);

    run(9);
    // The parity starts at 1 and flips first thing in every frame: frames 2, 4, 6 test; the attack
    // ends in frame 7 and is deleted then.
    EXPECT_EQ(target->hitFrames, (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(player().attacks.empty());
}

TEST_F(BattleTest, TouchingEdgesDoNotHitAndARefusedHitLeavesNoContact) {
    auto target = addHangingTarget(900, 400);        // rectangle 880..920
    auto* edge = addPlayerAttack(7, 100, 850, 400);  // 820..880: touches the target's left edge
    run(2);
    EXPECT_TRUE(target->hitFrames.empty());

    target->answer = HitRefused;
    edge->setPosition(FloatRect{860, 400, 860, 400});
    run(2);
    EXPECT_EQ(target->hitFrames.size(), 1u);
    EXPECT_TRUE(edge->contacts.empty());
    EXPECT_EQ(edge->lastContact.x1, 880.0f);  // the midpoint of the two positions
    EXPECT_EQ(edge->hasHit, 0);
    EXPECT_EQ(battle->score->score, 0);
}

TEST_F(BattleTest, PlayerHitsScoreWithTheCoolRankAndEnemyHitsLowerIt) {
    auto target = addHangingTarget(900, 400);
    auto* attack = addPlayerAttack(7, 100, 900, 400);

    run(2);  // first hit: cool rank 0 -> 1, 10 points x 1.5
    EXPECT_FLOAT_EQ(battle->score->coolRank, 1.0f);
    EXPECT_EQ(battle->score->score, 15);
    run(2);  // the same attack id again: +0.5, 10 x 1.5^1.5 = 18.37
    EXPECT_FLOAT_EQ(battle->score->coolRank, 1.5f);
    EXPECT_EQ(battle->score->score, 33);
    EXPECT_EQ(battle->score->peakScore, 33);
    EXPECT_EQ(attack->contacts.size(), 2u);
    EXPECT_EQ(attack->hasHit, 1);
    player().attacks.remove(attack);
    delete attack;

    // An enemy attack that lands on the player halves the cool rank (Score_SubCoolRank 50);
    // a soul orb's touch does not.
    struct Case {
        int givesSoul;
        float expected;
    };
    for (const Case c : {Case{0, 0.75f}, Case{1, 1.5f}}) {
        SCOPED_TRACE(c.givesSoul);
        battle->score->coolRank = 1.5f;
        auto* hurt = new TestAttack(1001, 100);
        hurt->hitParams.givesSoul = c.givesSoul;
        hurt->hitParams.damage = 1;
        hurt->hitParams.hitGroup = 900 + c.givesSoul;
        hurt->setPosition(player().getPosition());
        target->attacks.push_back(hurt);
        player().invincibleTimer = 0;
        run(2);
        EXPECT_EQ(hurt->hasHit, 1);
        EXPECT_FLOAT_EQ(battle->score->coolRank, c.expected);
        EXPECT_EQ(battle->score->score, 33);
        target->attacks.remove(hurt);
        delete hurt;
    }
}

TEST_F(BattleTest, AScoredHitPastTheThresholdAsksForOneExtraLife) {
    ScopedProperties oneUp{battleProperties, {{"Score_OneUpScore", 20}}};
    auto target = addHangingTarget(900, 400);
    addPlayerAttack(7, 100, 900, 400);
    run(2);  // 15 points: below 20
    EXPECT_EQ(event().getVariable(EventVar::OneUp), 0);
    run(2);  // 33: past 20, one request; the next threshold is 40
    EXPECT_EQ(event().getVariable(EventVar::OneUp), 1);
    EXPECT_EQ(battle->score->nextOneUp, 2);
    event().setVariable(EventVar::OneUp, 0);
    run(2);  // 51: past 40
    EXPECT_EQ(event().getVariable(EventVar::OneUp), 1);
    EXPECT_EQ(battle->score->nextOneUp, 3);
}

// The step is a score and may be as large as one: a step of two million is not cut to a million.
TEST_F(BattleTest, AOneUpStepAboveAMillionIsKeptWhole) {
    ScopedProperties oneUp{battleProperties, {{"Score_OneUpScore", 2000000}}};
    auto target = addHangingTarget(900, 400);
    addPlayerAttack(7, 100, 900, 400);
    battle->score->score = battle->score->peakScore = 1999000;
    run(2);  // 15 points: past a million, still below the step
    EXPECT_EQ(event().getVariable(EventVar::OneUp), 0);
    EXPECT_EQ(battle->score->nextOneUp, 1);
    battle->score->score = battle->score->peakScore = 1999990;
    run(2);  // past two million
    EXPECT_EQ(event().getVariable(EventVar::OneUp), 1);
    EXPECT_EQ(battle->score->nextOneUp, 2);
}

TEST_F(BattleTest, ADefeatedEnemyIsRemovedInTheSamePassAndLeavesItsSoulAsOrbs) {
    struct Case {
        const char* name;
        int kind, maxSoul, magnification;
        float coolRank;
        int divide;
        size_t orbs;
    };
    const Case cases[] = {
        {"25 soul in orbs of 10", KindEnemy01, 25, 10, 0, 10, 3},
        {"20 soul", KindEnemy01, 20, 10, 0, 10, 2},
        {"no soul", KindEnemy01, 0, 10, 0, 10, 0},
        {"10 soul doubled by the cool rank", KindEnemy01, 10, 20, 1, 10, 2},
        {"a divide below 1 reads as 1", KindEnemy01, 3, 10, 0, 0, 3},
        {"a soul orb leaves none", KindEnemySoul, 25, 10, 0, 10, 0},
        {"a stage door leaves none", KindStageDoor, 25, 10, 0, 10, 0},
        // The soul stops at the int range; the divide reads as at most a million: the most orbs.
        {"a huge multiplier is clamped, not wrapped", KindEnemy01, 50, 100, 20, 2147483647, kMaxSoulOrbs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties keys{battleProperties, {{"Soul_CoolRankMagnification", c.magnification}}};
        ScopedProperties divide{enemyProperties, {{"EnemySoul_Divide", c.divide}}};
        battle->enemies.clear();
        battle->score->coolRank = c.coolRank;
        auto e = addTarget(600, 500);
        e->typeId = c.kind;
        e->maxSoul = c.maxSoul;
        e->finishNow = true;
        const std::weak_ptr<TargetEnemy> gone = e;
        e.reset();
        run();
        EXPECT_TRUE(gone.expired());
        ASSERT_EQ(battle->enemies.size(), c.orbs);
        for (const auto& orb : battle->enemies) {
            EXPECT_EQ(orb->getType(), KindEnemySoul);
            EXPECT_TRUE(orb->getTargets().refersTo(&battle->players));
            // Reached later in the same pass: updated once, so it has counted its first frame.
            EXPECT_GT(orb->frameCount, 0);
        }
    }
}

TEST_F(BattleTest, AFrozenBattleStandsStillButStillActsOnRequests) {
    auto e = addTarget(600, 500);
    e->setVelocity(FloatRect{2, 0, 2, 0});
    battle->freezeFlag = 1;
    event().setVariable(EventVar::StageChange, 3);
    battle->score->coolRank = 1.0f;
    ScopedProperties decay{battleProperties, {{"Score_SubCoolRankPerSec", 100}}};
    run(5);
    EXPECT_EQ(e->getPosition().x1, 600.0f);
    EXPECT_EQ(e->getPosition().y1, 500.0f);
    EXPECT_FLOAT_EQ(battle->score->coolRank, 1.0f);
    EXPECT_NE(dynamic_cast<const Stage_Skyscraper*>(battle->stage), nullptr);  // stage 3 was built
    EXPECT_EQ(event().getVariable(EventVar::StageChange), 0);
    battle->freezeFlag = 0;
    run(1);
    EXPECT_GT(e->getPosition().x1, 600.0f);
    EXPECT_LT(battle->score->coolRank, 1.0f);
}
