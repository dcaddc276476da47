/*
 * Reads the packed archive format at the byte level: the 12-byte XOR key built from a key string,
 * version-sized header and table parsing, code-page aware name handling for lookup without regard
 * to a to z case, and the LZ decoder of compressed members. Versions up to 5 store 32-bit offsets
 * and sizes and version 6 stores 64-bit ones, so every parser branches on the version. Search
 * names are upper-cased, zero-padded to 4-byte units and tagged with a byte sum, letting
 * ArcNamesEqual reject most mismatches before comparing bytes.
 */
#include "archive/ArchiveFormat.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/host/KitHost.h"

namespace {
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Low 32 bits first.
uint64_t Le64(const uint8_t* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

// For example RotateLeft(0x81, 1) gives 0x03: the top bit comes round to bit 0.
uint8_t RotateLeft(uint8_t v, int n) { return static_cast<uint8_t>((v << n) | (v >> (8 - n))); }

// The fixed values of the key: the fill byte, one step per key byte and the fallback key.
constexpr uint8_t kKeyFill = 0xA7;
// Each of the 12 key positions has its own byte transform, applied once after the key string has
// been spread over the 12 bytes.
uint8_t KeyStep(int i, uint8_t v) {
    switch (i) {
        case 0: return RotateLeft(v, 1);
        case 1: return static_cast<uint8_t>(~v);
        case 2: return v ^ 0x3C;
        case 3: return RotateLeft(v, 5);
        case 4: return static_cast<uint8_t>(~RotateLeft(v, 2));
        case 5: return v ^ 0x96;
        case 6: return RotateLeft(v ^ 0x5B, 3);
        case 7: return static_cast<uint8_t>(~(v ^ 0x21));
        case 8: return RotateLeft(v, 7);
        case 9: return v ^ 0xE4;
        case 10: return static_cast<uint8_t>(~RotateLeft(v, 4));
        default: return RotateLeft(v ^ 0x0F, 6);
    }
}
constexpr uint8_t kFallbackKey[12] = {0x6D, 0x1F, 0xC2, 0x38, 0x9A, 0x47, 0xE5, 0x0B, 0x71, 0xD4, 0x2E, 0xB9};

// Upper-cases the character at p (of `bytes` bytes) when it is a to z.
void UpperChar(int codePage, uint8_t* p, size_t bytes) {
    // Only one-unit characters can fall in a to z; a multi-unit character yields 0x110000 and is
    // left unchanged.
    uint32_t v = ArchiveCharValue(codePage, p, bytes);
    if (v < 'a' || v > 'z') return;
    switch (codePage) {
        // In page 1201 the low byte of a character is the second byte, in page 32767 the fourth,
        // and in every other page the first.
        case 1201: p[1] = static_cast<uint8_t>(p[1] - 0x20); break;
        case 32767: p[3] = static_cast<uint8_t>(p[3] - 0x20); break;
        default: p[0] = static_cast<uint8_t>(p[0] - 0x20); break;
    }
}
}  // namespace

// Each page expects one character size (2 bytes for 1200 and 1201, 4 for 32766 and 32767, 1
// otherwise); any other size marks a multi-unit character.
uint32_t ArchiveCharValue(int codePage, const uint8_t* p, size_t bytes) {
    switch (codePage) {
        case 1200: return bytes == 2 ? Le16(p) : 0x110000;
        case 1201: return bytes == 2 ? static_cast<uint32_t>((p[0] << 8) | p[1]) : 0x110000;
        case 32766: return bytes == 4 ? Le32(p) : 0x110000;
        case 32767:
            return bytes == 4 ? (static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                 static_cast<uint32_t>(p[2]) << 8 | p[3])
                              : 0x110000;
        default: return bytes == 1 ? p[0] : 0x110000;
    }
}

// One code unit per ASCII character, with the value in the low byte and no terminator: with 2-byte
// units, "ab" in page 1201 gives 00 61 00 62.
size_t ArchiveAsciiText(int codePage, const char* ascii, uint8_t* out) {
    const size_t unit = static_cast<size_t>(CodePageUnitSize(codePage));
    const bool bigEndian = codePage == 1201 || codePage == 32767;
    size_t n = 0;
    for (; *ascii; ++ascii) {
        std::memset(out + n, 0, unit);
        out[n + (bigEndian ? unit - 1 : 0)] = static_cast<uint8_t>(*ascii);
        n += unit;
    }
    return n;
}

// A null or empty string fills all 12 bytes with kKeyFill; otherwise the string repeats, so a
// 5-character string puts its characters 0,1,2,3,4,0,1,2,... over the 12 positions (position 7
// gets character 2). KeyStep then transforms each byte by its position.
void BuildArchiveKey(const char* keyString, ArchiveKey* key) {
    size_t n = keyString ? std::strlen(keyString) : 0;
    for (int i = 0; i < 12; ++i)
        key->bytes[i] = n == 0 ? kKeyFill : static_cast<uint8_t>(keyString[static_cast<size_t>(i) % n]);
    for (int i = 0; i < 12; ++i) key->bytes[i] = KeyStep(i, key->bytes[i]);
}

void FallbackArchiveKey(ArchiveKey* key) { std::memcpy(key->bytes, kFallbackKey, 12); }

// Three phases: single bytes until the key position wraps to 0, whole 12-byte blocks as three
// 32-bit words, then a tail from key byte 0. For example keyIndex 10 and length 30: bytes 0 and 1
// use key bytes 10 and 11, bytes 2 to 25 are two blocks, and bytes 26 to 29 use key bytes 0 to 3.
void XorWithArchiveKey(void* buffer, uint64_t length, const ArchiveKey& key, uint64_t keyIndex) {
    auto* p = static_cast<uint8_t*>(buffer);
    unsigned k = static_cast<unsigned>(keyIndex % 12);
    uint64_t i = 0;
    for (; i < length && k != 0; ++i, k = (k + 1) % 12) p[i] ^= key.bytes[k];
    // Key and data are both copied into words the same way, so the word XOR equals the byte XOR in
    // either byte order.
    uint32_t w[3];
    std::memcpy(w, key.bytes, 12);
    // length - i cannot wrap: the first loop stops with i at most length.
    for (; length - i >= 12; i += 12) {
        uint32_t v[3];
        std::memcpy(v, p + i, 12);
        v[0] ^= w[0];
        v[1] ^= w[1];
        v[2] ^= w[2];
        std::memcpy(p + i, v, 12);
    }
    for (k = 0; i < length; ++i, ++k) p[i] ^= key.bytes[k];
}

size_t ArcHeaderSize(int version) { return version <= 3 ? 24 : version <= 5 ? 28 : 48; }
size_t ArcFileEntrySize(int version) { return version <= 1 ? 40 : version <= 5 ? 44 : 64; }
size_t ArcDirectoryRecordSize(int version) { return version <= 5 ? 16 : 32; }

// The caller must pass ArcHeaderSize(version) bytes, so the version at offset 2 has to be read
// before the whole header is. Below version 4 there is no code-page field and 932 is taken.
void ParseArcHeader(const uint8_t* b, ArcHeader* h) {
    *h = ArcHeader{};
    h->magic = Le16(b);
    h->version = Le16(b + 2);
    h->headSize = Le32(b + 4);
    if (h->version >= 6) {
        h->dataStart = Le64(b + 8);
        h->headerBlockOffset = Le64(b + 16);
        h->fileTableOffset = Le64(b + 24);
        h->directoryTableOffset = Le64(b + 32);
        h->codePage = Le64(b + 40);
    } else {
        h->dataStart = Le32(b + 8);
        h->headerBlockOffset = Le32(b + 12);
        h->fileTableOffset = Le32(b + 16);
        h->directoryTableOffset = Le32(b + 20);
        h->codePage = h->version >= 4 ? Le32(b + 24) : 932;
    }
}

// Archives before version 4, a value with any of the high 32 bits set, and any page not listed all
// fall back to 932.
int EffectiveCodePage(const ArcHeader& h) {
    if (h.version < 4 || (h.codePage >> 32) != 0) return 932;
    switch (static_cast<int>(h.codePage)) {
        case 932:
        case 936:
        case 949:
        case 950:
        case 1252:
        case 1200:
        case 1201:
        case 65001:
        case 32764:
        case 32766:
        case 32767: return static_cast<int>(h.codePage);
        default: return 932;
    }
}

bool ArcBlock::fileEntry(uint64_t tableOffset, ArcFileEntry* e) const {
    uint64_t at = fileTableOffset + tableOffset;
    // at < tableOffset catches the addition wrapping round before holds checks the entry size of
    // this version.
    if (at < tableOffset || !holds(at, ArcFileEntrySize(version))) return false;
    const uint8_t* p = data + at;
    *e = ArcFileEntry{};
    if (version >= 6) {
        e->nameOffset = Le64(p);
        e->attributes = Le64(p + 8);
        e->creationTime = Le64(p + 16);
        e->lastAccessTime = Le64(p + 24);
        e->lastWriteTime = Le64(p + 32);
        e->dataOffset = Le64(p + 40);
        e->dataSize = Le64(p + 48);
        e->compressedSize = Le64(p + 56);
    } else {
        e->nameOffset = Le32(p);
        e->attributes = Le32(p + 4);
        e->creationTime = Le64(p + 8);
        e->lastAccessTime = Le64(p + 16);
        e->lastWriteTime = Le64(p + 24);
        e->dataOffset = Le32(p + 32);
        e->dataSize = Le32(p + 36);
        // Version 1 entries have no compressed size; all ones, widened to the 64-bit all-ones,
        // marks a member stored plain.
        uint32_t compressed = version >= 2 ? Le32(p + 40) : 0xFFFFFFFFu;
        e->compressedSize = compressed == 0xFFFFFFFFu ? kAllOnes64 : compressed;
    }
    return true;
}

bool ArcBlock::directoryRecord(uint64_t tableOffset, ArcDirectoryRecord* r) const {
    uint64_t at = directoryTableOffset + tableOffset;
    if (at < tableOffset || !holds(at, ArcDirectoryRecordSize(version))) return false;
    const uint8_t* p = data + at;
    // The record's first field, at offset 0 in both layouts, is not read.
    if (version >= 6) {
        r->parentOffset = Le64(p + 8);
        r->fileCount = Le64(p + 16);
        r->firstEntryOffset = Le64(p + 24);
    } else {
        uint32_t parent = Le32(p + 4);
        // Widened so callers test one value for "no parent" in every version.
        r->parentOffset = parent == 0xFFFFFFFFu ? kAllOnes64 : parent;
        r->fileCount = Le32(p + 8);
        r->firstEntryOffset = Le32(p + 12);
    }
    return true;
}

bool ArcBlock::entriesFit(const ArcDirectoryRecord& r) const {
    uint64_t entrySize = ArcFileEntrySize(version);
    // Bounding fileCount by size / entrySize first keeps fileCount * entrySize from overflowing:
    // with a 4096-byte block and 44-byte entries, any count above 93 fails here.
    if (r.fileCount > size / entrySize) return false;
    uint64_t at = fileTableOffset + r.firstEntryOffset;
    return at >= r.firstEntryOffset && holds(at, r.fileCount * entrySize);
}

// A name record is a unit count and a byte sum (16 bits each), then the upper-cased text and the
// text as written, each 4 x units bytes, hence the 8 x units check.
bool ReadArcName(const ArcBlock& block, uint64_t nameOffset, ArcNameRef* out) {
    if (!block.holds(nameOffset, 4)) return false;
    const uint8_t* p = block.data + nameOffset;
    uint16_t units = Le16(p);
    if (!block.holds(nameOffset + 4, 8ull * units)) return false;
    *out = ArcNameRef{units, Le16(p + 2), p + 4, p + 4 + 4 * static_cast<size_t>(units)};
    return true;
}

bool IsArchiveSeparator(int codePage, const uint8_t* text, size_t left, bool withColon) {
    // left is the byte count from text to the end, so a multi-byte character is measured without
    // reading past it.
    size_t bytes = CodePageCharBytes(codePage, text, text + left);
    uint32_t v = ArchiveCharValue(codePage, text, bytes);
    return v == '\\' || v == '/' || (withColon && v == ':');
}

// Copies one path component, upper-casing it and summing the upper-cased bytes into parity (which
// wraps at 16 bits); a separator stops the copy and is not consumed. Empty text gives one unit of
// zeros and returns 0.
long MakeArchiveSearchName(int codePage, const uint8_t* text, size_t size, ArchiveSearchName* out) {
    size_t n = 0;
    uint16_t parity = 0;
    while (n < size) {
        size_t bytes = CodePageCharBytes(codePage, text + n, text + size);
        uint32_t v = ArchiveCharValue(codePage, text + n, bytes);
        if (v == '\\' || v == '/') break;
        // The + 4 keeps room for at least one zero unit after the text, so units x 4 never passes
        // kSearchNameRoom.
        if (n + bytes + 4 > kSearchNameRoom) return -1;
        std::memcpy(out->upper + n, text + n, bytes);
        UpperChar(codePage, out->upper + n, bytes);
        for (size_t i = 0; i < bytes; ++i) parity = static_cast<uint16_t>(parity + out->upper[n + i]);
        n += bytes;
    }
    // Always rounds up past the text: 8 bytes give 3 units with bytes 8 to 11 zeroed, 5 bytes give
    // 2 units with bytes 5 to 7 zeroed.
    size_t units = n / 4 + 1;
    std::memset(out->upper + n, 0, units * 4 - n);
    out->lengthUnits = static_cast<uint16_t>(units);
    out->parity = parity;
    return static_cast<long>(n);
}

// Unit count and parity are cheap rejects; only upper-cased text is compared, so a to z case does
// not matter.
bool ArcNamesEqual(const ArcNameRef& stored, const ArcNameRef& wanted) {
    return stored.lengthUnits == wanted.lengthUnits && stored.parity == wanted.parity &&
           std::memcmp(stored.upper, wanted.upper, 4 * static_cast<size_t>(wanted.lengthUnits)) == 0;
}

void UpperCaseArchiveText(int codePage, uint8_t* text, size_t size) {
    // Steps by whole characters, so a byte inside a multi-byte character is never taken for a to
    // z.
    for (size_t n = 0; n < size;) {
        size_t bytes = CodePageCharBytes(codePage, text + n, text + size);
        UpperChar(codePage, text + n, bytes);
        n += bytes;
    }
}

size_t ArchiveTextLength(int codePage, const uint8_t* text, size_t room) {
    size_t unit = static_cast<size_t>(CodePageUnitSize(codePage));
    size_t n = 0;
    // Stops at an all-zero unit or when another unit would pass room: with 2-byte units, 41 00 42
    // 00 00 00 gives 4.
    while (n + unit <= room) {
        bool zero = true;
        for (size_t i = 0; i < unit; ++i) zero = zero && text[n + i] == 0;
        if (zero) break;
        n += unit;
    }
    return n;
}

namespace {
// Copies literals from `in` to `out` up to the next escape byte or the end of the input; false when they
// do not fit in the output. Sixteen bytes at a time where input and output have room for it.
bool CopyLiterals(const uint8_t*& in, const uint8_t* inEnd, uint8_t*& out, const uint8_t* outEnd, uint8_t escape) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(escape));
    while (inEnd - in >= 16 && outEnd - out >= 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        // The whole block is stored before the test; bytes from the escape on are written but not
        // counted, and later output overwrites them.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(v, wanted));
        if (mask) {
            // The lowest set bit marks the first escape byte of the block.
            int n = __builtin_ctz(static_cast<unsigned>(mask));
            in += n;
            out += n;
            return true;
        }
        in += 16;
        out += 16;
    }
#endif
    // With fewer than 16 bytes on either side, a byte search bounds the run, which must fit whole
    // in the output or the decode fails.
    const auto* found = static_cast<const uint8_t*>(std::memchr(in, escape, static_cast<size_t>(inEnd - in)));
    const uint8_t* runEnd = found ? found : inEnd;
    size_t run = static_cast<size_t>(runEnd - in);
    if (run > static_cast<size_t>(outEnd - out)) return false;
    std::memcpy(out, in, run);
    out += run;
    in = runEnd;
    return true;
}

// Copies a match of `length` bytes from `distance` back; the caller has checked both against the output.
void CopyMatch(uint8_t* out, size_t distance, size_t length, const uint8_t* outEnd) {
    // Overlap is allowed: a distance below the length repeats the last distance bytes.
    const uint8_t* from = out - distance;
    const size_t rounded = (length + 15) & ~size_t{15};
    // With distance at least 16, every 16-byte read lies behind the write, so it reads only final
    // bytes; the rounded length must still fit in the output.
    if (distance >= 16 && rounded <= static_cast<size_t>(outEnd - out)) {
        // Sixteen bytes at a time; the few bytes written past the match are overwritten later.
        for (size_t i = 0; i < length; i += 16) std::memcpy(out + i, from + i, 16);
    } else if (distance >= 8 && ((length + 7) & ~size_t{7}) <= static_cast<size_t>(outEnd - out)) {
        for (size_t i = 0; i < length; i += 8) std::memcpy(out + i, from + i, 8);
    } else if (distance >= length) {
        std::memcpy(out, from, length);
    } else {
        // Growing blocks: distance bytes, then twice that from twice that back, and so on.
        size_t chunk = distance, left = length;
        // For example distance 3, length 10: copies 3 bytes, then 6 from the same start (the
        // pattern now covers them), then the last 1.
        while (left > chunk) {
            std::memcpy(out, from, chunk);
            out += chunk;
            left -= chunk;
            chunk *= 2;
        }
        std::memcpy(out, from, left);
    }
}
}  // namespace

int64_t LzDecode(const uint8_t* source, size_t sourceSize, uint8_t* destination, size_t destinationSize) {
    // The 9-byte head holds decodedSize, encodedSize (head included) and the escape byte.
    if (sourceSize < kArcCompressedHeadSize) return -1;
    uint32_t decodedSize = Le32(source);
    uint32_t encodedSize = Le32(source + 4);
    const uint8_t escape = source[8];
    // A size query: only the head is read and nothing is checked.
    if (!destination) return decodedSize;
    if (encodedSize < kArcCompressedHeadSize || encodedSize > sourceSize || decodedSize > destinationSize) return -1;

    const uint8_t* in = source + kArcCompressedHeadSize;
    const uint8_t* const inEnd = source + encodedSize;
    uint8_t* out = destination;
    uint8_t* const outEnd = destination + decodedSize;
    uint32_t lastField = 0;  // the stored distance field of the last match (distance - 1)
    // kind is the byte count of the distance field; kind 3 reads none and reuses the last
    // distance.
    static constexpr uint32_t kFieldMask[4] = {0xFF, 0xFFFF, 0xFFFFFF, 0};
    static constexpr uint8_t kFieldBytes[4] = {1, 2, 3, 0};
    while (in < inEnd) {
        if (*in != escape) {
            if (!CopyLiterals(in, inEnd, out, outEnd, escape)) return -1;
            if (in == inEnd) break;
        }
        // An escape byte: a literal escape or a match.
        if (inEnd - in < 2) return -1;
        // A doubled escape stands for one literal escape byte.
        uint32_t c = in[1];
        if (c == escape) {
            if (out == outEnd) return -1;
            *out++ = escape;
            in += 2;
            continue;
        }
        // Codes above the escape shift down by one, so the codes skip the escape value itself.
        c -= c > escape ? 1 : 0;
        // Bits 0 and 1 are the kind, bit 2 flags an extra length byte, bits 3 and up are the
        // length's low part; the extra byte gives bits 5 and up. For example 0x2D: kind 1 (a
        // 2-byte distance), an extra byte, low part 5.
        size_t length = c >> 3;
        const unsigned kind = c & 3;
        const uint8_t* p = in + 2;
        // Escape, code, extra byte and a 4-byte load need at most 7 bytes, so 8 left makes the
        // unchecked reads stay in the input.
        if (inEnd - in >= 8) {
            // Every field byte is in the input: read them without further checks.
            const size_t extra = (c >> 2) & 1;
            // 0 - extra is all ones when extra is 1 and zero otherwise, so the extra byte is or-ed
            // in without a branch.
            length |= (static_cast<size_t>(p[0]) << 5) & (0 - extra);
            p += extra;
            const uint32_t field = Le32(p) & kFieldMask[kind];
            // The kind 3 mask is 0, so its field is ignored and the last distance stays.
            lastField = kind == 3 ? lastField : field;
            p += kFieldBytes[kind];
        } else {
            if (c & 4) {
                if (p == inEnd) return -1;
                length |= static_cast<size_t>(*p++) << 5;
            }
            if (kind < 3) {
                if (static_cast<size_t>(inEnd - p) < kFieldBytes[kind]) return -1;
                uint32_t field = 0;
                for (unsigned i = 0; i < kFieldBytes[kind]; ++i) field |= static_cast<uint32_t>(p[i]) << (8 * i);
                p += kFieldBytes[kind];
                lastField = field;
            }
        }
        in = p;
        // Every match is at least 4 bytes.
        length += 4;
        // A field of 0 copies from the last byte written.
        const size_t distance = static_cast<size_t>(lastField) + 1;
        if (distance > static_cast<size_t>(out - destination) || length > static_cast<size_t>(outEnd - out)) return -1;
        CopyMatch(out, distance, length, outEnd);
        out += length;
    }
    // A stream that ends short of decodedSize fails, so a success fills the output exactly.
    return out == outEnd ? static_cast<int64_t>(decodedSize) : -1;
}
