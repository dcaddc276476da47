// Shared state of the platform's implementation files: the image table, the draw target,
// the draw state, the log writer and the compositing helpers that every draw goes through.
// Only platform/*.cpp include this header.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// ---- Pixels ---------------------------------------------------------------------------------
// A block of premultiplied 0xAARRGGBB pixels. Grid cells and the picture they were cut from share one.
struct PixelStore {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // width * height, row after row
};

// An image: a rectangle of a pixel store, with pixman views over exactly that rectangle.
// `view` honours the alpha; `opaqueView` reads every pixel as opaque (the transparent flag 0).
struct Image {
    std::shared_ptr<PixelStore> store;
    int x = 0, y = 0, width = 0, height = 0;  // the rectangle in the store
    bool hasAlpha = true;                      // false: an opaque draw target (alpha always 255)
    bool isTarget = false;                     // made by CreateRenderTargetImage: its pixels change
    pixman_image_t* view = nullptr;
    pixman_image_t* opaqueView = nullptr;
    std::unique_ptr<Image> mirrored;           // a left-right flipped copy, made on the first mirrored draw

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();
    uint32_t* row(int yy) const { return store->pixels.data() + size_t(y + yy) * store->width + x; }
    int stride() const { return store->width; }  // in pixels
};

// Handles are positive and never reused within a run, so a stale handle stays unknown.
// -1, 0, -2 (the back buffer, where a picture is expected) and unknown handles give nullptr.
Image* findImage(int handle);
// Registers an image over store's rectangle; returns its handle, or -1.
int addImage(std::shared_ptr<PixelStore> store, int x, int y, int w, int h, bool hasAlpha);
// An unregistered image over a rectangle of `image` (already clipped to it), for a draw of a part.
std::unique_ptr<Image> makeSubImage(const Image& image, int x, int y, int w, int h);
// The picture flipped left-right (kept with the picture), or nullptr for draw targets, whose
// pixels change, and when out of memory.
const Image* mirroredImage(Image& image);

// ---- Draw target ------------------------------------------------------------------------------
// The back buffer (opaque, the screen's size) exists between InitializeLibrary and ShutdownLibrary.
Image* backBuffer();
// The selected draw target: the back buffer or an image; nullptr when there is none.
Image* drawTarget();
void setDrawTarget(Image* target);
// Handle -2 gives the back buffer; otherwise as findImage.
Image* findImageOrBackBuffer(int handle);
// Makes (or remakes) the back buffer, cleared to opaque black, and selects it; false when out of memory.
bool createBackBuffer(int width, int height);
void destroyBackBuffer();

// ---- Draw state -----------------------------------------------------------------------------
// Blend modes: 0 none, 1 alpha, 2 additive, 3 subtractive, 11 multiplicative; any other draws as 0.
struct DrawState {
    int blendMode = 0;
    int blendParam = 255;  // clamped to 0..255
    int tintR = 255, tintG = 255, tintB = 255;  // clamped to 0..255
    bool bilinear = false;
    bool tinted() const { return tintR != 255 || tintG != 255 || tintB != 255; }
    // The opacity the blend mode applies (mode 0 ignores its parameter).
    int opacity() const { return blendMode == 0 ? 255 : blendParam; }
};
DrawState& drawState();

// ---- Pictures ---------------------------------------------------------------------------------
// Decodes PNG bytes into straight (not premultiplied) 0xAARRGGBB pixels; false with a reason.
bool decodePng(const std::vector<uint8_t>& bytes, int& width, int& height, std::vector<uint32_t>& straight,
               const char** reason);
// Writes premultiplied pixels as a PNG file; false on failure.
bool writePng(const char* path, const uint32_t* premultiplied, int width, int height, int stride);
// Straight and premultiplied 0xAARRGGBB.
uint32_t premultiply(uint32_t straight);
uint32_t unpremultiply(uint32_t premultiplied);

// ---- Input (fed by the window's event pump) -----------------------------------------------------
void inputOnEvent(const union SDL_Event& event);
void inputReleaseAll();
void inputSetWindowSize(int width, int height);

// ---- Log ----------------------------------------------------------------------------------------
// Writes one line to Log.txt (when EnableLogFile(1) was called); a trailing newline is added if missing.
void platformLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void closeLogFile();
// The on-screen log's last lines (at most 20), drawn over each presented frame.
std::vector<std::string>& screenLogLines();

// ---- Pixel loops ------------------------------------------------------------------------------
// The platform's own pixel loops have a plain version and, on x86, SSE2 and AVX2 versions that give
// the same pixels. The best the processor has is used; a lower level may be chosen (tests compare them).
enum class PixelPath { Plain = 0, Sse2 = 1, Avx2 = 2 };
PixelPath pixelPath();
// Uses `wanted`, or the best level below it that the processor has; returns the level now in use.
PixelPath setPixelPath(PixelPath wanted);

// ---- Compositing onto the current target under the blend state and tint ------------------------
// All coordinates are target pixels; everything is clipped to the target. Each returns 0, or -1
// when no target is selected.

// Premultiplied source pixels (w x h, `stride` in pixels) with their top-left at (x, y).
int compositePixels(const uint32_t* pixels, int stride, int w, int h, int x, int y);
// A coverage mask (0..255 a pixel, `stride` in bytes) in an opaque colour (0xRRGGBB, straight).
int compositeCoverage(const uint8_t* coverage, int stride, int w, int h, int x, int y, uint32_t rgb);
// A filled rectangle x <= px < x + w, y <= py < y + h in an opaque colour (0xRRGGBB).
int compositeFill(int x, int y, int w, int h, uint32_t rgb);

// An image drawn through an affine map from picture pixels to target pixels:
//   target = (m[0] * px + m[1] * py + m[2], m[3] * px + m[4] * py + m[5]).
// `opaque` draws every pixel as opaque. Uses the texture filter; returns 0 (a map of zero area
// draws nothing), or -1 (no target, a map with values that are not finite).
int compositeImage(Image& image, const double m[6], bool opaque);

}  // namespace plat
