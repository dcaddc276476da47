// The attacks of skills 24 to 35 clicked from the skill grid: the calls on which they strike, the
// hit parameters of what they create, the skill-use records they append, that they end with their
// motion timer (or end themselves), and that a right click cancels them.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "combat/SkillAttacks.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

enum class Attack24To35Placement { AtPlayer, Attached, Free };

// One strike: the call on which it comes, the attacks it makes and how they are filled.
struct Strike {
    int call;
    int attacks;
    std::string prefix;  // of its hit keys
    int hitGroup;
    int blowDelay;       // 8 from the key, or the initial 5
    Attack24To35Placement placement;
};

struct Attack24To35Case {
    const char* name;
    int skillId;
    PlayerMethod method;
    std::vector<std::pair<std::string, int>> keys;  // besides the strike keys of every prefix
    int heldFrames;             // the left button is held on the click frame and this many after it
    std::vector<Strike> strikes;
    std::vector<int> recordSkills;  // the skill number of every record, in order
    std::string recordPrefix;       // the prefix whose attack id the records carry
    int lastCall;
    int sheet;                  // the picture of the first strike's call
    int cell;
    std::function<void(AttackTest&, int)> afterCall;  // scripts the world after call n (1-based)
};

// A distinct attack id for each prefix of hit keys.
int attackIdOf(const std::string& prefix) {
    int sum = 0;
    for (char ch : prefix) sum += ch;
    return 600 + sum % 300;
}

const std::vector<Attack24To35Case>& attacks24To35Cases() {
    const auto capture = [](AttackTest& t, int call) {
        if (call == 70) t.hero->attacks.back()->contacts.push_back(FloatRect{});  // the capture connects
    };
    const auto moveCursor = [](AttackTest& t, int call) {
        if (call == 5) TestSetMousePosition(t.hero->facing ? 350 : 450, 300);  // 250 pixels back
    };
    static const std::vector<Attack24To35Case> cases = {
        // 69 fixed calls of wind-up after the start; the clip on call 71; "_2" + 1 calls of rest.
        {"attack24", 24, &Player::attack24,
         {{"attack24_Delay", 100}, {"attack24_2", 3}, {"attack24_Jump", 5}, {"attack24_Sp_X", 4}, {"attack24_Sp_Y", -8}},
         0, {{71, 1, "attack24", 240, 5, Attack24To35Placement::Attached}}, {24}, "attack24", 75, SheetAttack12, 7, nullptr},
        // Aims for "_1" + 1 calls, then a shot of twenty boxes every "_Rapid" calls while held; the
        // release leaves "_2" frames of rest.
        {"attack25", 25, &Player::attack25,
         {{"attack25_Delay", 40}, {"attack25_1", 2}, {"attack25_2", 5}, {"attack25_Rapid", 3},
          {"attack25_Consumption", 2}, {"attack25_ShotBeginScalar", 30}, {"attack25_AttackMoveScalar", 10},
          {"attack25_Bind", 9}},
         9, {{5, 20, "attack25", 250, 5, Attack24To35Placement::Free}, {8, 20, "attack25", 250, 5, Attack24To35Placement::Free}},
         std::vector<int>(40, 25), "attack25", 15, SheetAttack08, 3, nullptr},
        {"attack26", 26, &Player::attack26, {{"attack26_Delay", 30}, {"attack26_1", 2}},
         0, {{5, 1, "attack26", 260, 8, Attack24To35Placement::AtPlayer}}, {26}, "attack26", 30, SheetAttack11, 7, nullptr},
        // Spins "_2" calls after the strike, then ends itself; its hits count for skill 26.
        {"attack27", 27, &Player::attack27,
         {{"attack27_Delay", 30}, {"attack27_1", 2}, {"attack27_2", 10}, {"attack27_Sp_Y", -10}},
         0, {{5, 1, "attack27", 270, 8, Attack24To35Placement::Attached}}, {26}, "attack27", 16, SheetAttack11, 8, nullptr},
        // The capture on call 12; it connects after call 70, so the watch sees it on call 71 and the
        // timeline runs its 781 frames to the finish: blasts on calls 483, 564 and 670.
        {"attack29", 29, &Player::attack29, {{"attack29_Delay", 1000}, {"attack29_Invincible", 200}},
         0,
         {{12, 1, "attack29", 290, 8, Attack24To35Placement::AtPlayer}, {483, 1, "attack29_2", 291, 8, Attack24To35Placement::AtPlayer},
          {564, 1, "attack29_2", 292, 8, Attack24To35Placement::AtPlayer}, {670, 1, "attack29_3", 293, 8, Attack24To35Placement::AtPlayer}},
         {29}, "attack29", 852, SheetAttack14_1, 8, capture},
        // The line drawn while held; the release (call 11) sets "_Delay" and the chain strikes on
        // the next call: 250 pixels at one box every 100 make three boxes, counted for skill 8.
        {"attack30", 30, &Player::attack30,
         {{"attack30_Delay", 30}, {"attack30_Interval", 100}, {"attack30_Line_Threshold", 1000},
          {"attack30_Line_Blow_Conv", 50}},
         9, {{12, 3, "attack30", 300, 5, Attack24To35Placement::Free}}, {8, 8, 8}, "attack30", 40, SheetAttack13, 1, moveCursor},
        // Skill 35: the leap on the first call of phase 2; its hits count for skill 32.
        {"attack32", 35, &Player::attack32,
         {{"attack32_Delay", 30}, {"attack32_1", 2}, {"attack32_2", 4}, {"attack32_3", 2}},
         0, {{5, 1, "attack32", 320, 8, Attack24To35Placement::Attached}}, {32}, "attack32", 30, SheetAttack15, 8, nullptr},
        // Skill 28: the darkness on call 37, the final blow on call 1297, the end on call 1328.
        {"attack33", 28, &Player::attack33, {{"attack33_Delay", 1400}},
         0, {{37, 1, "attack33", 330, 8, Attack24To35Placement::AtPlayer}, {1297, 1, "attack33_2", 331, 8, Attack24To35Placement::AtPlayer}},
         {33}, "attack33_2", 1328, SheetAttack16, 3, nullptr},
    };
    return cases;
}

class Attacks24To35 : public AttackTest {
public:
    // Clicks (holding the button `held` frames more) and follows the method to its end.
    void run(const Attack24To35Case& c) {
        calls.clear();
        TestSetMouseButtons(MouseLeft);
        for (int f = 0; f < 2000; ++f) {
            Call call;
            call.positionBefore = hero->position;
            frame();
            if (f == c.heldFrames) TestSetMouseButtons(0);
            if (!runs(c.method)) break;
            call.motionTimer = hero->motionTimer;
            call.attacks = hero->attacks.size();
            call.records = uses.size();
            call.image = hero->image;
            calls.push_back(call);
            if (c.afterCall) c.afterCall(*this, static_cast<int>(calls.size()));
        }
    }

    void prepare(const Attack24To35Case& c, bool facingRight) {
        SetUp();
        uses.clear();
        hero->soul = 1000;
        hero->facing = facingRight ? 1 : 0;
        TestSetMousePosition(facingRight ? 600 : 200, 300);
        selectSkill(c.skillId);
    }

    std::list<ScopedProperties> keysOf(const Attack24To35Case& c) {
        std::list<ScopedProperties> out;
        out.emplace_back(playerAttackProperties, c.keys);
        for (const Strike& s : c.strikes) out.emplace_back(playerAttackProperties, strikeKeys(s.prefix, attackIdOf(s.prefix)));
        return out;
    }
};

TEST_F(Attacks24To35, EachStrikesOnItsCallsWithItsKeysAndRecordsTheUse) {
    for (const Attack24To35Case& c : attacks24To35Cases()) {
        for (const bool facingRight : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (facingRight ? ", facing right" : ", facing left"));
            prepare(c, facingRight);
            const auto keys = keysOf(c);
            ScopedProperties lineKeys(playerAttackProperties, {{"attack30_Relative_X", 0}, {"attack30_Relative_Y", 0},
                                                               {"attack30_BlowX", 0}, {"attack30_BlowY", 0}});
            const int mouseX = facingRight ? 600 : 200;
            run(c);
            ASSERT_EQ(static_cast<int>(calls.size()), c.lastCall);
            // The frame after the last call (the screw jump ends in the air).
            EXPECT_EQ(hero->currentAction, hero->onGround ? &Player::idleAction : &Player::jumpPose);
            EXPECT_EQ(hero->motionTimer, 0);

            std::vector<int> strikeAt;
            for (const Strike& s : c.strikes) strikeAt.push_back(s.call);
            EXPECT_EQ(strikeCalls(), strikeAt);
            const Call& first = calls[static_cast<size_t>(c.strikes[0].call - 1)];
            EXPECT_EQ(first.image, sheetCell(c.sheet, c.cell));

            ASSERT_EQ(uses.size(), c.recordSkills.size());
            size_t r = 0;
            for (const SkillUseRecord& u : uses) {
                EXPECT_EQ(u.attackId, attackIdOf(c.recordPrefix));
                EXPECT_EQ(u.skillNumber, c.recordSkills[r++]);
                EXPECT_EQ(u.hits, 1);
                EXPECT_EQ(u.state, 1);
            }

            size_t index = 0;
            for (const Strike& s : c.strikes) {
                const Call& at = calls[static_cast<size_t>(s.call - 1)];
                for (int k = 0; k < s.attacks; ++k, ++index) {
                    SCOPED_TRACE(s.prefix + " attack " + std::to_string(k));
                    Attack& a = *attackAt(index);
                    const HitParams& h = a.hitParams;
                    EXPECT_EQ(h.attackId, attackIdOf(s.prefix));
                    EXPECT_EQ(h.hitGroup, s.hitGroup);
                    EXPECT_EQ(h.blowDelay, s.blowDelay);
                    EXPECT_EQ(h.blowTime, 5);
                    EXPECT_EQ(h.stunTime, 17);
                    EXPECT_EQ(h.damage, 19);
                    EXPECT_EQ(h.fatigue, 11);
                    EXPECT_EQ(h.affiliationTime, 21);
                    EXPECT_EQ(a.extentLeft, 22);
                    EXPECT_EQ(a.extentUp, c.skillId == 24 ? 22 : 23);  // the heavy clip has no Y1 key
                    EXPECT_EQ(a.extentRight, 24);
                    EXPECT_EQ(a.extentDown, 25);
                    if (c.skillId == 30) {
                        // Along the line from the cursor at the click to the cursor at the release.
                        EXPECT_EQ(h.blow.x1, facingRight ? -5.0f : 5.0f);
                        EXPECT_NEAR(h.blow.y1, 0.0f, 1e-5f);
                        EXPECT_EQ(a.getPosition().x1, static_cast<float>(mouseX + (facingRight ? -100 : 100) * k));
                    } else {
                        EXPECT_EQ(h.blow.x1, facingRight ? 3.0f : -3.0f);
                        EXPECT_EQ(h.blow.y1, -4.0f);
                    }
                    if (c.skillId == 25) {
                        EXPECT_EQ(h.bind, 9);
                    }
                    if (c.skillId != 27) {  // the screw's box ended with the jump
                        EXPECT_EQ(h.duration, 16);
                    }
                    const float dx = facingRight ? 40.0f : -40.0f;
                    switch (s.placement) {
                        case Attack24To35Placement::AtPlayer:
                            EXPECT_EQ(a.attached, 0);
                            EXPECT_EQ(a.getPosition().x1, at.positionBefore.x1 + dx);
                            EXPECT_EQ(a.getPosition().y1, at.positionBefore.y1 - 30.0f);
                            break;
                        case Attack24To35Placement::Attached:
                            EXPECT_EQ(a.attached, 1);
                            EXPECT_EQ(a.ownerPosition, &hero->position);
                            EXPECT_EQ(a.getPosition().x1, hero->position.x1 + dx);
                            break;
                        case Attack24To35Placement::Free:
                            EXPECT_EQ(a.attached, 0);
                            break;
                    }
                }
            }
            ASSERT_EQ(hero->attacks.size(), index);
        }
    }
}

TEST_F(Attacks24To35, ARightClickCancelsEachMethodAndEndsItsAttacks) {
    for (const Attack24To35Case& c : attacks24To35Cases()) {
        SCOPED_TRACE(c.name);
        prepare(c, true);
        const auto keys = keysOf(c);
        TestSetMouseButtons(MouseLeft);
        for (int f = 0; f < c.strikes[0].call; ++f) {
            frame();
            if (f == c.heldFrames) TestSetMouseButtons(0);
            if (c.afterCall) c.afterCall(*this, f + 1);
        }
        ASSERT_TRUE(runs(c.method));
        ASSERT_FALSE(hero->attacks.empty());
        TestSetMouseButtons(0);
        frame();
        click(MouseRight);
        EXPECT_EQ(hero->currentAction, &Player::idleAction);
        EXPECT_EQ(hero->motionTimer, 0);
        EXPECT_EQ(hero->drawAngle, 0.0f);
        EXPECT_EQ(hero->noDraw, 0);
        for (Attack* a : hero->attacks) EXPECT_EQ(a->hitParams.duration, 0);
        frame(3);
        EXPECT_FALSE(runs(c.method));
    }
}

TEST_F(Attacks24To35, TheSkillTableMapsTheIdsToTheMethodsNamedForTheirKeys) {
    const std::pair<int, PlayerMethod> table[] = {
        {24, &Player::attack24}, {25, &Player::attack25}, {26, &Player::attack26}, {27, &Player::attack27},
        {28, &Player::attack33}, {29, &Player::attack29}, {30, &Player::attack30}, {34, &Player::attack31},
        {35, &Player::attack32},
    };
    for (auto [id, method] : table) EXPECT_EQ(Player::getAttackMethod(id), method) << "skill id " << id;
}

}  // namespace
