#include "tests/platform/PlatformTest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

void WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    ASSERT_EQ(pixels.size(), size_t(width) * height);
    ASSERT_EQ(TestWritePng(path.c_str(), pixels.data(), width, height), 0) << path;
}

int LoadPicture(const std::string& name, int width, int height, const std::vector<uint32_t>& pixels) {
    WritePng(name, width, height, pixels);
    return LoadImageFile(name.c_str(), 0);
}

std::string ReadLog() {
    std::ifstream in("Log.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void PlatformTest::SetUp() {
    dir_ = std::make_unique<TempGameDir>(false);
    EnableLogFile(1);
    SetScreenResolution(800, 600, 32, 60);
    ASSERT_EQ(InitializeLibrary(), 0);
    SelectDrawTarget(-2);
    SetBlendState(0, 0);
    SetDrawTint(255, 255, 255);
    SetTextureFilter(0);
    ClearRenderTarget(nullptr);
    TestReleaseAllInput();
}

void PlatformTest::TearDown() {
    ShutdownLibrary();
    DeleteAllImages(0);
    EnableLogFile(0);
    dir_.reset();
}

void PlatformTest::FillScreen(int r, int g, int b) {
    SetBlendState(0, 0);
    DrawRectangle(0, 0, 800, 600, MakeColorValue(r, g, b), 1);
}

void PlatformTest::ExpectRgbNear(uint32_t actual, int r, int g, int b, int tolerance) {
    EXPECT_NEAR(ChannelOf(actual, 16), r, tolerance) << std::hex << actual;
    EXPECT_NEAR(ChannelOf(actual, 8), g, tolerance) << std::hex << actual;
    EXPECT_NEAR(ChannelOf(actual, 0), b, tolerance) << std::hex << actual;
}
