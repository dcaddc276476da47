#include "archive/ArchiveMember.h"

#include <cstring>

#include "platform/host/KitHost.h"

namespace {
// Key index of the stored byte at `position` of a member.
uint64_t MemberKeyIndex(const ArchiveMemberStream* m, uint64_t position) {
    return m->archive->header.version <= 4 ? m->dataFileOffset + position : m->entry.dataSize + position;
}

bool DecodeMember(ArchiveMemberStream* m) {
    const ArcFileEntry& e = m->entry;
    const uint64_t stored = e.compressedSize;
    if (stored < kArcCompressedHeadSize || stored > m->archive->archiveSize - m->dataFileOffset) return false;
    // Every 3 stream bytes give at most 8195 bytes, which bounds what a member can honestly claim.
    if (e.dataSize > kMaxDecodedMemberSize || e.dataSize > (stored - kArcCompressedHeadSize) * 2732) return false;
    auto* encoded = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(stored)));
    if (!encoded) return false;
    bool ok = ReadAndUnscramble(m->archive, encoded, stored, m->dataFileOffset, MemberKeyIndex(m, 0));
    if (ok) {
        uint32_t decodedSize = static_cast<uint32_t>(encoded[0] | (encoded[1] << 8) | (encoded[2] << 16)) |
                               (static_cast<uint32_t>(encoded[3]) << 24);
        ok = decodedSize == e.dataSize;
    }
    if (ok) {
        m->decoded = static_cast<uint8_t*>(KitAlloc(static_cast<size_t>(e.dataSize)));
        ok = m->decoded && LzDecode(encoded, static_cast<size_t>(stored), m->decoded,
                                    static_cast<size_t>(e.dataSize)) == static_cast<int64_t>(e.dataSize);
    }
    KitFree(encoded);
    return ok;
}
}  // namespace

int OpenArchiveMember(ArchiveMemberStream* m, ArchiveState* archive, const uint8_t* path, size_t size, int async) {
    *m = ArchiveMemberStream{};
    if (!archive || !archive->isOpen()) return -1;
    m->archive = archive;
    m->async = async ? 1 : 0;
    if (!FindArchiveEntry(archive, path, size, &m->entry)) return -1;
    const ArcFileEntry& e = m->entry;
    m->dataFileOffset = archive->header.dataStart + e.dataOffset;
    bool ok = m->dataFileOffset >= e.dataOffset && m->dataFileOffset <= archive->archiveSize;
    const bool compressed = archive->header.version >= 2 && e.compressedSize != kAllOnes64;
    if (ok && compressed)
        ok = DecodeMember(m);
    else if (ok)
        ok = e.dataSize <= archive->archiveSize - m->dataFileOffset;
    if (!ok) {
        CloseArchiveMember(m);
        return -1;
    }
    return 0;
}

uint64_t ReadArchiveMember(ArchiveMemberStream* m, void* destination, uint64_t count) {
    if (m->atEnd) return 0;
    const uint64_t size = m->entry.dataSize;
    if (m->position >= size) {
        m->atEnd = 1;
        return 0;
    }
    uint64_t n = count < size - m->position ? count : size - m->position;
    if (m->decoded) {
        std::memcpy(destination, m->decoded + m->position, static_cast<size_t>(n));
    } else if (!ReadAndUnscramble(m->archive, destination, n, m->dataFileOffset + m->position,
                                  MemberKeyIndex(m, m->position))) {
        return 0;
    }
    m->position += n;
    m->atEnd = 0;
    return n;
}

int SeekArchiveMember(ArchiveMemberStream* m, int64_t offset, int origin) {
    const int64_t size = static_cast<int64_t>(m->entry.dataSize);
    int64_t base = origin == 1 ? static_cast<int64_t>(m->position) : origin == 2 ? size : 0;
    int64_t target;
    if (__builtin_add_overflow(base, offset, &target)) target = offset > 0 ? size : 0;
    if (target < 0) target = 0;
    if (target > size) target = size;
    m->position = static_cast<uint64_t>(target);
    m->atEnd = 0;
    return 0;
}

uint64_t TellArchiveMember(const ArchiveMemberStream* m) { return m->position; }
int ArchiveMemberAtEnd(const ArchiveMemberStream* m) { return m->atEnd ? -1 : 0; }
int ArchiveMemberIdle(const ArchiveMemberStream*) { return 1; }

int CloseArchiveMember(ArchiveMemberStream* m) {
    KitFree(m->decoded);
    *m = ArchiveMemberStream{};
    return 0;
}
