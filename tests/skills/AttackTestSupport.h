// A hero on the flat floor of the hero tests, with one skill in the first grid cell, the keys of
// the attack method under test written out, and a run that clicks and follows the method to its
// end, noting every call.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "combat/Attack.h"
#include "tests/player/HeroTestSupport.h"

// The strike keys of a prefix, each with its own value so that a mixed-up field shows.
inline std::vector<std::pair<std::string, int>> strikeKeys(const std::string& prefix, int attackId) {
    return hitKeys(prefix, {.attackId = attackId,
                            .duration = 16,
                            .blowX = 3,
                            .blowY = -4,
                            .blowTime = 5,
                            .stunTime = 17,
                            .blowDelay = 8,
                            .damage = 19,
                            .fatigue = 11,
                            .affiliationTime = 21,
                            .sizeX1 = 22,
                            .sizeY1 = 23,
                            .sizeX2 = 24,
                            .sizeY2 = 25,
                            .relativeX = 40,
                            .relativeY = -30});
}

// Phase keys _1, _2, _3 and _Delay.
inline std::vector<std::pair<std::string, int>> phaseKeys(const std::string& prefix, int p1, int p2, int p3,
                                                          int delay) {
    return {{prefix + "_1", p1}, {prefix + "_2", p2}, {prefix + "_3", p3}, {prefix + "_Delay", delay}};
}

class AttackTest : public HeroTest {
public:
    // What each call of the method left behind.
    struct Call {
        int motionTimer = 0;
        size_t attacks = 0;
        size_t records = 0;
        int image = 0;
        FloatRect positionBefore;  // the hero's position before the frame
    };

    std::vector<Call> calls;

    void selectSkill(int id) { skills.grid[0][0] = id; }

    // Clicks with the selected skill, holding the button for `heldCalls` calls, and runs frames while
    // `method` stays the current action (at most maxFrames); calls[k] is the (k + 1)-th call, the
    // click frame being the first.
    void clickAndRun(PlayerMethod method, int maxFrames = 400, int heldCalls = 1) {
        calls.clear();
        TestSetMouseButtons(MouseLeft);
        for (int f = 0; f < maxFrames; ++f) {
            Call c;
            c.positionBefore = hero->position;
            frame();
            if (f + 1 >= heldCalls) TestSetMouseButtons(0);
            if (!runs(method)) break;
            c.motionTimer = hero->motionTimer;
            c.attacks = hero->attacks.size();
            c.records = uses.size();
            c.image = hero->image;
            calls.push_back(c);
        }
    }

    // The 1-based calls on which the number of attacks grew.
    std::vector<int> strikeCalls() const {
        std::vector<int> out;
        size_t before = 0;
        for (size_t k = 0; k < calls.size(); ++k) {
            if (calls[k].attacks > before) out.push_back(static_cast<int>(k) + 1);
            before = calls[k].attacks;
        }
        return out;
    }

    Attack* attackAt(size_t index) const {
        auto it = hero->attacks.begin();
        std::advance(it, static_cast<long>(index));
        return *it;
    }

    // The hit parameters of the keys of strikeKeys (blow x mirrored facing left).
    static void expectHit(const Attack& a, int attackId, int hitGroup, int blowDelay, int duration, bool facingRight) {
        const HitParams& h = a.hitParams;
        EXPECT_EQ(h.attackId, attackId);
        EXPECT_EQ(h.blow.x1, facingRight ? 3.0f : -3.0f);
        EXPECT_EQ(h.blow.y1, -4.0f);
        EXPECT_EQ(h.blowTime, 5);
        EXPECT_EQ(h.duration, duration);
        EXPECT_EQ(h.stunTime, 17);
        EXPECT_EQ(h.blowDelay, blowDelay);
        EXPECT_EQ(h.damage, 19);  // full life: no scaling
        EXPECT_EQ(h.fatigue, 11);
        EXPECT_EQ(h.hitGroup, hitGroup);
        EXPECT_EQ(h.affiliationTime, 21);
        EXPECT_EQ(a.extentLeft, 22);
        EXPECT_EQ(a.extentUp, 23);
        EXPECT_EQ(a.extentRight, 24);
        EXPECT_EQ(a.extentDown, 25);
    }
};
