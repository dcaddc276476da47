// The stage pieces on their own: the section entry's curtains, the title card's length and its
// hold on variable 24, the music cue sharing the next step's counter value, the stage clear's door,
// the one-up rule and the resume wipe.
#include <string>

#include "core/SettingRecord.h"
#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataDetails_Screen.h"
#include "enemies/StageDoor.h"
#include "screen/Picture.h"
#include "tests/sections/SectionsTestSupport.h"

namespace {

class PiecesTest : public ::testing::Test {
protected:
    ScopedProperties keys{battleProperties, {{"Event_Skip", 0}, {"Sound_On", 0}, {"Music_On", 0}}};
    ScriptScene s;

    // Updates until the counter leaves `from`; the number of updates, or -1 after `limit`.
    int framesUntilCounterLeaves(int from, int limit = 1000) {
        for (int f = 1; f <= limit; ++f) {
            s.ev.update();
            if (s.ev.eventCounter != from) return f;
        }
        return -1;
    }
};

}  // namespace

TEST_F(PiecesTest, TheSectionEntryPicksItsCurtainAndAlwaysMovesTheCounterOn) {
    struct Case {
        int transition;
        int skipOption;
        bool wipe;  // the black curtain is put up and swept off
        bool fade;  // whatever is in slot 20 fades out
    };
    const Case cases[] = {{0, 0, true, false}, {1, 0, false, true},  {2, 0, true, false},
                          {2, 1, false, true}, {7, 0, false, false}, {-1, 0, false, false}};
    const auto savedRecords = settingRecords;
    for (const Case& c : cases) {
        SCOPED_TRACE("transition " + std::to_string(c.transition) + " skip " + std::to_string(c.skipOption));
        settingRecords = {{1, static_cast<uint8_t>(c.skipOption)}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
        s.ev.clearEvents();
        s.ev.eventCounter = 5;
        s.script->nextCount = 5;
        s.score.coolRank = 3;
        s.player().setPosition(FloatRect{900, 100, 900, 100});
        auto* ev = new EventData();
        s.script->buildSectionEntry(ev, c.transition);
        EXPECT_EQ(s.script->nextCount, 6);
        EXPECT_EQ(actionsOf<EventDataDetails_PictReg>(ev).size(), c.wipe ? 1u : 0u);
        EXPECT_EQ(actionsOf<EventDataDetails_PictMove>(ev).size(), c.wipe || c.fade ? 1u : 0u);
        const int frames = framesUntilCounterLeaves(5);
        EXPECT_EQ(s.ev.eventCounter, 6);
        EXPECT_EQ(frames, c.wipe || c.fade ? 60 : 1);
        EXPECT_EQ(s.score.coolRank, 0.0f);
        EXPECT_EQ(s.player().getPosition().x1, 300.0f);
        EXPECT_EQ(s.player().getPosition().y1, 500.0f);
    }
    settingRecords = savedRecords;
}

TEST_F(PiecesTest, TheTitleCardRunsItsThreeWaitsAndWaitsWhileVariable24IsSet) {
    s.ev.eventCounter = 3;
    s.script->nextCount = 3;
    s.input.keysEnabled = 0;
    s.input.mouseEnabled = 0;
    s.ev.setVariable(24, 1);
    s.script->buildStageTitleCard(new EventData(), 50);
    EXPECT_EQ(s.script->nextCount, 4);
    EXPECT_EQ(framesUntilCounterLeaves(3, 400), -1);  // held back
    EXPECT_EQ(s.input.keysEnabled, 0);

    s.ev.setVariable(24, 0);
    // Waits of 50, 50 and 60 frames; each wait starts in the frame in which the one before ends.
    EXPECT_EQ(framesUntilCounterLeaves(3), 158);
    EXPECT_EQ(s.ev.eventCounter, 4);
    EXPECT_EQ(s.input.keysEnabled, 1);  // the card gives the controls back
    EXPECT_EQ(s.input.mouseEnabled, 1);
    // The word and the number picture are in their slots, faded out again.
    for (int slot : {EventScript::kCardWordSlot, EventScript::kCardNumberSlot}) {
        Picture* p = s.ev.picture(1, slot);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p->handle, -1) << slot;
    }
}

TEST_F(PiecesTest, AMusicCueStartsWithTheStepBuiltAfterIt) {
    s.ev.eventCounter = 10;
    s.script->nextCount = 11;
    s.script->buildMusicCue(nullptr, 4);
    EXPECT_EQ(s.script->nextCount, 11);
    s.script->buildSectionEntry(new EventData(), 7);
    const auto events = s.events();
    ASSERT_EQ(events.size(), 2u);
    s.ev.update();
    EXPECT_EQ(events[0]->state, EventState::Waiting);  // counter 10: neither starts
    s.ev.eventCounter = 11;
    s.ev.update();
    EXPECT_EQ(events[0]->state, EventState::Finished);
    EXPECT_EQ(events[1]->state, EventState::Finished);
    EXPECT_EQ(s.ev.eventCounter, 12);
}

TEST_F(PiecesTest, TheStageClearPlacesTheDoorOnceNoEnemyIsLeftAndMovesTheCounterByTwo) {
    s.ev.eventCounter = 7;
    s.script->nextCount = 7;
    s.script->buildStageClear(new EventData());
    EXPECT_EQ(s.script->nextCount, 9);
    auto blocker = std::make_shared<StageDoor>(FloatRect{0, 0, 0, 0});  // any object but a soul counts
    s.enemies.push_back(blocker);
    s.ev.update();
    EXPECT_EQ(s.ev.eventCounter, 7);
    s.enemies.clear();
    s.ev.update();
    EXPECT_EQ(s.ev.eventCounter, 9);
    ASSERT_EQ(s.enemies.size(), 1u);
    EXPECT_EQ(s.enemies.front()->getType(), KindStageDoor);
    EXPECT_EQ(s.enemies.front()->getPosition().x1, 700.0f);
    EXPECT_EQ(s.enemies.front()->getPosition().y1, 880.0f);
}

TEST_F(PiecesTest, TheOneUpRuleAddsALifeEachTimeItIsAskedFor) {
    s.script->buildOneUpRule();
    s.ev.setVariable(10, 2);
    s.ev.update();
    EXPECT_EQ(s.ev.getVariable(10), 2);
    for (int round = 1; round <= 2; ++round) {
        s.ev.setVariable(17, 1);
        s.ev.update();
        EXPECT_EQ(s.ev.getVariable(10), 2 + round);
        EXPECT_EQ(s.ev.getVariable(17), 0);
        EXPECT_EQ(s.player().effects.size(), static_cast<size_t>(round));
    }
}

TEST_F(PiecesTest, TheResumeWipeSweepsTheBlackCurtainOffInItsFirstFrames) {
    s.script->buildResumeWipe();
    s.ev.update();
    Picture* curtain = s.ev.picture(1, EventScript::kCurtainSlot);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->tweenTarget[0], -1200);
    EXPECT_EQ(curtain->tweenFrames, 30);
}
