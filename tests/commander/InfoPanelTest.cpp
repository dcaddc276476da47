// The info panel's texts: a released skill's own texts, or the release conditions with the
// progress of each; the texts are worked out again only when another skill is asked for.
#include <string>
#include <vector>

#include "tests/commander/CommanderTestSupport.h"

namespace {

using InfoPanel = SkillScreenTest;

std::string nameOf(int n) { return skillMstText("SkillName_" + std::to_string(n)); }

void setSkill(SkillData& data, int n, bool released, int hits) {
    data.releaseStates[0][n - 1].released = released ? 1 : 0;
    data.releaseStates[0][n - 1].hits = hits;
}

TEST_F(InfoPanel, ShowsTheTextsOrTheConditionsWithTheirProgress) {
    struct Skill {
        int n;
        bool released;
        int hits;
    };
    struct Case {
        const char* what;
        std::vector<Skill> skills;
        int shown;
        int icon;
        std::vector<std::string> lines;
    };
    const std::string heading = "解放条件";
    const std::vector<Case> cases = {
        {"skill 9: one condition skill released, the other not, its count capped",
         {{9, false, 0}, {1, true, 150}, {2, false, 250}},
         9,
         50,
         {heading, nameOf(1) + "(150/200),?\?\?(200/200)", ""}},
        {"skill 25 with skill 13 released at 40 hits",
         {{25, false, 0}, {13, true, 40}},
         25,
         50,
         {heading, nameOf(13) + "(40/500)", ""}},
        {"a released skill shows its own texts",
         {{7, true, 0}},
         7,
         7,
         {nameOf(7), skillMstText("SkillDesc_7"), skillMstText("SkillSupp_7")}},
        {"a skill without conditions shows the heading alone", {{36, false, 0}}, 36, 50, {heading, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Skill& s : c.skills) setSkill(data, s.n, s.released, s.hits);
        commander = std::make_unique<SkillCommander>(&data, &infos, icons.get(), &input);
        commander->drawSkillInfoPanel(c.shown);
        EXPECT_EQ(commander->infoIconIndex, c.icon);
        EXPECT_EQ(std::vector<std::string>(commander->infoLines.begin(), commander->infoLines.end()), c.lines);
    }
}

TEST_F(InfoPanel, KeepsItsTextsUntilAnotherSkillIsAskedFor) {
    // At first: the locked icon and empty lines.
    commander->drawSkillInfoPanel(-1);
    EXPECT_EQ(commander->infoIconIndex, 50);
    EXPECT_EQ(commander->infoLines[0], "");
    ASSERT_NE(commander->iconHolder->iconOf(50), -1);
    EXPECT_EQ(rgbAt(getProperty(skillCommanderProperties, "SkillInfo_Ico_X") + 2,
                    getProperty(skillCommanderProperties, "SkillInfo_Ico_Y") + 2),
              iconColour(49));

    commander->drawSkillInfoPanel(2);
    EXPECT_EQ(commander->infoLines[0], nameOf(2));
    EXPECT_EQ(commander->infoIconIndex, 2);
    // No skill (-1), an empty cell's -1 and the placeholder's 0 leave the panel as it is.
    for (int id : {-1, 0, 99}) {
        commander->drawSkillInfoPanel(id);
        EXPECT_EQ(commander->infoLines[0], nameOf(2)) << id;
    }
    // Hits counted while the same skill is asked for show only after another was asked for.
    setSkill(data, 9, false, 0);
    setSkill(data, 1, true, 10);
    setSkill(data, 2, false, 0);
    commander->drawSkillInfoPanel(9);
    EXPECT_EQ(commander->infoLines[1], nameOf(1) + "(10/200),?\?\?(0/200)");
    setSkill(data, 1, true, 20);
    commander->drawSkillInfoPanel(9);
    EXPECT_EQ(commander->infoLines[1], nameOf(1) + "(10/200),?\?\?(0/200)");
    commander->drawSkillInfoPanel(1);
    commander->drawSkillInfoPanel(9);
    EXPECT_EQ(commander->infoLines[1], nameOf(1) + "(20/200),?\?\?(0/200)");
}

}  // namespace
