/*
 * Reads a packed archive from a disk stream or from a memory image, and unscrambles every byte
 * range with the archive key as it is read. Opening reads the four-byte magic and version,
 * retrying once with the fallback key. It then reads the header, whose size depends on the
 * version, and then the whole header block into memory. After that, directory walks, member
 * lookups and wildcard searches work only on that block through ArcBlock accessors, using
 * currentDirectory as a shared cursor. Lookups and searches that walk directories put the cursor
 * back before they return.
 */
#include "archive/ArchiveReader.h"

#include <cstring>

#include "platform/host/KitHost.h"

namespace {
// Byte length of the character at p in the archive's code page; every path walk below steps by
// this, so a multi-byte character is never split.
size_t CharBytes(const ArchiveState* s, const uint8_t* p, const uint8_t* end) {
    return CodePageCharBytes(s->codePage, p, end);
}

bool IsSeparatorAt(const ArchiveState* s, const uint8_t* p, const uint8_t* end, bool withColon = false) {
    return IsArchiveSeparator(s->codePage, p, static_cast<size_t>(end - p), withColon);
}

// Offset just past the last separator of the path (0 when it has none), walking whole characters.
size_t LastSeparatorEnd(const ArchiveState* s, const uint8_t* path, size_t size, bool withColon) {
    // after keeps the end of the latest separator seen. Example with one byte per character: in
    // A\B\C the separators end at 2 and 4, so the result is 4, where C starts.
    size_t after = 0;
    for (size_t n = 0; n < size;) {
        size_t bytes = CharBytes(s, path + n, path + size);
        if (IsSeparatorAt(s, path + n, path + size, withColon)) after = n + bytes;
        n += bytes;
    }
    return after;
}

// Whether the path is exactly the ASCII text, written in the archive's code page.
bool IsText(const ArchiveState* s, const uint8_t* p, size_t size, const char* ascii) {
    // Holds the ASCII text re-encoded in the code page; callers here pass at most two characters.
    uint8_t text[16];
    const size_t n = ArchiveAsciiText(s->codePage, ascii, text);
    return size == n && std::memcmp(p, text, n) == 0;
}

uint32_t ValueAt(const ArchiveState* s, const uint8_t* p, size_t bytes) {
    return ArchiveCharValue(s->codePage, p, bytes);
}

// Reads the header and the header block of a state whose source (stream or image) is set.
int OpenCommon(ArchiveState* s, const char* keyString) {
    BuildArchiveKey(keyString, &s->key);
    // raw holds the whole fixed header; its first four bytes (magic and version) are unscrambled
    // with key index 0.
    uint8_t raw[48] = {};
    if (!ReadAndUnscramble(s, raw, 4, 0, 0)) return -1;
    // A wrong magic leads to one retry with the fallback key, reading the first four bytes again
    // from offset 0.
    if ((raw[0] | (raw[1] << 8)) != kArcMagic) {
        FallbackArchiveKey(&s->key);
        if (!ReadAndUnscramble(s, raw, 4, 0, 0) || (raw[0] | (raw[1] << 8)) != kArcMagic) return -1;
    }
    int version = raw[2] | (raw[3] << 8);
    // Versions above kArcMaxVersion are refused before ArcHeaderSize sizes the rest of the header.
    if (version > kArcMaxVersion) return -1;
    size_t headerSize = ArcHeaderSize(version);
    // The rest of the header is read from offset 4 with key index 4, which matches its file
    // offset.
    if (!ReadAndUnscramble(s, raw + 4, headerSize - 4, 4, 4)) return -1;
    ParseArcHeader(raw, &s->header);
    // The effective code page is written back into the header and cached in s->codePage, which
    // every later name walk, comparison and conversion uses.
    s->header.codePage = static_cast<uint64_t>(EffectiveCodePage(s->header));
    s->codePage = static_cast<int>(s->header.codePage);
    s->formatFlag = version <= 5 ? 1 : 0;

    const ArcHeader& h = s->header;
    // The block range is checked by subtraction so offset plus size cannot overflow, and both
    // table offsets must lie inside the block. On any failure here, the caller releases the state,
    // which frees a block already allocated.
    if (h.headerBlockOffset > s->archiveSize || h.headSize > s->archiveSize - h.headerBlockOffset) return -1;
    if (h.fileTableOffset > h.headSize || h.directoryTableOffset > h.headSize) return -1;
    s->headerBlock = static_cast<uint8_t*>(KitAlloc(h.headSize));
    if (!s->headerBlock) return -1;
    // Versions up to 4 key the block by its file offset; later versions start the key at 0.
    uint64_t blockKey = version <= 4 ? h.headerBlockOffset : 0;
    if (!ReadAndUnscramble(s, s->headerBlock, h.headSize, h.headerBlockOffset, blockKey)) return -1;
    ArcDirectoryRecord root;
    // The root record at offset 0 must be readable or the archive is refused; the cursor starts at
    // the root.
    if (!s->block().directoryRecord(0, &root)) return -1;
    s->currentDirectory = 0;
    return 0;
}

bool CopyPath(ArchiveState* s, const char16_t* path) {
    size_t length = WideStringLength(path);
    // A path of kArchivePathRoom characters or more is refused, so the terminator always fits.
    if (length >= kArchivePathRoom) return false;
    std::memcpy(s->archivePath, path, length * 2);
    s->archivePath[length] = 0;
    return true;
}

// Looks `name` up among the entries of the current directory: directories or files.
bool FindInCurrent(const ArchiveState* s, const ArchiveSearchName& name, bool directories, ArcFileEntry* found) {
    // A directory's entries lie in one run from firstEntryOffset, each ArcFileEntrySize bytes for
    // the block's version; entriesFit checks the whole run before the loop. Unreadable entries and
    // names are skipped. The first match wins, so a duplicate name later in the directory is never
    // returned.
    ArcBlock block = s->block();
    ArcDirectoryRecord dir;
    if (!block.directoryRecord(s->currentDirectory, &dir) || !block.entriesFit(dir)) return false;
    uint64_t entrySize = ArcFileEntrySize(block.version);
    ArcNameRef wanted = name.ref();
    for (uint64_t i = 0; i < dir.fileCount; ++i) {
        ArcFileEntry e;
        ArcNameRef stored;
        if (!block.fileEntry(dir.firstEntryOffset + i * entrySize, &e) || e.isDirectory() != directories) continue;
        if (!ReadArcName(block, e.nameOffset, &stored) || !ArcNamesEqual(stored, wanted)) continue;
        *found = e;
        return true;
    }
    return false;
}
}  // namespace

bool ReadAndUnscramble(const ArchiveState* s, void* buffer, uint64_t size, uint64_t offset, uint64_t keyIndex) {
    // The range check uses a subtraction to avoid overflow in offset + size. With neither a stream
    // nor an image set, the state is not open and the read fails.
    if (offset > s->archiveSize || size > s->archiveSize - offset) return false;
    if (s->stream) {
        if (ReadDiskReader(&s->stream->reader, buffer, static_cast<size_t>(size), offset) != size) return false;
    } else if (s->image) {
        std::memcpy(buffer, s->image + offset, static_cast<size_t>(size));
    } else {
        return false;
    }
    // The key index is given separately from the offset, so any slice can be unscrambled on its
    // own in any order.
    XorWithArchiveKey(buffer, size, s->key, keyIndex);
    return true;
}

int OpenArchiveStreamed(ArchiveState* s, const char16_t* path, const char* keyString) {
    // An already open state is refused; otherwise every field is cleared first, so nothing
    // survives from an earlier archive.
    if (s->isOpen() || !path) return -1;
    ClearArchiveState(s);
    if (!CopyPath(s, path)) return -1;
    s->stream = OpenDiskFile(path, 0, 1, 0);
    if (!s->stream) return -1;
    s->archiveSize = s->stream->fileSize;
    // A failed open closes the stream and frees any header block, leaving the state cleared.
    if (OpenCommon(s, keyString) != 0) {
        ReleaseArchiveState(s);
        return -1;
    }
    return 0;
}

int OpenArchiveFromMemory(ArchiveState* s, const void* image, uint64_t size, int copyFlag, const char* keyString,
                          const char16_t* path) {
    if (s->isOpen() || !image) return -1;
    ClearArchiveState(s);
    if (path && !CopyPath(s, path)) return -1;
    // With copyFlag the bytes go into ownImage, which ReleaseArchiveState frees; without it only
    // the caller's pointer is kept.
    if (copyFlag) {
        s->ownImage = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(size)));
        if (!s->ownImage) return -1;
        std::memcpy(s->ownImage, image, static_cast<size_t>(size));
        s->image = s->ownImage;
    } else {
        s->image = static_cast<const uint8_t*>(image);
    }
    s->archiveSize = size;
    s->inMemory = 1;
    if (OpenCommon(s, keyString) != 0) {
        ReleaseArchiveState(s);
        return -1;
    }
    return 0;
}

// Closes the stream, frees the header block and any own copy, then resets every field, so isOpen
// is false again.
int ReleaseArchiveState(ArchiveState* s) {
    if (s->stream) CloseDiskFile(s->stream);
    KitFree(s->headerBlock);
    KitFree(s->ownImage);
    ClearArchiveState(s);
    return 0;
}

int CloseArchive(ArchiveState* s) { return ReleaseArchiveState(s); }

int ClearArchiveState(ArchiveState* s) {
    *s = ArchiveState{};
    return 0;
}

int FindArchiveSubdirectory(ArchiveState* s, const ArchiveSearchName& name) {
    ArcFileEntry e;
    ArcDirectoryRecord record;
    // A directory entry's dataOffset is the offset of its record in the directory table. That
    // record must be readable before the cursor moves, so a failed lookup leaves the cursor where
    // it was.
    if (!FindInCurrent(s, name, true, &e) || !s->block().directoryRecord(e.dataOffset, &record)) return -1;
    s->currentDirectory = e.dataOffset;
    return 0;
}

namespace {
// Walks the components of a path in order from the current directory: an empty component followed by
// a separator (a leading one, or two in a row) moves to the root, any other moves into its
// sub-directory. 0 when every component named a directory; else -1 with the current directory where
// the walk stopped, the search name of the component that is no directory, and the offset just past
// that component in *stoppedEnd (the path's size plus one when the component's name does not fit).
int WalkComponents(ArchiveState* s, const uint8_t* path, size_t size, ArchiveSearchName* name, size_t* stoppedEnd) {
    // The cursor moves with each component found, so on failure it is left in the last directory
    // reached. The caller decides whether to put it back.
    const uint8_t* end = path + size;
    size_t pos = 0;
    while (pos < size) {
        size_t bytes = CharBytes(s, path + pos, end);
        // Only a separator where a component should start reaches this branch, because the
        // separator after a component is skipped at the end of the loop.
        if (IsSeparatorAt(s, path + pos, end)) {
            s->currentDirectory = 0;
            pos += bytes;
            continue;
        }
        // A negative count means the component's name does not fit a search name; stoppedEnd is
        // then past the path, so no caller takes it for the last component.
        long consumed = MakeArchiveSearchName(s->codePage, path + pos, size - pos, name);
        if (consumed < 0) {
            *stoppedEnd = size + 1;
            return -1;
        }
        if (FindArchiveSubdirectory(s, *name) != 0) {
            *stoppedEnd = pos + static_cast<size_t>(consumed);
            return -1;
        }
        pos += static_cast<size_t>(consumed);
        if (pos < size) pos += CharBytes(s, path + pos, end);  // the separator after it
    }
    return 0;
}

bool HasSeparator(const ArchiveState* s, const uint8_t* path, size_t size) {
    return LastSeparatorEnd(s, path, size, false) != 0;
}
}  // namespace

int ChangeArchiveDirectory(ArchiveState* s, const uint8_t* path, size_t size, int restoreOnFailure,
                           ArchiveSearchName* searchName) {
    if (!s->headerBlock) return -1;
    const uint64_t start = s->currentDirectory;
    // A lone "." stays put and a lone separator goes to the root, neither needing a walk.
    if (IsText(s, path, size, ".")) return 0;
    if (IsText(s, path, size, "\\") || IsText(s, path, size, "/")) {
        s->currentDirectory = 0;
        return 0;
    }
    // ".." moves up only when the current record has a parent (a parentOffset of all ones marks
    // the root) and that parent record is readable; at the root it fails.
    if (IsText(s, path, size, "..")) {
        ArcDirectoryRecord record, parent;
        if (!s->block().directoryRecord(s->currentDirectory, &record) || record.parentOffset == kAllOnes64 ||
            !s->block().directoryRecord(record.parentOffset, &parent))
            return -1;
        s->currentDirectory = record.parentOffset;
        return 0;
    }
    ArchiveSearchName local;
    size_t stoppedEnd = 0;
    // A failed walk leaves the cursor where it stopped unless restoreOnFailure puts the start
    // back. The failing component's search name reaches the caller when a buffer is given.
    if (WalkComponents(s, path, size, searchName ? searchName : &local, &stoppedEnd) == 0) return 0;
    if (restoreOnFailure) s->currentDirectory = start;
    return -1;
}

bool FindArchiveEntry(ArchiveState* s, const uint8_t* path, size_t size, ArcFileEntry* entry) {
    // A closed archive or an empty path finds nothing.
    if (!s->headerBlock || size == 0) return false;
    const uint64_t start = s->currentDirectory;
    ArchiveSearchName name;
    bool ok = false;
    if (!HasSeparator(s, path, size)) {
        // A name in the current directory.
        ok = MakeArchiveSearchName(s->codePage, path, size, &name) == static_cast<long>(size);
    } else {
        // When every component, the last included, names a directory, the path names a directory.
        // Otherwise the walk stopped at the first component that is no directory, and that component
        // is the member. It must end the path: a file named in the middle of a path (or before a
        // closing separator) is no member of it.
        size_t stoppedEnd = 0;
        // Example with one byte per character: for A\B, with A a directory and B a file, the walk
        // enters A and stops at B with stoppedEnd 3, equal to size. B is then looked up as a file
        // in A.
        ok = WalkComponents(s, path, size, &name, &stoppedEnd) != 0 && stoppedEnd == size;
    }
    ok = ok && FindInCurrent(s, name, false, entry);
    // The cursor is restored on success and failure alike, because the walk moved it.
    s->currentDirectory = start;
    return ok;
}

int GetArchiveMemberLocation(ArchiveState* s, const uint8_t* path, size_t size, uint64_t* offset,
                             uint64_t* memberSize) {
    ArcFileEntry e;
    // Only plain members, marked by a compressed size of all ones, have a location; compressed
    // members fail.
    if (!FindArchiveEntry(s, path, size, &e) || e.compressedSize != kAllOnes64) return -1;
    uint64_t at = s->header.dataStart + e.dataOffset;
    // A sum that wraps below dataOffset is caught first; then the member's end is checked against
    // the archive size by subtraction.
    if (at < e.dataOffset || at > s->archiveSize || e.dataSize > s->archiveSize - at) return -1;
    if (offset) *offset = at;
    if (memberSize) *memberSize = e.dataSize;
    return 0;
}

// ---- Directory search ----------------------------------------------------------------------------------

int MatchWildcard(const ArchiveState* s, const uint8_t* name, size_t nameSize, const uint8_t* pattern,
                  size_t patternSize) {
    // Either string running out counts as a match. Example: pattern AB against name ABC matches,
    // because the pattern ends first.
    const uint8_t* nameEnd = name + nameSize;
    const uint8_t* patternEnd = pattern + patternSize;
    for (;;) {
        if (name >= nameEnd || pattern >= patternEnd) return 0;
        size_t pb = CharBytes(s, pattern, patternEnd);
        // A run of stars is skipped, and the name then advances to the first character equal to
        // the one after the stars. Matching resumes there, and no later occurrence is ever tried.
        // Example: *B against AB skips A, meets B, and both strings then end, which is a match.
        if (ValueAt(s, pattern, pb) == '*') {
            while (pattern < patternEnd && ValueAt(s, pattern, pb = CharBytes(s, pattern, patternEnd)) == '*')
                pattern += pb;
            // Stars that end the pattern match whatever remains of the name.
            if (pattern >= patternEnd) return 0;
            pb = CharBytes(s, pattern, patternEnd);
            for (;;) {
                if (name >= nameEnd) return -1;
                size_t nb = CharBytes(s, name, nameEnd);
                if (nb == pb && std::memcmp(name, pattern, pb) == 0) break;
                name += nb;
            }
            continue;
        }
        size_t nb = CharBytes(s, name, nameEnd);
        // A "?" matches any one character, whatever its byte length; any other character must have
        // the same length and bytes.
        if (ValueAt(s, pattern, pb) != '?' && (nb != pb || std::memcmp(name, pattern, pb) != 0)) return -1;
        name += nb;
        pattern += pb;
    }
}

namespace {
bool FillFromArchive(const ArchiveState* s, const ArcFileEntry& e, const ArcNameRef& name, FindData* out) {
    if (!out) return true;
    *out = FindData{};
    // The written-case name is measured within 4 bytes per length unit. It is then converted to
    // wide text, leaving two bytes for the terminator.
    size_t length = ArchiveTextLength(s->codePage, name.written, 4 * static_cast<size_t>(name.lengthUnits));
    size_t written = 0;
    if (!ConvertCodePage(name.written, length, s->codePage, out->name, sizeof out->name - 2, kWideCodePage, &written))
        return false;
    // written counts bytes, so halving it gives the wide character index for the terminator.
    out->name[written / 2] = 0;
    out->isDirectory = e.isDirectory() ? 1 : 0;
    out->size = e.dataSize;
    FileTimeToDateRecord(e.creationTime, &out->creation);
    FileTimeToDateRecord(e.lastWriteTime, &out->lastWrite);
    return true;
}

void FillDot(const char16_t* text, FindData* out) {
    if (!out) return;
    *out = FindData{};
    for (int i = 0; text[i]; ++i) out->name[i] = text[i];
    out->isDirectory = 1;
}
}  // namespace

int FindNextInArchive(ArchiveFindState* f, FindData* out) {
    const ArchiveState* s = f->archive;
    ArcBlock block = s->block();
    ArcDirectoryRecord dir;
    // A directory whose record or entry run cannot be read ends the search.
    if (!block.directoryRecord(f->directory, &dir) || !block.entriesFit(dir)) return -1;
    const uint64_t entrySize = ArcFileEntrySize(block.version);
    const bool root = dir.parentOffset == kAllOnes64;
    // Candidates are the entries, then ".", then "..", but only for a directory with a parent; the
    // root gets no "..". Example: with pattern *, both dots are reported after every entry.
    const uint64_t candidates = dir.fileCount + (root ? 1 : 2);
    for (; f->next < candidates; ++f->next) {
        uint64_t i = f->next;
        if (i >= dir.fileCount) {
            uint8_t dot[8];
            const size_t dotSize = ArchiveAsciiText(s->codePage, i == dir.fileCount ? "." : "..", dot);
            if (MatchWildcard(s, dot, dotSize, f->pattern, f->patternSize) != 0) continue;
            FillDot(i == dir.fileCount ? u"." : u"..", out);
        } else {
            ArcFileEntry e;
            ArcNameRef name;
            if (!block.fileEntry(dir.firstEntryOffset + i * entrySize, &e) || !ReadArcName(block, e.nameOffset, &name))
                continue;
            size_t length = ArchiveTextLength(s->codePage, name.upper, 4 * static_cast<size_t>(name.lengthUnits));
            // The upper-case copy of the name is matched, since the pattern was upper-cased when
            // the search started.
            if (MatchWildcard(s, name.upper, length, f->pattern, f->patternSize) != 0) continue;
            if (!FillFromArchive(s, e, name, out)) continue;  // a name too long for the record is not reported
        }
        // next is moved past the reported candidate before returning, so the next call resumes
        // after it.
        ++f->next;
        return 0;
    }
    return -1;
}

ArchiveFindState* FindFirstInArchive(ArchiveState* s, const uint8_t* path, size_t size, FindData* out) {
    if (!s->headerBlock) return nullptr;
    // A colon also counts as a separator when splitting the directory part from the pattern.
    size_t fileStart = LastSeparatorEnd(s, path, size, true);
    // The pattern part must fit the search record's pattern buffer.
    if (size - fileStart > sizeof(ArchiveFindState::pattern)) return nullptr;
    auto* f = static_cast<ArchiveFindState*>(KitAlloc(sizeof(ArchiveFindState)));
    if (!f) return nullptr;
    *f = ArchiveFindState{};
    f->archive = s;
    const uint64_t start = s->currentDirectory;
    bool ok = true;
    // The directory part, trailing separator included, is upper-cased in a local copy, leaving the
    // caller's bytes unchanged, and walked with restoreOnFailure set.
    if (fileStart > 0) {
        size_t dirSize = fileStart;
        uint8_t dir[1536];
        if (dirSize > sizeof dir) {
            ok = false;
        } else {
            std::memcpy(dir, path, dirSize);
            UpperCaseArchiveText(s->codePage, dir, dirSize);
            ok = ChangeArchiveDirectory(s, dir, dirSize, 1, nullptr) == 0;
        }
    }
    // The search keeps the directory reached, and the archive's cursor is restored at once.
    f->directory = s->currentDirectory;
    s->currentDirectory = start;
    if (ok) {
        f->patternSize = size - fileStart;
        std::memcpy(f->pattern, path + fileStart, f->patternSize);
        UpperCaseArchiveText(s->codePage, f->pattern, f->patternSize);
        // The first candidate is fetched now; a search with no match is freed and null is
        // returned.
        ok = FindNextInArchive(f, out) == 0;
    }
    if (!ok) {
        KitFree(f);
        return nullptr;
    }
    return f;
}

void FindCloseInArchive(ArchiveFindState* f) { KitFree(f); }
