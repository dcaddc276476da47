// A member of an open archive read like a file. A plain member is read on demand and unscrambled on
// the way; a compressed member is read, checked and decoded whole when it is opened.
//
// A member opened asynchronously from a streamed archive reads through a disk stream of its own in
// asynchronous mode: its reads (and a compressed member's stored bytes, read at open) run in the
// background and are unscrambled (and decoded) when they are completed, by the idle test once the
// stream is idle or by any other operation, which waits for them. Other members read through the
// archive's own stream at their own offsets, so they need no file descriptor each.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/ArchiveReader.h"

// Largest decoded size a compressed member may claim.
constexpr uint64_t kMaxDecodedMemberSize = 1ull << 30;

struct ArchiveMemberStream {
    ArchiveState* archive = nullptr;
    ArcFileEntry entry;
    uint64_t dataFileOffset = 0;          // dataStart + dataOffset
    uint8_t* decoded = nullptr;           // a compressed member's decoded bytes
    uint8_t* encoded = nullptr;           // its stored bytes while their asynchronous read is pending
    DiskFileStream* ownStream = nullptr;  // asynchronous members of a streamed archive
    uint32_t atEnd = 0;
    uint64_t position = 0;
    uint32_t async = 0;
    uint32_t pending = 0;    // 0 nothing, 1 the stored bytes of a compressed member, 2 a plain read
    uint64_t readStart = 0;  // archive-file offset at which the pending read began
    uint8_t* pendingDestination = nullptr;
    uint64_t pendingLength = 0;
    uint32_t failed = 0;  // the stored bytes read in the background did not decode: the member reads empty
};

// 0, or -1 when the member is missing, its data lies outside the archive, it does not decode, or the
// own stream of an asynchronous member cannot be opened.
int OpenArchiveMember(ArchiveMemberStream* member, ArchiveState* archive, const uint8_t* path, size_t size, int async);
// Bytes delivered: 0 at the end (and at-end set), fewer than asked when a read comes up short. An
// asynchronous read returns its count at once; the destination is filled when it is completed.
uint64_t ReadArchiveMember(ArchiveMemberStream* member, void* destination, uint64_t count);
int SeekArchiveMember(ArchiveMemberStream* member, int64_t offset, int origin);
uint64_t TellArchiveMember(ArchiveMemberStream* member);
int ArchiveMemberAtEnd(ArchiveMemberStream* member);
// 1 when no read is pending or the pending read has just been completed, 0 while it runs.
int ArchiveMemberIdle(ArchiveMemberStream* member);
int CloseArchiveMember(ArchiveMemberStream* member);
