/*
 * Checks that a PNG read out of an archive matches the same PNG read as a loose file, both in its
 * loaded pixels and when drawn to the screen. PngBytes encodes a test picture with libpng's
 * simplified API. The test writes it once loose and once inside Graphics.dat, starts the library,
 * loads both and compares them pixel by pixel.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <cstring>
#include <filesystem>

#include "archive/FileLayer.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/archive/ArchiveBuilder.h"
#include "tests/support/TestEnv.h"

namespace ab = archive_builder;

namespace {

std::vector<uint8_t> PngBytes(int width, int height) {
    // Alpha rises from 0 at the left edge toward 255 and the low bytes come from x and y, so a
    // misplaced or dropped pixel shows up in the comparison.
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] = (static_cast<uint32_t>(x * 255 / width) << 24) |
                                                         static_cast<uint32_t>(x * 7 << 16 | y * 5 << 8 | (x ^ y));
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // The first call, with a null buffer, only stores the size it needs; the second writes the
    // image and updates size to the bytes actually written, which the resize keeps.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    EXPECT_NE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr), 0);
    bytes.resize(size);
    return bytes;
}

TEST(PlatformWithArchives, PictureFromAnArchiveDrawsLikeTheLooseFile) {
    TempGameDir dir(false);
    const std::vector<uint8_t> png = PngBytes(40, 30);
    std::filesystem::create_directory(dir.file("Loose"));
    ab::WriteFile(dir.file("Loose/P.png"), png);
    ab::WriteFile(dir.file("Graphics.dat"), ab::Build(ab::Dir{"", {{"P.png", png, true}}, {}}, {5, 932, false}));
    // The extension is set before InitializeLibrary; the archived load below can only find P.png
    // through Graphics.dat.
    SetArchiveExtension("dat");
    SetScreenResolution(800, 600, 32, 60);
    ASSERT_EQ(InitializeLibrary(), 0);
    const int archived = LoadImageFile("./Graphics/P.png", 0);  // no loose file at this path
    const int loose = LoadImageFile("./Loose/P.png", 0);
    ASSERT_GT(archived, 0);
    ASSERT_GT(loose, 0);
    SelectDrawTarget(-2);
    ClearRenderTarget(nullptr);
    SetBlendState(0, 0);
    DrawImageAt(0, 0, archived, 1);
    DrawImageAt(100, 0, loose, 1);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(TestReadImagePixel(archived, x, y), TestReadImagePixel(loose, x, y)) << x << "," << y;
            ASSERT_EQ(TestReadPixel(x, y), TestReadPixel(100 + x, y)) << x << "," << y;
        }
    }
    ShutdownLibrary();
    DeleteAllImages(0);
}

}  // namespace
