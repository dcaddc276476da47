// The ten attack methods clicked from the skill grid: when they strike, what they create with which
// hit parameters, the skill-use records they append, that they end with their motion timer, and
// that a right click cancels them.
#include <memory>
#include <string>

#include "combat/ShotAttack_Bomb.h"
#include "combat/ShotAttack_Plasma.h"
#include "combat/SkillAttacks.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

enum class AttackPlacement { AtPlayer, Attached, AttachedAtOwner, Own };

struct AttackMethodCase {
    const char* name;
    int skillId;
    PlayerMethod method;
    std::string prefix;     // of the phase keys
    std::string hitPrefix;  // of the strike keys
    int p1, p2, p3;         // phase keys
    std::vector<int> strikes;  // the calls on which attacks appear
    int attacksPerStrike;
    int lastCall;           // the last call of the method (Delay 30, unless it ends itself)
    int hitGroup;
    int skillNumber;
    AttackPlacement placement;
    int blowDelay;          // 8 from the key, or the initial 5
    int duration;           // 16 from the key (attack03: its BlowDelay key, 8)
    int sheet;              // the sheet the strike call shows
    int strikeCell;
};

const std::vector<AttackMethodCase>& attackMethodCases() {
    static const std::vector<AttackMethodCase> cases = {
        // The wait, the wind-up, then the punch: call 1 + (2 + 1) + (3 + 1) + 1.
        {"attack01", 1, &Player::attack01, "attack01", "attack01", 2, 3, 4, {9}, 1, 30, 10, 1,
         AttackPlacement::AtPlayer, 8, 16, SheetAttack01, 1},
        {"attack02", 2, &Player::attack02, "attack02", "attack02", 2, 3, 4, {9}, 1, 30, 20, 2,
         AttackPlacement::AtPlayer, 8, 16, SheetAttack01, 4},
        // Phase 1 counts "_2": call 1 + (3 + 1) + 1; its lifetime is its BlowDelay key.
        {"attack03", 3, &Player::attack03, "attack03", "attack03", 2, 3, 4, {6}, 1, 30, 30, 3,
         AttackPlacement::AtPlayer, 8, 8, SheetAttack01, 7},
        // Phase 1 ends after "_1" + 1 calls; no BlowDelay key is read.
        {"attack04", 4, &Player::attack04, "attack04", "attack04", 2, 3, 4, {5}, 1, 30, 40, 4,
         AttackPlacement::AtPlayer, 5, 16, SheetAttack02, 2},
        // On the ground: 4 calls of phase 1, "_2" + 1 of phase 2, the landing on the next call.
        {"attack05 on the ground", 5, &Player::attack05, "attack05", "attack05_2", 2, 3, 4, {10}, 1, 30, 51, 5,
         AttackPlacement::Attached, 8, 16, SheetAttack06, 2},
        // Test-then-count over frames 0 to "_3" + 1: call 1 + 6 + 1.
        {"attack06", 6, &Player::attack06, "attack06", "attack06", 1, 2, 4, {8}, 1, 30, 60, 6,
         AttackPlacement::Attached, 5, 16, SheetAttack03, 2},
        {"attack20", 20, &Player::attack20, "attack20", "attack20", 2, 3, 4, {5}, 1, 30, 200, 20,
         AttackPlacement::AtPlayer, 8, 16, SheetAttack11, 1},
        {"attack21", 21, &Player::attack21, "attack21", "attack21", 2, 3, 4, {5}, 1, 30, 210, 21,
         AttackPlacement::AtPlayer, 8, 16, SheetAttack11, 2},
        // Stars on counters 0, 2, 4 of phase 2 ("_3" = 4, StarFallRapid 2), then it ends itself.
        {"attack22", 22, &Player::attack22, "attack22", "attack22", 2, 3, 4, {5, 7, 9}, 1, 9, 220, 22,
         AttackPlacement::Own, 8, 16, SheetAttack11, 3},
        // The strike when phase 2's count passes "_2"; "_3" counts on from phase 2 and ends it.
        {"attack23", 23, &Player::attack23, "attack23", "attack23", 2, 3, 6, {9}, 6, 11, 230, 23,
         AttackPlacement::AttachedAtOwner, 8, 16, SheetAttack11, 5},
    };
    return cases;
}

class AttackMethods : public AttackTest {
public:
    ScopedProperties extras{playerAttackProperties,
                            {{"attack22_StarFallRapid", 2}, {"attack22_SlideCameraMagniValue", 100},
                             {"attack22_StarMinAngle", 60}, {"attack22_StarMaxAngle", 60},
                             {"attack22_StarFallValue", 300}, {"attack23_Consumption", 0},
                             {"attack23_HitCountMax", 3}, {"attack05_BlowDelay", 8}}};
};

TEST_F(AttackMethods, EachStrikesOnItsCallWithItsKeysAndRecordsTheUse) {
    for (const AttackMethodCase& c : attackMethodCases()) {
        for (const bool facingRight : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (facingRight ? ", facing right" : ", facing left"));
            SetUp();
            uses.clear();
            TestSetMousePosition(600, 300);
            ScopedProperties phases(playerAttackProperties, phaseKeys(c.prefix, c.p1, c.p2, c.p3, 30));
            ScopedProperties hits(playerAttackProperties, strikeKeys(c.hitPrefix, 500 + c.skillId));
            hero->facing = facingRight ? 1 : 0;
            selectSkill(c.skillId);

            clickAndRun(c.method);
            ASSERT_EQ(static_cast<int>(calls.size()), c.lastCall);
            EXPECT_EQ(calls[0].motionTimer, 30);  // the Delay key, set on the click frame
            EXPECT_EQ(calls[1].motionTimer, 29);
            EXPECT_EQ(strikeCalls(), c.strikes);
            EXPECT_EQ(hero->currentAction, &Player::idleAction);  // the frame after the last call
            EXPECT_EQ(hero->motionTimer, 0);

            const size_t total = c.strikes.size() * static_cast<size_t>(c.attacksPerStrike);
            ASSERT_EQ(hero->attacks.size(), total);
            ASSERT_EQ(uses.size(), total);
            for (const SkillUseRecord& r : uses) {
                EXPECT_EQ(r.attackId, 500 + c.skillId);
                EXPECT_EQ(r.skillNumber, c.skillNumber);
                EXPECT_EQ(r.hits, 1);
                EXPECT_EQ(r.state, 1);
            }
            const Call& strike = calls[static_cast<size_t>(c.strikes[0] - 1)];
            EXPECT_EQ(strike.records, static_cast<size_t>(c.attacksPerStrike));
            EXPECT_EQ(strike.image, sheetCell(c.sheet, c.strikeCell));

            Attack& a = *attackAt(0);
            expectHit(a, 500 + c.skillId, c.hitGroup, c.blowDelay, c.duration, facingRight);
            const float dx = facingRight ? 40.0f : -40.0f;
            switch (c.placement) {
                case AttackPlacement::AtPlayer:  // the hero's position at the strike, moved by Relative
                    EXPECT_EQ(a.attached, 0);
                    EXPECT_EQ(a.getPosition().x1, strike.positionBefore.x1 + dx);
                    EXPECT_EQ(a.getPosition().y1, strike.positionBefore.y1 - 30.0f);
                    break;
                case AttackPlacement::Attached:  // follows the hero at the Relative offset
                    EXPECT_EQ(a.attached, 1);
                    EXPECT_EQ(a.ownerPosition, &hero->position);
                    EXPECT_EQ(a.getPosition().x1, hero->position.x1 + dx);
                    EXPECT_EQ(a.getPosition().y1, hero->position.y1 - 30.0f);
                    break;
                case AttackPlacement::AttachedAtOwner:
                    EXPECT_EQ(a.attached, 1);
                    EXPECT_EQ(a.ownerPosition, &hero->position);
                    break;
                case AttackPlacement::Own:
                    EXPECT_EQ(a.attached, 0);
                    break;
            }
        }
    }
}

TEST_F(AttackMethods, ARightClickCancelsEachMethodAndEndsItsAttacks) {
    for (const AttackMethodCase& c : attackMethodCases()) {
        SCOPED_TRACE(c.name);
        SetUp();
        uses.clear();
        ScopedProperties phases(playerAttackProperties, phaseKeys(c.prefix, c.p1, c.p2, c.p3, 30));
        ScopedProperties hits(playerAttackProperties, strikeKeys(c.hitPrefix, 500 + c.skillId));
        selectSkill(c.skillId);
        clickAndRun(c.method, c.strikes[0]);  // up to the first strike
        ASSERT_TRUE(runs(c.method));
        ASSERT_FALSE(hero->attacks.empty());
        click(MouseRight);
        EXPECT_EQ(hero->currentAction, &Player::idleAction);
        EXPECT_EQ(hero->motionTimer, 0);
        for (Attack* a : hero->attacks) EXPECT_EQ(a->hitParams.duration, 0);
        frame(3);
        EXPECT_FALSE(runs(c.method));
    }
}

TEST_F(AttackMethods, AClickWhileAnAttackRunsStartsNothing) {
    ScopedProperties phases(playerAttackProperties, phaseKeys("attack01", 2, 3, 4, 30));
    selectSkill(1);
    skills.grid[0][1] = 2;
    click(MouseLeft);
    frame(4);
    click(MouseLeft);  // motion timer still running
    EXPECT_TRUE(runs(&Player::attack01));
    EXPECT_EQ(hero->actionPhase, 2);
}

TEST_F(AttackMethods, AShortDelayCutsTheStrikeOff) {
    ScopedProperties phases(playerAttackProperties, phaseKeys("attack20", 2, 3, 4, 4));
    selectSkill(20);
    clickAndRun(&Player::attack20);
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_TRUE(uses.empty());
}

TEST_F(AttackMethods, TheSkillTableMapsTheIdsToTheirMethods) {
    const std::pair<int, PlayerMethod> table[] = {
        {0, &Player::attack01},  {1, &Player::attack01},  {2, &Player::attack02},  {3, &Player::attack03},
        {4, &Player::attack04},  {5, &Player::attack05},  {6, &Player::attack06},  {20, &Player::attack20},
        {21, &Player::attack21}, {22, &Player::attack22}, {23, &Player::attack23}, {39, &Player::attack01},
        {200, &Player::attack01}, {-7, &Player::attack01},
    };
    for (auto [id, method] : table) EXPECT_EQ(Player::getAttackMethod(id), method) << "skill id " << id;
}

}  // namespace
