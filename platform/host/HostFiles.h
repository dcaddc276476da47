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

// The platform's disk reader. A plain reader reads on the caller's thread. In read-ahead or
// asynchronous mode a reader thread of its own, at the lowest priority, does every read of the file:
// with read-ahead it keeps the kReadAheadBytes that follow the last read in a cache and serves the
// next reads from it; in asynchronous mode a read returns at once and finishes in the background.
struct DiskReaderThread;
struct DiskReader {
    int fd = -1;
    uint64_t size = 0;
    int async = 0;
    DiskReaderThread* thread = nullptr;  // read-ahead or asynchronous mode
};

constexpr size_t kReadAheadBytes = 128 * 1024;

// Opens `path` (UTF-8, opened as written; a missing name is looked up case-insensitively, folder by
// folder); the reader thread runs when readAhead or async is set. 0, or -1.
int OpenDiskReader(DiskReader* reader, const char* path, int readAhead = 0, int async = 0);
// Reads `bytes` at `offset` into buffer, after any read still running has finished. The bytes read,
// fewer only at the end or on an error; in asynchronous mode the read is only started and `bytes` is
// returned at once: the buffer must stay until DiskReaderIdle reports 1.
size_t ReadDiskReader(DiskReader* reader, void* buffer, size_t bytes, uint64_t offset);
// 1 when no read is running, else 0.
int DiskReaderIdle(DiskReader* reader);
// Waits for a read still running, ends the reader thread and closes the file; 0, or -1.
int CloseDiskReader(DiskReader* reader);
// Test aid: while held, reader threads start no read (a read posted meanwhile stays running).
void HoldDiskReadersForTest(bool hold);

// Resolves a path whose case may differ from the names on disk; the path as written when nothing matches.
std::string ResolvePathCase(const std::string& path);

// Directory search with "*" and "?" (ASCII case-insensitive), "." and ".." included.
struct DiskSearch;
DiskSearch* FindFirstWide(const char16_t* pattern, FindData* out);
int FindNextWide(DiskSearch* search, FindData* out);
int FindCloseWide(DiskSearch* search);
