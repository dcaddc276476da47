#include "platform/composecache.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

namespace plat {
namespace {

// Few readings, and little memory, that is kept and used again: new pages cost a frame dearly. The
// readings serve the draws of one frame (a burst, the trails of several souls of one age) more than
// those of the next.
constexpr size_t kMostReadings = 32;
constexpr size_t kMostPixels = size_t(1) << 20;       // 4 MiB of readings in all
constexpr size_t kMostSparePixels = size_t(1) << 21;  // and 8 MiB of memory waiting for readings
// Readings are for particles and sparks (a 300 x 300 cell at 1.5 is 202,500 pixels); a large
// picture drawn scaled (a backdrop) is read by pixman each time, without new memory for it.
constexpr size_t kLargestReading = size_t(1) << 18;

struct Kept {
    std::weak_ptr<PixelStore> store;  // the picture's pixels; expired once they are gone
    const PixelStore* storeAddress = nullptr;
    int generation = 0;
    int x = 0, y = 0, w = 0, h = 0;  // the picture's rectangle in its store
    pixman_transform_t f{};
    uint64_t lastUse = 0;
    ScaledReading reading;
};

// A map a picture was drawn through lately, without a reading kept.
struct Seen {
    const PixelStore* storeAddress = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    pixman_transform_t f{};
    int draws = 0;
};

struct Readings {
    std::vector<Kept> kept;
    std::vector<ReadingBlock> spares;  // the memory of dropped readings, for the next ones
    Seen seen[8];
    size_t nextSeen = 0;
    uint64_t clock = 0;
    long served = 0;
};

Readings& readings() {
    static Readings* r = new Readings;
    return *r;
}

bool sameMap(const pixman_transform_t& a, const pixman_transform_t& b) {
    return std::memcmp(a.matrix, b.matrix, sizeof a.matrix) == 0;
}

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The kept reading stands for the picture's current pixels.
bool current(const Kept& k, const Image& image) {
    const auto store = k.store.lock();
    return store && store.get() == image.store.get() && !store->released && !store->pending &&
           store->generation == k.generation && k.x == image.x && k.y == image.y && k.w == image.width &&
           k.h == image.height;
}

size_t pixelsKept(const Readings& r) {
    size_t n = 0;
    for (const Kept& k : r.kept) n += size_t(k.reading.area.w) * size_t(k.reading.area.h);
    return n;
}

size_t spareCapacity(const Readings& r) {
    size_t n = 0;
    for (const ReadingBlock& b : r.spares) n += b.capacity;
    return n;
}

}  // namespace

const ScaledReading* findScaledReading(const Image& image, const pixman_transform_t& f, const Rect& wanted) {
    Readings& r = readings();
    for (Kept& k : r.kept) {
        if (k.storeAddress != image.store.get() || !sameMap(k.f, f) || !current(k, image)) continue;
        if (!contains(k.reading.area, wanted)) return nullptr;
        k.lastUse = ++r.clock;
        r.served += 1;
        return &k.reading;
    }
    return nullptr;
}

bool drawnTwiceBefore(const Image& image, const pixman_transform_t& f) {
    Readings& r = readings();
    for (Seen& seen : r.seen)
        if (seen.storeAddress == image.store.get() && seen.x == image.x && seen.y == image.y && seen.w == image.width &&
            seen.h == image.height && sameMap(seen.f, f))
            return ++seen.draws > 2;
    r.seen[r.nextSeen] = Seen{image.store.get(), image.x, image.y, image.width, image.height, f, 1};
    r.nextSeen = (r.nextSeen + 1) % std::size(r.seen);
    return false;
}

ScaledReading* keepScaledReading(const Image& image, const pixman_transform_t& f, const Rect& area) {
    const size_t n = size_t(area.w) * size_t(area.h);
    // Only a picture read from a file keeps its pixels as they are; a draw target's, a reduced
    // layer's or any other image's may change from draw to draw.
    if (image.isTarget || !image.store || image.store->path.empty() || image.store->released || image.store->pending ||
        area.w <= 0 || area.h <= 0 || n > kLargestReading)
        return nullptr;
    Readings& r = readings();
    auto drop = [&](std::vector<Kept>::iterator it) {
        if (spareCapacity(r) + it->reading.block.capacity <= kMostSparePixels)
            r.spares.push_back(std::move(it->reading.block));
        r.kept.erase(it);
    };
    // Readings whose pictures are gone, and an older one of this picture and map, make room first.
    for (auto it = r.kept.begin(); it != r.kept.end();) {
        if (it->store.expired() || (it->storeAddress == image.store.get() && sameMap(it->f, f))) {
            drop(it);
            it = r.kept.begin();
        } else {
            ++it;
        }
    }
    while (!r.kept.empty() && (r.kept.size() >= kMostReadings || pixelsKept(r) + n > kMostPixels))
        drop(std::min_element(r.kept.begin(), r.kept.end(),
                              [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; }));
    Kept k;
    k.store = image.store;
    k.storeAddress = image.store.get();
    k.generation = image.store->generation;
    k.x = image.x, k.y = image.y, k.w = image.width, k.h = image.height;
    k.f = f;
    k.lastUse = ++r.clock;
    k.reading.area = area;
    auto fits = r.spares.end();
    for (auto it = r.spares.begin(); it != r.spares.end(); ++it)
        if (it->capacity >= n && (fits == r.spares.end() || it->capacity < fits->capacity)) fits = it;
    if (fits != r.spares.end()) {
        k.reading.block = std::move(*fits);
        r.spares.erase(fits);
    } else {
        // Whole powers of two, so that the memory of a dropped reading fits the next ones.
        const size_t capacity = std::max<size_t>(std::bit_ceil(n), 4096);
        k.reading.block.pixels.reset(new (std::nothrow) uint32_t[capacity]);
        if (!k.reading.block.pixels) return nullptr;
        k.reading.block.capacity = capacity;
    }
    r.kept.push_back(std::move(k));
    return &r.kept.back().reading;
}

void prepareReadingMemory() {
    Readings& r = readings();
    if (!r.spares.empty() || !r.kept.empty()) return;
    // Two blocks of each size a reading takes, 4,096 to kLargestReading pixels: 4 MiB in all.
    for (size_t capacity = 4096; capacity <= kLargestReading; capacity <<= 1)
        for (int i = 0; i < 2 && spareCapacity(r) + capacity <= kMostSparePixels; ++i) {
            ReadingBlock b;
            b.pixels.reset(new (std::nothrow) uint32_t[capacity]);
            if (!b.pixels) return;
            std::memset(b.pixels.get(), 0, capacity * 4);  // its pages are the process's from now on
            b.capacity = capacity;
            r.spares.push_back(std::move(b));
        }
}

void forgetScaledReadings() {
    Readings& r = readings();
    r.kept.clear();
    r.kept.shrink_to_fit();
    r.spares.clear();
    r.spares.shrink_to_fit();
    for (Seen& seen : r.seen) seen = Seen{};
}

long scaledReadingsServed() { return readings().served; }

}  // namespace plat
