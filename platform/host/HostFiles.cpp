#include "platform/host/HostFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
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
        if (UpperAscii(entry) == wanted && (best.empty() || entry < best)) best = entry;
    }
    closedir(dir);
    return best;
}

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
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty()) {
            std::string candidate = result + part;
            if (part != "." && part != ".." && !Exists(candidate)) {
                std::string found = FindEntryIgnoringCase(result, part);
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

int OpenDiskReader(DiskReader* reader, const char* path) {
    reader->fd = -1;
    reader->size = 0;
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
    return 0;
}

size_t ReadDiskReader(DiskReader* reader, void* buffer, size_t bytes, uint64_t offset) {
    size_t done = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (done < bytes) {
        ssize_t n = pread(reader->fd, out + done, bytes - done, static_cast<off_t>(offset + done));
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    return done;
}

int DiskReaderIdle(DiskReader*) { return 1; }

int CloseDiskReader(DiskReader* reader) {
    if (reader->fd < 0) return 0;
    int r = close(reader->fd);
    reader->fd = -1;
    return r == 0 ? 0 : -1;
}

// ---- Directory search -------------------------------------------------------------------------------

struct DiskSearch {
    std::string folder;
    std::string pattern;  // upper-cased
    std::vector<std::string> names;
    size_t next = 0;
};

namespace {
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
    if (wide.size() >= 260) return false;
    std::copy(wide.begin(), wide.end(), out->name);
    struct stat st;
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
    std::replace(text.begin(), text.end(), '\\', '/');
    auto* search = new DiskSearch;
    size_t slash = text.rfind('/');
    search->folder = slash == std::string::npos ? std::string() : (slash == 0 ? "/" : text.substr(0, slash));
    search->pattern = UpperAscii(slash == std::string::npos ? text : text.substr(slash + 1));
    if (!search->folder.empty()) search->folder = ResolvePathCase(search->folder);
    if (DIR* dir = opendir(search->folder.empty() ? "." : search->folder.c_str())) {
        while (dirent* e = readdir(dir)) search->names.push_back(e->d_name);
        closedir(dir);
    }
    std::sort(search->names.begin(), search->names.end());
    if (!Advance(search, out)) {
        delete search;
        return nullptr;
    }
    return search;
}

int FindNextWide(DiskSearch* search, FindData* out) { return search && Advance(search, out) ? 0 : -1; }

int FindCloseWide(DiskSearch* search) {
    if (!search) return -1;
    delete search;
    return 0;
}
