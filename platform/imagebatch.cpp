// Image batches: pictures loaded between BeginImageBatch and EndImageBatch get their handles at
// once, in the order of the calls, from their files' headers; their PNG data is decoded after the
// batch ends, on worker threads that keep running beside the game, each picture by one thread
// (libpng keeps its state per picture). The game goes on at once: the first draw or read of a
// picture still being decoded waits for that picture alone, which goes to the front of the queue.
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace plat {

namespace {

constexpr int kWorkerNice = 10;

struct PendingPicture {
    std::shared_ptr<PixelStore> store;
    std::vector<uint8_t> bytes;
    const char* call = "";
    std::vector<int> handles;      // the images over the picture, trimmed once it is decoded
    bool again = false;            // a released picture read again (its images were trimmed before)
    const char* failed = nullptr;  // why the decoding failed
};

// A picture handed to the workers. `started` and `done` are guarded by the decoder's mutex; the
// rest belongs to the worker that took the job until it is done, then to the game's thread again.
struct DecodeJob {
    PendingPicture picture;
    std::vector<Image*> images;
    bool started = false;
    bool done = false;
    bool asked = false;  // a draw or read waits for it (taken even while the workers are held)
};

// The open batch: what is queued until its outermost end.
struct Batch {
    int depth = 0;
    std::vector<PendingPicture> pending;
};

Batch& batch() {
    static Batch* b = new Batch;
    return *b;
}

// The workers and their queue. Kept on the heap and never destroyed: the workers wait for work
// until the program ends.
struct Decoder {
    std::mutex mutex;
    std::condition_variable work;      // a job was queued or asked for
    std::condition_variable finished;  // a job is done
    std::deque<std::shared_ptr<DecodeJob>> queue;
    unsigned threads = 0;
    bool held = false;  // tests: the workers take only the jobs a draw or read waits for
    // The game's thread's view: every job handed over and not yet settled, by its picture.
    std::map<const PixelStore*, std::shared_ptr<DecodeJob>> outstanding;
};

Decoder& decoder() {
    static Decoder* d = new Decoder;
    return *d;
}

// Decodes a picture and trims its images; runs on a worker thread, touching only this picture's
// store and images (the store's memory is given here, not when the picture is queued, so that the
// first touch of its pages is also the worker's). The memory is filled only by a whole decoded
// picture: a damaged file leaves the store without pixels, to become a stand-in when it is settled.
void finishOne(PendingPicture& p, const std::vector<Image*>& images) {
    PixelStore& s = *p.store;
    PixelVector decoded;
    int w = 0, h = 0;
    if (!decodePng(p.bytes, w, h, decoded, &p.failed)) return;
    if (w != s.width || h != s.height) {
        p.failed = "damaged or truncated PNG data";
        return;
    }
    s.pixels.swap(decoded);
    preparePicturePixels(s.pixels.data(), s.pixels.size(), s.colorKeyOn, s.colorKey);
    for (Image* image : images) trimToVisiblePixels(*image);
}

void runJob(DecodeJob& job) {
    if (!job.images.empty() || job.picture.again) finishOne(job.picture, job.images);
    std::vector<uint8_t>().swap(job.picture.bytes);
}

// The next job a worker may take (under the mutex): the first asked for, else the first queued.
std::shared_ptr<DecodeJob> takeJob(Decoder& d) {
    auto it = std::find_if(d.queue.begin(), d.queue.end(), [](const auto& j) { return j->asked; });
    if (it == d.queue.end() && !d.held && !d.queue.empty()) it = d.queue.begin();
    if (it == d.queue.end()) return nullptr;
    std::shared_ptr<DecodeJob> job = *it;
    d.queue.erase(it);
    job->started = true;
    return job;
}

void workerLoop() {
    // Below the game's thread: where they share a core, decoding ahead takes the time the game
    // leaves, and a wait for a picture gives the core to the worker that decodes it.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
    Decoder& d = decoder();
    std::unique_lock<std::mutex> lock(d.mutex);
    for (;;) {
        std::shared_ptr<DecodeJob> job = takeJob(d);
        if (!job) {
            d.work.wait(lock);
            continue;
        }
        lock.unlock();
        runJob(*job);
        lock.lock();
        job->done = true;
        d.finished.notify_all();
    }
}

unsigned coreCount() {
    cpu_set_t set;
    unsigned cores = 1;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = unsigned(std::max(CPU_COUNT(&set), 1));
    return std::min(cores, 8u);
}

// Starts workers up to one a core (at most 8); false when there is none and none can be had.
bool haveWorkers(Decoder& d) {
    const unsigned wanted = coreCount();
    while (d.threads < wanted) {
        try {
            std::thread(workerLoop).detach();
        } catch (const std::system_error&) {
            break;
        }
        ++d.threads;
    }
    return d.threads > 0;
}

// A picture without pixels after its batch: a stand-in of its declared size that costs no memory
// for it, its images fully transparent.
void makeStandIn(PixelStore& s, const std::vector<Image*>& images) {
    s.standIn = true;
    for (Image* image : images) image->boxX = image->boxY = image->boxW = image->boxH = 0;
}

// Settles a decoded job on the game's thread: its views are made anew when its images are next
// looked up; a failure is logged.
void settle(DecodeJob& job) {
    PixelStore& s = *job.picture.store;
    s.pending = false;
    ++s.generation;
    if (s.pixels.empty()) makeStandIn(s, job.images);
    if (job.picture.failed && (!job.images.empty() || job.picture.again))
        platformLog("%s: cannot read \"%s\": %s", job.picture.call, s.path.c_str(), job.picture.failed);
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
}

// Hands pictures of the batch to the workers (decoding them here when no worker can be had).
void handOver(std::vector<PendingPicture> pictures) {
    Decoder& d = decoder();
    std::vector<std::shared_ptr<DecodeJob>> jobs;
    for (PendingPicture& p : pictures) {
        auto job = std::make_shared<DecodeJob>();
        // The images are looked up here: their table may grow later, but an image stays where it is.
        for (int handle : p.handles)
            if (Image* image = lookupImage(handle)) job->images.push_back(image);
        job->picture = std::move(p);
        jobs.push_back(std::move(job));
    }
    if (jobs.empty()) return;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (haveWorkers(d)) {
            for (auto& job : jobs) {
                d.outstanding[job->picture.store.get()] = job;
                d.queue.push_back(job);
            }
            d.work.notify_all();
            return;
        }
    }
    for (auto& job : jobs) {
        runJob(*job);
        settle(*job);
    }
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

void waitForPicture(PixelStore& store) {
    if (!store.pending) return;
    // Still in the open batch: it alone is handed over now.
    auto& open = batch().pending;
    auto inBatch =
        std::find_if(open.begin(), open.end(), [&](const PendingPicture& p) { return p.store.get() == &store; });
    if (inBatch != open.end()) {
        std::vector<PendingPicture> one;
        one.push_back(std::move(*inBatch));
        open.erase(inBatch);
        handOver(std::move(one));
        if (!store.pending) return;
    }
    Decoder& d = decoder();
    std::shared_ptr<DecodeJob> job;
    {
        std::unique_lock<std::mutex> lock(d.mutex);
        auto found = d.outstanding.find(&store);
        if (found == d.outstanding.end()) return;
        job = found->second;
        d.outstanding.erase(found);
        if (!job->done) {
            // A real wait: noted in the cost record with the picture's file.
            const CostProbe probe(-1, store.path.c_str(), CostProbe::Wait);
            if (!job->started) {
                job->asked = true;
                d.work.notify_all();
            }
            d.finished.wait(lock, [&] { return job->done; });
        }
    }
    settle(*job);
}

void dropPendingPictures() {
    for (PendingPicture& p : batch().pending) {
        // Their images are being deleted; a store that outlives them is left a transparent stand-in.
        p.store->pending = false;
        ++p.store->generation;
        makeStandIn(*p.store, {});
    }
    batch().pending.clear();
    // The workers' jobs: those not started are dropped likewise; those being decoded are waited
    // for, since they touch the images about to be deleted.
    Decoder& d = decoder();
    std::unique_lock<std::mutex> lock(d.mutex);
    for (auto& [store, job] : d.outstanding) {
        if (!job->started) {
            d.queue.erase(std::find(d.queue.begin(), d.queue.end(), job));
            job->done = true;
            job->images.clear();
            job->picture.failed = nullptr;
        }
        d.finished.wait(lock, [&] { return job->done; });
        settle(*job);
    }
    d.outstanding.clear();
}

}  // namespace plat

int BeginImageBatch() {
    ++plat::batch().depth;
    return 0;
}

int EndImageBatch() {
    plat::Batch& b = plat::batch();
    if (b.depth == 0) return -1;
    if (--b.depth == 0) {
        std::vector<plat::PendingPicture> pictures;
        pictures.swap(b.pending);
        plat::handOver(std::move(pictures));
    }
    return 0;
}

int FinishImageDecoding() {
    // Each is waited for as a draw would wait for it: asked for, so held workers take it too.
    plat::Decoder& d = plat::decoder();
    std::vector<std::shared_ptr<plat::PixelStore>> stores;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        for (const auto& [store, job] : d.outstanding) stores.push_back(job->picture.store);
    }
    for (const auto& store : stores) plat::waitForPicture(*store);
    return 0;
}

int TestHoldImageDecoding(int on) {
    plat::Decoder& d = plat::decoder();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.held = on != 0;
    d.work.notify_all();
    return 0;
}

int TestPictureDecoding(int image) {
    plat::Image* img = plat::lookupImage(image);
    if (!img) return -1;
    if (!img->store->pending) return 0;
    plat::Decoder& d = plat::decoder();
    std::lock_guard<std::mutex> lock(d.mutex);
    auto found = d.outstanding.find(img->store.get());
    return found != d.outstanding.end() && found->second->done ? 0 : 1;
}
