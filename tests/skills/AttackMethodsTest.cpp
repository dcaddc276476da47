// The attack methods clicked from the skill grid, each row of the method tables run in both
// facings: when they strike, what they create with which hit parameters, the skill-use records
// they append, how they end, and that a right click cancels them. Also the ten methods of skills 1
// to 6 and 20 to 23 as a table of their own, and what a click does while one of them runs.
#include <memory>
#include <string>

#include "combat/ShotAttack_Bomb.h"
#include "combat/ShotAttack_Plasma.h"
#include "tests/skills/AttackMethodTable.h"

TEST_P(AttackMethods, StrikesOnItsCallsWithItsKeysAndRecordsTheUse) {
    const AttackMethodCase& c = GetParam();
    for (const bool facingRight : {true, false}) {
        SCOPED_TRACE(facingRight ? "facing right" : "facing left");
        prepare(c, facingRight);
        const auto keys = keysOf(c);
        run(c);

        ASSERT_EQ(static_cast<int>(calls.size()), c.lastCall);
        for (size_t k = 0; k < c.firstTimers.size(); ++k)
            EXPECT_EQ(calls[k].motionTimer, c.firstTimers[k]) << "call " << k + 1;
        std::vector<int> strikeAt;
        size_t total = 0;
        for (const AttackStrike& s : c.strikes) {
            strikeAt.push_back(s.call);
            total += static_cast<size_t>(s.attacks);
        }
        EXPECT_EQ(strikeCalls(), strikeAt);
        expectEnd(c, facingRight);  // the frame after the last call

        ASSERT_EQ(hero->attacks.size(), total);
        ASSERT_EQ(uses.size(), c.recordSkills.size());
        size_t r = 0;
        for (const SkillUseRecord& u : uses) {
            EXPECT_EQ(u.attackId, c.recordAttackId);
            EXPECT_EQ(u.skillNumber, c.recordSkills[r++]);
            EXPECT_EQ(u.hits, 1);
            EXPECT_EQ(u.state, 1);
        }
        const Call& first = calls[static_cast<size_t>(c.strikes[0].call - 1)];
        EXPECT_EQ(first.image, sheetCell(c.sheet, c.strikeCell));
        if (c.recordsOnStrike) {
            EXPECT_EQ(first.records, static_cast<size_t>(c.strikes[0].attacks));
        }

        size_t index = 0;
        for (const AttackStrike& s : c.strikes) {
            const Call& at = calls[static_cast<size_t>(s.call - 1)];
            for (int k = 0; k < s.attacks; ++k, ++index) {
                if (s.checked >= 0 && k >= s.checked) continue;
                SCOPED_TRACE(s.prefix + " attack " + std::to_string(k));
                expectAttack(c, s, at, *attackAt(index), k, facingRight);
            }
        }
    }
}

TEST_P(AttackMethods, ARightClickCancelsItAndEndsItsAttacks) {
    const AttackMethodCase& c = GetParam();
    prepare(c, true);
    const auto keys = keysOf(c);
    TestSetMouseButtons(MouseLeft);
    for (int f = 0; f < c.strikes[0].call; ++f) {  // up to the first strike
        frame();
        if (f + 1 >= c.heldCalls) TestSetMouseButtons(0);
        if (c.afterCall) c.afterCall(*this, f + 1);
    }
    ASSERT_TRUE(runs(c.method));
    ASSERT_FALSE(hero->attacks.empty());
    if (c.cancelAfterRelease) {
        TestSetMouseButtons(0);
        frame();
    }
    click(MouseRight);
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
    EXPECT_EQ(hero->motionTimer, 0);
    EXPECT_EQ(hero->drawAngle, 0.0f);
    EXPECT_EQ(hero->noDraw, 0);
    for (Attack* a : hero->attacks) EXPECT_EQ(a->hitParams.duration, 0);
    const size_t made = hero->attacks.size();
    frame(3);
    EXPECT_FALSE(runs(c.method));
    EXPECT_EQ(hero->attacks.size(), made);
}

namespace {

// A row of skills 1 to 6 and 20 to 23: phase keys "_1" to "_3" with Delay 30, every attack recorded
// for the skill number, the hit parameters of the first strike's first attack checked.
AttackMethodCase methods01To23Row(const char* name, int skillId, PlayerMethod method, const std::string& prefix,
                                  const std::string& hitPrefix, int p1, int p2, int p3, const std::vector<int>& strikes,
                                  int attacksPerStrike, int lastCall, int hitGroup, int skillNumber,
                                  AttackPlacement placement, int blowDelay, int duration, int sheet, int strikeCell,
                                  const AttackKeys& extras = {}) {
    AttackMethodCase c{.name = name, .skillId = skillId, .method = method};
    c.keys = phaseKeys(prefix, p1, p2, p3, 30);
    c.keys.insert(c.keys.end(), extras.begin(), extras.end());
    c.cursorAhead = false;
    c.firstTimers = {30, 29};  // the Delay key, set on the click frame
    for (const int call : strikes) {
        c.strikes.push_back({call, attacksPerStrike, hitPrefix, 500 + skillId, hitGroup, blowDelay, placement, -1});
    }
    c.recordAttackId = 500 + skillId;
    c.recordSkills.assign(strikes.size() * static_cast<size_t>(attacksPerStrike), skillNumber);
    c.recordsOnStrike = true;
    c.lastCall = lastCall;
    c.end = AttackEnd::Idle;
    c.sheet = sheet;
    c.strikeCell = strikeCell;
    c.duration = duration;
    return c;
}

const std::vector<AttackMethodCase>& attackMethodCases() {
    using P = AttackPlacement;
    static const std::vector<AttackMethodCase> cases = {
        // The wait, the wind-up, then the punch: call 1 + (2 + 1) + (3 + 1) + 1.
        methods01To23Row("attack01", 1, &Player::attack01, "attack01", "attack01", 2, 3, 4, {9}, 1, 30, 10, 1,
                         P::AtPlayer, 8, 16, SheetAttack01, 1),
        methods01To23Row("attack02", 2, &Player::attack02, "attack02", "attack02", 2, 3, 4, {9}, 1, 30, 20, 2,
                         P::AtPlayer, 8, 16, SheetAttack01, 4),
        // Phase 1 counts "_2": call 1 + (3 + 1) + 1; its lifetime is its BlowDelay key.
        methods01To23Row("attack03", 3, &Player::attack03, "attack03", "attack03", 2, 3, 4, {6}, 1, 30, 30, 3,
                         P::AtPlayer, 8, 8, SheetAttack01, 7),
        // Phase 1 ends after "_1" + 1 calls; no BlowDelay key is read.
        methods01To23Row("attack04", 4, &Player::attack04, "attack04", "attack04", 2, 3, 4, {5}, 1, 30, 40, 4,
                         P::AtPlayer, 5, 16, SheetAttack02, 2),
        // On the ground: 4 calls of phase 1, "_2" + 1 of phase 2, the landing on the next call.
        methods01To23Row("attack05 on the ground", 5, &Player::attack05, "attack05", "attack05_2", 2, 3, 4, {10}, 1, 30,
                         51, 5, P::Attached, 8, 16, SheetAttack06, 2, {{"attack05_BlowDelay", 8}}),
        // Test-then-count over frames 0 to "_3" + 1: call 1 + 6 + 1.
        methods01To23Row("attack06", 6, &Player::attack06, "attack06", "attack06", 1, 2, 4, {8}, 1, 30, 60, 6,
                         P::Attached, 5, 16, SheetAttack03, 2),
        methods01To23Row("attack20", 20, &Player::attack20, "attack20", "attack20", 2, 3, 4, {5}, 1, 30, 200, 20,
                         P::AtPlayer, 8, 16, SheetAttack11, 1),
        methods01To23Row("attack21", 21, &Player::attack21, "attack21", "attack21", 2, 3, 4, {5}, 1, 30, 210, 21,
                         P::AtPlayer, 8, 16, SheetAttack11, 2),
        // Stars on counters 0, 2, 4 of phase 2 ("_3" = 4, StarFallRapid 2), then it ends itself.
        methods01To23Row("attack22", 22, &Player::attack22, "attack22", "attack22", 2, 3, 4, {5, 7, 9}, 1, 9, 220, 22,
                         P::Free, 8, 16, SheetAttack11, 3,
                         {{"attack22_StarFallRapid", 2},
                          {"attack22_SlideCameraMagniValue", 100},
                          {"attack22_StarMinAngle", 60},
                          {"attack22_StarMaxAngle", 60},
                          {"attack22_StarFallValue", 300}}),
        // The strike when phase 2's count passes "_2"; "_3" counts on from phase 2 and ends it.
        methods01To23Row("attack23", 23, &Player::attack23, "attack23", "attack23", 2, 3, 6, {9}, 6, 11, 230, 23,
                         P::AttachedAtOwner, 8, 16, SheetAttack11, 5,
                         {{"attack23_Consumption", 0}, {"attack23_HitCountMax", 3}}),
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Skills1To6And20To23, AttackMethods, ::testing::ValuesIn(attackMethodCases()),
                         attackMethodCaseName);

TEST_F(AttackTest, AClickWhileAnAttackRunsStartsNothing) {
    ScopedProperties phases(playerAttackProperties, phaseKeys("attack01", 2, 3, 4, 30));
    selectSkill(1);
    skills.grid[0][1] = 2;
    click(MouseLeft);
    frame(4);
    click(MouseLeft);  // motion timer still running
    EXPECT_TRUE(runs(&Player::attack01));
    EXPECT_EQ(hero->actionPhase, 2);
}

TEST_F(AttackTest, AShortDelayCutsTheStrikeOff) {
    ScopedProperties phases(playerAttackProperties, phaseKeys("attack20", 2, 3, 4, 4));
    selectSkill(20);
    clickAndRun(&Player::attack20);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_TRUE(uses.empty());
}

TEST_F(AttackTest, TheSkillTableMapsEachIdToItsMethod) {
    const std::pair<int, PlayerMethod> table[] = {
        {0, &Player::attack01},  {1, &Player::attack01},  {2, &Player::attack02},   {3, &Player::attack03},
        {4, &Player::attack04},  {5, &Player::attack05},  {6, &Player::attack06},   {7, &Player::attack07},
        {8, &Player::attack08},  {9, &Player::attack09},  {10, &Player::attack10},  {11, &Player::attack11},
        {12, &Player::attack12}, {13, &Player::attack13}, {14, &Player::attack14},  {15, &Player::attack15},
        {16, &Player::attack16}, {17, &Player::attack17}, {18, &Player::attack18},  {19, &Player::attack19},
        {20, &Player::attack20}, {21, &Player::attack21}, {22, &Player::attack22},  {23, &Player::attack23},
        {24, &Player::attack24}, {25, &Player::attack25}, {26, &Player::attack26},  {27, &Player::attack27},
        {28, &Player::attack33}, {29, &Player::attack29}, {30, &Player::attack30},  {34, &Player::attack31},
        {35, &Player::attack32}, {39, &Player::attack01}, {200, &Player::attack01}, {-7, &Player::attack01},
    };
    for (auto [id, method] : table) EXPECT_EQ(Player::getAttackMethod(id), method) << "skill id " << id;
}

}  // namespace
