// The cases of attacks 15 to 19 that are easy to get wrong: the held fire spending the soul to
// exactly 0 and stopping, the air strike refused on the ground while the stream still moves on,
// and the plasma gun firing with too little soul.
#include <string>

#include "combat/ShotAttack_Plasma.h"
#include "effects/EffectsOfAttacks.h"
#include "effects/EffectsOfMoves.h"
#include "tests/skills/AttackTestSupport.h"

namespace {

// Holds the left button from the click on; returns the number of calls the method ran.
int holdWhileRunning(AttackTest& t, PlayerMethod method, int limit = 200) {
    TestSetMousePosition(600, 300);
    TestSetMouseButtons(MouseLeft);
    int n = 0;
    for (; n < limit; ++n) {
        t.frame();
        if (!t.runs(method)) break;
    }
    TestSetMouseButtons(0);
    return n;
}

TEST_F(AttackTest, HeldFireSpendsTheSoulToExactlyZeroThenStops) {
    struct Case {
        int soul;
        int calls;     // the method's calls: 36 before the firing step, then one per paid frame + 1
        size_t shots;  // on firing frames 0, 2, 4 ... ("attack15_2" = 2)
        int soulAfter;
    };
    const Case cases[] = {{9, 40, 2, 0}, {10, 40, 2, 1}, {12, 41, 2, 0}, {2, 37, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soul);
        SetUp();
        ScopedProperties keys(
            playerAttackProperties,
            {{"attack15_Delay", 60}, {"attack15_2", 2}, {"attack15_Consumption", 3}, {"attack15_Duration", 10}});
        selectSkill(15);
        hero->soul = c.soul;
        EXPECT_EQ(holdWhileRunning(*this, &Player::attack15), c.calls);
        EXPECT_EQ(hero->soul, c.soulAfter);
        EXPECT_EQ(hero->attacks.size(), c.shots);
        EXPECT_EQ(countOf<Effect_Vulcan>(hero->effects), static_cast<int>(c.shots));
        EXPECT_EQ(camera.zoomTween.target, camera.baseMagnification);  // the camera goes back
    }
}

TEST_F(AttackTest, TheAirStrikeIsRefusedOnTheGroundWhileTheStreamMovesOn) {
    ScopedProperties keys(playerAttackProperties, {{"attack18_Delay", 30}, {"attack18_Duration", 10}});
    skills.grid[0][0] = 18;
    skills.grid[0][1] = 1;
    const int imageBefore = hero->image;
    click(MouseLeft);
    EXPECT_TRUE(runs(&Player::attack18));
    EXPECT_EQ(hero->motionTimer, 0);
    EXPECT_EQ(hero->image, imageBefore);
    EXPECT_EQ(hero->getSkillStreamIndex(), 1);  // the next click fires cell 1
    frame();
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_TRUE(uses.empty());

    lift(300);  // the same cell in the air strikes
    skills.streamIndex = 0;
    TestSetMouseButtons(MouseLeft);
    frame(8);
    TestSetMouseButtons(0);
    EXPECT_EQ(hero->attacks.size(), 1u);
}

TEST_F(AttackTest, ThePlasmaGunFiresEvenWithTooLittleSoul) {
    struct Case {
        int soul;
        int soulAfter;
        int duration;  // "attack19_Duration" when paid, else "attack19_Duration_LessSoul"
    };
    const Case cases[] = {{10, 0, 40}, {9, 9, 12}, {0, 0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soul);
        SetUp();
        uses.clear();
        ScopedProperties keys(playerAttackProperties, {{"attack19_1", 0},
                                                       {"attack19_Rapid", 50},
                                                       {"attack19_Consumption", 10},
                                                       {"attack19_Duration", 40},
                                                       {"attack19_Duration_LessSoul", 12},
                                                       {"attack19_2", 3}});
        selectSkill(19);
        hero->soul = c.soul;
        TestSetMousePosition(600, 300);
        TestSetMouseButtons(MouseLeft);
        frame(3);  // the click, the aim, the first shot
        TestSetMouseButtons(0);
        ASSERT_EQ(hero->attacks.size(), 1u);
        auto* shot = dynamic_cast<ShotAttack_Plasma*>(hero->attacks.front());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->hitParams.duration, c.duration);
        EXPECT_EQ(hero->soul, c.soulAfter);
        EXPECT_EQ(uses.size(), 1u);
    }
}

TEST_F(AttackTest, ThePlasmaGunSmokesFiveFramesAfterEachShotAndShowsItsFlash) {
    ScopedProperties keys(playerAttackProperties,
                          {{"attack19_1", 0}, {"attack19_Rapid", 8}, {"attack19_ShotCount", 3}, {"attack19_2", 3}});
    selectSkill(19);
    TestSetMousePosition(600, 300);
    TestSetMouseButtons(MouseLeft);
    frame(3);                                   // the shot on phase 2's first call
    EXPECT_EQ(hero->gun.muzzleFlashFrames, 2);  // counted down once on the shot frame
    EXPECT_FALSE(hero->attack19DrawHook());
    frame(4);
    EXPECT_EQ(countOf<Effect_PlasmaSmoke>(hero->effects), 0);
    frame();
    EXPECT_EQ(countOf<Effect_PlasmaSmoke>(hero->effects), 1);
    TestSetMouseButtons(0);
    frame();
    EXPECT_EQ(hero->motionTimer, 3);
    frame(3);
    EXPECT_EQ(hero->currentAction, &Player::idleAction);
    EXPECT_TRUE(hero->attack19DrawHook());
}

}  // namespace
