// The archive reader: opens one packed archive (streamed from its file, or from a block of memory),
// keeps its unscrambled header block, walks its directories, looks members up and searches them.
// Every table access is checked against the header block, every data range against the archive's size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/ArchiveFormat.h"
#include "platform/host/StreamTable.h"

constexpr size_t kArchivePathRoom = 1024;  // wide characters, terminator included

struct ArchiveState {
    uint32_t formatFlag = 0;  // 1 for versions 0 to 5, 0 for version 6
    ArcHeader header;
    int codePage = 0;
    DiskFileStream* stream = nullptr;  // streamed mode
    const uint8_t* image = nullptr;    // memory mode: the archive's bytes, still scrambled
    uint8_t* ownImage = nullptr;       // memory mode with a copy
    uint8_t* headerBlock = nullptr;
    uint64_t archiveSize = 0;
    uint64_t currentDirectory = 0;  // offset of its record in the directory table
    char16_t archivePath[kArchivePathRoom] = {};
    ArchiveKey key{};
    uint32_t inMemory = 0;

    bool isOpen() const { return stream != nullptr || image != nullptr; }
    ArcBlock block() const {
        return ArcBlock{headerBlock, header.headSize, header.version, header.fileTableOffset,
                        header.directoryTableOffset};
    }
};

int OpenArchiveStreamed(ArchiveState* state, const char16_t* path, const char* keyString);
// Opens an archive held in memory; the caller's bytes are never changed. With copyFlag the reader keeps a
// copy of its own, else the caller keeps the bytes alive until the archive is released.
int OpenArchiveFromMemory(ArchiveState* state, const void* image, uint64_t size, int copyFlag, const char* keyString,
                          const char16_t* path);
int ReleaseArchiveState(ArchiveState* state);
int CloseArchive(ArchiveState* state);
int ClearArchiveState(ArchiveState* state);

// Reads `size` bytes at archive-file offset `offset` and unscrambles them with `keyIndex`;
// false when the range leaves the archive or the read comes up short.
bool ReadAndUnscramble(const ArchiveState* state, void* buffer, uint64_t size, uint64_t offset, uint64_t keyIndex);

// Path operations, with paths in the archive's code page (byte strings of `size` bytes).
int ChangeArchiveDirectory(ArchiveState* state, const uint8_t* path, size_t size, int restoreOnFailure,
                           ArchiveSearchName* searchName);
int FindArchiveSubdirectory(ArchiveState* state, const ArchiveSearchName& name);
// The member's entry (files only; a path naming a directory fails). Versions 0 to 6.
bool FindArchiveEntry(ArchiveState* state, const uint8_t* path, size_t size, ArcFileEntry* entry);
// The member's file offset and size (plain members only).
int GetArchiveMemberLocation(ArchiveState* state, const uint8_t* path, size_t size, uint64_t* offset,
                             uint64_t* memberSize);

// Directory search inside an archive ("*" and "?" patterns).
struct ArchiveFindState {
    ArchiveState* archive = nullptr;
    uint8_t pattern[1536] = {};
    size_t patternSize = 0;
    uint64_t directory = 0;
    uint64_t next = 0;  // index of the next candidate: entries, then ".", then ".."
};
ArchiveFindState* FindFirstInArchive(ArchiveState* state, const uint8_t* path, size_t size, FindData* out);
int FindNextInArchive(ArchiveFindState* find, FindData* out);
void FindCloseInArchive(ArchiveFindState* find);
// 0 on a match, -1 otherwise; character by character, no backtracking.
int MatchWildcard(const ArchiveState* state, const uint8_t* name, size_t nameSize, const uint8_t* pattern,
                  size_t patternSize);
