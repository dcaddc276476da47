// Host services of the file layer: tracked heap, a recursive lock, sleeping, the log,
// the current directory, text in code pages and file dates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

// ---- Tracked heap ------------------------------------------------------------------------------
// Every buffer and record of the file layer comes from here; the live count lets tests find leaks.
void* KitAlloc(size_t size);
void KitFree(void* block);
size_t KitLiveBlocks();

// ---- Lock --------------------------------------------------------------------------------------
// A re-entrant critical section.
struct KitLock {
    std::recursive_mutex mutex;
};
void InitKitLock(KitLock* lock);
void EnterKitLock(KitLock* lock);
void LeaveKitLock(KitLock* lock);
void DeleteKitLock(KitLock* lock);

// Scoped form of Enter/Leave.
class KitLockGuard {
public:
    explicit KitLockGuard(KitLock* lock) : lock_(lock) { EnterKitLock(lock_); }
    ~KitLockGuard() { LeaveKitLock(lock_); }
    KitLockGuard(const KitLockGuard&) = delete;
    KitLockGuard& operator=(const KitLockGuard&) = delete;

private:
    KitLock* lock_;
};

void SleepMilliseconds(int milliseconds);  // 0 yields the thread

// ---- Log ---------------------------------------------------------------------------------------
// Appends UTF-8 text to the platform's log (Log.txt in the working directory).
void WriteLogText(const char* text);

// ---- Code pages --------------------------------------------------------------------------------
// Code page numbers: 932, 936, 949, 950, 1252 (single and double byte), 1200 / 1201 (UTF-16 LE / BE),
// 65001 (UTF-8), 32764 (bytes as they are), 32766 / 32767 (UTF-32 LE / BE).
constexpr int kWideCodePage = 1200;
constexpr int kNarrowCodePage = 65001;

bool IsKnownCodePage(int codePage);
int CodePageUnitSize(int codePage);  // 1, 2 or 4 bytes
// Bytes of the character at text (at least one unit); stops at `end`.
size_t CodePageCharBytes(int codePage, const uint8_t* text, const uint8_t* end);
// Converts `size` bytes of text; false when the text cannot be converted or does not fit in `room` bytes.
// The result is not terminated; its byte length goes to *written.
bool ConvertCodePage(const void* source, size_t size, int sourceCodePage, void* destination, size_t room,
                     int destinationCodePage, size_t* written);
std::u16string Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::u16string& text);
size_t WideStringLength(const char16_t* text);

// ---- Dates -------------------------------------------------------------------------------------
struct DateRecord {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
// FILETIME (100 ns units since 1601-01-01 UTC) to a local date.
void FileTimeToDateRecord(uint64_t fileTime, DateRecord* out);

// ---- Current directory -------------------------------------------------------------------------
// The process's current directory as wide text into `room` bytes; -1 when it does not fit.
int KitGetCurrentDirectory(char16_t* buffer, size_t roomBytes);
int KitSetCurrentDirectory(const char16_t* path);
