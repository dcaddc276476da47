// The image table, the draw targets and the picture loaders.
#include <algorithm>
#include <new>

#include "platform/FileBytes.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace plat {
namespace {

// Kept on the heap and never destroyed, so program-wide objects may still delete images at exit.
struct ImageTable {
    // Handles are never reused: DeleteAllImages moves base past the cleared slots, so an old
    // handle falls below base and lookupImage gives null for it.
    std::vector<std::unique_ptr<Image>> slots;  // slot i holds handle base + i
    int base = 1;
    // The back buffer is kept apart from slots and is reached by handle -2 in
    // findImageOrBackBuffer, QueryImageOpaque and QueryImageSize.
    std::unique_ptr<Image> back;
    bool backClearPending = false;  // a clear of the whole back buffer is put off (see writePixels)
    // Counts the clears that settleBackBuffer actually carried out; TestBackBufferClearsDone reads
    // it.
    int backClearsDone = 0;
    // Where draws go; destroyBackBuffer sets it to null when it was the back buffer, and
    // DeleteAllImages sets it back to the back buffer.
    Image* target = nullptr;
    // Set by SetColorKey and copied into each store loaded afterwards, so a later change does not
    // alter pictures already loaded; nothing here turns it off again.
    bool colorKeyOn = false;
    uint32_t colorKey = 0;
};

ImageTable& table() {
    static ImageTable* t = new ImageTable;
    return *t;
}

// (Re)makes the image's pixman views over its store's present memory; a picture of an image batch
// gets its memory, and its views, once the batch is decoded.
bool makeViews(Image& img) {
    // Old views are dropped first because readAgain, settle and the decoder replace the store's
    // memory, and the new views must be over its present pixels.
    if (img.view) pixman_image_unref(img.view);
    if (img.opaqueView) pixman_image_unref(img.opaqueView);
    img.view = img.opaqueView = nullptr;
    // The generation is recorded even when there are no pixels, so findImage remakes the views
    // only after the store changes again and not on every lookup.
    img.generation = img.store->generation;
    if (img.store->pixels.empty()) return true;
    uint32_t* bits = img.row(0);
    int strideBytes = img.stride() * 4;
    img.view = pixman_image_create_bits(img.hasAlpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, img.width, img.height, bits,
                                        strideBytes);
    // opaqueView reads the same memory but ignores alpha; for an image without alpha, both views
    // use x8r8g8b8.
    img.opaqueView = pixman_image_create_bits(PIXMAN_x8r8g8b8, img.width, img.height, bits, strideBytes);
    return img.view && img.opaqueView;
}

std::unique_ptr<Image> makeImage(std::shared_ptr<PixelStore> store, int x, int y, int w, int h, bool hasAlpha) {
    auto img = std::make_unique<Image>();
    img->store = std::move(store);
    img->x = x;
    img->y = y;
    img->width = w;
    img->height = h;
    img->hasAlpha = hasAlpha;
    // The box starts as the whole image; trimToVisiblePixels or makeSubImage narrows it.
    img->boxW = w;
    img->boxH = h;
    if (!makeViews(*img)) return nullptr;
    return img;
}

std::shared_ptr<PixelStore> newStore(int w, int h, uint32_t fill) {
    auto store = std::make_shared<PixelStore>();
    store->width = w;
    store->height = h;
    // The count is taken as size_t so that w * h cannot overflow int, for example at 50000 x
    // 50000.
    store->pixels.assign(size_t(w) * h, fill);
    return store;
}

// Reads and decodes a picture; applies the colour key and premultiplies. Logs and gives nullptr on
// failure. In an image batch only the header is read now and the pixels come with the batch.
std::shared_ptr<PixelStore> loadPicture(const char* path, const char* call) {
    if (!path || !*path) {
        platformLog("%s: no path given", call);
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes)) {
        platformLog("%s: cannot open \"%s\"", call, path);
        return nullptr;
    }
    const ImageTable& t = table();
    // In a batch the store returned has only its header size and no pixels yet; the colour key in
    // force now is stored with it and is used when it is decoded.
    if (imageBatchOpen()) return queuePicture(std::move(bytes), path, call, t.colorKeyOn, t.colorKey);
    int w = 0, h = 0;
    auto store = std::make_shared<PixelStore>();
    const char* reason = "";
    if (!decodePng(bytes, w, h, store->pixels, &reason)) {
        platformLog("%s: cannot read \"%s\": %s", call, path, reason);
        return nullptr;
    }
    store->width = w;
    store->height = h;
    store->path = path;
    store->colorKeyOn = t.colorKeyOn;
    store->colorKey = t.colorKey;
    // The colour key is applied to the decoded pixels before premultiplying, as
    // preparePicturePixels does it.
    preparePicturePixels(store->pixels.data(), store->pixels.size(), t.colorKeyOn, t.colorKey);
    return store;
}

// Reads a released picture's file again into new memory (in an image batch, with the batch). A
// file that no longer reads as the same picture leaves it fully transparent (logged).
void readAgain(const std::shared_ptr<PixelStore>& picture) {
    PixelStore& store = *picture;
    CostProbe probe(-1, store.path.c_str());
    std::vector<uint8_t> bytes;
    // An unreadable file leaves bytes empty; outside a batch this keeps the reason "cannot open
    // the file".
    if (!ReadFileBytes(store.path.c_str(), bytes)) bytes.clear();
    if (imageBatchOpen()) {
        queueReading(picture, std::move(bytes));
        return;
    }
    PixelVector pixels;
    int w = 0, h = 0;
    const char* reason = "cannot open the file";
    // The reason changes only on a size mismatch. Example: a 64x32 store whose file now decodes as
    // 32x32 has 1024 pixels, not 2048, so it is logged and zero-filled below.
    if (!bytes.empty() && decodePng(bytes, w, h, pixels, &reason) && (w != store.width || h != store.height))
        reason = "the picture's size changed";
    if (pixels.size() == size_t(store.width) * store.height) {
        preparePicturePixels(pixels.data(), pixels.size(), store.colorKeyOn, store.colorKey);
    } else {
        platformLog("reading \"%s\" again: %s", store.path.c_str(), reason);
        // The store keeps its declared size and is filled with zeros, so its images draw nothing.
        pixels.assign(size_t(store.width) * store.height, 0u);
    }
    store.pixels.swap(pixels);
    store.released = false;
    // A new generation makes every image over this store remake its views on its next findImage.
    ++store.generation;
}

// A new picture's image: trimmed now, or once its batch is decoded.
void trimNewPicture(int handle) {
    // In a batch the handle is attached to the picture queued last, the one the caller has just
    // loaded.
    if (imageBatchOpen()) queueTrim(handle);
    else trimToVisiblePixels(*lookupImage(handle));
}

}  // namespace

Image::~Image() {
    if (view) pixman_image_unref(view);
    if (opaqueView) pixman_image_unref(opaqueView);
}

// The key is compared with the low 24 bits only, so a keyed pixel becomes 0 whatever its alpha:
// key 0xFF00FF matches both 0x80FF00FF and 0xFFFF00FF.
void preparePicturePixels(uint32_t* pixels, size_t count, bool colorKeyOn, uint32_t colorKey) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t& p = pixels[i];
        if (colorKeyOn && (p & 0xFFFFFF) == colorKey) p = 0;
        else p = premultiply(p);
    }
}

// Frame counter compared with each store's lastUsedFrame by PictureUsedLately; it is not advanced
// in this file.
int64_t presentedFrames = 0;

Image* findImage(int handle) {
    Image* img = lookupImage(handle);
    // A pending picture is waited for first, so the generation test below sees its settled store.
    if (img && img->store->pending) waitForPicture(*img->store);
    if (img && (img->store->released || img->generation != img->store->generation)) {
        // A released store is read again (or queued, when a batch is open) and then waited for, so
        // the views made next are over real pixels.
        if (img->store->released) readAgain(img->store);
        waitForPicture(*img->store);
        if (!makeViews(*img)) return nullptr;
    }
    // Only findImage marks a picture as used; lookupImage does not.
    if (img) img->store->lastUsedFrame = presentedFrames;
    return img;
}

Image* lookupImage(int handle) {
    ImageTable& t = table();
    // Example: after 100 images are deleted, base is 101, so handle 5 gives null and handle 101 is
    // slot 0.
    if (handle < t.base) return nullptr;
    size_t i = size_t(handle - t.base);
    return i < t.slots.size() ? t.slots[i].get() : nullptr;
}

Image* findImageOrBackBuffer(int handle) { return handle == -2 ? table().back.get() : findImage(handle); }

int addImage(std::shared_ptr<PixelStore> store, int x, int y, int w, int h, bool hasAlpha) {
    ImageTable& t = table();
    if (!store || w <= 0 || h <= 0) return -1;
    // Keeps the next handle, base plus the slot count, within int.
    if (t.base + t.slots.size() >= size_t(INT32_MAX)) return -1;
    auto img = makeImage(std::move(store), x, y, w, h, hasAlpha);
    if (!img) return -1;
    t.slots.push_back(std::move(img));
    return t.base + int(t.slots.size()) - 1;
}

std::unique_ptr<Image> makeSubImage(const Image& image, int x, int y, int w, int h) {
    auto part = makeImage(image.store, image.x + x, image.y + y, w, h, image.hasAlpha);
    if (!part) return nullptr;
    // The part's box: the picture's box where it overlaps the part.
    int x1 = std::max(image.boxX - x, 0), y1 = std::max(image.boxY - y, 0);
    // Example: a picture box at (10,5) of 20x20 and a part at x 15, y 0, of 10x40 give x1 0, x2
    // 10, y1 5, y2 25, so a part box of 10x20 at (0,5).
    int x2 = std::min(image.boxX + image.boxW - x, w), y2 = std::min(image.boxY + image.boxH - y, h);
    part->boxX = x1;
    part->boxY = y1;
    part->boxW = std::max(x2 - x1, 0);
    part->boxH = std::max(y2 - y1, 0);
    // An empty overlap on either axis empties both sizes, as trimToVisiblePixels does for an image
    // with no visible pixel.
    if (part->boxW == 0 || part->boxH == 0) part->boxW = part->boxH = 0;
    part->boxOpaque = image.boxOpaque;
    // The part's rows keep the picture's visible pixels, so that a draw of the part reads and blends
    // only those, as a draw of the picture does.
    if (x == 0 && y == 0 && w == image.width && h == image.height) {
        // A part that covers the whole picture shares its row spans and occupancy map; other parts
        // get no occupancy map here.
        part->rowSpans = image.rowSpans;
        part->occupancy = image.occupancy;
    } else if (image.rowSpans && part->boxW > 0) {
        // Each of the part's rows is the picture's row y + yy, cut to the part's columns by
        // partOfRow.
        auto rows = std::make_shared<std::vector<RowSpan>>(size_t(h), RowSpan{0, 0});
        for (int yy = 0; yy < h; ++yy) (*rows)[size_t(yy)] = partOfRow((*image.rowSpans)[size_t(y + yy)], x, w);
        part->rowSpans = std::move(rows);
    }
    return part;
}

std::unique_ptr<Image> makeScratchImage(int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    return makeImage(newStore(w, h, 0), 0, 0, w, h, true);
}

RowSpan partOfRow(const RowSpan& row, int x, int w) {
    int first = std::max(row.first - x, 0), end = std::min(row.end - x, w);
    int holeFirst = std::max(row.holeFirst - x, first), holeEnd = std::min(row.holeEnd - x, end);
    if (row.hasHole() && holeFirst < holeEnd) {
        // A hole that reaches an end of the part moves that end instead.
        if (holeFirst == first) first = holeEnd, holeFirst = holeEnd = 0;
        else if (holeEnd == end) end = holeFirst, holeFirst = holeEnd = 0;
    } else {
        holeFirst = holeEnd = 0;
    }
    // A part that misses the row's visible pixels gives the empty span.
    if (first >= end) return RowSpan{};
    return RowSpan{int16_t(first), int16_t(end), int16_t(holeFirst), int16_t(holeEnd)};
}

// byAlpha tests only the alpha byte, otherwise any nonzero pixel counts. top and left start past
// the image, so the first visible row and column lower them.
VisibleRows findVisibleRows(const Image& image, bool byAlpha, bool withHoles) {
    VisibleRows v;
    v.rows = std::make_shared<std::vector<RowSpan>>(size_t(image.height), RowSpan{});
    v.top = image.height, v.left = image.width;
    const uint32_t mask = byAlpha ? 0xFF000000u : 0xFFFFFFFFu;
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* p = image.row(y);
        int first = 0, end = image.width;
        while (first < end && (p[first] & mask) == 0) ++first;
        // An empty row keeps the empty span and leaves the bounds alone.
        if (first == end) continue;
        while ((p[end - 1] & mask) == 0) --end;
        RowSpan& span = (*v.rows)[size_t(y)];
        span = RowSpan{int16_t(first), int16_t(end)};
        for (int x = first; withHoles && x < end;) {
            if ((p[x] & mask) != 0) {
                ++x;
                continue;
            }
            int run = x;
            while ((p[run] & mask) == 0) ++run;  // the row's last pixel is visible
            // Only a strictly longer run replaces the one kept, so the first of equally long runs
            // wins.
            if (run - x >= kShortestRowHole && run - x > span.holeEnd - span.holeFirst)
                span.holeFirst = int16_t(x), span.holeEnd = int16_t(run);
            x = run;
        }
        v.holes = v.holes || span.hasHole();
        v.top = std::min(v.top, y), v.bottom = y + 1;
        v.left = std::min(v.left, first), v.right = std::max(v.right, end);
    }
    return v;
}

void trimToVisiblePixels(Image& image) {
    // Each row's first and last pixel that is not fully transparent, and its longest run of
    // transparent pixels between them when that is long enough; an empty row keeps (0, 0).
    VisibleRows v = findVisibleRows(image, true, true);
    const int top = v.top, bottom = v.bottom, left = v.left, right = v.right;
    auto& rows = v.rows;
    if (top >= bottom) {
        image.boxX = image.boxY = image.boxW = image.boxH = 0;
        return;
    }
    image.boxX = left;
    image.boxY = top;
    image.boxW = right - left;
    image.boxH = bottom - top;
    // Row by row only where the rows' visible pixels differ from the box's columns.
    bool boxShaped = !v.holes;
    for (int y = top; y < bottom && boxShaped; ++y)
        boxShaped = (*rows)[size_t(y)].first == left && (*rows)[size_t(y)].end == right;
    // Spans are kept only when the rows differ from the box and the width fits their int16 fields;
    // otherwise draws go by the box alone.
    if (!boxShaped && image.width <= INT16_MAX) image.rowSpans = std::move(rows);
    // Opacity is tested only for a box-shaped image without holes, and needs every box pixel to
    // have alpha 255.
    bool opaque = boxShaped;
    for (int y = top; y < bottom && opaque; ++y) {
        const uint32_t* p = image.row(y);
        for (int x = left; x < right && opaque; ++x) opaque = (p[x] >> 24) == 255;
    }
    image.boxOpaque = opaque;
    // The occupancy map covers the whole image, starting from row 0.
    if (!opaque) image.occupancy = mapOccupancy(image.row(0), image.stride(), image.width, image.height);
}

Image* backBuffer() { return table().back.get(); }
Image* drawTarget() { return table().target; }
void setDrawTarget(Image* target) { table().target = target; }

// Any clear put off for the old buffer is dropped, since the new store is already filled with
// opaque black and becomes the draw target.
bool createBackBuffer(int width, int height) {
    ImageTable& t = table();
    destroyBackBuffer();
    t.backClearPending = false;
    t.back = makeImage(newStore(width, height, 0xFF000000u), 0, 0, width, height, false);
    t.target = t.back.get();
    return t.back != nullptr;
}

// Called before a draw writes to target; it gives false when pixelsSkipped is set. A put-off
// back-buffer clear is dropped when the draw covers the whole target; otherwise it is done first,
// so the draw lands on cleared pixels.
bool writePixels(Image& target, bool coversTarget) {
    if (pixelsSkipped) return false;
    ImageTable& t = table();
    if (t.backClearPending && &target == t.back.get()) {
        if (coversTarget) t.backClearPending = false;
        else settleBackBuffer();
    }
    return true;
}

void settleBackBuffer() {
    ImageTable& t = table();
    if (!t.backClearPending || !t.back) return;
    t.backClearPending = false;
    ++t.backClearsDone;
    // Opaque black, the same fill that ClearRenderTarget uses for the back buffer, which has no
    // alpha.
    std::fill(t.back->store->pixels.begin(), t.back->store->pixels.end(), 0xFF000000u);
}

// Blend mode 0, or mode 1 with parameter 255, counts as replacing what lies beneath.
bool drawStateReplaces(const DrawState& st) { return st.blendMode == 0 || (st.blendMode == 1 && st.blendParam == 255); }

void destroyBackBuffer() {
    ImageTable& t = table();
    // The target is reset before the buffer is freed, so it never points at a freed image.
    if (t.target == t.back.get()) t.target = nullptr;
    t.back.reset();
}

}  // namespace plat

using namespace plat;

int SetColorKey(int r, int g, int b) {
    ImageTable& t = table();
    auto c = [](int v) { return uint32_t(std::clamp(v, 0, 255)); };
    t.colorKeyOn = true;
    // Each channel is clamped first: (300, -5, 128) gives 0xFF0080.
    t.colorKey = c(r) << 16 | c(g) << 8 | c(b);
    return 0;
}

int SetImageLoadFlag(int) { return 0; }

int LoadImageFile(const char* path, int) {
    CostProbe probe(-1, path ? path : "");
    auto store = loadPicture(path, "LoadImageFile");
    if (!store) return -1;
    int w = store->width, h = store->height;
    // The whole picture becomes one image; on success it is trimmed now, or when its batch is
    // decoded.
    int handle = addImage(std::move(store), 0, 0, w, h, true);
    if (handle == -1) platformLog("LoadImageFile: no room for \"%s\"", path);
    else trimNewPicture(handle);
    return handle;
}

int LoadImageGrid(const char* path, int total, int countX, int countY, int cellWidth, int cellHeight, int* out, int) {
    CostProbe probe(-1, path ? path : "");
    // The products are taken in int64 so that they cannot overflow; total may be smaller than the
    // grid's cell count.
    if (!out || total <= 0 || countX <= 0 || countY <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        int64_t(total) > int64_t(countX) * countY) {
        platformLog("LoadImageGrid: bad grid for \"%s\" (%d cells, %d x %d of %d x %d)", path ? path : "(null)", total,
                    countX, countY, cellWidth, cellHeight);
        return -1;
    }
    auto store = loadPicture(path, "LoadImageGrid");
    if (!store) return -1;
    // In a batch, store->width and store->height come from the file's header.
    if (int64_t(countX) * cellWidth > store->width || int64_t(countY) * cellHeight > store->height) {
        platformLog("LoadImageGrid: the grid %d x %d of %d x %d is larger than \"%s\" (%d x %d)", countX, countY,
                    cellWidth, cellHeight, path, store->width, store->height);
        return -1;
    }
    ImageTable& t = table();
    size_t first = t.slots.size();
    for (int i = 0; i < total; ++i) {
        // Cells go in row order: with countX 4, cell 6 lies at column 2 and row 1, so at
        // (2*cellWidth, cellHeight).
        int handle = addImage(store, (i % countX) * cellWidth, (i / countX) * cellHeight, cellWidth, cellHeight, true);
        if (handle == -1) {
            // The slots this call added are removed, leaving the table as it was before the call.
            t.slots.resize(first);
            platformLog("LoadImageGrid: no room for \"%s\"", path);
            return -1;
        }
        trimNewPicture(handle);
        out[i] = handle;
    }
    return 0;
}

int DeleteAllImages(int) {
    // Pending decodes are settled or dropped first, since they touch the images that are about to
    // be deleted.
    dropPendingPictures();
    ImageTable& t = table();
    if (t.target != t.back.get()) t.target = t.back.get();
    // Example: base 1 with 40 slots becomes base 41, so the deleted handles 1..40 stay invalid.
    t.base += int(t.slots.size());
    t.slots.clear();
    t.slots.shrink_to_fit();
    return 0;
}

int ReleasePicturePixels(int image) {
    Image* img = lookupImage(image);
    // Only a picture loaded from a file has a path it can be read again from.
    if (!img || img->store->path.empty()) return -1;
    PixelStore& store = *img->store;
    // Waited for first, so a decode still running cannot fill the pixels after they are released.
    waitForPicture(store);
    if (!store.released && !store.standIn) {
        PixelVector().swap(store.pixels);
        store.released = true;
    }
    return 0;
}

int RestorePicturePixels(int image) {
    Image* img = lookupImage(image);
    if (!img || img->store->path.empty()) return -1;
    // When a batch is open, the read is queued with the batch instead.
    if (img->store->released) readAgain(img->store);
    return 0;
}

int TestPicturePixelsHeld(int image) {
    Image* img = lookupImage(image);
    // 1 when the pixels are held, 0 when released, -1 for an unknown handle; a pending picture
    // counts as held.
    return img ? (img->store->released ? 0 : 1) : -1;
}

int TestBackBufferClearsDone() { return table().backClearsDone; }

int QueryImageOpaque(int image) {
    Image* img = image == -2 ? table().back.get() : lookupImage(image);
    if (!img) return -1;
    waitForPicture(*img->store);  // the box is known once the pixels are there
    // An image without alpha is always reported opaque, whatever its box.
    if (!img->hasAlpha) return 1;
    const bool wholeBox = img->boxX == 0 && img->boxY == 0 && img->boxW == img->width && img->boxH == img->height;
    return img->boxOpaque && wholeBox ? 1 : 0;
}

int PictureUsedLately(int image) {
    Image* img = lookupImage(image);
    if (!img) return -1;
    // 1 when the picture was used in the latest or the previous frame: with presentedFrames 10,
    // lastUsedFrame 9 gives 1 and 8 gives 0.
    return img->store->lastUsedFrame >= presentedFrames - 1 ? 1 : 0;
}

int QueryImageSize(int image, int* width, int* height) {
    Image* img = image == -2 ? table().back.get() : lookupImage(image);
    // There is no wait here: a batch picture reports the size read from its header.
    if (width) *width = img ? img->width : 0;
    if (height) *height = img ? img->height : 0;
    return img ? 0 : -1;
}

int CreateRenderTargetImage(int width, int height, int alpha) {
    // 1 << 26 is 67108864 pixels: 8192 x 8192 passes, while 8193 x 8192 is refused.
    if (width <= 0 || height <= 0 || int64_t(width) * height > (int64_t(1) << 26)) {
        platformLog("CreateRenderTargetImage: bad size %d x %d", width, height);
        return -1;
    }
    bool hasAlpha = alpha != 0;
    int handle = -1;
    try {
        // The pixel memory is taken in newStore, so a bad_alloc thrown there ends up as handle -1.
        handle = addImage(newStore(width, height, hasAlpha ? 0u : 0xFF000000u), 0, 0, width, height, hasAlpha);
    } catch (const std::bad_alloc&) {
        handle = -1;
    }
    if (handle != -1) lookupImage(handle)->isTarget = true;
    if (handle == -1) platformLog("CreateRenderTargetImage: cannot make %d x %d", width, height);
    return handle;
}

int SelectDrawTarget(int image) {
    Image* img = findImageOrBackBuffer(image);
    // findImageOrBackBuffer waits for a pending picture, so standIn is already settled when it is
    // tested.
    if (!img || img->store->standIn) return -1;  // a stand-in has no pixels to draw on
    table().target = img;
    return 0;
}

int ClearRenderTarget(const void* area) {
    Image* target = drawTarget();
    if (!target) return -1;
    int x1 = 0, y1 = 0, x2 = target->width, y2 = target->height;
    if (area) {
        // The area is {left, top, right, bottom}; right and bottom are exclusive.
        const int* r = static_cast<const int*>(area);
        x1 = std::max(x1, r[0]);
        y1 = std::max(y1, r[1]);
        x2 = std::min(x2, r[2]);
        y2 = std::min(y2, r[3]);
    }
    uint32_t fill = target->hasAlpha ? 0u : 0xFF000000u;
    if (pixelsSkipped) return 0;
    // The clear of the whole back buffer is put off; writePixels or settleBackBuffer carries it
    // out later.
    if (!area && target == table().back.get()) {
        // Put off: the frame's first draw may cover the whole screen.
        table().backClearPending = true;
        return 0;
    }
    writePixels(*target);
    // std::max(x1, x2) keeps each range from running backwards when the area lies outside the
    // target, and the loop skips all rows when y2 <= y1.
    for (int y = y1; y < y2; ++y) std::fill(target->row(y) + x1, target->row(y) + std::max(x1, x2), fill);
    return 0;
}
