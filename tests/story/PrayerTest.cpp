// The prayer after Enemy10's defeat, played headless: it waits for Enemy10's signal 20, saves the
// skills once the curtain has closed, places the hero by the fallen Enemy10, lets the seven kinds
// pray one after another on their stages, shows the portrait and moves the counter to the final
// section; skipped, only the curtain, the saving and the move remain.
#include "tests/story/StoryTestSupport.h"

namespace {

class PrayerTest : public StoryTest {
protected:
    // The prayer alone, as the section of checkpoint 3000 holds it, with the fallen Enemy10 and a
    // stand-in of each praying kind at the head of the list.
    struct Scene {
        ScriptScene s;
        std::unique_ptr<StoryRecorder> r;
        StubEnemy* enemy10 = nullptr;
        Scene() {
            s.ev.eventCounter = 3001;
            s.ev.setVariable(EventVar::BossGauge, 1);
            s.script->buildPrayerSequence();
            r = std::make_unique<StoryRecorder>(s);
            for (int kind = KindEnemy07; kind >= KindEnemy01; --kind) r->standIn(kind);
            enemy10 = &r->standIn(KindEnemy10);
        }
    };
};

}  // namespace

TEST_F(PrayerTest, Enemy10sDefeatLeadsThroughTheSevenPrayersToTheFinalSection) {
    Scene scene;
    StoryRecorder& r = *scene.r;
    r.run(100);
    EXPECT_TRUE(r.log.empty()) << "nothing before the signal";
    scene.enemy10->eventSignal = 5;  // another signal does not start it
    r.run(10);
    EXPECT_EQ(r.frameOf("keys off"), -1);
    scene.enemy10->eventSignal = 20;
    r.step();
    const int f = r.frame;  // the sequence's first frame
    EXPECT_EQ(r.frameOf("keys off"), f);
    EXPECT_EQ(r.frameOf("L1:20 O_BlackOut"), f);
    ASSERT_TRUE(r.runUntil("count 3100", 9000));

    // The curtain closes over 180 frames; then the HUD and the gauge go and the skills are saved,
    // and not again when the battle ends.
    for (const char* v : {"var 22 = 1", "var 23 = 0", "var 20 = 1", "var 21 = 1"})
        EXPECT_EQ(r.frameOf(v), f + 178) << v;
    EXPECT_EQ(scene.enemy10->getPosition().x1, 600);
    EXPECT_EQ(scene.enemy10->getPosition().y1, 850);
    EXPECT_EQ(r.frameOf("music 14"), f + 415);
    EXPECT_EQ(r.frameOf("player hidden"), f + 1071);

    // The seven prayers, 630 frames of waits (624 frames) apart, each on its stage.
    EXPECT_EQ(r.entries("enemy "),
              (std::vector<std::string>{"enemy 4", "enemy 5", "enemy 6", "enemy 7", "enemy 8", "enemy 9", "enemy 10"}));
    EXPECT_EQ(r.entries("method "),
              (std::vector<std::string>{"method 4 20", "method 5 20", "method 6 20", "method 7 20", "method 8 20",
                                        "method 9 20", "method 10 20"}));
    const std::vector<int> prayers = r.framesOf("enemy ");
    ASSERT_EQ(prayers.size(), 7u);
    EXPECT_EQ(prayers[0], f + 1071);
    for (size_t i = 1; i < prayers.size(); ++i) EXPECT_EQ(prayers[i] - prayers[i - 1], 624) << i;
    EXPECT_EQ(r.entries("var 15 = "),
              (std::vector<std::string>{"var 15 = 4", "var 15 = 3", "var 15 = 6", "var 15 = 4", "var 15 = 6",
                                        "var 15 = 1", "var 15 = 3", "var 15 = 2"}));
    // Each praying kind has vanished before the next came (the last on the way back); Enemy10 stays.
    for (const auto& e : scene.s.enemies) EXPECT_EQ(e->dead, e->getType() == KindEnemy10 ? 0 : 1) << e->getType();
    EXPECT_EQ(r.frameOf("player shown"), prayers[6] + 624);
    EXPECT_EQ(r.frameOf("music 15"), f + 6242);
    EXPECT_EQ(r.frameOf("L1:20 O_WhiteOut"), f + 5737);
    EXPECT_EQ(r.frameOf("L1:10 Ev_Placebo"), f + 6958);
    EXPECT_EQ(r.frameOf("L1:0 B_Introduction"), f + 6958);
    EXPECT_EQ(r.frameOf("L1:10 hidden"), f + 7196);
    // 8,820 frames of waits: the counter reaches the final section in the sequence's 8,750th frame.
    EXPECT_EQ(r.frameOf("count 3100"), f + 8749);
    EXPECT_EQ(r.entries("L1:20 ").back(), "L1:20 O_BlackOut") << "the curtain is closed again at the end";
    EXPECT_EQ(r.frameOf("L1:20 O_BlackOut", f + 1), f + 8630);
    EXPECT_EQ(r.entries("var 20 = 1").size(), 1u);
}

TEST_F(PrayerTest, SkippedItOnlyClosesTheCurtainSavesTheSkillsAndMovesOn) {
    for (const bool bySetting : {false, true}) {
        SCOPED_TRACE(bySetting ? "the setting" : "Event_Skip");
        ScopedProperties keys{battleProperties, {{"Event_Skip", bySetting ? 0 : 1}}};
        settingRecords.assign(5, SettingRecord{});
        settingRecords[0].value = bySetting ? 1 : 0;
        Scene scene;
        StoryRecorder& r = *scene.r;
        r.run(10);
        scene.enemy10->eventSignal = 20;
        ASSERT_TRUE(r.runUntil("count 3100", 400));
        EXPECT_EQ(r.frame, 11 + 178);
        for (const char* v : {"var 22 = 1", "var 23 = 0", "var 20 = 1", "var 21 = 1"})
            EXPECT_EQ(r.frameOf(v), r.frame) << v;
        EXPECT_TRUE(r.entries("enemy ").empty());
        EXPECT_TRUE(r.entries("var 15").empty());
    }
}
