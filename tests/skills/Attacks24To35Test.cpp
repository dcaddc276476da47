// The attacks of skills 24 to 35 clicked from the skill grid, as a table of the attack method rows:
// the calls on which they strike, the hit parameters of every attack they create, the skill-use
// records they append, that they end with their motion timer (or end themselves), and that a right
// click cancels them.
#include <string>
#include <utility>
#include <vector>

#include "tests/skills/AttackMethodTable.h"

namespace {

// A distinct attack id for each prefix of hit keys.
int attackIdOf(const std::string& prefix) {
    int sum = 0;
    for (char ch : prefix) sum += ch;
    return 600 + sum % 300;
}

// A strike whose attacks all have their hit parameters checked.
AttackStrike strikeOf(int call, int attacks, const std::string& prefix, int hitGroup, int blowDelay,
                      AttackPlacement placement) {
    return {call, attacks, prefix, attackIdOf(prefix), hitGroup, blowDelay, placement};
}

// A row of skills 24 to 35: the hero with 1000 soul, the left button held on the click frame and
// `heldFrames` after it, the records carrying the attack id of `recordPrefix`; the right click comes
// a frame after the button is let go.
AttackMethodCase methods24To35Row(const char* name, int skillId, PlayerMethod method, const AttackKeys& keys,
                                  int heldFrames, const std::vector<AttackStrike>& strikes,
                                  const std::vector<int>& recordSkills, const std::string& recordPrefix, int lastCall,
                                  int sheet, int cell, std::function<void(AttackTest&, int)> afterCall,
                                  int extentUp = 23, int duration = 16, int bind = -1) {
    AttackMethodCase c{.name = name, .skillId = skillId, .method = method, .keys = keys};
    c.soul = 1000;
    c.heldCalls = heldFrames + 1;
    c.strikes = strikes;
    c.recordAttackId = attackIdOf(recordPrefix);
    c.recordSkills = recordSkills;
    c.lastCall = lastCall;
    c.end = AttackEnd::IdleOrJumpPose;
    c.sheet = sheet;
    c.strikeCell = cell;
    c.extentUp = extentUp;
    c.duration = duration;
    c.bind = bind;
    c.cancelAfterRelease = true;
    c.afterCall = std::move(afterCall);
    return c;
}

const std::vector<AttackMethodCase>& attacks24To35Cases() {
    using P = AttackPlacement;
    const auto capture = [](AttackTest& t, int call) {
        if (call == 70) t.hero->attacks.back()->contacts.push_back(FloatRect{});  // the capture connects
    };
    const auto moveCursor = [](AttackTest& t, int call) {
        if (call == 5) TestSetMousePosition(t.hero->facing ? 350 : 450, 300);  // 250 pixels back
    };
    static const std::vector<AttackMethodCase> cases = {
        // 69 fixed calls of wind-up after the start; the clip on call 71; "_2" + 1 calls of rest. The
        // heavy clip has no Y1 key: its top comes from "_XYSize_X1".
        methods24To35Row("attack24", 24, &Player::attack24,
                         {{"attack24_Delay", 100},
                          {"attack24_2", 3},
                          {"attack24_Jump", 5},
                          {"attack24_Sp_X", 4},
                          {"attack24_Sp_Y", -8}},
                         0, {strikeOf(71, 1, "attack24", 240, 5, P::Attached)}, {24}, "attack24", 75, SheetAttack12, 7,
                         nullptr, 22),
        // Aims for "_1" + 1 calls, then a shot of twenty boxes every "_Rapid" calls while held; the
        // release leaves "_2" frames of rest.
        methods24To35Row("attack25", 25, &Player::attack25,
                         {{"attack25_Delay", 40},
                          {"attack25_1", 2},
                          {"attack25_2", 5},
                          {"attack25_Rapid", 3},
                          {"attack25_Consumption", 2},
                          {"attack25_ShotBeginScalar", 30},
                          {"attack25_AttackMoveScalar", 10},
                          {"attack25_Bind", 9}},
                         9,
                         {strikeOf(5, 20, "attack25", 250, 5, P::Free), strikeOf(8, 20, "attack25", 250, 5, P::Free)},
                         std::vector<int>(40, 25), "attack25", 15, SheetAttack08, 3, nullptr, 23, 16, 9),
        methods24To35Row("attack26", 26, &Player::attack26, {{"attack26_Delay", 30}, {"attack26_1", 2}}, 0,
                         {strikeOf(5, 1, "attack26", 260, 8, P::AtPlayer)}, {26}, "attack26", 30, SheetAttack11, 7,
                         nullptr),
        // Spins "_2" calls after the strike, then ends itself; its hits count for skill 26. The screw's
        // box ended with the jump.
        methods24To35Row("attack27", 27, &Player::attack27,
                         {{"attack27_Delay", 30}, {"attack27_1", 2}, {"attack27_2", 10}, {"attack27_Sp_Y", -10}}, 0,
                         {strikeOf(5, 1, "attack27", 270, 8, P::Attached)}, {26}, "attack27", 16, SheetAttack11, 8,
                         nullptr, 23, -1),
        // The capture on call 12; it connects after call 70, so the watch sees it on call 71 and the
        // timeline runs its 781 frames to the finish: blasts on calls 483, 564 and 670.
        methods24To35Row(
            "attack29", 29, &Player::attack29, {{"attack29_Delay", 1000}, {"attack29_Invincible", 200}}, 0,
            {strikeOf(12, 1, "attack29", 290, 8, P::AtPlayer), strikeOf(483, 1, "attack29_2", 291, 8, P::AtPlayer),
             strikeOf(564, 1, "attack29_2", 292, 8, P::AtPlayer), strikeOf(670, 1, "attack29_3", 293, 8, P::AtPlayer)},
            {29}, "attack29", 852, SheetAttack14_1, 8, capture),
        // The line drawn while held; the release (call 11) sets "_Delay" and the chain strikes on
        // the next call: 250 pixels at one box every 100 make three boxes, counted for skill 8.
        methods24To35Row("attack30", 30, &Player::attack30,
                         {{"attack30_Delay", 30},
                          {"attack30_Interval", 100},
                          {"attack30_Line_Threshold", 1000},
                          {"attack30_Line_Blow_Conv", 50},
                          {"attack30_Relative_X", 0},
                          {"attack30_Relative_Y", 0},
                          {"attack30_BlowX", 0},
                          {"attack30_BlowY", 0}},
                         9, {strikeOf(12, 3, "attack30", 300, 5, P::AlongLine)}, {8, 8, 8}, "attack30", 40,
                         SheetAttack13, 1, moveCursor),
        // Skill 35: the leap on the first call of phase 2; its hits count for skill 32.
        methods24To35Row("attack32", 35, &Player::attack32,
                         {{"attack32_Delay", 30}, {"attack32_1", 2}, {"attack32_2", 4}, {"attack32_3", 2}}, 0,
                         {strikeOf(5, 1, "attack32", 320, 8, P::Attached)}, {32}, "attack32", 30, SheetAttack15, 8,
                         nullptr),
        // Skill 28: the darkness on call 37, the final blow on call 1297, the end on call 1328.
        methods24To35Row(
            "attack33", 28, &Player::attack33, {{"attack33_Delay", 1400}}, 0,
            {strikeOf(37, 1, "attack33", 330, 8, P::AtPlayer), strikeOf(1297, 1, "attack33_2", 331, 8, P::AtPlayer)},
            {33}, "attack33_2", 1328, SheetAttack16, 3, nullptr),
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Skills24To35, AttackMethods, ::testing::ValuesIn(attacks24To35Cases()), attackMethodCaseName);

}  // namespace
