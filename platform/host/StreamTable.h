// The stream function table through which the platform's loaders read every data file,
// the memory stream and the disk file set it falls back on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/host/HostFiles.h"

using StreamHandle = uintptr_t;  // 0 = failure
using SearchHandle = intptr_t;   // -1 = failure

// Thirteen slots, in this order.
struct StreamFunctionTable {
    StreamHandle (*open)(const char16_t* path, int readAhead, int flag, int async);
    int (*close)(StreamHandle handle);
    int64_t (*tell)(StreamHandle handle);
    int (*seek)(StreamHandle handle, uint32_t offsetLow, int32_t offsetHigh, int origin);
    int64_t (*read)(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
    int (*atEnd)(StreamHandle handle);
    int (*idle)(StreamHandle handle);
    int (*changeDirectory)(const char16_t* path);
    int (*getDirectory)(char16_t* buffer);
    int (*getDirectorySized)(char16_t* buffer, size_t roomBytes);
    SearchHandle (*findFirst)(const char16_t* pattern, FindData* out);
    int (*findNext)(SearchHandle search, FindData* out);
    int (*findClose)(SearchHandle search);
};

// Six slots through which a decoder reads a source (a file handle or a memory stream).
struct FileStreamFunctions {
    int64_t (*tell)(StreamHandle handle);
    int (*seek)(StreamHandle handle, uint32_t offsetLow, int32_t offsetHigh, int origin);
    int64_t (*read)(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
    int (*atEnd)(StreamHandle handle);
    int (*idle)(StreamHandle handle);
    int (*close)(StreamHandle handle);
};

// The archive-aware file layer lives in the game's code; it hands its set and its start and end here.
struct FileLayerProvider {
    const StreamFunctionTable* table;
    int (*init)();
    int (*term)();
};
void RegisterFileLayerProvider(const FileLayerProvider* provider);

// NULL installs the registered archive-aware set (the disk set when none is registered); 0.
int InstallFileAccessFunctions(const StreamFunctionTable* table);
const StreamFunctionTable* GetStreamFunctionTable();
const FileStreamFunctions* GetFileStreamFunctions();
const FileStreamFunctions* GetMemoryStreamFunctions();

// Forwarding entry points.
StreamHandle StreamOpen(const char16_t* path, int readAhead, int flag, int async);
int StreamClose(StreamHandle handle);
int64_t StreamTell(StreamHandle handle);
int StreamSeek(StreamHandle handle, int64_t offset, int origin);
int64_t StreamRead(void* buffer, size_t elementSize, size_t count, StreamHandle handle);
int StreamAtEnd(StreamHandle handle);
int StreamIdle(StreamHandle handle);
int StreamChangeDirectory(const char16_t* path);
int StreamGetDirectory(char16_t* buffer, size_t roomBytes);

// The platform's start and end of the file layer: start the layer, install the table and keep the
// current directory; at the end put the directory back and end the layer.
int StartFileLayer();
int EndFileLayer();

// ---- "File" handle type -------------------------------------------------------------------------
// The platform's file handles: type 17, named "File", 104-byte records, at most 32768 handles.
constexpr int kFileHandleType = 17;
struct FileHandleRecord {
    StreamHandle stream;                 // a stream opened through the stream table; 0: none
    int (*sourceClose)(void* argument);  // a source with a close function of its own; null: none
    void* sourceArgument;
    void* ownedBuffer;  // a buffer the record owns (from KitAlloc); null: none
};
static_assert(sizeof(FileHandleRecord) <= 104);
// Registers the type with the handle manager; 0, or -1 when it is registered already.
int RegisterFileHandleType();
// Unregisters it, closing what every live handle still holds; 0, or -1 when it is not registered.
int TermFileHandleType();
// Closes what a record still holds: its stream through the table's close slot, its source through the
// source's close function, and frees its buffer; 0.
int CloseFileHandleStream(void* record);

// ---- Memory stream -------------------------------------------------------------------------------
struct MemoryStream {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    uint32_t position = 0;
    int atEnd = 0;
};
MemoryStream* OpenMemoryStream(const void* data, uint32_t size);
int64_t MemoryStreamTell(StreamHandle stream);
int MemoryStreamSeek(StreamHandle stream, uint32_t offsetLow, int32_t offsetHigh, int origin);
int64_t MemoryStreamRead(void* buffer, size_t elementSize, size_t count, StreamHandle stream);
int MemoryStreamAtEnd(StreamHandle stream);
int MemoryStreamClose(StreamHandle stream);

// ---- Disk file set ---------------------------------------------------------------------------------
struct DiskFileStream {
    int atEnd = 0;
    uint64_t position = 0;
    uint64_t fileSize = 0;
    int async = 0;
    DiskReader reader;
};
// The reader runs as a thread of its own when readAhead or async is set (HostFiles.h).
DiskFileStream* OpenDiskFile(const char16_t* path, int readAhead, int flag, int async);
DiskFileStream* OpenDiskFileUtf8(const char* path, int readAhead = 0, int async = 0);
int CloseDiskFile(DiskFileStream* stream);
// Whole elements only; 0 at the end (and at-end set). In asynchronous mode the read is started and its
// element count returned at once; DiskFileIdle reports when the buffer is filled.
int64_t ReadDiskFile(void* buffer, size_t elementSize, size_t count, DiskFileStream* stream);
int SeekDiskFile(DiskFileStream* stream, int64_t offset, int origin);
int64_t TellDiskFile(DiskFileStream* stream);
int DiskFileAtEnd(DiskFileStream* stream);
int DiskFileIdle(DiskFileStream* stream);
int ChangeDiskDirectory(const char16_t* path);
int GetDiskDirectorySized(char16_t* buffer, size_t roomBytes);
SearchHandle FindFirstDiskFile(const char16_t* pattern, FindData* out);
int FindNextDiskFile(SearchHandle search, FindData* out);
int FindCloseDiskFile(SearchHandle search);
