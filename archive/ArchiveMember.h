// A member of an open archive read like a file. A plain member is read on demand and unscrambled on
// the way; a compressed member is read, checked and decoded whole when it is opened.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/ArchiveReader.h"

// Largest decoded size a compressed member may claim.
constexpr uint64_t kMaxDecodedMemberSize = 1ull << 30;

struct ArchiveMemberStream {
    ArchiveState* archive = nullptr;
    ArcFileEntry entry;
    uint64_t dataFileOffset = 0;  // dataStart + dataOffset
    uint8_t* decoded = nullptr;   // a compressed member's decoded bytes
    uint32_t atEnd = 0;
    uint64_t position = 0;
    uint32_t async = 0;
};

// 0, or -1 when the member is missing, its data lies outside the archive, or it does not decode.
int OpenArchiveMember(ArchiveMemberStream* member, ArchiveState* archive, const uint8_t* path, size_t size, int async);
// Bytes delivered: 0 at the end (and at-end set), fewer than asked when a read comes up short.
uint64_t ReadArchiveMember(ArchiveMemberStream* member, void* destination, uint64_t count);
int SeekArchiveMember(ArchiveMemberStream* member, int64_t offset, int origin);
uint64_t TellArchiveMember(const ArchiveMemberStream* member);
int ArchiveMemberAtEnd(const ArchiveMemberStream* member);
int ArchiveMemberIdle(const ArchiveMemberStream* member);
int CloseArchiveMember(ArchiveMemberStream* member);
