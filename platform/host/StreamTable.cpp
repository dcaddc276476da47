/*
 * Routes every stream call of the file layer through one replaceable function table: StreamOpen,
 * StreamRead and the rest forward to `table`, which starts as the disk set and can be replaced by
 * InstallFileAccessFunctions or by a registered provider. StartFileLayer installs the table,
 * registers the "File" handle type and saves the current directory. EndFileLayer restores the
 * directory and undoes the rest, so the two calls come in pairs. Memory streams read caller bytes
 * in place, and disk streams keep their own position over a DiskReader that reads at explicit
 * offsets. Seek offsets travel as a low 32-bit word and a signed high word, which each side
 * rebuilds into 64 bits.
 */
#include "platform/host/StreamTable.h"

#include <cstring>
#include <new>

#include "platform/host/Handles.h"

namespace {
StreamHandle DiskOpenSlot(const char16_t* path, int readAhead, int flag, int async) {
    return reinterpret_cast<StreamHandle>(OpenDiskFile(path, readAhead, flag, async));
}
DiskFileStream* Disk(StreamHandle h) { return reinterpret_cast<DiskFileStream*>(h); }
int DiskCloseSlot(StreamHandle h) { return CloseDiskFile(Disk(h)); }
int64_t DiskTellSlot(StreamHandle h) { return TellDiskFile(Disk(h)); }
int DiskSeekSlot(StreamHandle h, uint32_t low, int32_t high, int origin) {
    // high is cast to uint32_t before the shift so a negative high cannot sign-extend over low: -1
    // arrives as low 0xFFFFFFFF and high -1 and is rebuilt to all ones, -1 again.
    return SeekDiskFile(Disk(h), static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low),
                        origin);
}
int64_t DiskReadSlot(void* buffer, size_t e, size_t c, StreamHandle h) { return ReadDiskFile(buffer, e, c, Disk(h)); }
int DiskAtEndSlot(StreamHandle h) { return DiskFileAtEnd(Disk(h)); }
int DiskIdleSlot(StreamHandle h) { return DiskFileIdle(Disk(h)); }

// Entries are positional and follow StreamFunctionTable's field order; the disk set leaves
// getDirectory null and fills the sized form, which StreamGetDirectory prefers.
const StreamFunctionTable diskSet = {DiskOpenSlot,     DiskCloseSlot,         DiskTellSlot,      DiskSeekSlot,
                                     DiskReadSlot,     DiskAtEndSlot,         DiskIdleSlot,      ChangeDiskDirectory,
                                     nullptr,          GetDiskDirectorySized, FindFirstDiskFile, FindNextDiskFile,
                                     FindCloseDiskFile};

// Only the pointer is kept, while `table` is a copy, so later edits to a source table do not reach
// the layer until it is installed again.
const FileLayerProvider* provider = nullptr;
StreamFunctionTable table = diskSet;
bool layerStarted = false;
// 3072 bytes of UTF-16, 1536 units including the terminator.
char16_t savedDirectory[3072 / 2];

// Memory streams never read in the background, so they are always idle.
int MemoryIdleSlot(StreamHandle) { return 1; }

// These go through the current table, so they follow any later InstallFileAccessFunctions; the
// seek entry rebuilds the 64-bit offset that StreamSeek then splits again.
const FileStreamFunctions fileFunctions = {
    StreamTell,
    [](StreamHandle h, uint32_t low, int32_t high, int origin) {
        return StreamSeek(h, static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low),
                          origin);
    },
    StreamRead,
    StreamAtEnd,
    StreamIdle,
    StreamClose};
const FileStreamFunctions memoryFunctions = {MemoryStreamTell,  MemoryStreamSeek, MemoryStreamRead,
                                             MemoryStreamAtEnd, MemoryIdleSlot,   MemoryStreamClose};

// Checked element count x size; false on overflow.
bool ByteCount(size_t elementSize, size_t count, uint64_t* bytes) {
    // With an element size of 8, any count above 2^61 - 1 overflows and returns false; an element
    // size of 0 always gives 0 bytes.
    if (elementSize != 0 && count > UINT64_MAX / elementSize) return false;
    *bytes = static_cast<uint64_t>(elementSize) * count;
    return true;
}
}  // namespace

// A new provider takes effect at the next InstallFileAccessFunctions(nullptr), which
// StartFileLayer calls.
void RegisterFileLayerProvider(const FileLayerProvider* p) { provider = p; }

int InstallFileAccessFunctions(const StreamFunctionTable* t) {
    // Null restores the provider's table, or the disk set when no provider is registered.
    if (t) table = *t;
    else table = provider ? *provider->table : diskSet;
    return 0;
}

const StreamFunctionTable* GetStreamFunctionTable() { return &table; }
const FileStreamFunctions* GetFileStreamFunctions() { return &fileFunctions; }
const FileStreamFunctions* GetMemoryStreamFunctions() { return &memoryFunctions; }

StreamHandle StreamOpen(const char16_t* path, int readAhead, int flag, int async) {
    return table.open(path, readAhead, flag, async);
}
int StreamClose(StreamHandle h) { return table.close(h); }
int64_t StreamTell(StreamHandle h) { return table.tell(h); }
int StreamSeek(StreamHandle h, int64_t offset, int origin) {
    auto bits = static_cast<uint64_t>(offset);
    return table.seek(h, static_cast<uint32_t>(bits), static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)), origin);
}
int64_t StreamRead(void* buffer, size_t elementSize, size_t count, StreamHandle h) {
    return table.read(buffer, elementSize, count, h);
}
int StreamAtEnd(StreamHandle h) { return table.atEnd(h); }
int StreamIdle(StreamHandle h) { return table.idle(h); }
int StreamChangeDirectory(const char16_t* path) { return table.changeDirectory(path); }
int StreamGetDirectory(char16_t* buffer, size_t roomBytes) {
    if (table.getDirectorySized) return table.getDirectorySized(buffer, roomBytes);
    // The unsized form is given no room limit; with neither entry the call returns -1.
    return table.getDirectory ? table.getDirectory(buffer) : -1;
}

int StartFileLayer() {
    // A second start without EndFileLayer returns -1 and changes nothing.
    if (layerStarted) return -1;
    // The provider's init runs before its table is installed.
    if (provider && provider->init) provider->init();
    InstallFileAccessFunctions(nullptr);
    RegisterFileHandleType();
    // Cleared first so that, if reading the directory fails, EndFileLayer sees an empty name and
    // skips the restore.
    savedDirectory[0] = 0;
    StreamGetDirectory(savedDirectory, sizeof savedDirectory);
    layerStarted = true;
    return 0;
}

int EndFileLayer() {
    if (!layerStarted) return -1;
    // The directory is restored while the handle type is still registered, and the provider's term
    // runs last.
    if (savedDirectory[0]) StreamChangeDirectory(savedDirectory);
    TermFileHandleType();
    if (provider && provider->term) provider->term();
    layerStarted = false;
    return 0;
}

// ---- "File" handle type ----------------------------------------------------------------------------

namespace {
bool fileHandleTypeRegistered = false;
int InitFileHandleRecord(void*) { return 0; }
}  // namespace

int RegisterFileHandleType() {
    if (fileHandleTypeRegistered) return -1;
    HandleTypeDesc desc;
    desc.name = "File";
    // Each handle record takes 104 bytes, with up to 32768 handles; CloseFileHandleStream runs as
    // each record's close.
    desc.recordSize = 104;
    desc.maxHandles = 32768;
    desc.init = InitFileHandleRecord;
    desc.close = CloseFileHandleStream;
    if (RegisterHandleType(kFileHandleType, desc) != 0) return -1;
    fileHandleTypeRegistered = true;
    return 0;
}

int TermFileHandleType() {
    if (!fileHandleTypeRegistered) return -1;
    UnregisterHandleType(kFileHandleType);
    fileHandleTypeRegistered = false;
    return 0;
}

int CloseFileHandleStream(void* record) {
    auto* r = static_cast<FileHandleRecord*>(record);
    // Closes the stream through the current table, then calls the source's close callback, then
    // frees the owned buffer (KitFree ignores null). Clearing the fields afterwards makes a second
    // call do nothing more.
    if (r->stream) table.close(r->stream);
    if (r->sourceClose) r->sourceClose(r->sourceArgument);
    KitFree(r->ownedBuffer);
    r->stream = 0;
    r->sourceClose = nullptr;
    r->sourceArgument = nullptr;
    r->ownedBuffer = nullptr;
    return 0;
}

// ---- Memory stream ------------------------------------------------------------------------------------

MemoryStream* OpenMemoryStream(const void* data, uint32_t size) {
    void* block = KitAlloc(sizeof(MemoryStream));
    if (!block) return nullptr;
    // The block comes from the tracked heap. `data` is referenced, not copied, so the caller's
    // bytes must stay valid until MemoryStreamClose.
    auto* s = new (block) MemoryStream;
    s->data = static_cast<const uint8_t*>(data);
    s->size = size;
    return s;
}

namespace {
MemoryStream* Mem(StreamHandle h) { return reinterpret_cast<MemoryStream*>(h); }
}  // namespace

int64_t MemoryStreamTell(StreamHandle h) { return Mem(h)->position; }

int MemoryStreamSeek(StreamHandle h, uint32_t low, int32_t high, int origin) {
    MemoryStream* s = Mem(h);
    int64_t offset = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | low);
    int64_t target = 0;
    // An origin other than 0, 1 or 2 leaves target at 0, the start. The target is clamped to
    // 0..size: with size 100 and origin 2, offset -10 gives 90 and +10 gives 100. The call always
    // returns 0 and clears atEnd.
    if (origin == 0) target = offset;
    else if (origin == 1) target = static_cast<int64_t>(s->position) + offset;
    else if (origin == 2) target = static_cast<int64_t>(s->size) + offset;
    if (target < 0) target = 0;
    if (target > static_cast<int64_t>(s->size)) target = s->size;
    s->position = static_cast<uint32_t>(target);
    s->atEnd = 0;
    return 0;
}

int64_t MemoryStreamRead(void* buffer, size_t e, size_t c, StreamHandle h) {
    MemoryStream* s = Mem(h);
    // A zero element size or count reads nothing and leaves atEnd as it was.
    if (e == 0 || c == 0) return 0;
    // atEnd is set only by a read made at or past the end, not by a read that reaches the end.
    if (s->position >= s->size) {
        s->atEnd = 1;
        return 0;
    }
    uint64_t r = s->size - s->position, want = 0;
    uint64_t copied;
    int64_t result;
    // With size 10 and position 0, reading 3 elements of 4 bytes asks for 12 bytes, more than the
    // 10 left, so 8 bytes are copied and 2 returned. The next read has 2 bytes left, fewer than
    // one element, so it copies them and returns 1. An overflowing request also takes the
    // whole-element branch.
    if (ByteCount(e, c, &want) && want <= r) {
        copied = want;
        result = static_cast<int64_t>(c);
    } else if (r / e > 0) {
        copied = (r / e) * e;
        result = static_cast<int64_t>(r / e);
    } else {
        copied = r;  // a last partial element counts as one
        result = 1;
    }
    std::memcpy(buffer, s->data + s->position, copied);
    s->position += static_cast<uint32_t>(copied);
    s->atEnd = 0;
    return result;
}

int MemoryStreamAtEnd(StreamHandle h) { return Mem(h)->atEnd; }

int MemoryStreamClose(StreamHandle h) {
    MemoryStream* s = Mem(h);
    // Only the stream record is freed; the caller's bytes are untouched.
    s->~MemoryStream();
    KitFree(s);
    return 0;
}

// ---- Disk file set ------------------------------------------------------------------------------------

DiskFileStream* OpenDiskFileUtf8(const char* path, int readAhead, int async) {
    void* block = KitAlloc(sizeof(DiskFileStream));
    if (!block) return nullptr;
    auto* s = new (block) DiskFileStream;
    s->async = async;
    // If the reader fails to open, the record is destroyed and freed, and null is returned.
    if (OpenDiskReader(&s->reader, path, readAhead, async) != 0) {
        s->~DiskFileStream();
        KitFree(s);
        return nullptr;
    }
    // The size is read once at open; position and seeks are checked against this copy.
    s->fileSize = s->reader.size;
    return s;
}

// The third argument is ignored. Backslashes become slashes, so paths written with either
// separator reach the reader the same way.
DiskFileStream* OpenDiskFile(const char16_t* path, int readAhead, int, int async) {
    if (!path) return nullptr;
    std::string narrow = WideToUtf8(path);
    for (char& ch : narrow)
        if (ch == '\\') ch = '/';
    return OpenDiskFileUtf8(narrow.c_str(), readAhead, async);
}

int CloseDiskFile(DiskFileStream* s) {
    if (!s) return -1;
    int r = CloseDiskReader(&s->reader);
    // When the reader fails to close, -1 is returned and the stream record stays allocated.
    if (r != 0) return -1;
    s->~DiskFileStream();
    KitFree(s);
    return r;
}

int64_t ReadDiskFile(void* buffer, size_t e, size_t c, DiskFileStream* s) {
    // A zero element size returns 0 without touching atEnd.
    if (!s || e == 0) return 0;
    if (s->position >= s->fileSize) {
        s->atEnd = 1;
        return 0;
    }
    uint64_t left = s->fileSize - s->position, bytes = 0;
    // An overflowing or too-long request is cut to the whole elements left, and a last partial
    // element is never read. With fileSize 10 and 3 elements of 4 bytes, 2 elements (8 bytes) are
    // read; the next such read has c = 0 and sets atEnd. A request for 0 elements also sets atEnd.
    if (!ByteCount(e, c, &bytes) || bytes > left) {
        c = static_cast<size_t>(left / e);
        bytes = static_cast<uint64_t>(c) * e;
    }
    if (c == 0) {
        s->atEnd = 1;
        return 0;
    }
    // position advances by the bytes the reader reports, which in asynchronous mode is the full
    // request, returned at once; the result counts whole elements.
    size_t got = ReadDiskReader(&s->reader, buffer, static_cast<size_t>(bytes), s->position);
    s->position += got;
    return static_cast<int64_t>(got / e);
}

int SeekDiskFile(DiskFileStream* s, int64_t offset, int origin) {
    if (!s) return -1;
    int64_t base;
    if (origin == 0) base = 0;
    else if (origin == 1) base = static_cast<int64_t>(s->position);
    else if (origin == 2) base = static_cast<int64_t>(s->fileSize);
    else return -1;
    int64_t target = base + offset;
    // A positive offset that overflows clamps to fileSize, and a negative result clamps to 0; an
    // unknown origin has already returned -1 without moving.
    if ((offset > 0 && target < base) || target < 0) target = offset > 0 ? static_cast<int64_t>(s->fileSize) : 0;
    if (static_cast<uint64_t>(target) > s->fileSize) target = static_cast<int64_t>(s->fileSize);
    s->position = static_cast<uint64_t>(target);
    s->atEnd = 0;
    return 0;
}

int64_t TellDiskFile(DiskFileStream* s) { return s ? static_cast<int64_t>(s->position) : -1; }
// Reports -1, not 1, once a read has hit the end; a null stream reports 0.
int DiskFileAtEnd(DiskFileStream* s) { return s && s->atEnd ? -1 : 0; }
// A null stream counts as idle.
int DiskFileIdle(DiskFileStream* s) { return s ? DiskReaderIdle(&s->reader) : 1; }
int ChangeDiskDirectory(const char16_t* path) { return KitSetCurrentDirectory(path); }
int GetDiskDirectorySized(char16_t* buffer, size_t roomBytes) { return KitGetCurrentDirectory(buffer, roomBytes); }

SearchHandle FindFirstDiskFile(const char16_t* pattern, FindData* out) {
    DiskSearch* search = FindFirstWide(pattern, out);
    // A failed search comes back as -1, the handle that FindNextDiskFile and FindCloseDiskFile
    // reject.
    return search ? reinterpret_cast<SearchHandle>(search) : -1;
}
int FindNextDiskFile(SearchHandle search, FindData* out) {
    return search == -1 ? -1 : FindNextWide(reinterpret_cast<DiskSearch*>(search), out);
}
int FindCloseDiskFile(SearchHandle search) {
    return search == -1 ? -1 : FindCloseWide(reinterpret_cast<DiskSearch*>(search));
}
