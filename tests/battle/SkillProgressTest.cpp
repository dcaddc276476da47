// Skill-use records: marked hit or missed by the hit resolution, credited to their skill by the
// skill progress (battle mode only), and the releases that the credited hits or a script complete.
#include <cstdio>
#include <fstream>

#include "player/skills/SkillData.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

SkillReleaseState& stateOf(Battle& b, int skill) { return b.skillData->releaseStates[0][skill - 1]; }

}  // namespace

TEST_F(BattleTest, SkillProgressCreditsHitsAndReleasesWhatTheConditionsComplete) {
    struct Case {
        const char* name;
        uint8_t mode;
        uint8_t state;    // of the one record {attack 7, skill 25, 1 hit}
        int hitsAfter;    // skill 25's hits (99 before)
        bool released21;  // skill 21 needs 100 hits of skill 25
        size_t recordsLeft;
    };
    const Case cases[] = {
        {"a hit completes the condition", 0, 3, 100, true, 0}, {"a pending record waits", 0, 1, 99, false, 1},
        {"a missed record is dropped", 0, 2, 99, false, 0},    {"practice never counts", 2, 3, 99, false, 0},
        {"the tutorial never counts", 1, 1, 99, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_NE(battle->skillData, nullptr);
        battle->mode = c.mode;
        stateOf(*battle, 21).released = 0;
        stateOf(*battle, 19).released = 0;  // needs 200 of skill 25: stays locked
        stateOf(*battle, 25).hits = 99;
        battle->skillUses.push_back(SkillUseRecord{7, 25, 1, c.state});
        run();
        EXPECT_EQ(stateOf(*battle, 25).hits, c.hitsAfter);
        EXPECT_EQ(battle->skillData->isReleased(21), c.released21);
        EXPECT_FALSE(battle->skillData->isReleased(19));
        EXPECT_EQ(battle->skillUses.size(), c.recordsLeft);
    }
}

TEST_F(BattleTest, AttacksMarkTheirPendingRecordHitOnceOrMissed) {
    auto target = addHangingTarget(900, 400);
    stateOf(*battle, 25).hits = 0;
    // Two records of the attack that hits (twice), one of an attack that ends without a hit.
    battle->skillUses.push_back(SkillUseRecord{7, 25, 1, 1});
    battle->skillUses.push_back(SkillUseRecord{7, 25, 1, 1});
    battle->skillUses.push_back(SkillUseRecord{8, 26, 1, 1});
    addPlayerAttack(7, 5, 900, 400);  // hits
    addPlayerAttack(8, 3, 100, 100);  // misses
    run(4);                           // hits on frames 2 and 4; the misser ends on frame 3
    EXPECT_EQ(target->hitFrames.size(), 2u);
    EXPECT_EQ(stateOf(*battle, 25).hits, 1);
    EXPECT_EQ(stateOf(*battle, 26).hits, 0);
    ASSERT_EQ(battle->skillUses.size(), 1u);  // the second record of attack 7 stays pending
    EXPECT_EQ(battle->skillUses.front().attackId, 7);
    EXPECT_EQ(battle->skillUses.front().state, 1);
    run(2);  // the hitter ends after having hit: its other record is not marked missed
    EXPECT_EQ(battle->skillUses.size(), 1u);
}

TEST_F(BattleTest, AScriptedReleaseReleasesOnceAndUnknownSkillsDoNothing) {
    stateOf(*battle, 21).released = 0;
    stateOf(*battle, 21).hits = 12;
    event().setVariable(EventVar::SkillRelease, 21);
    run();
    EXPECT_TRUE(battle->skillData->isReleased(21));
    EXPECT_EQ(stateOf(*battle, 21).hits, 0);
    stateOf(*battle, 21).hits = 5;
    battle->releaseSkill(21);  // already released: nothing changes
    EXPECT_EQ(stateOf(*battle, 21).hits, 5);
    battle->releaseSkill(99);
    battle->releaseSkill(-4);
}

TEST_F(BattleTest, SkyModeLoadsItsThreeSkillsIntoTheGrid) {
    auto& grid = battle->skillData->grid[0];
    battle->skillData->setIndex = 2;
    battle->skillData->streamIndex = 3;
    event().setVariable(EventVar::SkyMode, 1);
    run();
    ASSERT_GT(grid.size(), 16u);
    EXPECT_EQ(grid[0], 36);
    EXPECT_EQ(grid[8], 37);
    EXPECT_EQ(grid[16], 38);
    for (size_t i = 0; i < grid.size(); ++i) {
        if (i != 0 && i != 8 && i != 16) {
            EXPECT_EQ(grid[i], -1) << i;
        }
    }
    EXPECT_EQ(battle->skillData->setIndex, 0);
    EXPECT_EQ(battle->skillData->streamIndex, 0);

    // A grid shorter than the keys say is written only where it has cells.
    grid.resize(4);
    battle->switchToShootingPlayer();
    EXPECT_EQ(grid, (std::vector<int32_t>{36, -1, -1, -1}));
}

TEST_F(BattleTest, SaveAndLoadRequestsWriteAndReadTheSkillFile) {
    ScopedProperties fromFile{battleProperties, {{"Load_Skill", 1}}};
    std::remove("Skill.sav");
    auto& grid = battle->skillData->grid[0];
    grid[1] = 7;
    event().setVariable(EventVar::SaveSkills, 1);
    run();
    ASSERT_TRUE(std::ifstream("Skill.sav").good());
    grid[1] = 9;
    event().setVariable(EventVar::LoadSkills, 1);
    run();
    EXPECT_EQ(battle->skillData->grid[0][1], 7);
    EXPECT_EQ(event().getVariable(EventVar::SaveSkills), 0);
    EXPECT_EQ(event().getVariable(EventVar::LoadSkills), 0);

    // Variable 21 keeps the battle's end from saving; without it the end saves.
    battle->skillData->grid[0][1] = 11;
    event().setVariable(EventVar::NoSkillSave, 1);
    battle.reset();
    SetUp();
    EXPECT_EQ(battle->skillData->grid[0][1], 7);
    battle->skillData->grid[0][1] = 12;
    battle.reset();
    SetUp();
    EXPECT_EQ(battle->skillData->grid[0][1], 12);
}
