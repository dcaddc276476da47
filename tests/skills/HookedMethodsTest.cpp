// The methods that draw over the hero through a draw hook (the cut's line, the guns' arms, the
// laser's arm, the sabre's line) draw only while their method runs: a hit that staggers the hero
// in the middle of one takes its hook away on the next frame, though the phase it left stays.
#include <string>

#include "tests/skills/AttackTestSupport.h"

namespace {

HitParams staggeringHit() {
    HitParams h;
    h.damage = 10;
    h.hitGroup = 7;
    h.stunTime = 30;
    return h;
}

using HookedMethods = AttackTest;

TEST_F(HookedMethods, AHitThatStaggersTheHeroTakesTheHookAwayOnTheNextFrame) {
    struct Case {
        int skill;
        PlayerMethod method, hook;
    };
    ScopedProperties keys(playerAttackProperties, {{"attack08_Delay", 20},
                                                   {"attack08_Line_Thickness", 3},
                                                   {"attack13_Rapid", 4},
                                                   {"attack19_1", 10},
                                                   {"attack19_Rapid", 50},
                                                   {"attack19_2", 3},
                                                   {"attack25_Delay", 40},
                                                   {"attack25_1", 10},
                                                   {"attack25_Rapid", 50},
                                                   {"attack25_2", 4},
                                                   {"attack30_Delay", 10},
                                                   {"attack30_Line_Threshold", 300}});
    const Case cases[] = {
        {8, &Player::attack08, &Player::attack08DrawHook},  {13, &Player::attack13, &Player::attack13DrawHook},
        {19, &Player::attack19, &Player::attack19DrawHook}, {25, &Player::attack25, &Player::drawAttack25},
        {30, &Player::attack30, &Player::drawAttack30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        SetUp();
        selectSkill(c.skill);
        TestSetMousePosition(600, 300);
        TestSetMouseButtons(MouseLeft);
        frame(3);
        ASSERT_TRUE(runs(c.method));
        ASSERT_EQ(hero->drawHook, c.hook);
        EXPECT_FALSE((hero.get()->*c.hook)()) << "it draws while its method runs";

        ASSERT_EQ(hero->receiveHit(staggeringHit()), HitTaken);
        ASSERT_TRUE(runs(&Player::damagedAction));
        frame();  // the button still held
        hero->draw();
        EXPECT_EQ(hero->drawHook, &Player::noAction) << "phase " << hero->actionPhase;
        TestSetMouseButtons(0);
    }
}

}  // namespace
