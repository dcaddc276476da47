// Key and mouse presses with their repeat rules.
#include <gtest/gtest.h>

#include <vector>

#include "core/InputState.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

constexpr int kSpace = 0x39, kEscape = 0x01;

class InputStateTest : public testing::Test {
protected:
    void SetUp() override { TestReleaseAllInput(); }
    void TearDown() override { TestReleaseAllInput(); }
    InputState input;
};

TEST_F(InputStateTest, HeldKeyReportsFirstThenRepeatsFromFrame22EveryThird) {
    TestSetKey(kSpace, true);
    std::vector<int> reported;
    for (int frame = 1; frame <= 30; ++frame)
        if (input.isKeyPushed(kSpace)) reported.push_back(frame);
    EXPECT_EQ(reported, (std::vector<int>{1, 22, 25, 28}));

    // Nothing held resets the repeat state, so the next press reports at once.
    TestReleaseAllInput();
    EXPECT_FALSE(input.isKeyPushed(kSpace));
    EXPECT_EQ(input.lastKey, -1);
    TestSetKey(kSpace, true);
    EXPECT_TRUE(input.isKeyPushed(kSpace));
}

TEST_F(InputStateTest, OneRepeatStateForAllKeys) {
    TestSetKey(kSpace, true);
    TestSetKey(kEscape, true);
    for (int i = 0; i < 4; ++i) {  // alternating two held keys: each call is a new press
        EXPECT_TRUE(input.isKeyPushed(kSpace));
        EXPECT_TRUE(input.isKeyPushed(kEscape));
    }
    // Releasing Space while Escape stays held keeps the count: Space continues, no fresh press.
    EXPECT_TRUE(input.isKeyPushed(kSpace));
    TestSetKey(kSpace, false);
    EXPECT_FALSE(input.isKeyPushed(kSpace));
    TestSetKey(kSpace, true);
    EXPECT_FALSE(input.isKeyPushed(kSpace));
    EXPECT_EQ(input.keyRepeatCount, 1);
}

// A press-only key (the tutorial's Enter) reports each press once: to the first caller of the frame
// it goes down in, as a fresh press of any key is, whatever else is held or pressed meanwhile.
TEST_F(InputStateTest, APressOnlyKeyReportsEachPressToTheFirstCallerOfItsFrameOnly) {
    constexpr int kEnter = 0x1C;
    input.pressOnlyKeys[kEnter] = 1;
    struct Frame {
        bool enter, space;
        std::vector<bool> reported;  // three callers asking for Enter in this frame
    } frames[] = {
        {true, false, {true, false, false}},    // goes down
        {true, false, {false, false, false}},   // held
        {true, true, {false, false, false}},    // held while another key goes down
        {false, false, {false, false, false}},  // let go
        {true, false, {true, false, false}},    // the next press
    };
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(++n);
        TestSetKey(kEnter, f.enter);
        TestSetKey(kSpace, f.space);
        input.readFrame();
        std::vector<bool> reported;
        for (size_t caller = 0; caller < f.reported.size(); ++caller) reported.push_back(input.isKeyPushed(kEnter));
        EXPECT_EQ(reported, f.reported);
    }
}

TEST_F(InputStateTest, DisabledKeysAndMouseReportNothing) {
    TestSetKey(kSpace, true);
    TestSetMouseButtons(1);
    input.readFrame();
    input.keysEnabled = 0;
    input.mouseEnabled = 0;
    EXPECT_FALSE(input.isKeyPushed(kSpace));
    EXPECT_FALSE(input.isMousePushed(0));
    input.keysEnabled = 1;
    input.mouseEnabled = 1;
    EXPECT_TRUE(input.isKeyPushed(kSpace));
    EXPECT_TRUE(input.isMousePushed(0));
}

TEST_F(InputStateTest, MouseReportsOncePerPress) {
    struct Step {
        int buttons;
        bool reported;
    } steps[] = {
        {1, true},  {1, false}, {1, false}, {0, false}, {1, true},  // held once, released, pressed
        {3, false}, {2, false}, {1, false},                         // release seen under the right button
        {2, false}, {0, false}, {3, true},  {2, false},             // right alone never reports
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        TestSetMouseButtons(s.buttons);
        input.readFrame();  // as the scene does at the start of its frame
        EXPECT_EQ(input.isMousePushed(0), s.reported);
    }
    TestSetMouseButtons(1);
    input.readFrame();
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(input.isMousePushed(0));
}

}  // namespace
