// One row per attack method clicked from the skill grid, and the fixture that runs a row: the keys
// it reads, the calls on which it strikes, the attacks each strike makes and how they are filled,
// the skill-use records it appends, how it ends, and that a right click cancels it. Each row runs
// in both facings; the tables of the method families are instantiated with this fixture.
#pragma once

#include <cctype>
#include <cmath>
#include <functional>
#include <list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "combat/SkillAttacks.h"
#include "tests/skills/AttackTestSupport.h"

using AttackKeys = std::vector<std::pair<std::string, int>>;

// Where an attack stands when it appears (dx, dy: the Relative keys 40 and -30, x mirrored facing
// left; "before": the hero's position before the strike's call).
enum class AttackPlacement {
    AtPlayer,            // not attached, at the hero's position before the strike + dx, dy
    Attached,            // follows the hero at dx, dy
    AttachedAtOwner,     // follows the hero, placed by the method itself
    Free,                // not attached, placed by the method itself
    AtCursor,            // on the cursor
    AtCursorWithOffset,  // on the cursor + dx, dy
    AtPlayerNoOffset,    // at the hero's position before the strike
    AimedFromPlayer,     // from the hero's position towards the cursor, at the Relative distance
    AlongLine,           // not attached, one box every 100 pixels back from the cursor, blown along the line
};

// How the method is seen to have ended on the frame after its last call.
enum class AttackEnd {
    Idle,            // idle, motion timer 0
    Left,            // no longer running, motion timer at most 0, facing unchanged
    IdleOrJumpPose,  // idle on the ground, the jump pose in the air; motion timer 0
};

// One strike: the call on which it comes and the attacks it makes.
struct AttackStrike {
    int call;
    int attacks;
    std::string prefix;  // of its hit keys
    int attackId;        // the "_AttackID" its keys give
    int hitGroup;
    int blowDelay;  // 8 from the key, or the initial 5
    AttackPlacement placement;
    int checked = -1;  // how many of its attacks (the first ones) have their hit parameters checked; -1: all
};

struct AttackMethodCase {
    const char* name = "";
    int skillId = 0;
    PlayerMethod method = nullptr;
    AttackKeys keys = {};               // besides the strike keys of every strike's prefix (and winning over them)
    bool cursorAhead = true;            // the cursor on the side the hero faces (otherwise always at x 600)
    bool inAir = false;                 // clicked falling from 300 pixels above the floor
    int soul = 0;                       // given to the hero before the click (0: as it is)
    int heldCalls = 1;                  // calls on which the left button is held (the click being the first)
    std::vector<int> firstTimers = {};  // the motion timers the first calls leave
    std::vector<AttackStrike> strikes = {};
    int recordAttackId = 0;              // the attack id the records carry
    std::vector<int> recordSkills = {};  // the skill number of every record, in order
    bool recordsOnStrike = false;        // the first strike's records are appended on its own call
    int lastCall = 0;
    AttackEnd end = AttackEnd::Left;
    int sheet = 0;  // the picture of the first strike's call
    int strikeCell = 0;
    int extentUp = 23;                // 23 from "_XYSize_Y1"; 22 where the top is read from "_XYSize_X1"
    int duration = 16;                // of the checked attacks; -1: not checked
    int bind = -1;                    // of the checked attacks; -1: not checked
    bool cancelAfterRelease = false;  // the right click comes a frame after the left button is let go
    std::function<void(AttackTest&, int)> afterCall = nullptr;  // scripts the world after call n (1-based)
};

// A row is shown by its name.
inline void PrintTo(const AttackMethodCase& c, std::ostream* os) { *os << c.name; }

// A gtest name for a row.
inline std::string attackMethodCaseName(const ::testing::TestParamInfo<AttackMethodCase>& info) {
    std::string out;
    for (const char ch : std::string(info.param.name)) out += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return out;
}

// Runs rows of the tables.
class AttackMethodRunner : public AttackTest {
public:
    static int cursorX(const AttackMethodCase& c, bool facingRight) {
        return c.cursorAhead && !facingRight ? 200 : 600;
    }

    // The strike keys of every strike's prefix, then the row's own keys.
    static std::list<ScopedProperties> keysOf(const AttackMethodCase& c) {
        std::list<ScopedProperties> out;
        for (const AttackStrike& s : c.strikes)
            out.emplace_back(playerAttackProperties, strikeKeys(s.prefix, s.attackId));
        out.emplace_back(playerAttackProperties, c.keys);
        return out;
    }

    // A fresh hero with the row's skill in the first grid cell.
    void prepare(const AttackMethodCase& c, bool facingRight) {
        SetUp();
        uses.clear();
        if (c.soul > 0) hero->soul = c.soul;
        hero->facing = facingRight ? 1 : 0;
        TestSetMousePosition(cursorX(c, facingRight), 300);
        if (c.inAir) lift(300);
        selectSkill(c.skillId);
    }

    // Clicks, holding the button for the row's held calls, and follows the method to its end.
    void run(const AttackMethodCase& c) {
        calls.clear();
        TestSetMouseButtons(MouseLeft);
        for (int f = 0; f < 2000; ++f) {
            Call call;
            call.positionBefore = hero->position;
            frame();
            if (f + 1 >= c.heldCalls) TestSetMouseButtons(0);
            if (!runs(c.method)) break;
            call.motionTimer = hero->motionTimer;
            call.attacks = hero->attacks.size();
            call.records = uses.size();
            call.image = hero->image;
            calls.push_back(call);
            if (c.afterCall) c.afterCall(*this, static_cast<int>(calls.size()));
        }
    }

    void expectEnd(const AttackMethodCase& c, bool facingRight) {
        EXPECT_FALSE(runs(c.method));
        switch (c.end) {
            case AttackEnd::Idle:
                EXPECT_EQ(hero->currentAction, &Player::idleAction);
                EXPECT_EQ(hero->motionTimer, 0);
                break;
            case AttackEnd::Left:
                EXPECT_LE(hero->motionTimer, 0);
                EXPECT_EQ(hero->facing, facingRight ? 1 : 0);
                break;
            case AttackEnd::IdleOrJumpPose:  // the screw jump ends in the air
                EXPECT_EQ(hero->currentAction, hero->onGround ? &Player::idleAction : &Player::jumpPose);
                EXPECT_EQ(hero->motionTimer, 0);
                break;
        }
    }

    // The hit parameters of the keys of strikeKeys, and where the attack stands; k is its place in
    // its strike.
    void expectAttack(const AttackMethodCase& c, const AttackStrike& s, const Call& at, Attack& a, int k,
                      bool facingRight) {
        const HitParams& h = a.hitParams;
        EXPECT_EQ(h.attackId, s.attackId);
        EXPECT_EQ(h.hitGroup, s.hitGroup);
        EXPECT_EQ(h.blowDelay, s.blowDelay);
        EXPECT_EQ(h.blowTime, 5);
        EXPECT_EQ(h.stunTime, 17);
        EXPECT_EQ(h.damage, 19);  // full life: no scaling
        EXPECT_EQ(h.fatigue, 11);
        EXPECT_EQ(h.affiliationTime, 21);
        EXPECT_EQ(a.extentLeft, 22);
        EXPECT_EQ(a.extentUp, c.extentUp);
        EXPECT_EQ(a.extentRight, 24);
        EXPECT_EQ(a.extentDown, 25);
        if (c.duration >= 0) {
            EXPECT_EQ(h.duration, c.duration);
        }
        if (c.bind >= 0) {
            EXPECT_EQ(h.bind, c.bind);
        }
        if (s.placement != AttackPlacement::AlongLine) {
            EXPECT_EQ(h.blow.x1, facingRight ? 3.0f : -3.0f);
            EXPECT_EQ(h.blow.y1, -4.0f);
        }
        const float dx = facingRight ? 40.0f : -40.0f;
        const float mouseX = static_cast<float>(cursorX(c, facingRight));
        const FloatRect p = a.getPosition();
        const FloatRect before = at.positionBefore;
        switch (s.placement) {
            case AttackPlacement::AtPlayer:
                EXPECT_EQ(a.attached, 0);
                EXPECT_EQ(p.x1, before.x1 + dx);
                EXPECT_EQ(p.y1, before.y1 - 30.0f);
                break;
            case AttackPlacement::Attached:
                EXPECT_EQ(a.attached, 1);
                EXPECT_EQ(a.ownerPosition, &hero->position);
                EXPECT_EQ(p.x1, hero->position.x1 + dx);
                EXPECT_EQ(p.y1, hero->position.y1 - 30.0f);
                break;
            case AttackPlacement::AttachedAtOwner:
                EXPECT_EQ(a.attached, 1);
                EXPECT_EQ(a.ownerPosition, &hero->position);
                break;
            case AttackPlacement::Free: EXPECT_EQ(a.attached, 0); break;
            case AttackPlacement::AtCursor:
                EXPECT_EQ(p.x1, mouseX);
                EXPECT_EQ(p.y1, 300.0f);
                break;
            case AttackPlacement::AtCursorWithOffset:
                EXPECT_EQ(p.x1, mouseX + dx);
                EXPECT_EQ(p.y1, 270.0f);
                break;
            case AttackPlacement::AtPlayerNoOffset:
                EXPECT_EQ(p.x1, before.x1);
                EXPECT_EQ(p.y1, before.y1);
                break;
            case AttackPlacement::AimedFromPlayer: {
                const double angle = std::atan2(300.0 - before.y1, mouseX - before.x1);
                EXPECT_NEAR(p.x1, before.x1 + 40 * std::cos(angle), 0.01);
                EXPECT_NEAR(p.y1, before.y1 - 30 * std::sin(angle), 0.01);
                break;
            }
            case AttackPlacement::AlongLine:
                // Along the line from the cursor at the click to the cursor at the release.
                EXPECT_EQ(a.attached, 0);
                EXPECT_EQ(h.blow.x1, facingRight ? -5.0f : 5.0f);
                EXPECT_NEAR(h.blow.y1, 0.0f, 1e-5f);
                EXPECT_EQ(p.x1, mouseX + static_cast<float>((facingRight ? -100 : 100) * k));
                break;
        }
    }
};

// One row a test.
class AttackMethods : public AttackMethodRunner, public ::testing::WithParamInterface<AttackMethodCase> {};
