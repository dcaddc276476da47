/*
 * Resolves paths whose letter case differs from the disk, reads files by offset and searches
 * folders with wildcard patterns that ignore ASCII case. A reader opened with read-ahead or async
 * gets a low-priority worker thread; the caller and the thread pass one read at a time through
 * fields under the thread's mutex, and after each read the thread refills its cache from where the
 * read stopped when less than half a read-ahead remains there. FindFirstWide lists and sorts a
 * folder once, FindNextWide walks that list and FindCloseWide frees it.
 */
#include "platform/host/HostFiles.h"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The entry of `folder` whose name equals `name` ignoring ASCII case (first in sorted order), or "".
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::string wanted = UpperAscii(name), best;
    while (dirent* e = readdir(dir)) {
        std::string entry = e->d_name;
        // When several entries differ only in case, the smallest by byte comparison wins, so the
        // result does not depend on readdir order.
        if (UpperAscii(entry) == wanted && (best.empty() || entry < best)) best = entry;
    }
    closedir(dir);
    return best;
}

// lstat, so a dangling symbolic link still counts as existing.
bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}
}  // namespace

std::string ResolvePathCase(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    std::string result;
    size_t start = 0;
    if (path[0] == '/') {
        result = "/";
        start = 1;
    }
    // Each missing component is swapped for the entry matching it ignoring case: "data/Maps/a.TXT"
    // with only "DATA/maps/A.txt" on disk resolves to "DATA/maps/A.txt". The `<=` lets the
    // component after the last slash be handled; empty parts from repeated slashes are skipped, so
    // "a//b" becomes "a/b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            std::string candidate = result + part;
            if (part != "." && part != ".." && !Exists(candidate)) {
                std::string found = FindEntryIgnoringCase(result, part);
                // Any component with no match returns the path as given, so the later open fails
                // on it.
                if (found.empty()) return path;
                candidate = result + found;
            }
            result = candidate;
            if (end < path.size()) result += '/';
        }
        start = end + 1;
    }
    return result;
}

namespace {
// pread may return fewer bytes than asked, so it loops; end of file or an error stops it, and the
// short count is the only sign of either.
size_t ReadAll(int fd, uint8_t* out, size_t bytes, uint64_t offset) {
    size_t done = 0;
    while (done < bytes) {
        ssize_t n = pread(fd, out + done, bytes - done, static_cast<off_t>(offset + done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

// The test hold of every reader thread.
std::mutex holdMutex;
std::condition_variable holdReleased;
bool held = false;

void WaitWhileHeld() {
    std::unique_lock<std::mutex> lock(holdMutex);
    holdReleased.wait(lock, [] { return !held; });
}
}  // namespace

struct DiskReaderThread {
    int fd = -1;
    uint64_t size = 0;
    bool readAhead = false;

    std::mutex mutex;
    std::condition_variable wake;      // something for the thread to do
    std::condition_variable finished;  // a read has finished
    bool quit = false;
    bool pending = false;  // a read is posted and not finished
    uint8_t* destination = nullptr;
    size_t bytes = 0;
    uint64_t offset = 0;
    size_t got = 0;
    bool aheadWanted = false;
    uint64_t aheadFrom = 0;

    // The read-ahead cache: touched by the thread alone.
    std::vector<uint8_t> cache;
    uint64_t cacheOffset = 0;
    size_t cacheLength = 0;

    std::thread thread;

    // The part of the read that starts inside the cache is copied from it and the rest read from
    // the file: with the cache holding offsets 1000..2000, a 500-byte read at 1800 takes 200 bytes
    // from the cache and 300 from the file at 2000.
    size_t serve(uint8_t* out, size_t n, uint64_t at) {
        size_t done = 0;
        if (readAhead && at >= cacheOffset && at < cacheOffset + cacheLength) {
            done = std::min<uint64_t>(n, cacheOffset + cacheLength - at);
            std::memcpy(out, cache.data() + (at - cacheOffset), done);
        }
        if (done < n) done += ReadAll(fd, out + done, n - done, at + done);
        return done;
    }

    // Whether the cache lacks half a read-ahead (or the rest of the file) after `from`.
    bool cacheRunsShort(uint64_t from) const {
        // At or past the end of the file there is nothing to fetch.
        if (from >= size) return false;
        const uint64_t wanted = std::min<uint64_t>(kReadAheadBytes / 2, size - from);
        return !(from >= cacheOffset && from + wanted <= cacheOffset + cacheLength);
    }

    void fillCache(uint64_t from) {
        cache.resize(kReadAheadBytes);
        cacheLength = 0;
        cacheOffset = from;
        cacheLength =
            ReadAll(fd, cache.data(), static_cast<size_t>(std::min<uint64_t>(kReadAheadBytes, size - from)), from);
    }

    void run() {
        // The niceness is set on this thread's kernel id, so only the reader thread runs at the
        // lowest priority.
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);  // the lowest priority
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return quit || pending || aheadWanted; });
            // A posted read is served before quitting and before any read-ahead.
            if (pending) {
                uint8_t* out = destination;
                const size_t n = bytes;
                const uint64_t at = offset;
                // The mutex is released during disk work so DiskReaderIdle and callers waiting on
                // `finished` are not held up by the file system.
                lock.unlock();
                WaitWhileHeld();
                const size_t done = serve(out, n, at);
                const bool ahead = readAhead && cacheRunsShort(at + done);
                lock.lock();
                got = done;
                pending = false;
                // This overwrites any earlier request, so read-ahead always follows the most
                // recent read.
                aheadWanted = ahead;
                aheadFrom = at + done;
                finished.notify_all();
                continue;
            }
            // Quit takes effect only once no read is posted; a wanted read-ahead is dropped.
            if (quit) return;
            aheadWanted = false;
            const uint64_t from = aheadFrom;
            lock.unlock();
            // A read posted while the cache fills is served once the fill ends.
            fillCache(from);
            lock.lock();
        }
    }
};

int OpenDiskReader(DiskReader* reader, const char* path, int readAhead, int async) {
    *reader = DiskReader{};
    if (!path) return -1;
    int fd = open(ResolvePathCase(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    reader->fd = fd;
    reader->size = static_cast<uint64_t>(st.st_size);
    reader->async = async ? 1 : 0;
    // Without read-ahead or async there is no thread and reads run on the caller's thread.
    if (!readAhead && !async) return 0;
    auto* t = new (std::nothrow) DiskReaderThread;
    if (!t) {
        close(fd);
        *reader = DiskReader{};
        return -1;
    }
    t->fd = fd;
    t->size = reader->size;
    t->readAhead = readAhead != 0;
    if (t->readAhead) t->aheadWanted = true;  // the first 128 KB, before they are asked for
    try {
        // The thread uses `t` directly; it stays alive until CloseDiskReader joins it.
        t->thread = std::thread([t] { t->run(); });
    } catch (const std::system_error&) {
        delete t;
        close(fd);
        *reader = DiskReader{};
        return -1;
    }
    reader->thread = t;
    return 0;
}

size_t ReadDiskReader(DiskReader* reader, void* buffer, size_t bytes, uint64_t offset) {
    DiskReaderThread* t = reader->thread;
    if (!t) return ReadAll(reader->fd, static_cast<uint8_t*>(buffer), bytes, offset);
    std::unique_lock<std::mutex> lock(t->mutex);
    // Only one read is in flight: an earlier posted read must finish first.
    t->finished.wait(lock, [t] { return !t->pending; });
    t->destination = static_cast<uint8_t*>(buffer);
    t->bytes = bytes;
    t->offset = offset;
    t->pending = true;
    t->wake.notify_one();
    // In async mode the thread fills the buffer after this returns, the actual count is not
    // reported, and DiskReaderIdle returns 1 once the read is done.
    if (reader->async) return bytes;
    t->finished.wait(lock, [t] { return !t->pending; });
    return t->got;
}

int DiskReaderIdle(DiskReader* reader) {
    DiskReaderThread* t = reader->thread;
    if (!t) return 1;
    std::lock_guard<std::mutex> lock(t->mutex);
    return t->pending ? 0 : 1;
}

int CloseDiskReader(DiskReader* reader) {
    // A reader never opened or already closed gives 0, so closing twice does no harm.
    if (reader->fd < 0) return 0;
    if (DiskReaderThread* t = reader->thread) {
        {
            std::lock_guard<std::mutex> lock(t->mutex);
            t->quit = true;  // a read still posted is served first
            t->wake.notify_one();
        }
        // Joined before deleting, because the thread uses the object until run returns.
        t->thread.join();
        delete t;
        reader->thread = nullptr;
    }
    int r = close(reader->fd);
    reader->fd = -1;
    return r == 0 ? 0 : -1;
}

// The hold is shared by every reader: a held thread blocks before serving, so its read stays
// pending.
void HoldDiskReadersForTest(bool hold) {
    {
        std::lock_guard<std::mutex> lock(holdMutex);
        held = hold;
    }
    holdReleased.notify_all();
}

// ---- Directory search -------------------------------------------------------------------------------

struct DiskSearch {
    std::string folder;
    std::string pattern;  // upper-cased
    std::vector<std::string> names;
    size_t next = 0;
};

namespace {
// '*' matches any run of characters, including none, by trying each length in turn; '?' matches
// exactly one character. Both sides arrive upper-cased, so "*.TX?" matches "A.TXT".
bool WildcardMatch(const char* p, const char* s) {
    if (*p == '\0') return *s == '\0';
    if (*p == '*') return WildcardMatch(p + 1, s) || (*s && WildcardMatch(p, s + 1));
    if (*s == '\0') return false;
    if (*p == '?' || *p == *s) return WildcardMatch(p + 1, s + 1);
    return false;
}

bool FillFindData(const DiskSearch& search, const std::string& name, FindData* out) {
    if (!out) return true;
    *out = FindData{};
    std::u16string wide = Utf8ToWide(name);
    // A name of 260 or more UTF-16 units is skipped, and Advance moves on to the next.
    if (wide.size() >= 260) return false;
    std::copy(wide.begin(), wide.end(), out->name);
    struct stat st;
    // stat follows links, so a link to a folder reports as a directory; when stat fails, only the
    // name is filled in.
    std::string full = (search.folder.empty() ? std::string(".") : search.folder) + "/" + name;
    if (stat(full.c_str(), &st) == 0) {
        out->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
        out->size = out->isDirectory ? 0 : static_cast<uint64_t>(st.st_size);
        auto toFileTime = [](time_t t) { return (static_cast<uint64_t>(t) + 11644473600ull) * 10000000ull; };
        FileTimeToDateRecord(toFileTime(st.st_ctime), &out->creation);
        FileTimeToDateRecord(toFileTime(st.st_mtime), &out->lastWrite);
    }
    return true;
}

bool Advance(DiskSearch* search, FindData* out) {
    while (search->next < search->names.size()) {
        // The index advances before the test, so a skipped name is not looked at again.
        const std::string& name = search->names[search->next++];
        if (WildcardMatch(search->pattern.c_str(), UpperAscii(name).c_str()) && FillFindData(*search, name, out))
            return true;
    }
    return false;
}
}  // namespace

DiskSearch* FindFirstWide(const char16_t* pattern, FindData* out) {
    if (!pattern) return nullptr;
    std::string text = WideToUtf8(pattern);
    // Backslashes count as separators; the last separator splits folder from pattern, and "/x*"
    // gives the folder "/".
    std::replace(text.begin(), text.end(), '\\', '/');
    auto* search = new DiskSearch;
    size_t slash = text.rfind('/');
    search->folder = slash == std::string::npos ? std::string() : (slash == 0 ? "/" : text.substr(0, slash));
    search->pattern = UpperAscii(slash == std::string::npos ? text : text.substr(slash + 1));
    if (!search->folder.empty()) search->folder = ResolvePathCase(search->folder);
    // A folder that cannot be opened gives an empty list and so a null search. The listing
    // includes "." and "..", which "*" matches.
    if (DIR* dir = opendir(search->folder.empty() ? "." : search->folder.c_str())) {
        while (dirent* e = readdir(dir)) search->names.push_back(e->d_name);
        closedir(dir);
    }
    // Sorted so results come in byte order, not readdir order.
    std::sort(search->names.begin(), search->names.end());
    // A search is returned only together with its first match in `out`; with none it is freed
    // here.
    if (!Advance(search, out)) {
        delete search;
        return nullptr;
    }
    return search;
}

// -1 once the names run out; the search must still be passed to FindCloseWide.
int FindNextWide(DiskSearch* search, FindData* out) { return search && Advance(search, out) ? 0 : -1; }

int FindCloseWide(DiskSearch* search) {
    if (!search) return -1;
    delete search;
    return 0;
}
