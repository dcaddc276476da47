// The packed archive format: header, header block (names, file entries, directory records), the
// 12-byte XOR key and the LZ code of compressed members. Every field is read with explicit
// little-endian loads and every offset is checked against the buffer it points into.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint16_t kArcMagic = 0x5844;
constexpr int kArcMaxVersion = 6;
constexpr uint64_t kAllOnes64 = ~0ull;
constexpr uint32_t kArcDirectoryBit = 0x10;
constexpr size_t kArcCompressedHeadSize = 9;

struct ArchiveKey {
    uint8_t bytes[12];
};

// The system's key (no key string, or an empty one), or one built from a key string.
void BuildArchiveKey(const char* keyString, ArchiveKey* key);
// The fixed key tried when the built key does not give the magic.
void FallbackArchiveKey(ArchiveKey* key);
// XORs byte i with key byte (keyIndex + i) mod 12; the same call scrambles and unscrambles.
void XorWithArchiveKey(void* buffer, uint64_t length, const ArchiveKey& key, uint64_t keyIndex);

struct ArcHeader {
    uint16_t magic = 0;
    uint16_t version = 0;
    uint32_t headSize = 0;
    uint64_t dataStart = 0;
    uint64_t headerBlockOffset = 0;
    uint64_t fileTableOffset = 0;
    uint64_t directoryTableOffset = 0;
    uint64_t codePage = 0;  // 932 below version 4
};

size_t ArcHeaderSize(int version);           // 24, 28 or 48
size_t ArcFileEntrySize(int version);        // 40, 44 or 64
size_t ArcDirectoryRecordSize(int version);  // 16 or 32
// Reads the fields of an unscrambled header of ArcHeaderSize(version) bytes (the version is at offset 2).
void ParseArcHeader(const uint8_t* bytes, ArcHeader* out);
// The code page every name of the archive is stored in.
int EffectiveCodePage(const ArcHeader& header);

struct ArcFileEntry {
    uint64_t nameOffset = 0;
    uint64_t attributes = 0;
    uint64_t creationTime = 0;
    uint64_t lastAccessTime = 0;
    uint64_t lastWriteTime = 0;
    uint64_t dataOffset = 0;
    uint64_t dataSize = 0;
    uint64_t compressedSize = kAllOnes64;  // all ones: stored plain
    bool isDirectory() const { return (attributes & kArcDirectoryBit) != 0; }
};

struct ArcDirectoryRecord {
    uint64_t parentOffset = kAllOnes64;
    uint64_t fileCount = 0;
    uint64_t firstEntryOffset = 0;
};

// A view of the unscrambled header block with checked access to its tables.
struct ArcBlock {
    const uint8_t* data = nullptr;
    uint64_t size = 0;
    int version = 0;
    uint64_t fileTableOffset = 0;
    uint64_t directoryTableOffset = 0;

    // The range [offset, offset + length) lies inside the block.
    bool holds(uint64_t offset, uint64_t length) const { return offset <= size && length <= size - offset; }
    bool fileEntry(uint64_t tableOffset, ArcFileEntry* out) const;              // offset inside the file table
    bool directoryRecord(uint64_t tableOffset, ArcDirectoryRecord* out) const;  // offset inside the directory table
    // The entries of a directory lie inside the block.
    bool entriesFit(const ArcDirectoryRecord& record) const;
};

// An upper-cased name record as stored, or a search name formed from a path.
struct ArcNameRef {
    uint16_t lengthUnits = 0;
    uint16_t parity = 0;
    const uint8_t* upper = nullptr;    // 4 x lengthUnits bytes
    const uint8_t* written = nullptr;  // 4 x lengthUnits bytes (null for a search name)
};
bool ReadArcName(const ArcBlock& block, uint64_t nameOffset, ArcNameRef* out);

constexpr size_t kSearchNameRoom = 1540;
struct ArchiveSearchName {
    uint16_t lengthUnits = 0;
    uint16_t parity = 0;
    uint8_t upper[kSearchNameRoom] = {};
    ArcNameRef ref() const { return ArcNameRef{lengthUnits, parity, upper, nullptr}; }
};

// Forms the search name of the text up to the first separator ("\" or "/", as whole characters of the
// code page) or the end. Returns the bytes consumed, or -1 when the name does not fit.
long MakeArchiveSearchName(int codePage, const uint8_t* text, size_t size, ArchiveSearchName* out);
bool ArcNamesEqual(const ArcNameRef& stored, const ArcNameRef& wanted);
// Upper-cases a to z in place, character by character in the code page.
void UpperCaseArchiveText(int codePage, uint8_t* text, size_t size);
// The byte length of a terminated string in the code page (a zero unit ends it).
size_t ArchiveTextLength(int codePage, const uint8_t* text, size_t room);
// The value of the character of `bytes` bytes at text: the unit's value for a one-unit character,
// 0x110000 for a character of several units (a double-byte or multi-byte character).
uint32_t ArchiveCharValue(int codePage, const uint8_t* text, size_t bytes);
// ASCII text written in the code page's units; the bytes written (at most 4 x its length).
size_t ArchiveAsciiText(int codePage, const char* ascii, uint8_t* out);
// Whether the character at text is "\" or "/" (or ":" when withColon).
bool IsArchiveSeparator(int codePage, const uint8_t* text, size_t left, bool withColon = false);

// Decodes a compressed member: `source` starts with its 9-byte head. Without a destination it returns
// decodedSize. With one, it returns decodedSize after writing exactly that many bytes, or -1 when the
// head or stream is malformed (encodedSize outside 9..sourceSize, decodedSize above destinationSize, a
// field past the input, a match before the output's start or past its end, or a short stream).
int64_t LzDecode(const uint8_t* source, size_t sourceSize, uint8_t* destination, size_t destinationSize);

// A little-endian 32-bit number at p, as the archive stores its sizes and offsets.
inline uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
