// Byte-level helpers shared by the save-file accessors: whole-file reads that tell a missing file
// from one that cannot be used and from one that cannot be read, keeping refused files, leaving
// unreadable ones alone, and safe replacement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace savefile {

// Refused files kept beside a save: <name>.bad, <name>.bad.1, ... <name>.bad.4, oldest first.
inline constexpr int KeptRefusals = 5;

enum class ReadResult {
    Read,        // the file was a regular file of exactly the expected size; out holds it
    Missing,     // there is no file (the first run): nothing to report
    Refused,     // something is there that cannot be used for what it holds; reason says why
    Unreadable,  // something is there that could not be examined, opened or read; reason says why
    LeftAlone,   // the file was left alone earlier in this run and is not read again
};

// Reads the whole file into out when it is a regular file of exactly `size` bytes.
ReadResult readExactly(const std::string& path, std::size_t size, std::vector<uint8_t>& out, std::string& reason);

// A file that failed its check: moves it aside to the next of its kept names (<path>.bad, then
// <path>.bad.1, ...). A refusal never overwrites an earlier one; when all KeptRefusals names are
// taken the oldest is dropped and the others move down one name. Log.txt gets one line naming the
// file, the reason, where it went and what was moved or dropped. A file that cannot be moved aside
// is left alone as by leaveAlone.
void refuse(const std::string& path, const std::string& reason);

// A file that could not be read for a reason other than what it holds: it stays where it is, as it
// is; no load reads it and no save writes over it for the rest of the run. Log.txt says so once.
void leaveAlone(const std::string& path, const std::string& reason);

// Forgets the files left alone, as a new start of the game does (tests start runs with it).
void forgetFilesLeftAlone();

// Replaces the file with bytes: writes a temporary file in the same folder, checks every write,
// flushes it to disk and renames it over the old file. On any failure the temporary file is
// removed, the old file stays as it was, Log.txt gets a line naming the file and the reason, and
// the result is false. A file left alone in this run is not written (false, nothing logged).
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Little-endian int32 at offset (the caller guarantees 4 bytes are there).
int32_t getInt32(const std::vector<uint8_t>& bytes, std::size_t offset);
void putInt32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value);

}  // namespace savefile
