// The event runner: trigger testing and action order within a frame, once and endless events,
// counter chaining, rearm requests, inactive runners, variables and the ownership of layers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "events/EventDataDetails_Flow.h"
#include "events/EventDataDetails_Pict.h"
#include "events/EventDataInitiation_Checks.h"
#include "platform/platform.h"
#include "screen/ClickObject.h"
#include "tests/events/EventTestKit.h"
#include "tests/support/TestEnv.h"

using Log = std::vector<std::string>;

namespace {

// Runs one frame and returns what was logged in it.
Log frame(MiniScene& s, Log& log) {
    log.clear();
    s.ev.update();
    return log;
}

}  // namespace

TEST(EventRunner, ActionsRunInOrderUpToTheFirstThatNeedsAnotherFrame) {
    MiniScene s;
    Log log;
    // a, then b (finishes on its 3rd call), then c and d.
    EventData* e = s.add({}, {new LoggingAction(&log, "a"), new LoggingAction(&log, "b", 3),
                              new LoggingAction(&log, "c"), new LoggingAction(&log, "d")});
    EXPECT_EQ(frame(s, log), (Log{"a", "b"}));
    EXPECT_EQ(e->state, Running);
    EXPECT_EQ(frame(s, log), (Log{"b"}));
    EXPECT_EQ(frame(s, log), (Log{"b", "c", "d"}));
    EXPECT_EQ(e->state, Finished);
    EXPECT_EQ(frame(s, log), Log{});  // a finished event is never visited again
}

TEST(EventRunner, TriggersAreTestedInOrderUpToTheDecidingOne) {
    bool yes = true, no = false;
    struct Case {
        int mode;
        std::vector<const bool*> answers;
        Log tested;
        bool runs;
    };
    const Case cases[] = {
        {0, {&yes, &no, &yes}, {"t0", "t1"}, false},  // all must hold: stops at the first failure
        {0, {&yes, &yes}, {"t0", "t1"}, true},
        {1, {&no, &yes, &yes}, {"t0", "t1"}, true},  // any one: stops at the first that holds
        {1, {&no, &no}, {"t0", "t1"}, false},
        {0, {}, {}, true},  // no trigger: starts at once
        {1, {}, {}, true},
    };
    for (const Case& c : cases) {
        MiniScene s;
        Log log;
        std::vector<EventDataInitiation*> triggers;
        for (size_t i = 0; i < c.answers.size(); ++i)
            triggers.push_back(new LoggingTrigger(&log, std::string("t").append(std::to_string(i)), c.answers[i]));
        EventData* e = s.add(triggers, {new LoggingAction(&log, "act")});
        e->triggerMode = c.mode;
        Log expected = c.tested;
        if (c.runs) expected.push_back("act");
        EXPECT_EQ(frame(s, log), expected) << "mode " << c.mode << ", " << c.answers.size() << " triggers";
        EXPECT_EQ(e->state, c.runs ? Finished : Waiting);
    }
}

TEST(EventRunner, EndlessEventRerunsEveryFrameWhileItsTriggersHoldAndItsWaitStartsAfresh) {
    MiniScene s;
    Log log;
    bool hold = true;
    EventData* e = s.add<EventData_Endless>(
        {new LoggingTrigger(&log, "t", &hold)},
        {new LoggingAction(&log, "a"), new EventDataDetails_Wait(2), new LoggingAction(&log, "b")});
    EXPECT_EQ(frame(s, log), (Log{"t", "a"}));  // the wait's first frame
    EXPECT_EQ(frame(s, log), (Log{"b"}));       // the wait ends, b runs, the event re-arms
    EXPECT_EQ(e->state, Waiting);
    EXPECT_EQ(frame(s, log), (Log{"t", "a"}));  // the same wait waits again
    EXPECT_EQ(frame(s, log), (Log{"b"}));
    hold = false;
    EXPECT_EQ(frame(s, log), (Log{"t"}));
    EXPECT_EQ(frame(s, log), (Log{"t"}));

    // Without a multi-frame action it runs in every frame in which its trigger holds.
    MiniScene t;
    hold = true;
    t.add<EventData_Endless>({new LoggingTrigger(&log, "t", &hold)}, {new LoggingAction(&log, "x")});
    for (int f = 0; f < 3; ++f) EXPECT_EQ(frame(t, log), (Log{"t", "x"}));
}

TEST(EventRunner, CounterChainingSeesAChangeInTheSameFrameOnlyBehindTheSetter) {
    for (bool waiterInFront : {false, true}) {
        MiniScene s;
        Log log;
        auto waiter = [&] {
            return s.add({new EventDataInitiation_EvCount(5, &s.ev)}, {new LoggingAction(&log, "B")});
        };
        if (waiterInFront) waiter();
        s.add({}, {new LoggingAction(&log, "A"), new EventDataDetails_SetEventCount(5, &s.ev)});
        if (!waiterInFront) waiter();
        if (waiterInFront) {
            EXPECT_EQ(frame(s, log), (Log{"A"}));
            EXPECT_EQ(frame(s, log), (Log{"B"}));
        } else {
            EXPECT_EQ(frame(s, log), (Log{"A", "B"}));
        }
    }
}

TEST(EventRunner, ScriptedStepsChainThroughTheCounterAndAStepStartsWhenTheCounterJumpedPastIt) {
    MiniScene s;
    Log log;
    // step 1 waits for 1 and sets 2; step 2 waits for 2 and sets 3; a late step waits for 2.
    s.add({new EventDataInitiation_EvCount(1, &s.ev)}, {new EventDataDetails_Wait(2), new LoggingAction(&log, "step1"),
                                                        new EventDataDetails_SetEventCount(2, &s.ev)});
    s.add({new EventDataInitiation_EvCount(2, &s.ev)},
          {new LoggingAction(&log, "step2"), new EventDataDetails_SetEventCount(7, &s.ev)});
    s.add({new EventDataInitiation_EvCount(2, &s.ev)}, {new LoggingAction(&log, "late")});
    EXPECT_EQ(s.ev.update(), 0);
    s.ev.eventCounter = 1;
    EXPECT_EQ(frame(s, log), Log{});
    log.clear();
    EXPECT_EQ(s.ev.update(), 7);
    // the late step was tested only after step2 had moved the counter to 7: EvCount(2) holds there.
    EXPECT_EQ(log, (Log{"step1", "step2", "late"}));
}

TEST(EventRunner, RearmRequestPutsRunningEventsBackToWaitingAtTheActionWhereTheyStopped) {
    MiniScene s;
    Log log;
    bool hold = true;
    EventData* waiting =
        s.add({new LoggingTrigger(&log, "t", &hold)},
              {new LoggingAction(&log, "a"), new LoggingAction(&log, "slow", 3), new LoggingAction(&log, "c")});
    bool rearm = false;
    s.add({new LoggingTrigger(&log, "r", &rearm)}, {new EventDataDetails_WaitAllRunEvents(&s.ev)});
    EXPECT_EQ(frame(s, log), (Log{"t", "a", "slow", "r"}));
    rearm = true;
    EXPECT_EQ(frame(s, log), (Log{"slow", "r"}));
    EXPECT_EQ(waiting->state, Waiting);
    EXPECT_EQ(s.ev.rearmRequest, 0);
    hold = false;
    EXPECT_EQ(frame(s, log), (Log{"t"}));
    hold = true;
    EXPECT_EQ(frame(s, log), (Log{"t", "slow", "c"}));  // resumes at the slow action, not at a
    EXPECT_EQ(waiting->state, Finished);
}

TEST(EventRunner, InactiveRunnerReturnsMinusOneAndRunsNothing) {
    MiniScene s;
    Log log;
    s.ev.active = 0;
    s.ev.eventCounter = 100;
    EventData* e = s.add({}, {new LoggingAction(&log, "a")});
    EXPECT_EQ(s.ev.update(), -1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(e->state, Waiting);
    s.ev.active = 1;
    EXPECT_EQ(s.ev.update(), 100);
    EXPECT_EQ(log, Log{"a"});
}

TEST(EventRunner, FreezeAndControlActionsWriteTheScenesBytes) {
    MiniScene s;
    s.add({}, {new EventDataDetails_Wait2(&s.ev), new EventDataDetails_SetEventControlNumber(999, &s.ev)});
    s.ev.update();
    EXPECT_EQ(s.freeze, 1);
    EXPECT_EQ(s.control, 999);
    s.add({}, {new EventDataDetails_Wait2(&s.ev)});
    s.ev.update();
    EXPECT_EQ(s.freeze, 0);  // toggled back
    s.freeze = 7;
    s.add({}, {new EventDataDetails_Wait2(&s.ev)});
    s.ev.update();
    EXPECT_EQ(s.freeze, 0);  // any non-zero value toggles to 0
    s.add({}, {new EventDataDetails_Wait3(5, &s.ev)});
    s.ev.update();
    EXPECT_EQ(s.freeze, 5);
}

namespace {
int liveActions = 0;
struct CountedAction : EventDataDetails {
    CountedAction() { ++liveActions; }
    ~CountedAction() override { --liveActions; }
};
struct CountedTrigger : EventDataInitiation {
    CountedTrigger() { ++liveActions; }
    ~CountedTrigger() override { --liveActions; }
};
}  // namespace

TEST(EventRunner, ClearEventsDeletesEventsButKeepsPicturesVariablesAndCounter) {
    MiniScene s;
    s.add({new CountedTrigger()}, {new CountedAction(), new CountedAction()});
    s.add<EventData_Endless>({}, {new CountedAction()});
    s.add({}, {new EventDataDetails_PictReg(1, 3, -1, 10, 20, 100, 0, 255, 0, 0, &s.ev)});
    ASSERT_EQ(liveActions, 4);
    s.ev.update();
    s.ev.setVariable(10, 3);
    s.ev.eventCounter = 42;
    Picture* shown = (*s.ev.layer1)[3];
    s.ev.clearEvents();
    EXPECT_EQ(liveActions, 0);
    EXPECT_TRUE(s.ev.events.empty());
    EXPECT_EQ((*s.ev.layer1)[3], shown);
    EXPECT_EQ(shown->vacant, 0);
    EXPECT_EQ(s.ev.getVariable(10), 3);
    EXPECT_EQ(s.ev.eventCounter, 42);
}

TEST(EventRunner, NewRunnerHasSixtyBlankSlotsPerLayerFiftyZeroVariablesAndDifficultyOne) {
    MiniScene s;
    for (PictureLayer* layer : {s.ev.layer1, s.ev.layer2}) {
        ASSERT_EQ(layer->size(), 60u);
        for (Picture* p : *layer) {
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->vacant, 1);
            EXPECT_EQ(p->visible, 0);
        }
    }
    EXPECT_EQ(s.ev.variables, std::vector<int>(50, 0));
    EXPECT_EQ(s.ev.difficulty, 1);
    EXPECT_EQ(s.ev.eventCounter + s.ev.checkpoint + s.ev.checkpointSoul + s.ev.rearmRequest, 0);
    EXPECT_EQ(s.ev.draw(), 1);  // blank slots draw nothing and do not fail
}

TEST(EventRunner, SharedLayerHoldsTheRegisteredButtonsAndIsLeftEmptyByTheRunnersEnd) {
    std::vector<Picture*> buttons;
    {
        MiniScene s;
        s.ev.sharePictureLayer2(&buttons);
        ASSERT_EQ(buttons.size(), 60u);
        EXPECT_EQ(s.ev.layer2, &buttons);
        EXPECT_EQ(s.ev.layer2Shared, 1);
        s.add({}, {new EventDataDetails_ClickObjectReg(0, 7, 3, -1, 100, 100, 100, 0, 255, 0, 0, &s.ev)});
        s.ev.update();
        auto* b = dynamic_cast<ClickObject_Menu*>(buttons[7]);
        ASSERT_NE(b, nullptr);  // the scene sees the button the script registered
        EXPECT_EQ(b->id, 3);
    }
    EXPECT_TRUE(buttons.empty());  // no picture left for the scene to free twice

    // A vector that already held pictures keeps them in front of the 60 slots it gains.
    std::vector<Picture*> both;
    {
        MiniScene s;
        s.ev.sharePictureLayer1(&both);
        s.ev.sharePictureLayer2(&both);
        EXPECT_EQ(both.size(), 120u);
    }
    EXPECT_TRUE(both.empty());
}

TEST(EventRunner, VariableIndexOutsideTheRangeReadsZeroWritesNothingAndIsLogged) {
    TempGameDir dir(false);
    ASSERT_EQ(InitializeLibrary(), 0);
    EnableLogFile(1);
    {
        MiniScene s;
        for (int i : {-1, 50, 127}) {
            s.ev.setVariable(i, 9);
            EXPECT_EQ(s.ev.getVariable(i), 0) << i;
        }
        EXPECT_EQ(s.ev.variables, std::vector<int>(50, 0));
        s.add({}, {new EventDataDetails_CalcVariable(100, EventDataDetails_CalcVariable::Add, 4, &s.ev)});
        s.ev.update();
        EXPECT_EQ(s.ev.variables, std::vector<int>(50, 0));
        s.ev.setVariable(49, 9);
        EXPECT_EQ(s.ev.getVariable(49), 9);
    }
    EnableLogFile(0);
    ShutdownLibrary();
    std::ifstream in(dir.file("Log.txt"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("variable index 127"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("variable index 100"), std::string::npos) << text.str();
}
