// The archive-aware file layer: a data path is served from the archive named after one of its leading
// directories (with the archive extension), else from the loose file. Open files live in a table of
// 32768 slots (handle = slot | 0xF0000000, 0 = failure) and archives in a reference-counted cache.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/StreamTable.h"

constexpr int kMaxOpenPathFiles = 32768;
constexpr int kArchiveCacheSize = 4096;

// Sets the archive extension ("dat"): 1 to 63 characters, stored as given; empty or longer clears it ("ARC").
// Also makes this layer the one the platform installs at its start.
int SetArchiveExtension(const char* extension);
int SetArchiveExtensionWide(const char16_t* extension);

int InitArchiveDirectoryLayer();  // -1 when already started
int TermArchiveDirectoryLayer();  // -1 when not started

// The routing set of the stream function table.
StreamHandle OpenPathForRead(const char16_t* path, int readAhead, int unused, int async);
int ClosePathFile(StreamHandle handle);
int64_t TellPathFile(StreamHandle handle);
int SeekPathFile(StreamHandle handle, uint32_t offsetLow, int32_t offsetHigh, int origin);
int64_t ReadPathFile(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
int PathFileAtEnd(StreamHandle handle);
int PathFileIdle(StreamHandle handle);
int ChangeCurrentDirectory(const char16_t* path);
int GetCurrentDirectoryPathSized(char16_t* buffer, size_t roomBytes);
SearchHandle FindFirstPath(const char16_t* pattern, FindData* out);
int FindNextPath(SearchHandle search, FindData* out);
int FindClosePath(SearchHandle search);
const StreamFunctionTable* GetArchiveFileFunctions();

// The archive that covers `path`: its cache index and the member path in the archive's code page
// (terminated, at most memberRoom bytes). Adds one reference to the archive. 0 or -1.
int FindArchiveForPath(const char16_t* path, int* cacheIndex, char* memberPath, size_t memberRoom);
int OpenArchiveCached(const char16_t* path, int hint);  // cache index or -1; streamed, synchronous
void ReleaseArchiveReference(int cacheIndex);
void FreeUnusedArchives();
int ArchiveReferenceCount(int cacheIndex);  // -1 for a free entry
int LiveArchiveCount();
int OpenPathFileCount();

// Full paths: the key form (upper-cased a to z, "/" separators) used to find archives, and the
// as-written form used for disk access. Both fail (-1) when the result would not fit in roomBytes.
int MakeArchiveFullPath(const char16_t* path, char16_t* destination, size_t roomBytes);
int MakeFullPath(const char16_t* path, char16_t* destination, size_t roomBytes, const char16_t* currentDirectory);
