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
    ScreenFixture::SetUp();
    if (HasFatalFailure()) return;
    SetTextureFilter(0);
    TestReleaseAllInput();
}

void PlatformTest::FillScreen(int r, int g, int b) {
    SetBlendState(0, 0);
    DrawRectangle(0, 0, 800, 600, MakeColorValue(r, g, b), 1);
}
