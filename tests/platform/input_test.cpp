// Keyboard, mouse, wheel, random numbers and the window's life, without a display.
#include <SDL.h>

#include <set>

#include "tests/platform/PlatformTest.h"

namespace {

// Pushes a synthetic key press or release onto SDL's queue. The ASSERT inside this void helper
// ends only the helper on failure, and gtest records the failure against the test that called it.
void PushKey(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

}  // namespace

TEST_F(PlatformTest, KeysArriveAsPcScanCodes) {
    // Each pair is an SDL scancode and the code the platform reports for it. The up arrow's code
    // lies above 0x7F, so the upper half of the 256-entry state is checked too.
    const std::pair<SDL_Scancode, int> keys[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_TAB, 0x0F},   {SDL_SCANCODE_W, 0x11},  {SDL_SCANCODE_RETURN, 0x1C},
        {SDL_SCANCODE_LCTRL, 0x1D},  {SDL_SCANCODE_A, 0x1E},     {SDL_SCANCODE_S, 0x1F},  {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_LSHIFT, 0x2A}, {SDL_SCANCODE_SPACE, 0x39}, {SDL_SCANCODE_F9, 0x43}, {SDL_SCANCODE_0, 0x0B},
        {SDL_SCANCODE_UP, 0xC8},
    };
    for (auto [sdl, code] : keys) {
        SCOPED_TRACE(code);
        PushKey(sdl, true);
        // Pushing only queues the event: the key state is read from the queue during
        // PumpWindowMessages.
        EXPECT_EQ(IsKeyDown(code), 0) << "the state changes at the next pump";
        // The pump returns 0 while the window stays open.
        EXPECT_EQ(PumpWindowMessages(), 0);
        EXPECT_EQ(IsKeyDown(code), 1);
        uint8_t state[256];
        ReadKeyboardState(state);
        // Exactly one entry may be set, so two scancodes mapped to the same code, or a stray
        // entry, would fail here.
        for (int k = 0; k < 256; ++k) EXPECT_EQ(state[k], k == code ? 1 : 0) << k;
        // Mask 7 includes the keys, which mask 1 asks for alone, so a held key makes it nonzero.
        EXPECT_NE(AnyInputDown(7), 0);
        // Release and pump so that the next key starts from an empty state.
        PushKey(sdl, false);
        PumpWindowMessages();
        EXPECT_EQ(IsKeyDown(code), 0);
        EXPECT_EQ(AnyInputDown(7), 0);
    }
}

// The Test* calls set mouse, wheel and key state directly, without SDL events.
TEST_F(PlatformTest, MouseAndWheelStateComesFromTheTestSeam) {
    TestSetMousePosition(123, 456);
    TestSetMousePosition(900, 20);  // outside the window: the last position inside stays
    int x = 0, y = 0;
    ReadMousePosition(&x, &y);
    EXPECT_EQ(x, 123);
    EXPECT_EQ(y, 456);
    // The button value is read back unchanged. Mask 7 sees it, while mask 1 leaves buttons out.
    TestSetMouseButtons(2);
    EXPECT_EQ(ReadMouseButtons(), 2);
    EXPECT_NE(AnyInputDown(7), 0);
    EXPECT_EQ(AnyInputDown(1), 0) << "mask 1 asks for keys only";
    // Notches add up: 2 + (-3) = -1. A read with 0 leaves the count as it is, a read with 1
    // returns it and resets it, so the third read gives 0.
    TestAddWheelNotches(2);
    TestAddWheelNotches(-3);
    EXPECT_EQ(ReadWheelNotches(0), -1);
    EXPECT_EQ(ReadWheelNotches(1), -1);
    EXPECT_EQ(ReadWheelNotches(1), 0);
    TestSetKey(0x43, true);
    PumpWindowMessages();
    EXPECT_EQ(IsKeyDown(0x43), 1) << "fed state survives a pump without events";
    TestReleaseAllInput();
    EXPECT_EQ(AnyInputDown(7), 0);
}

// Drawing calls return 0 while the window is open. After SDL_QUIT every later pump keeps returning
// nonzero.
TEST_F(PlatformTest, ClosingTheWindowEndsThePump) {
    EXPECT_EQ(PumpWindowMessages(), 0);
    EXPECT_EQ(PresentFrame(), 0);
    EXPECT_EQ(ClearRenderTarget(nullptr), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_NE(PumpWindowMessages(), 0);
    EXPECT_NE(PumpWindowMessages(), 0);
}

// RandomUpTo(n) includes both ends, so 400 draws reach all 5 values 0..4. Re-seeding with 7
// replays the same first 20. Any n of 0 or less gives 0. Queued values are clamped into 0..n: 99
// gives 10, -2 gives 0, and 5 with n = -1 gives 0.
TEST(PlatformRandom, RandomUpToCoversZeroToNAndFollowsItsSeedAndScript) {
    TestSeedRandom(7);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 400; ++i) {
        int v = RandomUpTo(4);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        seen.insert(v);
        if (i < 20) first.push_back(v);
    }
    EXPECT_EQ(seen.size(), 5u);
    TestSeedRandom(7);
    for (int v : first) EXPECT_EQ(RandomUpTo(4), v);
    for (int n : {0, -5}) EXPECT_EQ(RandomUpTo(n), 0);
    TestQueueRandom({3, 99, -2, 5});
    EXPECT_EQ(RandomUpTo(10), 3);
    EXPECT_EQ(RandomUpTo(10), 10);
    EXPECT_EQ(RandomUpTo(10), 0);
    EXPECT_EQ(RandomUpTo(-1), 0);
}

TEST(PlatformClock, TimeNeverGoesBack) {
    // Checks over 1000 consecutive reads that the clock never goes back.
    int64_t last = GetTimeMilliseconds(0);
    for (int i = 0; i < 1000; ++i) {
        int64_t now = GetTimeMilliseconds(0);
        ASSERT_GE(now, last);
        last = now;
    }
}

TEST(PlatformLog, LinesReachLogTxtOnlyWhenEnabled) {
    TempGameDir dir(false);
    // A load while logging is off must leave no line, even though it comes before
    // InitializeLibrary.
    EnableLogFile(0);
    LoadImageFile("quiet.png", 0);
    ASSERT_EQ(InitializeLibrary(), 0);
    EnableLogFile(1);
    LoadImageFile("loud.png", 0);
    // The same text is also drawn at the top left of the frame, which the lit-pixel count below
    // checks.
    PrintToScreenLog("Err::drawMyGraph GHandle=%d\n", -1);
    EXPECT_EQ(PresentFrame(), 0);
    // The line is drawn over the frame at the top left.
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 200; ++x) lit += (TestReadPixel(x, y) & 0xFFFFFF) != 0;
    EXPECT_GT(lit, 20);
    std::string log = ReadLog();
    EXPECT_EQ(log.find("quiet.png"), std::string::npos);
    EXPECT_NE(log.find("loud.png"), std::string::npos);
    EXPECT_NE(log.find("Err::drawMyGraph GHandle=-1\n"), std::string::npos);
    ShutdownLibrary();
    // Logging is switched off so that later tests write no log.
    EnableLogFile(0);
}

// After ShutdownLibrary, new lines must be appended to the existing log, not written over it.
TEST(PlatformLog, LinesAfterShutdownAddToTheLogInsteadOfEmptyingIt) {
    TempGameDir dir(false);
    EnableLogFile(1);
    ASSERT_EQ(InitializeLibrary(), 0);
    LoadImageFile("first.png", 0);
    ShutdownLibrary();
    LoadImageFile("after-shutdown.png", 0);
    std::string log = ReadLog();
    EXPECT_NE(log.find("first.png"), std::string::npos) << log;
    EXPECT_NE(log.find("after-shutdown.png"), std::string::npos) << log;
    EnableLogFile(0);
}
