// The hero in a running headless battle with the data files' keys fires each skill from 24 to 35
// from the skill grid at Enemy01: each one lands and its hits are credited to the skill that counts
// them, and the dodge stance turns the enemy's blow into a perfect dodge that scores. The capture,
// the sabre line and the darkness are saved as skills_capture.png, skills_sabre.png and
// skills_darkness.png in the shot folder.
#include "screen/Score.h"
#include "tests/skills/SkillBattle.h"

namespace {

TEST_F(SkillBattle, EachSkillFiredFromTheGridLandsOnEnemy01AndIsCredited) {
    struct Case {
        const char* name;
        int skill;
        int credited;      // the skill number its records carry
        float dx;          // the enemy ahead of the hero
        int holdFrames;    // the left button held from the click
        int frames;        // the longest the use is followed
        const char* shot;  // saved shotFrame frames after the click, or after the landing
        int shotFrame;
        bool afterLanding;
    };
    const Case cases[] = {
        {"leap and heavy clip", 24, 24, 150, 1, 150, nullptr, 0, false},
        {"laser", 25, 25, 200, 40, 120, nullptr, 0, false},
        {"force blast", 26, 26, 150, 1, 80, nullptr, 0, false},
        {"screw jump", 27, 26, 60, 1, 80, nullptr, 0, false},
        {"darkness", 28, 33, 150, 1, 1400, "skills_darkness.png", 1000, false},
        {"capture", 29, 29, 160, 1, 500, "skills_capture.png", 40, true},
        {"sabre line", 30, 8, 200, 40, 120, "skills_sabre.png", 30, false},
        {"missile leap", 35, 32, 80, 1, 100, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.skill, c.dx, true);
        const int fullLife = enemy->life;
        ASSERT_GT(fullLife, 0);
        const FloatRect target = enemy->getPosition();
        // The line runs from before the enemy to past it; every other skill aims at it.
        pointAt(c.skill == 30 ? target.x1 - 120 : target.x1, target.y1);
        TestSetMouseButtons(MouseLeft);
        int landedAt = -1;
        for (int f = 0; f < c.frames; ++f) {
            if (c.skill == 30) pointAt(target.x1 - 120 + 240.0f * static_cast<float>(f) / 40, target.y1);
            if (f == c.holdFrames) TestSetMouseButtons(0);
            step();
            if (landedAt < 0 && enemy->life < fullLife) landedAt = f;
            const bool shotDue = c.shot && (landedAt < 0 || f <= (c.afterLanding ? landedAt : 0) + c.shotFrame);
            if (c.shot && f == (c.afterLanding ? landedAt : 0) + c.shotFrame) shoot(c.shot);
            if (landedAt >= 0 && creditedHits(c.credited) > 0 && !shotDue) break;  // seen all it shows
        }
        TestReleaseAllInput();
        for (int f = 0; f < 5; ++f) step();
        EXPECT_GE(landedAt, 0) << "the enemy kept its " << fullLife << " life";
        EXPECT_GT(creditedHits(c.credited), 0);
    }
}

TEST_F(SkillBattle, TheDodgeStanceTurnsEnemy01sBlowIntoAScoringPerfectDodge) {
    begin(34, 60, false);
    enemy->difficulty = 1;  // as the scripts set it: at 0 it never strikes
    hero->facing = 0;       // turned away, so that the enemy strikes sooner
    const int lifeBefore = hero->life;
    const int scoreBefore = battle->score->score;
    TestSetMouseButtons(MouseLeft);
    int dodgedAt = -1;
    for (int f = 0; f < 400 && dodgedAt < 0; ++f) {
        step();
        if (hero->dodgeHideTimer > 0) dodgedAt = f;
    }
    TestReleaseAllInput();
    ASSERT_GE(dodgedAt, 0) << "the enemy never struck";
    EXPECT_EQ(hero->life, lifeBefore);
    EXPECT_GT(battle->score->score, scoreBefore);
    EXPECT_LT(hero->soul, hero->maxSoul);  // the stance paid for its frames
    for (int f = 0; f < 5; ++f) step();
    EXPECT_EQ(hero->dodgeTimer, 0);  // let go, the stance is over
}

}  // namespace
