// The frame bookkeeping of moving objects and the timeline runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "core/FloatPoint.h"

// After 65535 the count goes to 2, not 0, so 0 and 1 occur only before the first wrap.
TEST(UpdateCommon, FrameCountWrapsToTwo) {
    TestObject o;
    o.frameCount = 65534;
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        o.updateCommon();
        seen.push_back(o.frameCount);
    }
    EXPECT_EQ(seen, (std::vector<int>{65535, 2, 3}));
}

TEST(UpdateCommon, TimersCountDownButTheDodgeFlagStays) {
    TestObject o;
    o.motionTimer = 3;
    o.criticalTimer = 2;
    o.invincibleTimer = 1;
    o.superArmorTimer = 4;
    o.noGravityTimer = 2;
    o.dodgeTimer = 1;
    // One call lowers every timer by one except dodgeTimer, which stays at 1.
    o.updateCommon();
    EXPECT_EQ(o.motionTimer, 2);
    EXPECT_EQ(o.criticalTimer, 1);
    EXPECT_EQ(o.invincibleTimer, 0);
    EXPECT_EQ(o.superArmorTimer, 3);
    EXPECT_EQ(o.noGravityTimer, 1);
    EXPECT_EQ(o.dodgeTimer, 1);
    // Five more calls take every timer, started at 4 or less, to 0, where it stays.
    for (int i = 0; i < 5; ++i) o.updateCommon();
    EXPECT_EQ(o.motionTimer, 0);  // never below 0
    EXPECT_EQ(o.superArmorTimer, 0);
}

TEST(UpdateCommon, EndOfMotionClearsTheActionAndEndsTheStun) {
    TestObject o;
    o.motionTimer = 2;
    o.actionPhase = 3;
    o.actionFrame = 7;
    o.stamina = -4;
    // With motionTimer 2, the first call leaves the action and the negative stamina untouched. The
    // call that brings the timer to 0 clears actionPhase and actionFrame and refills stamina to
    // maxStamina.
    o.updateCommon();
    EXPECT_EQ(o.actionPhase, 3);
    EXPECT_EQ(o.stamina, -4);
    o.updateCommon();
    EXPECT_EQ(o.actionPhase, 0);
    EXPECT_EQ(o.actionFrame, 0);
    EXPECT_EQ(o.stamina, o.maxStamina);
}

TEST(UpdateCommon, KeepsObjectsInsideTheWorld) {
    struct Case {
        FloatRect at;
        uint8_t collides;
        FloatRect expected;
    };
    // A colliding object just past an edge (x -0.5 or y 2000.5) is moved to (400, 500). One
    // exactly at y 2000 stays, so that limit is inclusive. With stageCollision 0, even far-out
    // positions are left alone.
    const std::vector<Case> cases = {
        {pointAt(-0.5f, 100), 1, pointAt(400, 500)},
        {pointAt(30, 2000.5f), 1, pointAt(400, 500)},
        {pointAt(30, 2000), 1, pointAt(30, 2000)},
        {pointAt(-50, 2500), 0, pointAt(-50, 2500)},
    };
    for (const Case& c : cases) {
        TestObject o;
        o.extentLeft = o.extentRight = 10;
        o.setPosition(c.at);
        o.stageCollision = c.collides;
        o.updateCommon();
        EXPECT_TRUE(sameRect(o.position, c.expected)) << c.at.x1 << "," << c.at.y1;
    }
}

TEST(UpdateCommon, StepsOwnEffectsAndDeletesFinishedOnes) {
    {
        TestObject o;
        o.addEffect(new CountedEffect(1));
        o.addEffect(new CountedEffect(3));
        EXPECT_EQ(CountedEffect::alive, 2);
        // The 1-frame effect finishes on this update and is deleted at once. The 3-frame one must
        // be deleted by the owner's destructor when the scope ends, bringing the live count back
        // to 0.
        o.updateCommon();
        EXPECT_EQ(o.effects.size(), 1u);
        EXPECT_EQ(CountedEffect::alive, 1);
    }
    EXPECT_EQ(CountedEffect::alive, 0);  // the owner deletes what is left
}

namespace {

// Builds a timeline the way actions do: phase 0 -> fill, phase 1, first step.
void startTimeline(MovingObject& o, std::vector<TimelineStep> steps, int motion) {
    o.actionFrame = 0;
    o.motionTimer = motion;
    o.timeline.clear();
    for (TimelineStep& s : steps) o.timeline.push_back(std::move(s));
    // Phases count steps from 1. Phase 0 means no timeline is running.
    o.actionPhase = 1;
}

}  // namespace

TEST(Timeline, OneStepRepeatsItsFrames) {
    TestObject o;
    int runs = 0;
    // A single 3-frame step cycles actionFrame 1, 2, 0. Being the last step it repeats, keeps
    // phase 1 and runs its action on every call.
    startTimeline(o, {TimelineStep(3, 0, [&] { ++runs; })}, 100);
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        o.stepTimeline();
        frames.push_back(o.actionFrame);
        EXPECT_EQ(o.actionPhase, 1);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(runs, 6);
}

TEST(Timeline, StepsRunInTurnAndTheLastRepeatsUntilTheMotionTimerEnds) {
    TestObject o;
    std::string trace;
    startTimeline(o,
                  {TimelineStep(2, 0, [&] { trace += 'a'; }), TimelineStep(0, 1, [&] { trace += 'b'; }),
                   TimelineStep(1, 2, [&] { trace += 'c'; })},
                  7);
    // An actor's frame: updateCommon first, then the timeline while it runs.
    o.stepTimeline();
    // The action runs seven times: the opening call plus six frames. The seventh updateCommon
    // takes the motion timer to 0 and resets the phase before the timeline can run again.
    for (int frame = 0; frame < 9; ++frame) {
        o.updateCommon();
        if (o.actionPhase >= 1) o.stepTimeline();
    }
    EXPECT_EQ(trace, "aabcccc");  // a 0-frame step lasts one call; the timeline ends with the motion timer
    EXPECT_EQ(o.actionPhase, 0);
}

TEST(Timeline, ActionThatRebuildsTheTimelineRunsSafely) {
    TestObject o;
    std::string trace;
    const std::string label(200, 'x');  // large capture: the action's state lives on the heap
    // The action clears the timeline that holds it and then reads its by-value capture, so
    // stepTimeline has to keep the running callable alive until it returns.
    startTimeline(o,
                  {TimelineStep(5, 0,
                                [&o, &trace, label] {
                                    // Replace the timeline while this very action runs, then use the
                                    // captured state: it must still be alive.
                                    o.timeline.clear();
                                    o.timeline.emplace_back(2, 4, [&trace] { trace += 'n'; });
                                    o.timeline.emplace_back(1, 5, [&trace] { trace += 'm'; });
                                    o.actionPhase = 1;
                                    trace += label.substr(0, 1);
                                })},
                  50);
    o.stepTimeline();
    EXPECT_EQ(trace, "x");
    ASSERT_EQ(o.timeline.size(), 2u);
    EXPECT_EQ(o.timeline[0].image, 4);
    EXPECT_EQ(o.actionFrame, 1);  // the frame counts for the step the action left current
    o.stepTimeline();
    o.stepTimeline();
    o.stepTimeline();
    // The rebuild call already counted frame 1 of the 2-frame step 'n', so 'n' runs once more and
    // then 'm', the last step, repeats.
    EXPECT_EQ(trace, "xnmm");
}

TEST(Timeline, StepKeepsItsActionAcrossCalls) {
    TestObject o;
    int counter = 0;
    // The mutable counter n survives between calls only if the same stored callable runs each
    // time. A fresh copy per call would leave counter at 1.
    startTimeline(o, {TimelineStep(10, 0, [n = 0, &counter]() mutable { counter = ++n; })}, 50);
    for (int i = 0; i < 4; ++i) o.stepTimeline();
    EXPECT_EQ(counter, 4);  // the same callable, with its own state, ran every time
}

TEST(Timeline, PhasePastTheEndStaysAtTheLastStep) {
    TestObject o;
    std::string trace;
    startTimeline(o,
                  {TimelineStep(1, 0, [&] { trace += 'a'; }), TimelineStep(1, 0,
                                                                           [&] {
                                                                               trace += 'b';
                                                                               o.actionPhase =
                                                                                   9;  // jumps beyond the timeline
                                                                           })},
                  50);
    o.stepTimeline();
    o.stepTimeline();
    // A phase set past the end is clamped back to the last step, 2, which keeps running.
    EXPECT_EQ(o.actionPhase, 2);
    o.stepTimeline();
    EXPECT_EQ(trace, "abb");

    // Neither phase 0 with steps present nor phase 1 with an empty timeline runs anything.
    o.actionPhase = 0;  // nothing runs while no timeline is started
    o.stepTimeline();
    o.timeline.clear();
    o.actionPhase = 1;
    o.stepTimeline();
    EXPECT_EQ(trace, "abb");
}
