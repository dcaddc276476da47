// The attack methods of skills 7 to 19 clicked from the skill grid, in both facings, as a table
// of the attack method rows: the aimed ones are held on the left button for a few frames with the
// cursor on the side the hero faces. Also that a divisor key below one counts as one.
#include <string>
#include <utility>
#include <vector>

#include "combat/ShotAttack.h"
#include "combat/ShotAttack_Plasma.h"
#include "tests/skills/AttackMethodTable.h"

namespace {

// A row of skills 7 to 19: phase keys "_1" to "_3" and "_Delay" and the extras; the first strike's
// attacks come from the method's own prefix (id 400 + skill) when it differs from the recorded one
// (id 500 + skill), whose attacks make the later strikes; the attacks are shared evenly among the
// strikes, and the first `checked` of each recorded strike (-1: all) have their hit parameters
// checked (attack07 strikes both ways at once: only its forward box is checked).
AttackMethodCase methods07To19Row(const char* name, int skillId, PlayerMethod method, const std::string& prefix,
                                  const std::string& hitPrefix, int p1, int p2, int p3, int delay,
                                  const AttackKeys& extras, bool inAir, int heldCalls, int firstTimer,
                                  const std::vector<int>& strikes, size_t attacks, size_t records, int checked,
                                  int lastCall, int hitGroup, AttackPlacement placement, int blowDelay,
                                  bool upFromLeftKey, int sheet, int strikeCell) {
    AttackMethodCase c{.name = name, .skillId = skillId, .method = method};
    c.keys = phaseKeys(prefix, p1, p2, p3, delay);
    c.keys.insert(c.keys.end(), extras.begin(), extras.end());
    c.inAir = inAir;
    c.heldCalls = heldCalls;
    c.firstTimers = {firstTimer};
    const int perStrike = static_cast<int>(attacks / strikes.size());
    for (const int call : strikes) {
        const bool own = c.strikes.empty() && prefix != hitPrefix;
        c.strikes.push_back({call, perStrike, own ? prefix : hitPrefix, (own ? 400 : 500) + skillId, hitGroup,
                             blowDelay, placement, own ? 0 : checked});
    }
    c.recordAttackId = 500 + skillId;
    c.recordSkills.assign(records, skillId);
    c.lastCall = lastCall;
    c.sheet = sheet;
    c.strikeCell = strikeCell;
    c.extentUp = upFromLeftKey ? 22 : 23;
    return c;
}

const std::vector<AttackMethodCase>& attacks07To19Cases() {
    using P = AttackPlacement;
    static const std::vector<AttackMethodCase> cases = {
        // Test-then-count: the first pair on frame "_2" (call 5), the second pair after "_3" (call 8).
        methods07To19Row("attack07", 7, &Player::attack07, "attack07", "attack07_2", 2, 3, 4, 30, {}, false, 1, 30,
                         {5, 8}, 4, 2, 1, 30, 8, P::Attached, 5, false, SheetAttack03, 6),
        // Held for 3 calls; the release seen on call 4 gives the Delay, the cut on call 5.
        methods07To19Row("attack08", 8, &Player::attack08, "attack08", "attack08", 0, 0, 0, 30, {}, false, 3, 3, {5}, 5,
                         5, -1, 33, 80, P::AtCursor, 5, false, SheetAttack08, 1),
        // Two cells every 2 frames (calls 3 and 5), then the dash strike on frame "_02" = 3.
        methods07To19Row("attack09", 9, &Player::attack09, "attack09", "attack09", 0, 0, 0, 30,
                         {{"attack09_01", 2}, {"attack09_02", 3}}, false, 1, 30, {9}, 1, 1, -1, 30, 90, P::Attached, 5,
                         true, SheetAttack04, 3),
        // In the air, hovering (no Sp_Y): phase 1 ends on call 4, the kick on call 5.
        methods07To19Row("attack10", 10, &Player::attack10, "attack10", "attack10", 2, 3, 4, 30,
                         {{"attack10_Affiliation_Rapid", 1000}}, true, 1, 30, {5}, 1, 1, -1, 30, 100, P::Attached, 5,
                         false, SheetAttack04, 6),
        // The lunge on call 5; the cells run out on call 20 and "_2" = 3 rest calls end it on call 23.
        methods07To19Row("attack11", 11, &Player::attack11, "attack11", "attack11", 2, 3, 4, 30, {}, false, 1, 30, {5},
                         1, 1, -1, 23, 110, P::Attached, 5, false, SheetAttack05, 0),
        // The spin on phase 2's third frame (call 8, its cells looping from 2 on every second frame),
        // the finishing blow past "_5" (call 10); "_6" ends it.
        methods07To19Row("attack12", 12, &Player::attack12, "attack12", "attack12_2", 1, 2, 3, 30,
                         {{"attack12_4", 2}, {"attack12_5", 4}, {"attack12_6", 2}}, false, 1, 30, {8, 10}, 2, 1, -1, 13,
                         7, P::Attached, 5, false, SheetAttack09, 2),
        // Shots from the call after the click, every "_Rapid" = 4 calls while held; 10 calls after release.
        methods07To19Row("attack13", 13, &Player::attack13, "attack13", "attack13", 0, 0, 0, 0, {{"attack13_Rapid", 4}},
                         false, 6, 10, {2, 6}, 2, 2, -1, 15, 130, P::AtPlayerNoOffset, 5, false, SheetAttack08, 3),
        methods07To19Row("attack14", 14, &Player::attack14, "attack14", "attack14", 2, 3, 0, 30, {}, false, 1, 30, {6},
                         1, 1, -1, 30, 140, P::AtPlayer, 8, false, SheetAttack09, 8),
        // The timeline's firing step starts on call 37; shots every "_2" = 4; the release ends it.
        methods07To19Row("attack15", 15, &Player::attack15, "attack15", "attack15", 0, 4, 0, 50, {}, false, 44, 50,
                         {37, 41}, 2, 2, -1, 45, 150, P::AtPlayer, 8, false, SheetAttack16, 7),
        // Wind-up as attack09 (call 5), dash on frame "_2", strike at the marked point on frame "_3".
        methods07To19Row("attack16", 16, &Player::attack16, "attack16", "attack16", 2, 1, 3, 30, {}, false, 1, 30, {9},
                         1, 1, -1, 30, 160, P::AtCursorWithOffset, 5, true, SheetAttack10, 6),
        // Wind-up (call 5), charge of "_2" + 1 calls, the shot (call 9); past "_3" the action ends itself.
        methods07To19Row("attack17", 17, &Player::attack17, "attack17", "attack17", 2, 2, 3, 30, {}, false, 1, 30, {9},
                         1, 1, -1, 12, 170, P::AtPlayer, 8, false, SheetAttack05, 7),
        methods07To19Row("attack18", 18, &Player::attack18, "attack18", "attack18", 2, 1, 3, 30, {}, true, 1, 30, {6},
                         1, 1, -1, 30, 180, P::AtPlayer, 8, false, SheetAttack02, 5),
        // The arm is aimed for "_1" + 1 calls, then shots every 4 calls while held; "_2" = 3 calls after.
        methods07To19Row("attack19", 19, &Player::attack19, "attack19", "attack19", 2, 3, 0, 0,
                         {{"attack19_Rapid", 4}, {"attack19_Relative_Y_Correction", 0}}, false, 10, 60, {5, 9}, 2, 2,
                         -1, 13, 190, P::AimedFromPlayer, 5, false, SheetAttack08, 3),
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Skills7To19, AttackMethods, ::testing::ValuesIn(attacks07To19Cases()), attackMethodCaseName);

// A divisor key of 0 (or below) reads as 1: the method runs exactly as with 1.
TEST_F(AttackMethodRunner, ADivisorKeyBelowOneCountsAsOne) {
    const std::pair<int, const char*> divisors[] = {
        {9, "attack09_01"}, {10, "attack10_Affiliation_Rapid"},
        {12, "attack12_4"}, {13, "attack13_Rapid"},
        {15, "attack15_2"}, {16, "attack16_1"},
        {17, "attack17_1"}, {19, "attack19_Rapid"},
    };
    for (auto [skill, divisor] : divisors) {
        SCOPED_TRACE(divisor);
        const AttackMethodCase& c = attacks07To19Cases()[static_cast<size_t>(skill - 7)];
        ASSERT_EQ(c.skillId, skill);
        std::vector<int> strikes[2];
        std::vector<int> groups[2];
        for (const int value : {1, 0}) {
            prepare(c, true);
            const auto keys = keysOf(c);
            ScopedProperties zero(playerAttackProperties, {{divisor, value}});
            run(c);
            strikes[value] = strikeCalls();
            for (Attack* a : hero->attacks) groups[value].push_back(a->hitParams.hitGroup);
        }
        EXPECT_FALSE(strikes[1].empty());
        EXPECT_EQ(strikes[0], strikes[1]);
        EXPECT_EQ(groups[0], groups[1]);
    }
}

}  // namespace
