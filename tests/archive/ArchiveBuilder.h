// A small archive writer for tests, fuzz corpora and benchmarks: versions 0 to 6, plain and
// LZ-compressed members, names in any code page, the system's key or the fallback key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "archive/ArchiveFormat.h"
#include "platform/host/KitHost.h"

namespace archive_builder {

// One archive member; compress asks for LzEncode, but addFile ignores it below version 2.
struct File {
    std::string name;  // bytes in the archive's code page
    std::vector<uint8_t> data;
    bool compress = false;
    uint64_t creationTime = 0;
    uint64_t lastWriteTime = 0;
    std::string upper{};  // the stored upper-cased copy; empty: made from name by the reader's rule
};

// A directory; the root's own name is never written, because names go into entries only for files
// and subdirectories.
struct Dir {
    std::string name;
    std::vector<File> files;
    std::vector<Dir> dirs;
    std::string upper{};  // as for File
};

// version picks the layout: a compressed-size field from 2 on, the code page from 4 on, separate
// scrambling of each part from 5 on, and 8-byte fields from 6 on.
struct Options {
    int version = 5;
    uint64_t codePage = 932;  // stored from version 4 on
    bool fallbackKey = false;
};

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// UTF-8 text in a code page (UTF-16 and UTF-32 in either byte order included); empty when it has no form there.
inline std::string Encode(const std::string& utf8, int codePage) {
    // Room for four bytes per input byte plus four, so a one-byte UTF-8 character widened to four
    // bytes in UTF-32 still fits; written gives the real length.
    std::string out(utf8.size() * 4 + 4, '\0');
    size_t written = 0;
    if (!ConvertCodePage(utf8.data(), utf8.size(), kNarrowCodePage, out.data(), out.size(), codePage, &written))
        return std::string();
    out.resize(written);
    return out;
}

// Only ASCII a to z change; the bytes of multibyte UTF-8 sequences are left as they are.
inline std::string UpperAscii(std::string utf8) {
    for (char& c : utf8)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return utf8;
}

// A tree written with UTF-8 names, carried into a code page: each name and its upper-cased copy (a to z
// changed in the UTF-8 text, apart from the reader) are encoded separately.
inline Dir Encoded(const Dir& utf8, int codePage) {
    // Filling upper here makes Writer::name store this copy instead of upper-casing the encoded
    // name by the code page.
    Dir out{Encode(utf8.name, codePage), {}, {}, Encode(UpperAscii(utf8.name), codePage)};
    // Each File is taken by value, so the caller's tree is left unchanged.
    for (File f : utf8.files) {
        f.upper = Encode(UpperAscii(f.name), codePage);
        f.name = Encode(f.name, codePage);
        out.files.push_back(std::move(f));
    }
    for (const Dir& d : utf8.dirs) out.dirs.push_back(Encoded(d, codePage));
    return out;
}

// Encodes data as a compressed member: the 9-byte head, then the LZ stream (greedy matches of 4 or more).
inline std::vector<uint8_t> LzEncode(const std::vector<uint8_t>& data) {
    size_t counts[256] = {};
    for (uint8_t b : data) ++counts[b];
    // The escape is the least frequent byte value, or the lowest of several tied values, so as few
    // literals as possible need doubling; for empty data every count is 0 and the escape is 0.
    const uint8_t escape = static_cast<uint8_t>(std::min_element(counts, counts + 256) - counts);
    // Nine bytes are reserved for the head, which is filled in at the end once the output size is
    // known.
    std::vector<uint8_t> out(9);
    const size_t n = data.size();
    // Maps a 16-bit hash of four bytes to the last position seen with that hash; -1 means none.
    std::vector<int64_t> table(1 << 16, -1);
    auto hash = [&](size_t i) {
        uint32_t v;
        std::memcpy(&v, &data[i], 4);
        return (v * 2654435761u) >> 16;
    };
    // Holds the previous match's distance minus 1 so that a repeat can be sent as kind 3 with no
    // distance bytes; because it starts at 0, a first match at distance 1 already counts as a
    // repeat.
    uint32_t lastField = 0;
    size_t i = 0;
    while (i < n) {
        size_t length = 0, distance = 0;
        // Only positions with four bytes left are hashed, so the last three bytes always go out as
        // literals.
        if (i + 4 <= n) {
            uint32_t h = hash(i);
            int64_t candidate = table[h];
            table[h] = static_cast<int64_t>(i);
            // A hash hit is only a candidate: the compare loop finds the real length, and
            // distances of 2^24 or more are skipped. 8195 is the longest length that can be sent:
            // length minus 4 has 13 bits (5 in the control byte and 8 in the extra byte), whose
            // largest value is 8191.
            if (candidate >= 0 && i - static_cast<size_t>(candidate) < (1u << 24)) {
                size_t c = static_cast<size_t>(candidate);
                while (i + length < n && length < 8195 && data[c + length] == data[i + length]) ++length;
                distance = i - c;
            }
        }
        // A run of fewer than four matching bytes is sent as a literal, and a literal equal to the
        // escape is doubled.
        if (length < 4) {
            out.push_back(data[i]);
            if (data[i] == escape) out.push_back(escape);
            ++i;
            continue;
        }
        uint32_t field = static_cast<uint32_t>(distance - 1);
        // Kinds 0, 1 and 2 send one, two or three distance bytes; kind 3 reuses lastField.
        unsigned kind = field == lastField ? 3 : field < 0x100 ? 0 : field < 0x10000 ? 1 : 2;
        size_t code = length - 4;
        // The control byte holds the low five bits of length minus 4 in bits 3 to 7, bit 2 when an
        // extra length byte follows, and the kind in bits 0 and 1. For example, length 10 at
        // distance 300 gives field 299, kind 1, code 6 and control 49, followed by the distance
        // bytes 43 and 1.
        uint32_t c = static_cast<uint32_t>(((code & 31) << 3) | kind);
        if (code >= 32) c |= 4;
        // 255 comes only from low length bits 31 with bit 2 set and kind 3; giving the distance
        // explicitly yields 252 to 254.
        if (c == 255) {  // not encodable past the escape: spell the distance out instead
            kind = field < 0x100 ? 0 : field < 0x10000 ? 1 : 2;
            c = static_cast<uint32_t>(((code & 31) << 3) | 4 | kind);
        }
        out.push_back(escape);
        // Control values at or above the escape are shifted up by one, so the byte after an escape
        // equals the escape only for a doubled literal.
        out.push_back(static_cast<uint8_t>(c >= escape ? c + 1 : c));
        if (code >= 32) out.push_back(static_cast<uint8_t>(code >> 5));
        // Writes kind plus 1 little-endian distance bytes; kind 3 writes none.
        for (unsigned k = 0; kind < 3 && k <= kind; ++k) out.push_back(static_cast<uint8_t>(field >> (8 * k)));
        lastField = field;
        // Positions inside the match are hashed too, so later data can refer back into it.
        for (size_t k = 1; k < length && i + k + 4 <= n; k += 1) table[hash(i + k)] = static_cast<int64_t>(i + k);
        i += length;
    }
    auto put32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
    };
    // The head holds the decoded size, then the whole output size including these nine bytes, both
    // as little-endian 32-bit values, then the escape.
    put32(0, static_cast<uint32_t>(n));
    put32(4, static_cast<uint32_t>(out.size()));
    out[8] = escape;
    return out;
}

// Gathers names, entries, directory records and member data in one walk of the tree, then writes
// the header and scrambles; build appends to tables that start empty, and Build makes a fresh
// Writer for each call.
class Writer {
public:
    explicit Writer(const Options& options) : o_(options), wide_(options.version >= 6) {}

    std::vector<uint8_t> build(const Dir& root) {
        // Directory records and entries, breadth first, so every directory's entries are contiguous.
        struct Pending {
            const Dir* dir;
            uint64_t record;
            uint64_t parent;
        };
        // The root record sits at offset 0, with parent ~0 standing for none; each subdirectory
        // gets the next record slot in the order it is queued.
        std::vector<Pending> queue{{&root, 0, ~0ull}};
        uint64_t recordSize = ArcDirectoryRecordSize(o_.version), entrySize = ArcFileEntrySize(o_.version);
        uint64_t nextRecord = recordSize;
        for (size_t q = 0; q < queue.size(); ++q) {
            const Pending p = queue[q];
            // The byte offset of this directory's first entry within the file table; its files
            // come before its subdirectories.
            uint64_t first = entries_.size() * entrySize;
            for (const File& f : p.dir->files) addFile(f);
            for (const Dir& d : p.dir->dirs) {
                queue.push_back({&d, nextRecord, p.record});
                // A directory entry has attribute 0x10, its record offset in the data-offset field
                // and ~0 as its compressed size.
                entries_.push_back(Entry{name(d.name, d.upper), 0x10, 0, 0, nextRecord, 0, ~0ull});
                nextRecord += recordSize;
            }
            uint64_t count = p.dir->files.size() + p.dir->dirs.size();
            records_.push_back({p.record, p.parent, count, first});
        }
        // Records are pushed in queue order, whose offsets already rise, so the sort leaves that
        // order as it is.
        std::sort(records_.begin(), records_.end(),
                  [](const Record& a, const Record& b) { return a.offset < b.offset; });

        // The block is the name table, then the file table, then the directory table; the table
        // offsets are counted from the block's start.
        std::vector<uint8_t> block = names_;
        uint64_t fileTable = block.size();
        for (const Entry& e : entries_) {
            put(block, e.nameOffset, wide_);
            put(block, e.attributes, wide_);
            put(block, e.creation, true);
            // An always-zero 8-byte field lies between the creation and last-write times; in
            // version 5 an entry therefore takes 4+4+8+8+8+4+4+4 = 44 bytes.
            put(block, 0, true);
            put(block, e.lastWrite, true);
            put(block, e.dataOffset, wide_);
            put(block, e.dataSize, wide_);
            if (o_.version >= 2) put(block, e.compressedSize, wide_);
        }
        uint64_t directoryTable = block.size();
        for (const Record& r : records_) {
            // Each record holds a zero field, the parent's record offset, the entry count and the
            // offset of its first entry.
            put(block, 0, wide_);
            put(block, r.parent, wide_);
            put(block, r.count, wide_);
            put(block, r.first, wide_);
        }

        const uint64_t headerSize = ArcHeaderSize(o_.version);
        const uint64_t blockOffset = headerSize, dataStart = headerSize + block.size();
        std::vector<uint8_t> header;
        // The header takes 2+2+4 bytes, then four offsets and, from version 4, the code page: 28
        // bytes in version 5 and 48 in version 6.
        put(header, kArcMagic, 2);
        put(header, static_cast<uint64_t>(o_.version), 2);
        put(header, block.size(), 4);
        put(header, dataStart, wide_);
        put(header, blockOffset, wide_);
        put(header, fileTable, wide_);
        put(header, directoryTable, wide_);
        if (o_.version >= 4) put(header, o_.codePage, wide_);

        ArchiveKey key;
        if (o_.fallbackKey) FallbackArchiveKey(&key);
        else BuildArchiveKey(nullptr, &key);
        std::vector<uint8_t> file = header;
        // From version 5, the header and block are scrambled from key position 0 and each member
        // from its decoded size, so stored bytes do not depend on where a member lies. Before
        // version 5, the whole file is one stream from position 0.
        if (o_.version >= 5) {
            XorWithArchiveKey(file.data(), file.size(), key, 0);
            XorWithArchiveKey(block.data(), block.size(), key, 0);
            file.insert(file.end(), block.begin(), block.end());
            for (const Stored& s : stored_) {
                std::vector<uint8_t> bytes = s.bytes;
                XorWithArchiveKey(bytes.data(), bytes.size(), key, s.dataSize);
                file.insert(file.end(), bytes.begin(), bytes.end());
            }
        } else {
            file.insert(file.end(), block.begin(), block.end());
            for (const Stored& s : stored_) file.insert(file.end(), s.bytes.begin(), s.bytes.end());
            XorWithArchiveKey(file.data(), file.size(), key, 0);
        }
        return file;
    }

private:
    struct Entry {
        uint64_t nameOffset, attributes, creation, lastWrite, dataOffset, dataSize, compressedSize;
    };
    struct Record {
        uint64_t offset, parent, count, first;
    };
    struct Stored {
        std::vector<uint8_t> bytes;
        uint64_t dataSize;
    };

    static void put(std::vector<uint8_t>& out, uint64_t v, bool wide) { put(out, v, wide ? 8 : 4); }
    static void put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
        for (int k = 0; k < bytes; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }

    // Appends a name record and returns its offset: a 2-byte unit count, the 2-byte parity, the
    // upper copy and then the name, each padded to the units. Units are size/4+1, so "abc" takes
    // one unit, "abcd" takes two, and at least one zero always follows the text.
    uint64_t name(const std::string& text, const std::string& upperText) {
        // The upper-casing code page is the one the reader would derive from the header from
        // version 4 on, and 932 before that.
        const int cp =
            o_.version >= 4
                ? EffectiveCodePage(ArcHeader{kArcMagic, static_cast<uint16_t>(o_.version), 0, 0, 0, 0, 0, o_.codePage})
                : 932;
        std::vector<uint8_t> upper(text.begin(), text.end());
        if (upperText.empty()) UpperCaseArchiveText(cp, upper.data(), upper.size());
        else upper.assign(upperText.begin(), upperText.end());
        uint16_t parity = 0;
        // The sum wraps modulo 65536 and covers only the upper copy's bytes before padding.
        for (uint8_t b : upper) parity = static_cast<uint16_t>(parity + b);
        size_t units = text.size() / 4 + 1;
        uint64_t at = names_.size();
        put(names_, units, 2);
        put(names_, parity, 2);
        upper.resize(units * 4, 0);
        names_.insert(names_.end(), upper.begin(), upper.end());
        std::vector<uint8_t> written(text.begin(), text.end());
        written.resize(units * 4, 0);
        names_.insert(names_.end(), written.begin(), written.end());
        return at;
    }

    void addFile(const File& f) {
        // Below version 2 there is no compressed-size field, so members are stored plain.
        bool compress = f.compress && o_.version >= 2;
        std::vector<uint8_t> bytes = compress ? LzEncode(f.data) : f.data;
        // The data offset is counted from the data start; a compressed size of ~0 marks a plain
        // member.
        entries_.push_back(Entry{name(f.name, f.upper), 0x20, f.creationTime, f.lastWriteTime, dataSize_, f.data.size(),
                                 compress ? bytes.size() : ~0ull});
        dataSize_ += bytes.size();
        // The decoded size is kept as the member's starting key position for version 5 and later.
        stored_.push_back(Stored{std::move(bytes), f.data.size()});
    }

    Options o_;
    bool wide_;
    std::vector<uint8_t> names_;
    std::vector<Entry> entries_;
    std::vector<Record> records_;
    std::vector<Stored> stored_;
    uint64_t dataSize_ = 0;
};

inline std::vector<uint8_t> Build(const Dir& root, const Options& options = {}) { return Writer(options).build(root); }

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The temporary stream closes, flushing its contents, at the end of the full expression.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace archive_builder
