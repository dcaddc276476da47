/*
 * Reads one archive member as a stream: opening finds the entry and checks its data lies inside
 * the archive, then either decodes a compressed member whole into a buffer or leaves a plain
 * member to be read and unscrambled on demand. An asynchronous member of an archive not held in
 * memory gets its own disk stream whose reads finish in the background; pending is 1 for the
 * compressed bytes and 2 for a plain read, and each call but ArchiveMemberIdle waits for it first.
 * Key positions come from byte positions, not from the read order.
 */
#include "archive/ArchiveMember.h"

#include <cstring>

#include "platform/host/KitHost.h"

namespace {
// Key index of the stored byte at `position` of a member.
uint64_t MemberKeyIndex(const ArchiveMemberStream* m, uint64_t position) {
    // Up to version 4 the key index is the byte's file offset; later versions count from the
    // member's decoded size.
    return m->archive->header.version <= 4 ? m->dataFileOffset + position : m->entry.dataSize + position;
}

// Decodes the unscrambled stored bytes of a compressed member into its decoded buffer.
bool DecodeStored(ArchiveMemberStream* m, const uint8_t* stored) {
    const uint64_t size = m->entry.dataSize;
    // The head's decodedSize must equal the entry's size, and the decode must give exactly that
    // many bytes.
    return Le32(stored) == size && LzDecode(stored, static_cast<size_t>(m->entry.compressedSize), m->decoded,
                                            static_cast<size_t>(size)) == static_cast<int64_t>(size);
}

// Checks a compressed member's sizes and makes its decoded buffer; then either starts the read of its
// stored bytes in the background (an asynchronous member of a streamed archive: pending 1) or reads
// and decodes them now.
bool OpenCompressed(ArchiveMemberStream* m) {
    const ArcFileEntry& e = m->entry;
    const uint64_t stored = e.compressedSize;
    // The stored bytes must cover the 9-byte head and end inside the archive.
    if (stored < kArcCompressedHeadSize || stored > m->archive->archiveSize - m->dataFileOffset) return false;
    // Every 3 stream bytes give at most 8195 bytes, which bounds what a member can honestly claim.
    if (e.dataSize > kMaxDecodedMemberSize || e.dataSize > (stored - kArcCompressedHeadSize) * 2732) return false;
    m->decoded = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(e.dataSize)));
    auto* encoded = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(stored)));
    // On failure decoded is freed by CloseArchiveMember, which OpenArchiveMember calls.
    if (!m->decoded || !encoded) {
        KitFree(encoded);
        return false;
    }
    if (m->ownStream) {
        m->encoded = encoded;
        m->readStart = m->dataFileOffset;
        if (SeekDiskFile(m->ownStream, static_cast<int64_t>(m->readStart), 0) != 0 ||
            ReadDiskFile(encoded, 1, static_cast<size_t>(stored), m->ownStream) != static_cast<int64_t>(stored))
            return false;
        // Complete unscrambles and decodes once the own stream is idle.
        m->pending = 1;
        return true;
    }
    bool ok = ReadAndUnscramble(m->archive, encoded, stored, m->dataFileOffset, MemberKeyIndex(m, 0)) &&
              DecodeStored(m, encoded);
    KitFree(encoded);
    return ok;
}

// Completes the pending read, whose bytes are in place.
void Complete(ArchiveMemberStream* m) {
    const ArchiveKey& key = m->archive->key;
    if (m->pending == 1) {
        XorWithArchiveKey(m->encoded, m->entry.compressedSize, key, MemberKeyIndex(m, 0));
        if (!DecodeStored(m, m->encoded)) m->failed = 1;
        KitFree(m->encoded);
        m->encoded = nullptr;
    } else if (m->pending == 2) {
        XorWithArchiveKey(m->pendingDestination, m->pendingLength, key,
                          MemberKeyIndex(m, m->readStart - m->dataFileOffset));
        m->pendingDestination = nullptr;
    }
    m->pending = 0;
}

// Waits for the pending read (1 ms polls of the own stream) and completes it.
void CompletePending(ArchiveMemberStream* m) {
    if (!m->pending) return;
    while (DiskFileIdle(m->ownStream) == 0) SleepMilliseconds(1);
    Complete(m);
}
}  // namespace

int OpenArchiveMember(ArchiveMemberStream* m, ArchiveState* archive, const uint8_t* path, size_t size, int async) {
    *m = ArchiveMemberStream{};
    if (!archive || !archive->isOpen()) return -1;
    m->archive = archive;
    m->async = async ? 1 : 0;
    // An archive held in memory never gets an own stream, so async has no effect on it.
    if (m->async && !archive->inMemory) {
        m->ownStream = OpenDiskFile(archive->archivePath, 0, 1, 1);
        if (!m->ownStream) return -1;
    }
    bool ok = FindArchiveEntry(archive, path, size, &m->entry);
    const ArcFileEntry& e = m->entry;
    m->dataFileOffset = archive->header.dataStart + e.dataOffset;
    // The first test catches dataStart + dataOffset wrapping round.
    ok = ok && m->dataFileOffset >= e.dataOffset && m->dataFileOffset <= archive->archiveSize;
    // Version 1 members are always plain.
    const bool compressed = archive->header.version >= 2 && e.compressedSize != kAllOnes64;
    if (ok && compressed) ok = OpenCompressed(m);
    else if (ok) ok = e.dataSize <= archive->archiveSize - m->dataFileOffset;
    if (!ok) {
        CloseArchiveMember(m);
        return -1;
    }
    return 0;
}

uint64_t ReadArchiveMember(ArchiveMemberStream* m, void* destination, uint64_t count) {
    CompletePending(m);
    if (m->atEnd) return 0;
    // A failed background decode makes the member read as empty.
    const uint64_t size = m->failed ? 0 : m->entry.dataSize;
    if (m->position >= size) {
        m->atEnd = 1;
        return 0;
    }
    // At most what is left: size 100, position 90, count 64 reads 10.
    uint64_t n = count < size - m->position ? count : size - m->position;
    if (m->decoded) {
        std::memcpy(destination, m->decoded + m->position, static_cast<size_t>(n));
    } else if (m->ownStream) {
        m->readStart = m->dataFileOffset + m->position;
        // Seeks only when the stream is elsewhere, so sequential reads skip the seek.
        if (static_cast<uint64_t>(TellDiskFile(m->ownStream)) != m->readStart &&
            SeekDiskFile(m->ownStream, static_cast<int64_t>(m->readStart), 0) != 0)
            return 0;
        const int64_t started = ReadDiskFile(destination, 1, static_cast<size_t>(n), m->ownStream);
        if (started <= 0) return 0;
        n = static_cast<uint64_t>(started);
        // Complete XORs this buffer later, so it holds scrambled bytes until the next call or
        // ArchiveMemberIdle finishes the read.
        m->pendingDestination = static_cast<uint8_t*>(destination);
        m->pendingLength = n;
        m->pending = 2;
    } else if (!ReadAndUnscramble(m->archive, destination, n, m->dataFileOffset + m->position,
                                  MemberKeyIndex(m, m->position))) {
        return 0;
    }
    m->position += n;
    m->atEnd = 0;
    return n;
}

int SeekArchiveMember(ArchiveMemberStream* m, int64_t offset, int origin) {
    CompletePending(m);
    const int64_t size = static_cast<int64_t>(m->entry.dataSize);
    int64_t base = origin == 1 ? static_cast<int64_t>(m->position) : origin == 2 ? size : 0;
    int64_t target;
    // On overflow the target clamps to the end or start by the sign of offset; seeking never
    // fails.
    if (__builtin_add_overflow(base, offset, &target)) target = offset > 0 ? size : 0;
    if (target < 0) target = 0;
    if (target > size) target = size;
    m->position = static_cast<uint64_t>(target);
    m->atEnd = 0;
    return 0;
}

uint64_t TellArchiveMember(ArchiveMemberStream* m) {
    CompletePending(m);
    return m->position;
}

int ArchiveMemberAtEnd(ArchiveMemberStream* m) {
    CompletePending(m);
    // atEnd is set only by a read at or past the end, so a seek to the end reports 0 until the
    // next read.
    return m->atEnd ? -1 : 0;
}

int ArchiveMemberIdle(ArchiveMemberStream* m) {
    // Does not block: 0 while the disk read runs, then completes it.
    if (!m->pending) return 1;
    if (DiskFileIdle(m->ownStream) == 0) return 0;
    Complete(m);
    return 1;
}

int CloseArchiveMember(ArchiveMemberStream* m) {
    CompletePending(m);
    if (m->ownStream) CloseDiskFile(m->ownStream);  // after any read into the buffers has ended
    KitFree(m->decoded);
    KitFree(m->encoded);
    *m = ArchiveMemberStream{};
    return 0;
}
