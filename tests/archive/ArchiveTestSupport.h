// Shared helpers of the archive tests: open a built archive from memory or from a file, read members whole.
#pragma once

#include <string>
#include <vector>

#include "archive/ArchiveMember.h"
#include "archive/ArchiveReader.h"
#include "tests/archive/ArchiveBuilder.h"

namespace archive_test {

inline const uint8_t* Text(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// The whole member at `path`, or false when it does not open.
inline bool ReadMember(ArchiveState* archive, const std::string& path, std::vector<uint8_t>* out) {
    ArchiveMemberStream m;
    if (OpenArchiveMember(&m, archive, Text(path), path.size(), 0) != 0) return false;
    out->assign(m.entry.dataSize, 0);
    uint64_t n = out->empty() ? 0 : ReadArchiveMember(&m, out->data(), out->size());
    CloseArchiveMember(&m);
    return n == out->size();
}

// An owned archive opened from a copy of the given bytes.
struct MemoryArchive {
    ArchiveState state;
    int result;
    explicit MemoryArchive(const std::vector<uint8_t>& bytes)
        : result(OpenArchiveFromMemory(&state, bytes.data(), bytes.size(), 1, nullptr, nullptr)) {}
    ~MemoryArchive() { ReleaseArchiveState(&state); }
    MemoryArchive(const MemoryArchive&) = delete;
    MemoryArchive& operator=(const MemoryArchive&) = delete;
};

inline std::vector<uint8_t> Pattern(size_t n, uint32_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 31 + seed) ^ (i >> 5));
    return v;
}

}  // namespace archive_test
