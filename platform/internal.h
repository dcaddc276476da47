// Shared state of the platform's implementation files: the image table, the draw target,
// the draw state, the log writer and the compositing helpers that every draw goes through.
// Only platform/*.cpp include this header.
#pragma once

#include <pixman.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// ---- Pixels ---------------------------------------------------------------------------------
// An allocator whose construction without a value leaves the element as it is: a pixel vector grown
// for a decoder to write into is not filled first, so its pages are touched only by what is written.
template <typename T> struct LeaveUnfilled : std::allocator<T> {
    template <typename U> struct rebind { using other = LeaveUnfilled<U>; };
    LeaveUnfilled() = default;
    template <typename U> LeaveUnfilled(const LeaveUnfilled<U>&) noexcept {}
    template <typename U> void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};
// Pixels, row after row; resize() leaves the new ones unwritten.
using PixelVector = std::vector<uint32_t, LeaveUnfilled<uint32_t>>;

// A block of premultiplied 0xAARRGGBB pixels. Grid cells and the picture they were cut from share one.
struct PixelStore {
    int width = 0, height = 0;
    PixelVector pixels;  // width * height, row after row
    // A picture read from a file keeps where from and with which colour key, so that its pixels
    // may be released and read again (empty path: not a picture read from a file).
    std::string path;
    bool colorKeyOn = false;
    uint32_t colorKey = 0;
    bool released = false;       // the pixels are freed until the picture is read again
    bool pending = false;        // the pixels are being decoded by an image batch
    int generation = 0;          // counts the times the pixels were given new memory
    int64_t lastUsedFrame = -2;  // the frame (see presentedFrames) a picture of it was last drawn or read in
    // A picture of an image batch whose data turned out damaged: it has no pixels and keeps its
    // declared size; its images are fully transparent (an empty box) and a draw of one draws nothing.
    bool standIn = false;
};

// The visible pixels of one row of a picture: first <= x < end (empty when equal), but for the
// hole, holeFirst <= x < holeEnd (empty when equal): a run of transparent pixels inside the span
// long enough that a draw skips it (the clear middle of a frame or a vignette).
struct RowSpan {
    int16_t first = 0, end = 0;
    int16_t holeFirst = 0, holeEnd = 0;
    bool hasHole() const { return holeFirst < holeEnd; }
};
// The shortest transparent run inside a row that is kept as its hole.
constexpr int kShortestRowHole = 48;
// The row's span within columns [x, x + w) of the picture, counted from x.
RowSpan partOfRow(const RowSpan& row, int x, int w);

// Where a picture's pixels that are not 0 lie, by blocks of 8 x 8 pixels: one bit a block. A draw
// that reads only blocks without such pixels reads transparent pixels, and changes nothing.
struct Occupancy {
    static constexpr int kShift = 3;  // a block is 1 << kShift pixels on each side
    int cols = 0, rows = 0, words = 0;  // words: 64-bit words for each row of blocks
    std::vector<uint64_t> bits;
    // Whether a pixel that is not 0 lies in x1 <= x <= x2, y1 <= y <= y2 (pixels of the map, within it).
    bool any(int x1, int y1, int x2, int y2) const;
};
// The map of the w x h pixels at `pixels` (rows `stride` pixels apart).
std::shared_ptr<const Occupancy> mapOccupancy(const uint32_t* pixels, int stride, int w, int h);

// An image: a rectangle of a pixel store, with pixman views over exactly that rectangle.
// `view` honours the alpha; `opaqueView` reads every pixel as opaque (the transparent flag 0).
struct Image {
    std::shared_ptr<PixelStore> store;
    int x = 0, y = 0, width = 0, height = 0;  // the rectangle in the store
    bool hasAlpha = true;                     // false: an opaque draw target (alpha always 255)
    bool isTarget = false;                    // made by CreateRenderTargetImage: its pixels change
    // The box of the pixels that are not fully transparent, in the image's own pixels; a draw that
    // honours the alpha changes nothing outside it. Empty (0 x 0) when every pixel is transparent.
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    // Every pixel of the box is fully opaque (pictures only: their pixels never change).
    bool boxOpaque = false;
    // For pictures, the visible pixels of each row (nullptr: every row's are those of the box).
    std::shared_ptr<const std::vector<RowSpan>> rowSpans;
    // For pictures, the map of their pixels (nullptr: none).
    std::shared_ptr<const Occupancy> occupancy;
    pixman_image_t* view = nullptr;
    pixman_image_t* opaqueView = nullptr;
    int generation = 0;  // the store's generation the views were made over

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();
    uint32_t* row(int yy) const { return store->pixels.data() + size_t(y + yy) * store->width + x; }
    int stride() const { return store->width; }  // in pixels
};

// Handles are positive and never reused within a run, so a stale handle stays unknown.
// -1, 0, -2 (the back buffer, where a picture is expected) and unknown handles give nullptr.
// Pictures of an image batch still being decoded are finished first, so their pixels are there.
Image* findImage(int handle);
// The same without finishing a batch: for the image's size and registration only.
Image* lookupImage(int handle);
// Registers an image over store's rectangle; returns its handle, or -1.
int addImage(std::shared_ptr<PixelStore> store, int x, int y, int w, int h, bool hasAlpha);
// An unregistered image over a rectangle of `image` (already clipped to it), for a draw of a part.
std::unique_ptr<Image> makeSubImage(const Image& image, int x, int y, int w, int h);
// An unregistered image of w x h transparent pixels with an alpha channel; nullptr when out of memory.
std::unique_ptr<Image> makeScratchImage(int w, int h);
// Shrinks the image's box to its pixels that are not fully transparent and notes the visible pixels
// of each row and the map of its pixels (pictures, whose pixels never change after loading).
void trimToVisiblePixels(Image& image);
// Each row's span of an image's pixels that are not 0 (byAlpha: whose alpha is not 0), with its
// longest run of such transparent pixels inside as its hole (withHoles), and the box of them all
// (empty: top >= bottom).
struct VisibleRows {
    std::shared_ptr<std::vector<RowSpan>> rows;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool holes = false;  // some row has a hole
};
VisibleRows findVisibleRows(const Image& image, bool byAlpha, bool withHoles);
// Narrows target pixels [x1, x2) of a row that reads `image` (whose map is `map`) with the bilinear
// filter at positions (u, v) + i (du, dv) (16.16, i = 0 at x1; outside the picture transparent) at
// both ends, by pieces of 16 pixels, to those whose reading may meet a pixel that is not 0: a piece
// is passed over when the picture pixels its positions fall between, with the filter's right and
// lower neighbours, are all 0 by the map. Every blend leaves the target as it is under transparent
// pixels, so what is passed over would change nothing. x1 == x2 when nothing is left.
void narrowToVisible(const Image& image, const Occupancy& map, int64_t u, int64_t v, int64_t du, int64_t dv, int& x1,
                     int& x2);

// The frames PresentFrame was asked to show so far: the number of the frame being made.
extern int64_t presentedFrames;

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
    int blendParam = 255;                       // clamped to 0..255
    int tintR = 255, tintG = 255, tintB = 255;  // clamped to 0..255
    bool bilinear = false;
    // How far (0..255) a camera-facing picture's colours are pulled toward fogRgb, after the tint.
    int fog = 0;
    uint32_t fogRgb = 0;
    bool tinted() const { return tintR != 255 || tintG != 255 || tintB != 255; }
    // Whether a picture's pixels change colour before they are blended: tinted or fogged.
    bool shaded() const { return tinted() || fog > 0; }
    // The opacity the blend mode applies (mode 0 ignores its parameter).
    int opacity() const { return blendMode == 0 ? 255 : blendParam; }
};
DrawState& drawState();

// ---- Pictures ---------------------------------------------------------------------------------
// Decodes PNG bytes into straight (not premultiplied) 0xAARRGGBB pixels; false with a reason.
bool decodePng(const std::vector<uint8_t>& bytes, int& width, int& height, PixelVector& straight, const char** reason);
// The size in a PNG file's header, checked as decodePng checks it (also whether the file's image data
// is enough for that size, as no data under 1/1032 of the pixels' bytes is); false with a reason.
bool readPngSize(const std::vector<uint8_t>& bytes, int& width, int& height, const char** reason);
// Decoded straight pixels as a picture keeps them: the colour key's pixels (when on) become
// transparent, every other pixel is premultiplied.
void preparePicturePixels(uint32_t* pixels, size_t count, bool colorKeyOn, uint32_t colorKey);
// ---- Image batches (imagebatch.cpp) ---------------------------------------------------------
// Between BeginImageBatch and EndImageBatch a picture is registered from its file's header; when the
// batch ends, its pictures are decoded on worker threads while the game goes on.
bool imageBatchOpen();
// A picture of the batch: a store of the header's size whose pixels come once it is decoded;
// nullptr (logged) when the header cannot be read.
std::shared_ptr<PixelStore> queuePicture(std::vector<uint8_t> bytes, const char* path, const char* call,
                                         bool colorKeyOn, uint32_t colorKey);
// The image `handle` over the picture queued last: trimmed when its pixels are there.
void queueTrim(int handle);
// A released picture read again in the batch: its store gets memory now and its pixels with the batch.
void queueReading(const std::shared_ptr<PixelStore>& store, std::vector<uint8_t> bytes);
// Waits until the picture's pixels are decoded (nothing when they are there): the picture alone,
// still in the open batch or queued for the workers, goes first; the wait is noted in the cost record.
void waitForPicture(PixelStore& store);
// Forgets the pictures not yet decoded and waits for those being decoded (their images are being
// deleted); what was not decoded is left fully transparent.
void dropPendingPictures();

// Writes premultiplied pixels as a PNG file; false on failure.
bool writePng(const char* path, const uint32_t* premultiplied, int width, int height, int stride);
// Straight and premultiplied 0xAARRGGBB.
uint32_t premultiply(uint32_t straight);
uint32_t unpremultiply(uint32_t premultiplied);

// ---- Input (fed by the window's event pump) -----------------------------------------------------
void inputOnEvent(const union SDL_Event& event);
void inputReleaseAll();
void inputSetWindowSize(int width, int height);

// ---- Cost record (tests and benchmarks; see TestRecordCosts) --------------------------------------
extern bool costsOn;
// Times its own life as a draw of `image` or, given a path, as the load of that file (or, as a
// Wait, as a wait for that file's picture to be decoded).
class CostProbe {
public:
    enum Kind { Load, Wait };
    explicit CostProbe(int image, const char* path = nullptr, Kind kind = Load)
        : on_(costsOn), image_(image), path_(path), wait_(kind == Wait) {
        if (on_) start_ = std::chrono::steady_clock::now();
    }
    ~CostProbe();
    CostProbe(const CostProbe&) = delete;
    CostProbe& operator=(const CostProbe&) = delete;

private:
    bool on_;
    int image_;
    const char* path_;
    bool wait_;
    std::chrono::steady_clock::time_point start_{};
};

// ---- Sound (sound.cpp) --------------------------------------------------------------------------
// The limiter after the mix. Every channel (and the music stream) plays at 1 / kHeadroom of its
// volume, so that stacked sounds on music add up below the mix's full scale instead of being cut
// flat there; the limiter brings the mix back to its loudness and keeps it under kCeiling. It looks
// kLookAhead frames ahead: the gain it needs for a frame is taken as the least over the window that
// frame enters, and the gains are averaged over the same window, so the gain falls along a straight
// line during the kLookAhead frames before a peak and meets the peak's own need exactly when the
// peak comes out (it never goes flat at the ceiling). It recovers over about 0.1 s. A passage that
// never comes near the ceiling comes out exactly at its own level. The output is the input of
// kDelay frames before. One gain serves all the speakers of a frame, whatever the device's layout.
class MixLimiter {
public:
    static constexpr int kHeadroom = 4;
    static constexpr float kCeiling = 0.9f * 32767.0f;
    static constexpr int kLookAhead = 128;  // frames: 2.9 ms at 44.1 kHz
    static constexpr int kDelay = kLookAhead - 1;

    // For interleaved frames of `channels` samples (1 or more).
    explicit MixLimiter(int channels = 2);
    int channels() const { return channels_; }
    // Interleaved 16-bit samples as they come out of the mix, `frames` frames, in place.
    void process(int16_t* samples, int frames);

private:
    int channels_;
    std::vector<float> restored_;  // the last kLookAhead frames, restored, frame after frame
    float held_[kLookAhead];       // the gains being averaged, 1 at first
    // The least gain needed over the window: a queue of (need, frame) rising in need.
    float needs_[kLookAhead] = {};
    uint64_t needFrames_[kLookAhead] = {};
    int first_ = 0, count_ = 0;
    float released_ = 1.0f;  // the least need, recovering at its own pace
    uint64_t frame_ = 0;
};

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

// ---- Sampling pictures ----------------------------------------------------------------------------
// How a picture is read: positions are 16.16 fixed-point picture coordinates, as pixman computes them
// for target pixel centres, and a row read here gives what pixman's nearest or bilinear filter gives.
struct SampleSource {
    const Image* image = nullptr;
    bool bilinear = false;
    bool pad = false;     // outside the picture reads its nearest edge pixel; otherwise transparent
    bool mirror = false;  // the picture is read as if flipped left-right
    bool opaque = false;  // every pixel of the picture reads alpha 255
};
// Writes n premultiplied pixels: pixel i samples the picture at (u + i du, v + i dv).
void sampleRow(const SampleSource& source, int64_t u, int64_t v, int64_t du, int64_t dv, uint32_t* out, int n);
// The rows of one upright draw read with the bilinear filter: target column i of every row reads
// picture position u + i du, each row at its own v. Each picture row is mixed across once for the
// columns (kept while rows below it still read it), and a target row is the vertical mix of two such
// rows: the same sums, so the same pixels, as sampleRow. The source must read bilinear.
class UprightReader {
public:
    UprightReader(const SampleSource& source, int64_t u, int64_t du, int n);
    // Writes the pixels of columns [a, b) of the row at v to out[0, b - a).
    void read(int64_t v, int a, int b, uint32_t* out);
    // Whether upright bilinear draws are read here rather than by pixman at the current pixel level.
    static bool used();
    // Forgets the picture rows mixed so far (the next reads mix theirs anew).
    void forget();

private:
    struct Mixed {  // picture row `row` (-1: transparent) mixed across for columns [a, b)
        int row = -2, a = 0, b = 0;
        unsigned age = 0;
        uint16_t* sums = nullptr;  // 4 channels a column
    };
    // Per target column: the logical column of its left neighbour, the right neighbour's weight (of
    // 128), where its stored pair begins in a picture row, and the pair's weights (127 - weight and
    // weight) as 4 byte pairs. Per group of four columns (0-3, 4-7, ...) whose stored pairs all lie
    // in 8 pixels of a row: where those 8 begin (-1: they do not, or a column is not inside the
    // picture), and the place in them of each column's pair (8 numbers a group). And the mixed rows'
    // sums. Shared by the draws (one reads at a time) and kept between them.
    struct Columns {
        std::vector<int32_t> left, load;
        std::vector<uint8_t> weight;
        std::vector<uint64_t> bytes;
        std::vector<int32_t> window, picks;
        std::vector<uint16_t> sums[3];
    };
    static Columns& columns();
    Mixed& mixed(int row, int a, int b, const Mixed* keep);
    void mixAcross(Mixed& m, int a, int b);

    SampleSource source_;
    int n_, first_ = 0, end_ = 0;  // columns [first_, end_) read two neighbours inside the picture
    bool windows_ = false;         // some group of four columns has its pairs in 8 pixels of a row
    Columns& c_;
    Mixed rows_[3];
    unsigned clock_ = 0;
};
// Narrows [x1, x2) to the x where p + x dp lies in [lo, hi).
void narrowToRange(int64_t p, int64_t dp, int64_t lo, int64_t hi, int& x1, int& x2);

// ---- Skipping pixels (see SetPixelsSkipped) ------------------------------------------------------
// Every write of a draw target's pixels is left out while this is set; everything before it runs.
extern bool pixelsSkipped;

// ---- The back buffer's put-off clear ------------------------------------------------------------
// A clear of the whole back buffer is put off until its pixels are first written or read; a draw
// that lays opaque pixels over the whole of it makes the clear needless, and it is left out then.
// Every write of a draw target's pixels asks this first: false while pixels are skipped; otherwise
// the target's put-off clear is done (or, when the draw covers the whole target with opaque pixels
// that do not depend on what is below, dropped) and true is returned.
bool writePixels(Image& target, bool coversTarget = false);
// Before the back buffer's pixels are read (shown, saved, read back): its put-off clear is done.
void settleBackBuffer();
// The draw state lays opaque pixels as they are, whatever is below (blend mode 0, or 1 at 255).
bool drawStateReplaces(const DrawState& st);

// ---- Compositing onto the current target under the blend state and tint ------------------------
// All coordinates are target pixels; everything is clipped to the target. Each returns 0, or -1
// when no target is selected.

// Premultiplied source pixels (w x h, `stride` in pixels) with their top-left at (x, y).
int compositePixels(const uint32_t* pixels, int stride, int w, int h, int x, int y);
// A coverage mask (0..255 a pixel, `stride` in bytes) in an opaque colour (0xRRGGBB, straight).
int compositeCoverage(const uint8_t* coverage, int stride, int w, int h, int x, int y, uint32_t rgb);
// A filled rectangle x <= px < x + w, y <= py < y + h in an opaque colour (0xRRGGBB).
int compositeFill(int x, int y, int w, int h, uint32_t rgb);

// ---- Blending helpers shared by the compositing files ----------------------------------------
struct Rect {
    int x, y, w, h;
};
// Clips (x, y, w, h) to the target; false when nothing is left.
bool clipToTarget(const Image& target, int x, int y, int w, int h, Rect& out);
// Blends premultiplied, already tinted and clipped pixels onto the target under the blend state:
// by the platform's own loops, or by pixman where it has the blend (the multiplicative one always).
void blendOnto(Image& target, const uint32_t* pixels, int stride, const Rect& r, bool byPixman = false);
// The platform's own blend of premultiplied, tinted pixels onto rows of a target under a blend state
// (any mode but the multiplicative one), its choices made once for a draw.
struct RowBlend {
    RowBlend(const Image& target, const DrawState& st);
    void operator()(uint32_t* dst, const uint32_t* src, int n) const;
    bool subtract, add, opaqueTarget;
    int a;
};
// Multiplies the colour channels of premultiplied pixels by the tint, alpha unchanged.
void tintPixels(uint32_t* dst, const uint32_t* src, int n, const DrawState& st);
// n picture pixels as the draw state shades them, from src into dst (which may be src): tinted,
// then fogged.
void shadePixels(uint32_t* dst, const uint32_t* src, int n, const DrawState& st);
// Blends premultiplied pixels of opacity a onto a target row: OVER (d = s + d (255 - sa) / 255) or,
// with `add`, ADD (d = d + s, at most 255), s first multiplied by a / 255; rounded as pixman rounds.
// An opaque target reads alpha 255.
void blendPixels(uint32_t* dst, const uint32_t* src, int n, bool add, int a, bool opaqueTarget);
// Pulls premultiplied pixels toward the fog colour (0xRRGGBB) by f (0..255), each in proportion to
// its own alpha, which stays as it is: c' = c (255 - f) / 255 (rounded) + fog a f / 255^2 (rounded down).
void fogPixels(uint32_t* px, int n, uint32_t fogRgb, int f);
// d = max(0, d - s * a) per colour channel; the target's alpha is left alone.
void subtractPixels(uint32_t* dst, const uint32_t* src, int n, int a);
// pixman's operator for a blend mode other than 3.
pixman_op_t pixmanOp(int mode);
// A solid mask of opacity a, or nullptr for full opacity. Kept for the whole run.
pixman_image_t* opacityMask(int a);
// One scratch block of at least n pixels, shared by the draws (each uses it only while it runs).
std::vector<uint32_t>& scratch(size_t n);

// The target pixels that the box (bx, by, bw, bh) of a picture may reach through the map m (see
// compositeImage), with a pixel to spare on each side for the filter; false when none.
bool boxReach(const Image& target, const double m[6], int bx, int by, int bw, int bh, Rect& out);
// Narrows r to its overlap with `with`; false when nothing is left.
bool intersect(Rect& r, const Rect& with);

// An image drawn through an affine map from picture pixels to target pixels:
//   target = (m[0] * px + m[1] * py + m[2], m[3] * px + m[4] * py + m[5]).
// `opaque` draws every pixel as opaque. Uses the texture filter; returns 0 (a map of zero area
// draws nothing), or -1 (no target, a map with values that are not finite).
int compositeImage(Image& image, const double m[6], bool opaque);

// ---- Reduced layer (see BeginReducedLayer) ---------------------------------------------------------
// While a reduced layer is the draw target, compositeImage scales its maps by this (else 1) ...
double reducedLayerScale(const Image& target);
// ... and notes the layer pixels each draw may change.
void noteReducedLayerDraw(const Image& target, const Rect& r);
// Makes the layers of every factor for a target of this size, before any frame: a frame that
// begins a layer then takes one made earlier instead of waiting for new pages.
void prepareReducedLayers(const Image& target);

}  // namespace plat
