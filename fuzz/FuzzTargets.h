// The bodies of the fuzz targets, shared by the libFuzzer programs and the corpus replay tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "archive/ArchiveMember.h"
#include "archive/ArchiveReader.h"

namespace fuzz_targets {

// Reads a member whole in chunks, then again after seeks from each origin.
inline void ReadWhole(ArchiveState* archive, const std::string& path) {
    ArchiveMemberStream m;
    if (OpenArchiveMember(&m, archive, reinterpret_cast<const uint8_t*>(path.data()), path.size(), 0) != 0) return;
    uint8_t buffer[4096];
    while (ReadArchiveMember(&m, buffer, sizeof buffer) > 0) {}
    SeekArchiveMember(&m, -7, 2);
    ReadArchiveMember(&m, buffer, sizeof buffer);
    SeekArchiveMember(&m, 3, 0);
    SeekArchiveMember(&m, 2, 1);
    ReadArchiveMember(&m, buffer, 9);
    CloseArchiveMember(&m);
}

// Opens an archive from the bytes and reads every member it lists, walking its directories
// (each directory record once, so a cycle ends the walk).
inline int Archive(const uint8_t* data, size_t size) {
    ArchiveState state;
    if (OpenArchiveFromMemory(&state, data, size, 0, nullptr, nullptr) != 0) return 0;
    const ArcBlock block = state.block();
    const uint64_t entrySize = ArcFileEntrySize(block.version);
    std::vector<std::pair<uint64_t, std::string>> pending{{0, std::string()}};
    std::set<uint64_t> visited{0};
    int members = 0;
    while (!pending.empty() && members < 2000) {
        auto [record, prefix] = pending.back();
        pending.pop_back();
        ArcDirectoryRecord dir;
        if (!block.directoryRecord(record, &dir) || !block.entriesFit(dir)) continue;
        for (uint64_t i = 0; i < dir.fileCount && members < 2000; ++i, ++members) {
            ArcFileEntry e;
            ArcNameRef name;
            if (!block.fileEntry(dir.firstEntryOffset + i * entrySize, &e) || !ReadArcName(block, e.nameOffset, &name))
                continue;
            std::string text(reinterpret_cast<const char*>(name.written),
                             ArchiveTextLength(state.codePage, name.written, 4 * size_t{name.lengthUnits}));
            std::string path = prefix + text;
            if (e.isDirectory()) {
                if (visited.insert(e.dataOffset).second) pending.push_back({e.dataOffset, path + "\\"});
            } else {
                ReadWhole(&state, path);
            }
        }
    }
    FindData found;
    for (const char* pattern : {"*", "*\\*", "..\\*.*", "?*.P*G"}) {
        uint8_t p[64];  // the pattern in the archive's code page
        const size_t n = ArchiveAsciiText(state.codePage, pattern, p);
        if (ArchiveFindState* f = FindFirstInArchive(&state, p, n, &found)) {
            while (FindNextInArchive(f, &found) == 0) {}
            FindCloseInArchive(f);
        }
    }
    ReleaseArchiveState(&state);
    return 0;
}

// Decodes the bytes as a compressed member into a buffer of exactly the size its head claims (at most
// 256 KB), so the sanitizers see any write past it.
inline int Lz(const uint8_t* data, size_t size) {
    int64_t claimed = LzDecode(data, size, nullptr, 0);
    if (claimed < 0) return 0;
    const size_t room = static_cast<size_t>(std::min<int64_t>(claimed, 1 << 18));
    std::unique_ptr<uint8_t[]> out(new uint8_t[room ? room : 1]);
    LzDecode(data, size, out.get(), room);
    return 0;
}

}  // namespace fuzz_targets
