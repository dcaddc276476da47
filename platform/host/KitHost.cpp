/*
 * Implements the host services on POSIX: a heap that counts live blocks, a lock over a recursive
 * mutex, sleeping, code-page conversion over iconv, FILETIME to local date, and the current
 * directory as UTF-16. ConvertCodePage first copies when both pages match, then tries an
 * ASCII-only path between UTF-16 and ASCII-compatible pages, and only then locks converterMutex
 * and takes an iconv descriptor from a small cache that closes the one used longest ago.
 * Utf8ToWide and WideToUtf8 size their buffers for the worst case and return empty text on
 * failure. The directory functions use them to cross between wide text and UTF-8 paths.
 */
#include "platform/host/KitHost.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iconv.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// Blocks handed out by KitAlloc and not yet passed to KitFree; atomic because any thread may
// allocate or free.
std::atomic<size_t> liveBlocks{0};
}  // namespace

void* KitAlloc(size_t size) {
    // A zero-byte request asks malloc for one byte, so success still yields a non-null block that
    // KitFree counts down; the count rises only when malloc succeeds.
    void* block = std::malloc(size ? size : 1);
    if (block) ++liveBlocks;
    return block;
}

void KitFree(void* block) {
    // Null is ignored and leaves the count unchanged, matching KitAlloc, which never counts a
    // failed allocation.
    if (!block) return;
    std::free(block);
    --liveBlocks;
}

size_t KitLiveBlocks() { return liveBlocks.load(); }

// Init and Delete do nothing because the recursive_mutex inside KitLock is built and destroyed
// with the struct itself.
void InitKitLock(KitLock*) {}
void EnterKitLock(KitLock* lock) { lock->mutex.lock(); }
void LeaveKitLock(KitLock* lock) { lock->mutex.unlock(); }
void DeleteKitLock(KitLock*) {}

void SleepMilliseconds(int milliseconds) {
    // Zero or a negative count yields the time slice instead of sleeping.
    if (milliseconds <= 0) std::this_thread::yield();
    else std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// ---- Code pages -----------------------------------------------------------------------------------

namespace {
// nullptr marks a code page that iconv is not asked to handle; IsKnownCodePage and ConvertCodePage
// both test it.
const char* IconvName(int codePage) {
    switch (codePage) {
        case 932: return "CP932";
        case 936: return "CP936";
        case 949: return "CP949";
        case 950: return "CP950";
        case 1252: return "CP1252";
        case 1200: return "UTF-16LE";
        case 1201: return "UTF-16BE";
        case 65001: return "UTF-8";
        case 32764: return "ISO-8859-1";
        case 32766: return "UTF-32LE";
        case 32767: return "UTF-32BE";
        default: return nullptr;
    }
}

// First bytes of a two-byte character in the double-byte pages; every other page has none.
bool IsLeadByte(int codePage, uint8_t b) {
    switch (codePage) {
        case 932: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        case 936:
        case 949:
        case 950: return b >= 0x81 && b <= 0xFE;
        default: return false;
    }
}
}  // namespace

bool IsKnownCodePage(int codePage) { return IconvName(codePage) != nullptr; }

int CodePageUnitSize(int codePage) {
    if (codePage == 1200 || codePage == 1201) return 2;
    if (codePage == 32766 || codePage == 32767) return 4;
    return 1;
}

size_t CodePageCharBytes(int codePage, const uint8_t* text, const uint8_t* end) {
    size_t left = static_cast<size_t>(end - text);
    if (left == 0) return 0;
    size_t unit = static_cast<size_t>(CodePageUnitSize(codePage));
    // UTF-16 and UTF-32 take one whole unit, or what is left when the text ends inside a unit; a
    // surrogate pair therefore comes back as two separate units.
    if (unit > 1) return left >= unit ? unit : left;
    // A lead byte with nothing after it falls through to 1: in 932, 0x82 as the last byte returns
    // 1.
    if (IsLeadByte(codePage, text[0]) && left >= 2) return 2;
    // UTF-8 lead bytes 0xC0 to 0xDF give 2, 0xE0 to 0xEF give 3 and 0xF0 and up give 4, clipped to
    // the bytes left; 0xE3 with five bytes left returns 3. ASCII and continuation bytes count as
    // one.
    if (codePage == 65001 && text[0] >= 0xC0) {
        size_t n = text[0] >= 0xF0 ? 4 : text[0] >= 0xE0 ? 3 : 2;
        return n <= left ? n : left;
    }
    return 1;
}

namespace {
// Code pages whose characters below 0x80 are ASCII, one byte each.
bool AsciiCompatible(int codePage) {
    switch (codePage) {
        case 932:
        case 936:
        case 949:
        case 950:
        case 1252:
        case 65001:
        case 32764: return true;
        default: return false;
    }
}

// Text that is ASCII alone converts between UTF-16 and an ASCII-compatible code page unit by unit.
bool ConvertAscii(const void* source, size_t size, int from, void* destination, size_t room, int to, size_t* written) {
    const auto* in = static_cast<const uint8_t*>(source);
    auto* out = static_cast<uint8_t*>(destination);
    // Odd byte counts skip this path. Every UTF-16LE unit must be below 0x80 with a zero high
    // byte, so u"A" (41 00) becomes 41; otherwise false sends the text on to iconv.
    if (from == kWideCodePage && AsciiCompatible(to) && size % 2 == 0) {
        for (size_t i = 0; i < size; i += 2)
            if (in[i] >= 0x80 || in[i + 1] != 0) return false;
        if (size / 2 > room) return false;
        for (size_t i = 0; i < size / 2; ++i) out[i] = in[2 * i];
        *written = size / 2;
        return true;
    }
    // Each byte below 0x80 widens to a little-endian unit, doubling the size: "AB" becomes 41 00
    // 42 00.
    if (to == kWideCodePage && AsciiCompatible(from)) {
        for (size_t i = 0; i < size; ++i)
            if (in[i] >= 0x80) return false;
        if (size * 2 > room) return false;
        for (size_t i = 0; i < size; ++i) {
            out[2 * i] = in[i];
            out[2 * i + 1] = 0;
        }
        *written = size * 2;
        return true;
    }
    return false;
}

// Conversion descriptors stay open: opening one loads the code page's tables. At most
// kOpenConverters stay open; the one used longest ago is closed to make room for a new pair, so any
// number of code pages can be converted in one process.
constexpr size_t kOpenConverters = 16;
// One cached descriptor for a (from, to) pair; cd of -1 marks a free slot, and lastUse is the
// converterClock value at its last use.
struct Converter {
    int from = 0, to = 0;
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    uint64_t lastUse = 0;
};
// Guards the cache and its clock; ConvertCodePage holds it through the iconv call as well, because
// the descriptor carries conversion state.
std::mutex converterMutex;
Converter converters[kOpenConverters];
uint64_t converterClock = 0;

// The open descriptor of a pair, opened (and an old one closed) when needed; -1 when iconv has none.
iconv_t ConverterFor(int from, int to) {
    const iconv_t none = reinterpret_cast<iconv_t>(-1);
    Converter* slot = nullptr;
    for (Converter& c : converters) {
        if (c.cd != none && c.from == from && c.to == to) {
            c.lastUse = ++converterClock;
            return c.cd;
        }
        // Picks the first free slot over any open one; only when none is free does it pick the
        // open slot with the smallest lastUse.
        if (!slot || (slot->cd != none && (c.cd == none || c.lastUse < slot->lastUse))) slot = &c;
    }
    // iconv_open takes the target name first. A failed open returns before anything is closed, so
    // the chosen slot stays as it was.
    iconv_t cd = iconv_open(IconvName(to), IconvName(from));
    if (cd == none) return none;
    if (slot->cd != none) iconv_close(slot->cd);
    *slot = Converter{from, to, cd, ++converterClock};
    return cd;
}
}  // namespace

bool ConvertCodePage(const void* source, size_t size, int sourceCodePage, void* destination, size_t room,
                     int destinationCodePage, size_t* written) {
    *written = 0;
    // Empty input succeeds with nothing written, even when a page is unknown.
    if (size == 0) return true;
    // Equal pages copy the bytes as they are, without checking them and for any page number.
    if (sourceCodePage == destinationCodePage) {
        if (size > room) return false;
        std::memcpy(destination, source, size);
        *written = size;
        return true;
    }
    if (ConvertAscii(source, size, sourceCodePage, destination, room, destinationCodePage, written)) return true;
    if (!IconvName(sourceCodePage) || !IconvName(destinationCodePage)) return false;
    std::lock_guard<std::mutex> guard(converterMutex);
    iconv_t cd = ConverterFor(sourceCodePage, destinationCodePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // Resets shift state left by an earlier conversion on the shared descriptor.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(static_cast<const char*>(source));
    size_t inLeft = size;
    char* out = static_cast<char*>(destination);
    size_t outLeft = room;
    size_t r = iconv(cd, &in, &inLeft, &out, &outLeft);
    // Any iconv failure, whether a bad sequence, cut-off input or too little room, returns false
    // with *written still 0, although part of the destination may already be written.
    if (r == static_cast<size_t>(-1) || inLeft != 0) return false;
    *written = room - outLeft;
    return true;
}

std::u16string Utf8ToWide(const std::string& text) {
    // Each UTF-8 byte yields at most one UTF-16 unit (a four-byte sequence gives two units), so
    // size plus one units is room enough; the result is then cut to written / 2. Bad UTF-8 yields
    // empty text, the same as empty input.
    std::u16string out(text.size() + 1, u'\0');
    size_t written = 0;
    if (!ConvertCodePage(text.data(), text.size(), kNarrowCodePage, out.data(), out.size() * 2, kWideCodePage,
                         &written))
        return std::u16string();
    out.resize(written / 2);
    return out;
}

std::string WideToUtf8(const std::u16string& text) {
    // A UTF-16 unit becomes at most three UTF-8 bytes, and a surrogate pair, two units, becomes
    // four, so three bytes per unit always fit.
    std::string out(text.size() * 3 + 1, '\0');
    size_t written = 0;
    if (!ConvertCodePage(text.data(), text.size() * 2, kWideCodePage, out.data(), out.size(), kNarrowCodePage,
                         &written))
        return std::string();
    out.resize(written);
    return out;
}

size_t WideStringLength(const char16_t* text) {
    size_t n = 0;
    while (text && text[n]) ++n;
    return n;
}

// ---- Dates ----------------------------------------------------------------------------------------

void FileTimeToDateRecord(uint64_t fileTime, DateRecord* out) {
    *out = DateRecord{};
    constexpr int64_t kEpochDifference = 11644473600;  // seconds from 1601 to 1970
    // Dividing by 10,000,000 gives seconds since 1601, and subtracting the difference gives Unix
    // seconds: 116444736000000000 becomes 0, 1970-01-01 UTC. If localtime_r fails, the record
    // stays all zero.
    time_t seconds = static_cast<time_t>(static_cast<int64_t>(fileTime / 10000000) - kEpochDifference);
    struct tm local;
    if (!localtime_r(&seconds, &local)) return;
    *out = DateRecord{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// ---- Current directory ----------------------------------------------------------------------------

int KitGetCurrentDirectory(char16_t* buffer, size_t roomBytes) {
    // getcwd fails, and so does this function, when the path needs more than 4096 bytes. If the
    // path is not valid UTF-8, only a terminator is copied and 0 is returned.
    std::vector<char> cwd(4096);
    if (!getcwd(cwd.data(), cwd.size())) return -1;
    std::u16string wide = Utf8ToWide(cwd.data());
    // roomBytes must hold the terminator too: "/tmp" needs 10 bytes.
    if ((wide.size() + 1) * 2 > roomBytes) return -1;
    std::memcpy(buffer, wide.c_str(), (wide.size() + 1) * 2);
    return 0;
}

int KitSetCurrentDirectory(const char16_t* path) {
    if (!path) return -1;
    // Text that WideToUtf8 cannot convert becomes empty, so chdir fails and -1 is returned.
    std::string narrow = WideToUtf8(path);
    return chdir(narrow.c_str()) == 0 ? 0 : -1;
}
