#include "core/Data_AccessorFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "core/DeveloperLog.h"

namespace savefile {

namespace {

std::string errnoText(int error) { return std::strerror(error); }

bool writeAll(int fd, const uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to out.size() bytes; the count read, or -1 with errno set.
ssize_t readAll(int fd, std::vector<uint8_t>& out) {
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// The files left alone in this run, by their full path (the working directory may change).
std::set<std::string>& filesLeftAlone() {
    static std::set<std::string>* files = new std::set<std::string>;
    return *files;
}

std::string fullPath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return ec ? path : full.lexically_normal().string();
}

bool isLeftAlone(const std::string& path) { return filesLeftAlone().count(fullPath(path)) != 0; }

// False when the file was left alone already.
bool markLeftAlone(const std::string& path) { return filesLeftAlone().insert(fullPath(path)).second; }

constexpr const char* LeftAsItIs = "the file is left as it is and is not saved over in this run";

std::string keptName(const std::string& path, int n) {
    std::string name = path + ".bad";
    if (n > 0) name += '.' + std::to_string(n);
    return name;
}

// Something (also a dangling link, or a name that cannot be examined) stands at the name.
bool taken(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 || errno != ENOENT;
}

// A regular file (not a folder, nor a link) stands at the name.
bool regularFile(const std::string& name) {
    struct stat st {};
    return ::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Makes room for one more refused file of path and gives its name: the one after the newest kept.
// Kept files move down over names that were removed, and when every name is taken the oldest
// regular file is dropped first. A kept folder (or anything else that is not a regular file) is
// never dropped, and what it holds stays as it is: it only moves down; when every kept name holds
// one, nothing is dropped and no name is free. `done` tells what was moved or dropped; false (and
// error) when that failed.
bool nextKeptName(const std::string& path, std::string& name, std::string& done, std::string& error) {
    std::vector<int> kept;
    for (int n = 0; n < KeptRefusals; ++n)
        if (taken(keptName(path, n))) kept.push_back(n);
    if (kept.size() == static_cast<std::size_t>(KeptRefusals)) {
        const auto oldestFile =
            std::find_if(kept.begin(), kept.end(), [&](int n) { return regularFile(keptName(path, n)); });
        if (oldestFile == kept.end()) {
            error = "every kept name, " + keptName(path, 0) + " to " + keptName(path, KeptRefusals - 1) +
                    ", holds a folder or something else that is not a regular file and is not dropped";
            return false;
        }
        const std::string oldest = keptName(path, *oldestFile);
        if (::unlink(oldest.c_str()) != 0) {
            error = "the oldest kept file, " + oldest + ", cannot be dropped: " + errnoText(errno);
            return false;
        }
        done = "the oldest kept file, " + oldest + ", was dropped";
        if (oldestFile != kept.begin()) done += " (what is kept before it is not a regular file and stays)";
        kept.erase(oldestFile);
    }
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (kept[k] == static_cast<int>(k)) continue;
        const std::string from = keptName(path, kept[k]);
        const std::string to = keptName(path, static_cast<int>(k));
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            error = from + " cannot be moved to " + to + ": " + errnoText(errno);
            return false;
        }
        done += (done.empty() ? "" : "; ") + from + " is now " + to;
    }
    name = keptName(path, static_cast<int>(kept.size()));
    return true;
}

}  // namespace

ReadResult readExactly(const std::string& path, std::size_t size, std::vector<uint8_t>& out, std::string& reason) {
    out.clear();
    if (isLeftAlone(path)) return ReadResult::LeftAlone;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        reason = "cannot be examined: " + errnoText(errno);
        return ReadResult::Unreadable;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = "a folder stands where the file belongs";
        return ReadResult::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = "not a regular file";
        return ReadResult::Refused;
    }
    if (static_cast<unsigned long long>(st.st_size) != size) {
        reason = std::to_string(st.st_size) + " bytes where " + std::to_string(size) + " are expected";
        return ReadResult::Refused;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot be opened: " + errnoText(errno);
        return ReadResult::Unreadable;
    }
    // One byte more than expected shows a file that grew since it was examined.
    out.resize(size + 1);
    const ssize_t got = readAll(fd, out);
    const int readError = errno;
    ::close(fd);
    if (got < 0) {
        reason = "cannot be read: " + errnoText(readError);
        out.clear();
        return ReadResult::Unreadable;
    }
    if (static_cast<std::size_t>(got) != size) {
        reason = "read " + std::to_string(got) + " bytes where " + std::to_string(size) + " are expected";
        out.clear();
        return ReadResult::Refused;
    }
    out.resize(size);
    return ReadResult::Read;
}

void refuse(const std::string& path, const std::string& reason) {
    const std::string line = path + " cannot be used (" + reason + "): the defaults are used";
    std::string kept, done, error;
    if (!nextKeptName(path, kept, done, error)) {
        // Kept where it is, then, rather than written over by the next save.
        if (markLeftAlone(path)) logForDevelopers("%s; %s, so %s", line.c_str(), error.c_str(), LeftAsItIs);
        return;
    }
    if (std::rename(path.c_str(), kept.c_str()) != 0) {
        const std::string why = errnoText(errno);
        if (markLeftAlone(path))
            logForDevelopers("%s; it cannot be kept as %s: %s, so %s", line.c_str(), kept.c_str(), why.c_str(),
                             LeftAsItIs);
        return;
    }
    const std::string moved = done.empty() ? std::string() : " (" + done + ")";
    logForDevelopers("%s and the file is kept as %s%s", line.c_str(), kept.c_str(), moved.c_str());
}

void leaveAlone(const std::string& path, const std::string& reason) {
    if (markLeftAlone(path))
        logForDevelopers("%s cannot be read (%s): the defaults are used; %s", path.c_str(), reason.c_str(), LeftAsItIs);
}

void forgetFilesLeftAlone() { filesLeftAlone().clear(); }

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (isLeftAlone(path)) return false;
    const std::string temp = path + ".tmp";
    const auto fail = [&](const std::string& reason) {
        logForDevelopers("%s was not saved: %s", path.c_str(), reason.c_str());
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp + ": " + errnoText(errno));
    std::string reason;
    if (!writeAll(fd, bytes.data(), bytes.size())) reason = "cannot write " + temp + ": " + errnoText(errno);
    if (::fsync(fd) != 0 && reason.empty()) reason = "cannot flush " + temp + ": " + errnoText(errno);
    if (::close(fd) != 0 && reason.empty()) reason = "cannot close " + temp + ": " + errnoText(errno);
    if (reason.empty() && std::rename(temp.c_str(), path.c_str()) != 0)
        reason = "cannot put " + temp + " in its place: " + errnoText(errno);
    if (reason.empty()) return true;
    std::remove(temp.c_str());
    return fail(reason);
}

int32_t getInt32(const std::vector<uint8_t>& bytes, std::size_t offset) {
    uint32_t v = static_cast<uint32_t>(bytes[offset]) | static_cast<uint32_t>(bytes[offset + 1]) << 8 |
                 static_cast<uint32_t>(bytes[offset + 2]) << 16 | static_cast<uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<int32_t>(v);
}

void putInt32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace savefile
