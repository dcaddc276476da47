// Image batches: pictures loaded between BeginImageBatch and EndImageBatch get their handles at
// once, in the order of the calls, from their files' headers; their PNG data is decoded when the
// batch ends, on worker threads, each picture by one thread (libpng keeps its state per picture).
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {

bool picturesPending = false;

namespace {

struct PendingPicture {
    std::shared_ptr<PixelStore> store;
    std::vector<uint8_t> bytes;
    const char* call = "";
    std::vector<int> handles;      // the images over the picture, trimmed once it is decoded
    bool again = false;            // a released picture read again (its images were trimmed before)
    const char* failed = nullptr;  // why the decoding failed
};

struct Batch {
    int depth = 0;
    std::vector<PendingPicture> pending;
};

Batch& batch() {
    static Batch* b = new Batch;
    return *b;
}

// Gives a picture its memory, decodes it there and trims its images; runs on a worker thread,
// touching only this picture's store and images (the store's memory is given here, not when the
// picture is queued, so that the first touch of its pages is also the worker's).
void finishOne(PendingPicture& p, const std::vector<Image*>& images) {
    PixelStore& s = *p.store;
    try {
        s.pixels.resize(size_t(s.width) * s.height);
    } catch (const std::bad_alloc&) {
        p.failed = "picture too large";
        return;
    }
    if (!decodePngInto(p.bytes, s.width, s.height, s.pixels.data(), &p.failed)) {
        // What a damaged file decoded so far is dropped: the picture stays fully transparent.
        std::fill(s.pixels.begin(), s.pixels.end(), 0u);
    } else {
        preparePicturePixels(s.pixels.data(), s.pixels.size(), s.colorKeyOn, s.colorKey);
    }
    for (Image* image : images) trimToVisiblePixels(*image);
}

unsigned workerCount(size_t jobs) {
    cpu_set_t set;
    unsigned cores = 1;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = unsigned(std::max(CPU_COUNT(&set), 1));
    return unsigned(std::min<size_t>({jobs, cores, 8}));
}

// Queues a picture's file bytes to be decoded when the batch ends; its path and colour key are its store's.
void enqueue(std::shared_ptr<PixelStore> store, std::vector<uint8_t> bytes, const char* call, bool again) {
    store->pending = true;
    PendingPicture p;
    p.store = std::move(store);
    p.bytes = std::move(bytes);
    p.call = call;
    p.again = again;
    batch().pending.push_back(std::move(p));
    picturesPending = true;
}

}  // namespace

bool imageBatchOpen() { return batch().depth > 0; }

std::shared_ptr<PixelStore> queuePicture(std::vector<uint8_t> bytes, const char* path, const char* call,
                                         bool colorKeyOn, uint32_t colorKey) {
    int w = 0, h = 0;
    const char* reason = "";
    if (!readPngSize(bytes, w, h, &reason)) {
        platformLog("%s: cannot read \"%s\": %s", call, path, reason);
        return nullptr;
    }
    auto store = std::make_shared<PixelStore>();
    store->width = w;
    store->height = h;
    store->path = path;
    store->colorKeyOn = colorKeyOn;
    store->colorKey = colorKey;
    enqueue(store, std::move(bytes), call, false);
    return store;
}

void queueReading(const std::shared_ptr<PixelStore>& picture, std::vector<uint8_t> bytes) {
    picture->released = false;
    enqueue(picture, std::move(bytes), "reading again", true);
}

void queueTrim(int handle) {
    if (!batch().pending.empty()) batch().pending.back().handles.push_back(handle);
}

void finishPendingPictures() {
    std::vector<PendingPicture> jobs;
    jobs.swap(batch().pending);
    picturesPending = false;
    // The images are looked up here: the table does not change while the workers run.
    std::vector<std::vector<Image*>> images(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i)
        for (int handle : jobs[i].handles)
            if (Image* image = lookupImage(handle)) images[i].push_back(image);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            if (!images[i].empty() || jobs[i].again) finishOne(jobs[i], images[i]);
    };
    std::vector<std::thread> workers;
    const unsigned n = workerCount(jobs.size());
    try {
        for (unsigned k = 0; k < n; ++k) workers.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to be had: the workers there are, or this thread, do the rest.
    }
    if (workers.empty()) work();
    for (std::thread& t : workers) t.join();
    // Views over the pictures' memory are made anew when each image is next looked up.
    for (PendingPicture& p : jobs) {
        p.store->pending = false;
        ++p.store->generation;
        if (p.store->pixels.empty()) p.store->pixels.assign(size_t(p.store->width) * p.store->height, 0u);
    }
    for (size_t i = 0; i < jobs.size(); ++i)
        if (jobs[i].failed && (!images[i].empty() || jobs[i].again))
            platformLog("%s: cannot read \"%s\": %s", jobs[i].call, jobs[i].store->path.c_str(), jobs[i].failed);
}

void dropPendingPictures() {
    for (PendingPicture& p : batch().pending) {
        // Their images are being deleted; a store that outlives them is left transparent.
        p.store->pending = false;
        ++p.store->generation;
        p.store->pixels.assign(size_t(p.store->width) * p.store->height, 0u);
    }
    batch().pending.clear();
    picturesPending = false;
}

}  // namespace plat

int BeginImageBatch() {
    ++plat::batch().depth;
    return 0;
}

int EndImageBatch() {
    plat::Batch& b = plat::batch();
    if (b.depth == 0) return -1;
    if (--b.depth == 0) plat::finishPendingPictures();
    return 0;
}
