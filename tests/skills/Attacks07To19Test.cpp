// The attack methods of skills 7 to 19 clicked from the skill grid, in both facings: when they
// strike, what they create with which hit parameters, the skill-use records they append with their
// own skill number, that they end, and that a right click cancels them. The aimed ones are held on
// the left button for a few frames with the cursor on the side the hero faces.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "combat/ShotAttack.h"
#include "combat/ShotAttack_Plasma.h"
#include "combat/SkillAttacks.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

using Keys = std::vector<std::pair<std::string, int>>;

enum class Attack07To19Placement { AtPlayer, Attached, AtCursor, AtPlayerNoOffset, AimedFromPlayer, AtCursorWithOffset };

struct Attack07To19Case {
    const char* name;
    int skillId;
    PlayerMethod method;
    std::string prefix;       // of the phase keys
    std::string hitPrefix;    // of the recorded attack's strike keys
    int p1, p2, p3, delay;    // phase keys
    Keys extras;
    bool inAir;
    int heldCalls;            // calls on which the left button is held (the click being the first)
    int firstTimer;           // the motion timer the click frame leaves
    std::vector<int> strikes; // the calls on which attacks appear
    size_t attacks, records;  // made in all
    size_t checked;           // the attack whose hit parameters are checked
    int lastCall;
    int hitGroup;
    Attack07To19Placement placement;
    int blowDelay;            // 8 from the key, or the initial 5
    bool upFromLeftKey;       // the top extent read from "_XYSize_X1"
    int sheet;                // the picture of the first strike's call
    int strikeCell;
};

const std::vector<Attack07To19Case>& attacks07To19Cases() {
    static const std::vector<Attack07To19Case> cases = {
        // Test-then-count: the first pair on frame "_2" (call 5), the second pair after "_3" (call 8).
        {"attack07", 7, &Player::attack07, "attack07", "attack07_2", 2, 3, 4, 30, {}, false, 1, 30, {5, 8}, 4, 2, 2,
         30, 8, Attack07To19Placement::Attached, 5, false, SheetAttack03, 6},
        // Held for 3 calls; the release seen on call 4 gives the Delay, the cut on call 5.
        {"attack08", 8, &Player::attack08, "attack08", "attack08", 0, 0, 0, 30, {}, false, 3, 3, {5}, 5, 5, 0, 33, 80,
         Attack07To19Placement::AtCursor, 5, false, SheetAttack08, 1},
        // Two cells every 2 frames (calls 3 and 5), then the dash strike on frame "_02" = 3.
        {"attack09", 9, &Player::attack09, "attack09", "attack09", 0, 0, 0, 30, {{"attack09_01", 2}, {"attack09_02", 3}},
         false, 1, 30, {9}, 1, 1, 0, 30, 90, Attack07To19Placement::Attached, 5, true, SheetAttack04, 3},
        // In the air, hovering (no Sp_Y): phase 1 ends on call 4, the kick on call 5.
        {"attack10", 10, &Player::attack10, "attack10", "attack10", 2, 3, 4, 30, {{"attack10_Affiliation_Rapid", 1000}},
         true, 1, 30, {5}, 1, 1, 0, 30, 100, Attack07To19Placement::Attached, 5, false, SheetAttack04, 6},
        // The lunge on call 5; the cells run out on call 20 and "_2" = 3 rest calls end it on call 23.
        {"attack11", 11, &Player::attack11, "attack11", "attack11", 2, 3, 4, 30, {}, false, 1, 30, {5}, 1, 1, 0, 23,
         110, Attack07To19Placement::Attached, 5, false, SheetAttack05, 0},
        // The spin on phase 2's third frame (call 8, its cells looping from 2 on every second frame),
        // the finishing blow past "_5" (call 10); "_6" ends it.
        {"attack12", 12, &Player::attack12, "attack12", "attack12_2", 1, 2, 3, 30,
         {{"attack12_4", 2}, {"attack12_5", 4}, {"attack12_6", 2}}, false, 1, 30, {8, 10}, 2, 1, 1, 13, 7,
         Attack07To19Placement::Attached, 5, false, SheetAttack09, 2},
        // Shots from the call after the click, every "_Rapid" = 4 calls while held; 10 calls after release.
        {"attack13", 13, &Player::attack13, "attack13", "attack13", 0, 0, 0, 0, {{"attack13_Rapid", 4}}, false, 6, 10,
         {2, 6}, 2, 2, 0, 15, 130, Attack07To19Placement::AtPlayerNoOffset, 5, false, SheetAttack08, 3},
        {"attack14", 14, &Player::attack14, "attack14", "attack14", 2, 3, 0, 30, {}, false, 1, 30, {6}, 1, 1, 0, 30,
         140, Attack07To19Placement::AtPlayer, 8, false, SheetAttack09, 8},
        // The timeline's firing step starts on call 37; shots every "_2" = 4; the release ends it.
        {"attack15", 15, &Player::attack15, "attack15", "attack15", 0, 4, 0, 50, {}, false, 44, 50, {37, 41}, 2, 2, 0,
         45, 150, Attack07To19Placement::AtPlayer, 8, false, SheetAttack16, 7},
        // Wind-up as attack09 (call 5), dash on frame "_2", strike at the marked point on frame "_3".
        {"attack16", 16, &Player::attack16, "attack16", "attack16", 2, 1, 3, 30, {}, false, 1, 30, {9}, 1, 1, 0, 30, 160,
         Attack07To19Placement::AtCursorWithOffset, 5, true, SheetAttack10, 6},
        // Wind-up (call 5), charge of "_2" + 1 calls, the shot (call 9); past "_3" the action ends itself.
        {"attack17", 17, &Player::attack17, "attack17", "attack17", 2, 2, 3, 30, {}, false, 1, 30, {9}, 1, 1, 0, 12, 170,
         Attack07To19Placement::AtPlayer, 8, false, SheetAttack05, 7},
        {"attack18", 18, &Player::attack18, "attack18", "attack18", 2, 1, 3, 30, {}, true, 1, 30, {6}, 1, 1, 0, 30, 180,
         Attack07To19Placement::AtPlayer, 8, false, SheetAttack02, 5},
        // The arm is aimed for "_1" + 1 calls, then shots every 4 calls while held; "_2" = 3 calls after.
        {"attack19", 19, &Player::attack19, "attack19", "attack19", 2, 3, 0, 0,
         {{"attack19_Rapid", 4}, {"attack19_Relative_Y_Correction", 0}}, false, 10, 60, {5, 9}, 2, 2, 0, 13, 190,
         Attack07To19Placement::AimedFromPlayer, 5, false, SheetAttack08, 3},
    };
    return cases;
}

class Attacks07To19 : public AttackTest {
public:
    void prepare(const Attack07To19Case& c, bool facingRight) {
        SetUp();
        uses.clear();
        hero->facing = facingRight ? 1 : 0;
        TestSetMousePosition(facingRight ? 600 : 200, 300);
        if (c.inAir) lift(300);
        selectSkill(c.skillId);
    }
};

Keys keysOf(const Attack07To19Case& c) {
    Keys keys = phaseKeys(c.prefix, c.p1, c.p2, c.p3, c.delay);
    if (c.prefix != c.hitPrefix) {  // the unrecorded attacks of the method's own prefix
        for (const auto& k : strikeKeys(c.prefix, 400 + c.skillId)) keys.push_back(k);
    }
    for (const auto& k : strikeKeys(c.hitPrefix, 500 + c.skillId)) keys.push_back(k);
    for (const auto& k : c.extras) keys.push_back(k);
    return keys;
}

TEST_F(Attacks07To19, EachStrikesOnItsCallWithItsKeysAndRecordsItsOwnSkill) {
    for (const Attack07To19Case& c : attacks07To19Cases()) {
        for (const bool facingRight : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (facingRight ? ", facing right" : ", facing left"));
            ScopedProperties keys(playerAttackProperties, keysOf(c));
            prepare(c, facingRight);
            clickAndRun(c.method, 400, c.heldCalls);

            ASSERT_EQ(static_cast<int>(calls.size()), c.lastCall);
            EXPECT_EQ(calls[0].motionTimer, c.firstTimer);
            EXPECT_EQ(strikeCalls(), c.strikes);
            EXPECT_FALSE(runs(c.method));  // the frame after the last call
            EXPECT_LE(hero->motionTimer, 0);
            EXPECT_EQ(hero->facing, facingRight ? 1 : 0);

            ASSERT_EQ(hero->attacks.size(), c.attacks);
            ASSERT_EQ(uses.size(), c.records);
            for (const SkillUseRecord& r : uses) {
                EXPECT_EQ(r.attackId, 500 + c.skillId);
                EXPECT_EQ(r.skillNumber, c.skillId);
                EXPECT_EQ(r.hits, 1);
                EXPECT_EQ(r.state, 1);
            }
            const Call& strike = calls[static_cast<size_t>(c.strikes[0] - 1)];
            EXPECT_EQ(strike.image, sheetCell(c.sheet, c.strikeCell));

            Attack& a = *attackAt(c.checked);
            if (c.upFromLeftKey) {
                EXPECT_EQ(a.extentUp, 22);
                a.extentUp = 23;
            }
            expectHit(a, 500 + c.skillId, c.hitGroup, c.blowDelay, 16, facingRight);
            const float dx = facingRight ? 40.0f : -40.0f;
            const float cursorX = facingRight ? 600.0f : 200.0f;
            const FloatRect at = a.getPosition();
            switch (c.placement) {
                case Attack07To19Placement::AtPlayer:
                    EXPECT_EQ(a.attached, 0);
                    EXPECT_EQ(at.x1, strike.positionBefore.x1 + dx);
                    EXPECT_EQ(at.y1, strike.positionBefore.y1 - 30.0f);
                    break;
                case Attack07To19Placement::Attached:
                    EXPECT_EQ(a.ownerPosition, &hero->position);
                    EXPECT_EQ(at.x1, hero->position.x1 + dx);
                    EXPECT_EQ(at.y1, hero->position.y1 - 30.0f);
                    break;
                case Attack07To19Placement::AtCursor:
                    EXPECT_EQ(at.x1, cursorX);
                    EXPECT_EQ(at.y1, 300.0f);
                    break;
                case Attack07To19Placement::AtCursorWithOffset:
                    EXPECT_EQ(at.x1, cursorX + dx);
                    EXPECT_EQ(at.y1, 270.0f);
                    break;
                case Attack07To19Placement::AtPlayerNoOffset:
                    EXPECT_EQ(at.x1, strike.positionBefore.x1);
                    EXPECT_EQ(at.y1, strike.positionBefore.y1);
                    break;
                case Attack07To19Placement::AimedFromPlayer: {
                    const FloatRect from = strike.positionBefore;
                    const double angle = std::atan2(300.0 - from.y1, cursorX - from.x1);
                    EXPECT_NEAR(at.x1, from.x1 + 40 * std::cos(angle), 0.01);
                    EXPECT_NEAR(at.y1, from.y1 - 30 * std::sin(angle), 0.01);
                    break;
                }
            }
        }
    }
}

TEST_F(Attacks07To19, ARightClickCancelsEachMethodAndEndsItsAttacks) {
    for (const Attack07To19Case& c : attacks07To19Cases()) {
        SCOPED_TRACE(c.name);
        ScopedProperties keys(playerAttackProperties, keysOf(c));
        prepare(c, true);
        clickAndRun(c.method, c.strikes[0], c.heldCalls);  // up to the first strike
        ASSERT_TRUE(runs(c.method));
        ASSERT_FALSE(hero->attacks.empty());
        click(MouseRight);
        EXPECT_EQ(hero->currentAction, &Player::idleAction);
        EXPECT_EQ(hero->motionTimer, 0);
        for (Attack* a : hero->attacks) EXPECT_EQ(a->hitParams.duration, 0);
        const size_t made = hero->attacks.size();
        frame(3);
        EXPECT_FALSE(runs(c.method));
        EXPECT_EQ(hero->attacks.size(), made);
    }
}

// A divisor key of 0 (or below) reads as 1: the method runs exactly as with 1.
TEST_F(Attacks07To19, ADivisorKeyBelowOneCountsAsOne) {
    const std::pair<int, const char*> divisors[] = {
        {9, "attack09_01"},  {10, "attack10_Affiliation_Rapid"}, {12, "attack12_4"}, {13, "attack13_Rapid"},
        {15, "attack15_2"},  {16, "attack16_1"}, {17, "attack17_1"}, {19, "attack19_Rapid"},
    };
    for (auto [skill, divisor] : divisors) {
        SCOPED_TRACE(divisor);
        const Attack07To19Case& c = attacks07To19Cases()[static_cast<size_t>(skill - 7)];
        ASSERT_EQ(c.skillId, skill);
        std::vector<int> strikes[2];
        std::vector<int> groups[2];
        for (const int value : {1, 0}) {
            ScopedProperties keys(playerAttackProperties, keysOf(c));
            ScopedProperties zero(playerAttackProperties, {{divisor, value}});
            prepare(c, true);
            clickAndRun(c.method, 400, c.heldCalls);
            strikes[value] = strikeCalls();
            for (Attack* a : hero->attacks) groups[value].push_back(a->hitParams.hitGroup);
        }
        EXPECT_FALSE(strikes[1].empty());
        EXPECT_EQ(strikes[0], strikes[1]);
        EXPECT_EQ(groups[0], groups[1]);
    }
}

TEST_F(Attacks07To19, TheSkillTableGivesEachIdItsOwnMethod) {
    const std::pair<int, PlayerMethod> table[] = {
        {7, &Player::attack07},   {8, &Player::attack08},   {9, &Player::attack09},   {10, &Player::attack10},
        {11, &Player::attack11},  {12, &Player::attack12},  {13, &Player::attack13},  {14, &Player::attack14},
        {15, &Player::attack15},  {16, &Player::attack16},  {17, &Player::attack17},  {18, &Player::attack18},
        {19, &Player::attack19},
    };
    for (auto [id, method] : table) EXPECT_EQ(Player::getAttackMethod(id), method) << "skill id " << id;
}

}  // namespace
