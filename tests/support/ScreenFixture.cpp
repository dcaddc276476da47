/*
 * Starts the platform for each test in a temporary folder with no data linked, on an 800 x 600
 * back buffer cleared with blending off and a white tint; TearDown shuts it down and removes the
 * folder last.
 */
#include "tests/support/ScreenFixture.h"

void ScreenFixture::SetUp() {
    dir_ = std::make_unique<TempGameDir>(false);
    EnableLogFile(1);
    SetScreenResolution(800, 600, 32, 60);
    ASSERT_EQ(InitializeLibrary(), 0);
    SelectDrawTarget(-2);
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    ClearRenderTarget(nullptr);
}

void ScreenFixture::TearDown() {
    ShutdownLibrary();
    DeleteAllImages(0);
    EnableLogFile(0);
    dir_.reset();
}

int ScreenFixture::SolidPicture(int w, int h, int r, int g, int b) {
    int image = CreateRenderTargetImage(w, h, 1);
    SelectDrawTarget(image);
    DrawRectangle(0, 0, w, h, MakeColorValue(r, g, b), 1);
    // Reselects the back buffer, so later draws after SolidPicture go to the screen again.
    SelectDrawTarget(-2);
    return image;
}

void ScreenFixture::ExpectRgbNear(uint32_t actual, int r, int g, int b, int tolerance) {
    // Shifts 16, 8 and 0 take red, green and blue: 0x00FF8000 gives 255, 128, 0.
    EXPECT_NEAR(Channel(actual, 16), r, tolerance) << std::hex << actual;
    EXPECT_NEAR(Channel(actual, 8), g, tolerance) << std::hex << actual;
    EXPECT_NEAR(Channel(actual, 0), b, tolerance) << std::hex << actual;
}
