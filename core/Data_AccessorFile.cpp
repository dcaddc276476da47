#include "core/Data_AccessorFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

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

}  // namespace

ReadResult readExactly(const std::string& path, std::size_t size, std::vector<uint8_t>& out, std::string& reason) {
    out.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        reason = "cannot be examined: " + errnoText(errno);
        return ReadResult::Refused;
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
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        reason = "cannot be opened: " + errnoText(errno);
        return ReadResult::Refused;
    }
    // One byte more than expected shows a file that grew since it was examined.
    out.resize(size + 1);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    out.resize(std::min(got, size));
    if (got != size) {
        reason = "read " + std::to_string(got) + " bytes where " + std::to_string(size) + " are expected";
        out.clear();
        return ReadResult::Refused;
    }
    return ReadResult::Read;
}

void refuse(const std::string& path, const std::string& reason) {
    const std::string kept = path + ".bad";
    std::string line = path + " cannot be used (" + reason + "): the defaults are used";
    if (std::rename(path.c_str(), kept.c_str()) == 0) {
        line += " and the file is kept as " + kept;
    } else {
        line += "; it could not be kept as " + kept + ": " + errnoText(errno);
    }
    logForDevelopers("%s", line.c_str());
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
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
