/*
 * Serves file reads and directory searches for paths that may lie inside archives. A path is made
 * absolute in two forms, an upper-cased key and a disk form. Each leading directory inside the
 * base directory is then tried as an archive named by that directory, ".", and the extension.
 * Opened archives stay in a fixed-size, reference-counted cache: each open member file or member
 * search holds one reference, and FreeUnusedArchives releases the unreferenced ones when the cache
 * is full and when the layer starts or ends. Paths no archive covers fall through to disk files
 * and disk searches. Open files live in a slot table and are handed out as tagged slot numbers.
 */
#include "archive/FileLayer.h"

#include <cstring>
#include <new>
#include <string>

#include "archive/ArchiveMember.h"
#include "archive/FullPath.h"
#include "platform/host/KitHost.h"

namespace {
// A handle is a slot index ORed with this tag in the top four bits of the low 32 bits; SlotOf
// rejects a value without the tag or with any bit above 32.
constexpr uint32_t kHandleTag = 0xF0000000u;
constexpr size_t kMemberPathRoom = 1536;

// An archive member (inArchive 1, cacheIndex holding a reference) or a disk stream, never both.
struct OpenPathFile {
    uint32_t inArchive = 0;
    DiskFileStream* disk = nullptr;
    int cacheIndex = -1;
    ArchiveMemberStream member;
};

struct ArchiveCacheEntry {
    uint32_t referenceCount = 0;
    ArchiveState state;
    std::u16string key;  // the archive's full path, upper-cased
};

struct PathSearch {
    uint32_t inArchive = 0;
    int cacheIndex = -1;
    ArchiveFindState* archiveSearch = nullptr;
    SearchHandle diskSearch = -1;
};

struct LastHit {
    // The last archive a lookup found, so later paths under the same directory skip the probe of
    // every leading directory. It is cleared when the extension changes and when the layer starts
    // or ends.
    std::u16string directoryKey;  // the archive's directory (its path without "." and the extension)
    std::u16string archiveKey;
    std::u16string archiveDisk;
    int cacheIndex = -1;
};

KitLock archiveLayerLock;
bool layerInitialised = false;
std::u16string baseDirectoryKey;  // the working directory at the layer's start, upper-cased
OpenPathFile* openPathFiles[kMaxOpenPathFiles];
int openPathFileCount = 0;
ArchiveCacheEntry* archiveCache[kArchiveCacheSize];
int liveArchives = 0;
LastHit lastArchiveHit;
char16_t archiveExtension[64];
size_t archiveExtensionLength = 0;

// Constructs in KitAlloc memory with placement new, so records holding std::u16string get working
// members; DeleteRecord runs the destructor before freeing.
template <typename T> T* NewRecord() {
    void* block = KitAlloc(sizeof(T));
    return block ? new (block) T : nullptr;
}
template <typename T> void DeleteRecord(T* record) {
    if (!record) return;
    record->~T();
    KitFree(record);
}

std::u16string CurrentDirectory() {
    char16_t cwd[kFullPathRoom / 2];
    // If the working directory cannot be read, "/" is used.
    return KitGetCurrentDirectory(cwd, sizeof cwd) == 0 ? std::u16string(cwd) : std::u16string(u"/");
}

void EnsureInitialised() {
    if (!layerInitialised) InitArchiveDirectoryLayer();
}

OpenPathFile* SlotOf(StreamHandle handle) {
    if ((handle & kHandleTag) != kHandleTag || (handle >> 32) != 0) return nullptr;
    // Example: 0xF0000003 gives slot 3; an index past the table or an empty slot gives null.
    uintptr_t index = handle & 0x0FFFFFFFu;
    return index < static_cast<uintptr_t>(kMaxOpenPathFiles) ? openPathFiles[index] : nullptr;
}

// Without an extension set, ARC is used.
std::u16string Extension() { return archiveExtensionLength ? std::u16string(archiveExtension) : u"ARC"; }

// Whether an archive for the directory `directoryKey` may serve data: it must lie inside the base directory.
bool InsideBase(const std::u16string& directoryKey) {
    // Only directories strictly below the base qualify, and the character after the base prefix
    // must be a separator. Example: with base /A, /A/X qualifies but /AB/X and /A itself do not.
    // With base "/", any directory but the root qualifies.
    if (baseDirectoryKey == u"/") return directoryKey.size() > 1;
    return directoryKey.size() > baseDirectoryKey.size() + 1 &&
           directoryKey.compare(0, baseDirectoryKey.size(), baseDirectoryKey) == 0 &&
           directoryKey[baseDirectoryKey.size()] == u'/';
}

int OpenArchiveCachedKey(const std::u16string& key, const std::u16string& disk, int hint) {
    // The hint slot is checked first, then every slot. A hit adds a reference, which the caller
    // gives back with ReleaseArchiveReference.
    if (hint >= 0 && hint < kArchiveCacheSize && archiveCache[hint] && archiveCache[hint]->key == key) {
        ++archiveCache[hint]->referenceCount;
        return hint;
    }
    for (int i = 0; i < kArchiveCacheSize; ++i) {
        if (archiveCache[i] && archiveCache[i]->key == key) {
            ++archiveCache[i]->referenceCount;
            return i;
        }
    }
    // A full cache is first purged of unreferenced archives; if it is still full, the open fails.
    if (liveArchives >= kArchiveCacheSize) FreeUnusedArchives();
    if (liveArchives >= kArchiveCacheSize) return -1;
    int index = 0;
    while (archiveCache[index]) ++index;
    std::string narrow = ResolvePathCase(WideToUtf8(disk));
    std::u16string resolved = Utf8ToWide(narrow);
    ArchiveState state;
    // The archive is opened streamed with a null key string; an empty resolved path fails without
    // an open.
    if (resolved.empty() || OpenArchiveStreamed(&state, resolved.c_str(), nullptr) != 0) return -1;
    ArchiveCacheEntry* entry = NewRecord<ArchiveCacheEntry>();
    if (!entry) {
        ReleaseArchiveState(&state);
        return -1;
    }
    // The entry takes over the stream and header block of the local state, which is not released
    // here.
    entry->state = state;
    entry->referenceCount = 1;
    entry->key = key;
    archiveCache[index] = entry;
    ++liveArchives;
    return index;
}

// Finds the archive of a full path given in both forms; the member path's start in those strings.
int FindArchiveForFullPath(const std::u16string& key, const std::u16string& disk, int* cacheIndex,
                           size_t* memberStart) {
    // The last hit applies when the key starts with its directory key followed by a separator; the
    // member path then begins just after that separator.
    const LastHit& hit = lastArchiveHit;
    if (!hit.directoryKey.empty() && key.size() > hit.directoryKey.size() + 1 &&
        key.compare(0, hit.directoryKey.size(), hit.directoryKey) == 0 && key[hit.directoryKey.size()] == u'/') {
        int index = OpenArchiveCachedKey(hit.archiveKey, hit.archiveDisk, hit.cacheIndex);
        if (index < 0) return -1;
        *cacheIndex = index;
        *memberStart = hit.directoryKey.size() + 1;
        return 0;
    }
    const std::u16string extension = Extension();
    std::u16string upperExtension = extension;
    UpperCaseAscii(&upperExtension);
    // Every leading directory of the path, shortest first; the last component is the file itself.
    for (size_t slash = key.find(u'/', 1); slash != std::u16string::npos; slash = key.find(u'/', slash + 1)) {
        std::u16string directoryKey = key.substr(0, slash);
        if (!InsideBase(directoryKey)) continue;
        std::u16string archiveKey = directoryKey + u"." + upperExtension;
        std::u16string archiveDisk = disk.substr(0, slash) + u"." + extension;
        int index = OpenArchiveCachedKey(archiveKey, archiveDisk, -1);
        // A directory without an openable archive is passed over; the one that opens becomes the
        // last hit.
        if (index < 0) continue;
        lastArchiveHit = LastHit{directoryKey, archiveKey, archiveDisk, index};
        *cacheIndex = index;
        *memberStart = slash + 1;
        return 0;
    }
    return -1;
}

// The archive covering `path` and the member path in the archive's code page (terminated); -1 when none
// covers it or the member path does not fit.
int FindArchiveAndMember(const char16_t* path, int* cacheIndex, char* memberPath, size_t memberRoom,
                         size_t* memberSize) {
    std::u16string cwd = CurrentDirectory(), key, disk;
    // The key form is matched against cached keys; the disk form keeps the caller's case for
    // opening the archive and for the member name.
    if (!BuildFullPath(path, cwd, true, &key) || !BuildFullPath(path, cwd, false, &disk)) return -1;
    size_t start = 0;
    int index = -1;
    if (FindArchiveForFullPath(key, disk, &index, &start) != 0) return -1;
    size_t written = 0;
    const int codePage = archiveCache[index]->state.codePage;
    // With no member buffer, only the archive index is returned, still holding the reference taken
    // by the lookup.
    if (!memberPath) {
        *cacheIndex = index;
        return 0;
    }
    // The member is converted from wide text to the archive's code page, keeping one code unit of
    // room for the terminator. If it does not fit, the reference is given back.
    const size_t unit = static_cast<size_t>(CodePageUnitSize(codePage));
    if (memberRoom < unit || !ConvertCodePage(disk.data() + start, (disk.size() - start) * 2, kWideCodePage, memberPath,
                                              memberRoom - unit, codePage, &written)) {
        ReleaseArchiveReference(index);
        return -1;
    }
    std::memset(memberPath + written, 0, unit);
    if (memberSize) *memberSize = written;
    *cacheIndex = index;
    return 0;
}

int InitLayer() { return InitArchiveDirectoryLayer(); }
int TermLayer() { return TermArchiveDirectoryLayer(); }

const StreamFunctionTable archiveFileFunctions = {
    OpenPathForRead,
    ClosePathFile,
    TellPathFile,
    SeekPathFile,
    ReadPathFile,
    PathFileAtEnd,
    PathFileIdle,
    ChangeCurrentDirectory,
    nullptr,  // the unsized directory query is not offered: every caller gives its buffer's size
    GetCurrentDirectoryPathSized,
    FindFirstPath,
    FindNextPath,
    FindClosePath};
const FileLayerProvider archiveLayerProvider = {&archiveFileFunctions, InitLayer, TermLayer};
}  // namespace

// ---- Extension, start and end ------------------------------------------------------------------------------

int SetArchiveExtension(const char* extension) {
    // A narrow extension that fails to convert becomes empty, which selects the default extension.
    char16_t wide[2048 / 2] = {};
    size_t written = 0;
    size_t length = extension ? std::strlen(extension) : 0;
    if (!ConvertCodePage(extension, length, kNarrowCodePage, wide, sizeof wide - 2, kWideCodePage, &written))
        written = 0;
    wide[written / 2] = 0;
    return SetArchiveExtensionWide(wide);
}

int SetArchiveExtensionWide(const char16_t* extension) {
    size_t length = WideStringLength(extension);
    KitLockGuard guard(&archiveLayerLock);
    // An empty extension, or one of 64 characters or more, resets to the default. Any call clears
    // the last hit, whose archive key was built with the old extension, and registers the layer's
    // provider.
    if (length == 0 || length >= 64) {
        archiveExtensionLength = 0;
        archiveExtension[0] = 0;
    } else {
        std::memcpy(archiveExtension, extension, length * 2);
        archiveExtension[length] = 0;
        archiveExtensionLength = length;
    }
    lastArchiveHit = LastHit{};
    RegisterFileLayerProvider(&archiveLayerProvider);
    return 0;
}

const StreamFunctionTable* GetArchiveFileFunctions() { return &archiveFileFunctions; }

int InitArchiveDirectoryLayer() {
    KitLockGuard guard(&archiveLayerLock);
    // A second start gives -1. The base directory is taken from the working directory now, and
    // every archive served later must lie below it.
    if (layerInitialised) return -1;
    InitKitLock(&archiveLayerLock);
    baseDirectoryKey = CurrentDirectory();
    UpperCaseAscii(&baseDirectoryKey);
    lastArchiveHit = LastHit{};
    FreeUnusedArchives();
    layerInitialised = true;
    return 0;
}

int TermArchiveDirectoryLayer() {
    KitLockGuard guard(&archiveLayerLock);
    if (!layerInitialised) return -1;
    FreeUnusedArchives();
    lastArchiveHit = LastHit{};
    layerInitialised = false;
    return 0;
}

// ---- Archive cache -------------------------------------------------------------------------------------------

int FindArchiveForPath(const char16_t* path, int* cacheIndex, char* memberPath, size_t memberRoom) {
    KitLockGuard guard(&archiveLayerLock);
    EnsureInitialised();
    return FindArchiveAndMember(path, cacheIndex, memberPath, memberRoom, nullptr);
}

// Takes the archive's own path, not a member path; the caller owns the returned reference.
int OpenArchiveCached(const char16_t* path, int hint) {
    KitLockGuard guard(&archiveLayerLock);
    std::u16string cwd = CurrentDirectory(), key, disk;
    if (!BuildFullPath(path, cwd, true, &key) || !BuildFullPath(path, cwd, false, &disk)) return -1;
    return OpenArchiveCachedKey(key, disk, hint);
}

// Releasing never frees the archive and never takes the count below zero; FreeUnusedArchives frees
// it later.
void ReleaseArchiveReference(int cacheIndex) {
    KitLockGuard guard(&archiveLayerLock);
    if (cacheIndex >= 0 && cacheIndex < kArchiveCacheSize && archiveCache[cacheIndex] &&
        archiveCache[cacheIndex]->referenceCount > 0)
        --archiveCache[cacheIndex]->referenceCount;
}

void FreeUnusedArchives() {
    KitLockGuard guard(&archiveLayerLock);
    for (ArchiveCacheEntry*& entry : archiveCache) {
        // Only entries with no references are released, so archives still backing open files or
        // searches stay.
        if (!entry || entry->referenceCount >= 1) continue;
        ReleaseArchiveState(&entry->state);
        DeleteRecord(entry);
        entry = nullptr;
        --liveArchives;
    }
}

int ArchiveReferenceCount(int cacheIndex) {
    KitLockGuard guard(&archiveLayerLock);
    if (cacheIndex < 0 || cacheIndex >= kArchiveCacheSize || !archiveCache[cacheIndex]) return -1;
    return static_cast<int>(archiveCache[cacheIndex]->referenceCount);
}

int LiveArchiveCount() {
    KitLockGuard guard(&archiveLayerLock);
    return liveArchives;
}

int OpenPathFileCount() {
    KitLockGuard guard(&archiveLayerLock);
    return openPathFileCount;
}

// ---- Open files ------------------------------------------------------------------------------------------------

StreamHandle OpenPathForRead(const char16_t* path, int readAhead, int, int async) {
    KitLockGuard guard(&archiveLayerLock);
    EnsureInitialised();
    if (!path) return 0;
    if (openPathFileCount >= kMaxOpenPathFiles) {
        WriteLogText("同時に開けるファイルの数が限界を超えました\n");
        return 0;
    }
    int slot = 0;
    while (openPathFiles[slot]) ++slot;
    OpenPathFile* file = NewRecord<OpenPathFile>();
    if (!file) {
        WriteLogText("ファイルの情報を格納するメモリの確保に失敗しました\n");
        return 0;
    }
    char member[kMemberPathRoom];
    size_t memberSize = 0;
    int index = -1;
    // A path an archive covers is opened as a member. If the member cannot be opened, the
    // reference is given back and the path is tried on disk instead.
    if (FindArchiveAndMember(path, &index, member, sizeof member, &memberSize) == 0) {
        if (OpenArchiveMember(&file->member, &archiveCache[index]->state, reinterpret_cast<uint8_t*>(member),
                              memberSize, async) == 0) {
            file->inArchive = 1;
            file->cacheIndex = index;
        } else {
            ReleaseArchiveReference(index);
        }
    }
    if (!file->inArchive) {
        file->disk = OpenDiskFile(path, readAhead, 1, async);
        if (!file->disk) {
            DeleteRecord(file);
            return 0;
        }
    }
    openPathFiles[slot] = file;
    ++openPathFileCount;
    // The slot number with the tag is the handle SlotOf decodes.
    return static_cast<StreamHandle>(static_cast<uint32_t>(slot) | kHandleTag);
}

int ClosePathFile(StreamHandle handle) {
    KitLockGuard guard(&archiveLayerLock);
    OpenPathFile* file = SlotOf(handle);
    if (!file) return -1;
    if (file->inArchive) {
        ReleaseArchiveReference(file->cacheIndex);
        CloseArchiveMember(&file->member);
    } else {
        CloseDiskFile(file->disk);
    }
    // The handle's low bits are the slot index.
    openPathFiles[handle & 0x0FFFFFFFu] = nullptr;
    DeleteRecord(file);
    --openPathFileCount;
    return 0;
}

// Tell, seek, read, at-end and idle do not take the layer lock.
int64_t TellPathFile(StreamHandle handle) {
    OpenPathFile* file = SlotOf(handle);
    if (!file) return -1;
    return file->inArchive ? static_cast<int64_t>(TellArchiveMember(&file->member)) : TellDiskFile(file->disk);
}

int SeekPathFile(StreamHandle handle, uint32_t offsetLow, int32_t offsetHigh, int origin) {
    OpenPathFile* file = SlotOf(handle);
    if (!file) return -1;
    // Example: high 1 and low 0 give 0x100000000; a negative high word gives a negative offset.
    auto offset = static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(offsetHigh)) << 32) | offsetLow);
    return file->inArchive ? SeekArchiveMember(&file->member, offset, origin)
                           : SeekDiskFile(file->disk, offset, origin);
}

int64_t ReadPathFile(void* buffer, size_t elementSize, size_t count, StreamHandle handle) {
    OpenPathFile* file = SlotOf(handle);
    if (!file) return -1;
    if (elementSize == 0 || count == 0) return 0;
    // A product elementSize * count that would overflow is refused. Member reads report whole
    // elements only: 10 bytes with elementSize 4 give 2.
    if (count > UINT64_MAX / elementSize) return -1;
    if (!file->inArchive) return ReadDiskFile(buffer, elementSize, count, file->disk);
    uint64_t bytes = ReadArchiveMember(&file->member, buffer, static_cast<uint64_t>(elementSize) * count);
    return static_cast<int64_t>(bytes / elementSize);
}

int PathFileAtEnd(StreamHandle handle) {
    OpenPathFile* file = SlotOf(handle);
    if (!file) return -1;
    return file->inArchive ? ArchiveMemberAtEnd(&file->member) : DiskFileAtEnd(file->disk);
}

int PathFileIdle(StreamHandle handle) {
    OpenPathFile* file = SlotOf(handle);
    if (!file) return -1;
    return file->inArchive ? ArchiveMemberIdle(&file->member) : DiskFileIdle(file->disk);
}

int ChangeCurrentDirectory(const char16_t* path) { return KitSetCurrentDirectory(path); }

int GetCurrentDirectoryPathSized(char16_t* buffer, size_t roomBytes) {
    return KitGetCurrentDirectory(buffer, roomBytes);
}

// ---- Searches ---------------------------------------------------------------------------------------------------

SearchHandle FindFirstPath(const char16_t* pattern, FindData* out) {
    KitLockGuard guard(&archiveLayerLock);
    EnsureInitialised();
    PathSearch* search = NewRecord<PathSearch>();
    if (!search) return -1;
    char member[kMemberPathRoom];
    size_t memberSize = 0;
    int index = -1;
    // As with files, a pattern an archive covers is searched inside that archive; a search that
    // finds nothing gives the reference back.
    if (FindArchiveAndMember(pattern, &index, member, sizeof member, &memberSize) == 0) {
        search->inArchive = 1;
        search->cacheIndex = index;
        search->archiveSearch =
            FindFirstInArchive(&archiveCache[index]->state, reinterpret_cast<uint8_t*>(member), memberSize, out);
        if (!search->archiveSearch) {
            ReleaseArchiveReference(index);
            DeleteRecord(search);
            return -1;
        }
    } else {
        search->diskSearch = FindFirstDiskFile(pattern, out);
        if (search->diskSearch == -1) {
            DeleteRecord(search);
            return -1;
        }
    }
    // The search record's address is the handle; FindNextPath and FindClosePath turn it back and
    // reject only 0 and -1.
    return reinterpret_cast<SearchHandle>(search);
}

int FindNextPath(SearchHandle handle, FindData* out) {
    KitLockGuard guard(&archiveLayerLock);
    if (handle == -1 || handle == 0) return -1;
    auto* search = reinterpret_cast<PathSearch*>(handle);
    return search->inArchive ? FindNextInArchive(search->archiveSearch, out)
                             : FindNextDiskFile(search->diskSearch, out);
}

int FindClosePath(SearchHandle handle) {
    KitLockGuard guard(&archiveLayerLock);
    if (handle == -1 || handle == 0) return -1;
    auto* search = reinterpret_cast<PathSearch*>(handle);
    if (search->inArchive) {
        FindCloseInArchive(search->archiveSearch);
        // A member search gives back the archive reference it held.
        ReleaseArchiveReference(search->cacheIndex);
    } else {
        FindCloseDiskFile(search->diskSearch);
    }
    DeleteRecord(search);
    return 0;
}
