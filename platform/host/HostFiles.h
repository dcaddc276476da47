// Host services of the file layer: the disk reader and the directory search.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/KitHost.h"

// The platform's find record.
struct FindData {
    char16_t name[260] = {};
    uint32_t isDirectory = 0;
    uint64_t size = 0;
    DateRecord creation;
    DateRecord lastWrite;
};

// A plain file read synchronously; idle is always reported.
struct DiskReader {
    int fd = -1;
    uint64_t size = 0;
};

// Opens `path` (UTF-8, opened as written; a missing name is looked up case-insensitively, folder by folder).
int OpenDiskReader(DiskReader* reader, const char* path);
// Reads `bytes` at `offset`; the bytes read, fewer only at the end or on an error.
size_t ReadDiskReader(DiskReader* reader, void* buffer, size_t bytes, uint64_t offset);
int DiskReaderIdle(DiskReader* reader);
int CloseDiskReader(DiskReader* reader);

// Resolves a path whose case may differ from the names on disk; the path as written when nothing matches.
std::string ResolvePathCase(const std::string& path);

// Directory search with "*" and "?" (ASCII case-insensitive), "." and ".." included.
struct DiskSearch;
DiskSearch* FindFirstWide(const char16_t* pattern, FindData* out);
int FindNextWide(DiskSearch* search, FindData* out);
int FindCloseWide(DiskSearch* search);
