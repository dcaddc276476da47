// The skill data: defaults, the Skill.sav round trip, a failed save, isReleased and release, the
// skill table, and the release rules over a table of conditions and hit counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Properties.h"
#include "player/skills/SkillData.h"
#include "player/skills/SkillInfo.h"
#include "player/skills/SkillRelease.h"
#include "tests/combat/CombatTestSupport.h"
#include "tests/support/TestEnv.h"

namespace {

// A 2 x 3 grid (sets x streams) whose default cells are 10 x set + stream + 1.
std::vector<std::pair<std::string, int>> gridKeys() {
    std::vector<std::pair<std::string, int>> keys;
    // Sets run in the outer loop and streams in the inner one, so the keys come out as
    // attacklist0_0..0_2 and then attacklist1_0..1_2. For s = 1 and t = 2 the value is 10 × 1 + 2
    // + 1 = 13.
    for (int s = 0; s < 2; ++s)
        for (int t = 0; t < 3; ++t)
            keys.emplace_back("attacklist" + std::to_string(s) + "_" + std::to_string(t), 10 * s + t + 1);
    return keys;
}

// The values of gridKeys laid out set by set, which is the order load is expected to give the
// single inner grid.
const std::vector<int32_t> DefaultGrid = {1, 2, 3, 11, 12, 13};

// Each test gets a temporary game folder, the commander keys and the grid keys. MaxSkillStream 3
// and MaxSkillSet 2 match the 3 streams and 2 sets of gridKeys, and PassiveSkillBlock_AllNum 38
// matches the 38 release records the tests expect.
class SkillDataTest : public ::testing::Test {
protected:
    TempGameDir dir{false};
    ScopedProperties commander{skillCommanderProperties,
                               {{"MaxSkillStream", 3},
                                {"MaxSkillSet", 2},
                                {"PassiveSkillBlock_AllNum", 38},
                                {"Default_Skill01", 4},
                                {"Default_Skill02", 0},
                                {"Default_Skill05", 39},
                                {"Default_Skill13", 38}}};
    ScopedProperties grid{playerAttackProperties, gridKeys()};

    // Walks the first inner sequence in record order and keeps the skill numbers whose flag is
    // set, so the result is ascending; after loading the defaults it is {4, 38}.
    static std::vector<int> releasedSkills(const SkillData& d) {
        std::vector<int> out;
        for (const SkillReleaseState& s : d.releaseStates.at(0))
            if (s.released) out.push_back(s.skill);
        return out;
    }
};

TEST_F(SkillDataTest, DefaultsComeFromTheKeysUnlessTheFileIsAskedForAndReadable) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> battleKeys;
    };
    // No Skill.sav exists in the temporary folder. So whether Load_Skill is absent, 0, 1 or the
    // unrecognised 7, load falls back to the keys and still reports success.
    const Case cases[] = {
        {"Load_Skill missing", {}},
        {"Load_Skill 0", {{"Load_Skill", 0}}},
        {"Load_Skill 1 without a file", {{"Load_Skill", 1}}},
        {"a stray Load_Skill value", {{"Load_Skill", 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedProperties battle(battleProperties, c.battleKeys);
        SkillData d;
        d.streamIndex = 2;
        d.setIndex = 1;
        EXPECT_TRUE(d.load());
        // One inner grid of 2 sets × 3 streams = 6 cells, beside one inner sequence of 38 records
        // numbered 1..38 with no hits.
        ASSERT_EQ(d.grid.size(), 1u);
        EXPECT_EQ(d.grid[0], DefaultGrid);  // set-major: attacklist0_0..0_2, then 1_0..1_2
        ASSERT_EQ(d.releaseStates.size(), 1u);
        ASSERT_EQ(d.releaseStates[0].size(), 38u);
        for (int n = 1; n <= 38; ++n) {
            EXPECT_EQ(d.releaseStates[0][n - 1].skill, n);
            EXPECT_EQ(d.releaseStates[0][n - 1].hits, 0);
        }
        // 0 and 39 release nothing; only 4 and 38 are named.
        EXPECT_EQ(releasedSkills(d), (std::vector<int>{4, 38}));
        EXPECT_EQ(d.streamIndex, 2);  // the cursors stay
        EXPECT_EQ(d.setIndex, 1);
    }
}

// With the debug switch every one of the 38 records is released, not only the defaults.
TEST_F(SkillDataTest, TheDebugSwitchReleasesEverySkill) {
    ScopedProperties battle(battleProperties, {{"debug_Talvrin_SkillRelease", 1}});
    SkillData d;
    d.load();
    EXPECT_EQ(releasedSkills(d).size(), 38u);
}

TEST_F(SkillDataTest, SaveAndLoadRoundTripThroughTheFile) {
    // Load_Skill 1 makes the second SkillData read the file. The first load finds no file yet and
    // starts from the defaults.
    ScopedProperties battle(battleProperties, {{"Load_Skill", 1}});
    SkillData saved;
    saved.load();
    saved.grid[0] = {5, -1, 38, 1, 20, -1};
    // Record index 24 holds skill 25, since records are stored at skill - 1.
    saved.releaseStates[0][24].hits = 499;
    saved.release(12);
    ASSERT_TRUE(saved.save());
    // The file holds six 4-byte grid cells plus 12 bytes per record: 6 × 4 + 38 × 12 = 24 + 456 =
    // 480 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir.file("Skill.sav")), 6u * 4 + 38u * 12);

    SkillData loaded;
    loaded.load();
    EXPECT_EQ(loaded.grid, saved.grid);
    ASSERT_EQ(loaded.releaseStates[0].size(), 38u);
    for (int n = 0; n < 38; ++n) {
        EXPECT_EQ(loaded.releaseStates[0][n].skill, saved.releaseStates[0][n].skill);
        EXPECT_EQ(loaded.releaseStates[0][n].hits, saved.releaseStates[0][n].hits);
        EXPECT_EQ(loaded.releaseStates[0][n].released, saved.releaseStates[0][n].released);
    }
    EXPECT_TRUE(loaded.isReleased(12));

    // Loading again replaces the data in place: no second inner sequence.
    loaded.load();
    EXPECT_EQ(loaded.grid.size(), 1u);
    EXPECT_EQ(loaded.releaseStates.size(), 1u);
}

TEST_F(SkillDataTest, AFailedSaveIsReportedAndLeavesNoFile) {
    // A folder at the file's path makes the write fail. Save reports false and the folder is still
    // there, so nothing replaced it.
    std::filesystem::create_directory(dir.file("Skill.sav"));  // a folder where the file belongs
    SkillData d;
    d.load();
    EXPECT_FALSE(d.save());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("Skill.sav")));
}

TEST_F(SkillDataTest, IsReleasedAnswersOnlyInsideTheSkillRange) {
    ScopedProperties battle(battleProperties, {{"debug_Talvrin_SkillRelease", 1}});
    struct Case {
        int allNum;
        int n;
        bool released;
    };
    // Every record is released by the debug switch, so the answer is true only for 1 ≤ n ≤
    // min(AllNum, 38). AllNum 20 turns skill 21 down though its record is released, and AllNum 60
    // still turns down 39 and 60.
    const Case cases[] = {
        {38, 1, true},   {38, 38, true},  {38, 0, false},  {38, -1, false},
        {38, 39, false}, {20, 20, true},  {20, 21, false},  // the key bounds the answer
        {60, 39, false}, {60, 60, false},                   // but never beyond the 38 records
    };
    SkillData d;
    EXPECT_FALSE(d.isReleased(1));  // nothing loaded yet
    d.load();
    for (const Case& c : cases) {
        SCOPED_TRACE("AllNum " + std::to_string(c.allNum) + ", skill " + std::to_string(c.n));
        // The key is changed after load, so isReleased must read PassiveSkillBlock_AllNum at each
        // call rather than keep the value seen by load.
        ScopedProperties allNum(skillCommanderProperties, {{"PassiveSkillBlock_AllNum", c.allNum}});
        EXPECT_EQ(d.isReleased(static_cast<int8_t>(c.n)), c.released);
    }
}

TEST_F(SkillDataTest, ReleaseSetsTheFlagAndRestartsTheCount) {
    SkillData d;
    d.load();
    // Record index 9 is skill 10; its 77 hits must drop to 0 on release.
    d.releaseStates[0][9].hits = 77;
    d.release(10);
    EXPECT_TRUE(d.isReleased(10));
    EXPECT_EQ(d.releaseStates[0][9].hits, 0);
    // A copy taken after the valid release, so the out-of-range calls with 0, 39 and -5 can be
    // shown to change no flag.
    const auto before = d.releaseStates[0];
    d.release(0);
    d.release(39);
    d.release(-5);
    for (int n = 0; n < 38; ++n) EXPECT_EQ(d.releaseStates[0][n].released, before[n].released);
}

TEST(SkillInfoList, HoldsThe38SkillsInOrderWithTheirTextsAndConditions) {
    // The text table is swapped only while the list is built and is restored at once. The checks
    // below run after the restore, so the list must keep the texts it read.
    auto savedTexts = skillMstProperties;
    skillMstProperties = {{"SkillName_9", "Combo"}, {"SkillDesc_9", "Two punches"}, {"SkillSupp_9", "Chain"}};
    std::unique_ptr<SkillInfoList> list(buildSkillInfoList());
    skillMstProperties = savedTexts;

    ASSERT_EQ(list->size(), 38u);
    int expected = 1;
    for (const SkillInfo& s : *list) EXPECT_EQ(s.id, expected++);
    const SkillInfo& nine = *std::next(list->begin(), 8);
    EXPECT_EQ(nine.getName(), "Combo");
    EXPECT_EQ(nine.getDescription(), "Two punches");
    EXPECT_EQ(nine.getSupplement(), "Chain");
    // Skill 9 has two conditions. The case table below shows that both need 200 hits, one of skill
    // 1 and one of skill 2.
    ASSERT_EQ(nine.conditions.size(), 2u);
    EXPECT_EQ(nine.conditions.front().skill, 1);
    EXPECT_EQ(nine.conditions.front().requiredHits, 200);
    EXPECT_EQ(nine.conditions.back().skill, 2);
    EXPECT_EQ(list->front().getName(), "");  // a missing text is empty
    EXPECT_TRUE(list->front().conditions.empty());
}

// The rule the battle applies: hits as given, then the skills that skill `hitBy` completes.
TEST_F(SkillDataTest, SkillsAreReleasedWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> hits;  // skill, hits
        int hitBy;                              // the skill whose hit is being credited
        std::vector<int> released;              // ids the rule releases, in list order
    };
    // Only skills with a condition on hitBy are checked. 900 hits of skill 13 would meet skill
    // 25's 500, but a hit by skill 1 never looks at it. Skill 9 is released only when skills 1 and
    // 2 both reach 200, whichever of them is credited.
    const Case cases[] = {
        {"one condition one short", {{13, 499}}, 13, {}},
        {"one condition reached", {{13, 500}}, 13, {25}},
        {"two conditions, one reached", {{1, 200}, {2, 199}}, 1, {}},
        {"two conditions, the second decides", {{1, 250}, {2, 200}}, 2, {9}},
        {"two conditions, the first decides", {{1, 200}, {2, 300}}, 1, {9}},
        {"one hit releases several, in list order", {{25, 200}}, 25, {19, 21}},
        {"a skill not named releases nothing", {{13, 900}}, 1, {}},
        {"hits of a skill without conditions release others, never itself", {{20, 100}}, 20, {23}},
    };
    std::unique_ptr<SkillInfoList> infos(buildSkillInfoList());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillData d;
        d.load();  // releases 4 and 38 only
        for (auto [skill, hits] : c.hits) d.releaseStates[0][skill - 1].hits = hits;
        std::vector<int> ids;
        // releaseCompletedBy releases the skills it returns, in list order, and restarts their hit
        // counts, as the checks below expect.
        for (const SkillInfo* s : releaseCompletedBy(d, *infos, c.hitBy)) ids.push_back(s->id);
        EXPECT_EQ(ids, c.released);
        for (int id : c.released) {
            EXPECT_TRUE(d.isReleased(static_cast<int8_t>(id)));
            EXPECT_EQ(d.releaseStates[0][id - 1].hits, 0);
        }
        EXPECT_FALSE(d.isReleased(20));  // 20 has no condition: use never releases it
        // A second pass finds nothing new: released skills are skipped.
        EXPECT_TRUE(releaseCompletedBy(d, *infos, c.hitBy).empty());
    }
}

TEST_F(SkillDataTest, AScriptedReleaseReleasesOnce) {
    std::unique_ptr<SkillInfoList> infos(buildSkillInfoList());
    SkillData d;
    d.load();
    d.releaseStates[0][29].hits = 12;
    // releaseByScript ignores conditions: it releases skill 30 with only 12 hits recorded, clears
    // those hits and returns its entry. It returns null when the skill is already released, by an
    // earlier call or by the defaults, or has no record.
    const SkillInfo* first = releaseByScript(d, *infos, 30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 30);
    EXPECT_TRUE(d.isReleased(30));
    EXPECT_EQ(d.releaseStates[0][29].hits, 0);
    EXPECT_EQ(releaseByScript(d, *infos, 30), nullptr);  // already released
    EXPECT_EQ(releaseByScript(d, *infos, 4), nullptr);   // released by the defaults
    EXPECT_EQ(releaseByScript(d, *infos, 39), nullptr);  // no such record
}

}  // namespace
