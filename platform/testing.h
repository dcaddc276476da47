// Test seam of the platform: feeds input, fixes chance and reads back what was drawn.
// Only tests, benchmarks and tools call these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Input fed to the platform instead of the device; the state is what the next read reports.
void TestSetKey(int scanCode, bool down);
void TestSetMousePosition(int x, int y);
void TestSetMouseButtons(int buttons);  // bit 0 left, bit 1 right
void TestAddWheelNotches(int notches);
void TestReleaseAllInput();

// Chance: a fixed seed, and scripted results that RandomUpTo hands out first (each clamped to 0..n).
void TestSeedRandom(uint32_t seed);
void TestQueueRandom(const std::vector<int>& results);

// The back buffer as straight (non-premultiplied) 0xAARRGGBB.
uint32_t TestReadPixel(int x, int y);
// The pixels of any image handle (-2: the back buffer), straight 0xAARRGGBB.
uint32_t TestReadImagePixel(int image, int x, int y);
// 1 while the pixels of a picture are in memory, 0 once ReleasePicturePixels freed them (until the
// picture is read again), -1 for an unknown handle.
int TestPicturePixelsHeld(int image);
// 1 while the picture that `image` is a part of waits to be decoded or is being decoded (a picture
// of an image batch), 0 once its pixels are there, -1 for an unknown handle.
int TestPictureDecoding(int image);
// While on (1), the image batches' workers decode only the pictures that a draw or read waits for;
// off (0) they go on with the rest.
int TestHoldImageDecoding(int on);
// The times a clear of the whole back buffer was carried out. Such a clear is put off until the back
// buffer's pixels are first written or read, and left out when the first draw covers the whole back
// buffer with opaque pixels.
int TestBackBufferClearsDone();
// Writes the back buffer to a PNG file; 0 or -1.
int TestSaveBackBufferPng(const char* path);
// Writes straight 0xAARRGGBB pixels (width x height, row after row) as a PNG file; 0 or -1.
int TestWritePng(const char* path, const uint32_t* straight, int width, int height);

// The platform's own pixel loops: 0 the plain loops, 1 SSE2, 2 AVX2, capped at what the processor
// has; returns the level now in use. Every level draws the same pixels.
int TestSetPixelPath(int level);
// Scaled and turned pictures drawn with the bilinear filter are read and blended by pixman (1)
// instead of the platform's own loops (0, the default): the reference that those loops are held to.
int TestDrawPicturesWithPixman(int on);

// The cost record: while on (1), every picture draw, picture load and wait for a picture being decoded
// is timed on the wall clock and noted; TestTakeCosts hands over what was noted since the last call.
// Off (0) forgets it.
struct TestCost {
    bool load = false;  // a load of `path`; else a draw of `image` (or a wait)
    int image = -1;
    std::string path;
    double ms = 0;
    bool wait = false;  // a draw or read waited this long for the picture of `path` to be decoded
};
int TestRecordCosts(int on);
std::vector<TestCost> TestTakeCosts();
