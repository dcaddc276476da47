// The skill-release notice in a battle: the banner and the name picture slide in, stay, fade out;
// a section rebuilt meanwhile takes them off the screen. A frame with the notice shown is saved as
// out/skill_release_notice.png.
#include <cstring>
#include <filesystem>
#include <string>

#include "events/scripts/EventScript.h"
#include "events/scripts/TextGraph.h"
#include "player/skills/SkillData.h"
#include "screen/Picture.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

class ReleaseNotice : public BattleTest {
public:
    Picture& banner() { return *event().picture(1, EventScript::kNoticeBannerSlot); }
    Picture& name() { return *event().picture(1, EventScript::kNoticeNameSlot); }
    bool shown(Picture& p) { return p.vacant == 0 && p.visible == 1 && p.alpha > 0; }
};

TEST_F(ReleaseNotice, TheTextPictureIsAsWideAsTheText) {
    const int font = battle->eventScript->scriptFont;
    for (const char* text : {"Dive Crash", "A much longer skill name than that"}) {
        const int image = makeTextGraph(text, MakeColorValue(255, 255, 255), font);
        int w = 0, h = 0;
        ASSERT_EQ(QueryImageSize(image, &w, &h), 0) << text;
        EXPECT_EQ(w, MeasureTextWidth(text, int(std::strlen(text)), font, 0)) << text;
        EXPECT_GT(w, 0);
        EXPECT_EQ(h, 80);
    }
}

TEST_F(ReleaseNotice, SlidesInStaysAndFadesOut) {
    event().setVariable(EventVar::SkillRelease, 5);
    run(2);  // released in the first frame, the notice runs in the second
    ASSERT_TRUE(battle->skillData->isReleased(5));
    ASSERT_TRUE(shown(banner()));
    EXPECT_EQ(banner().rect.x1, -300.0f + 25.0f) << "a tenth of the way from -300 to -50";
    run(10);
    EXPECT_EQ(banner().rect.x1, -50.0f);
    EXPECT_EQ(banner().rect.y1, 510.0f);
    EXPECT_EQ(name().rect.x1, 10.0f);
    EXPECT_EQ(name().rect.y1, 565.0f);
    EXPECT_EQ(name().alpha, 255.0f);
    EXPECT_EQ(TestSaveBackBufferPng((ShotDir() + "/skill_release_notice.png").c_str()), 0);
    run(170);
    EXPECT_TRUE(shown(banner())) << "still there before the wait ends";
    run(80);
    EXPECT_FALSE(shown(banner()));
    EXPECT_FALSE(shown(name()));
}

TEST_F(ReleaseNotice, ASectionRebuiltDuringTheWaitTakesTheNoticeAway) {
    event().setVariable(EventVar::SkillRelease, 5);
    run(60);
    ASSERT_TRUE(shown(banner()));
    battle->eventScript->buildStageEvents();
    run(400);
    EXPECT_FALSE(shown(banner()));
    EXPECT_FALSE(shown(name()));
    // A later release shows its notice again.
    event().setVariable(EventVar::SkillRelease, 6);
    run(12);
    EXPECT_TRUE(shown(banner()));
    EXPECT_TRUE(shown(name()));
}

}  // namespace
