// Byte-level helpers shared by the save-file accessors: whole-file reads that tell a missing file
// from one that cannot be used, setting a refused file aside, and safe replacement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace savefile {

enum class ReadResult {
    Read,     // the file was a regular file of exactly the expected size; out holds it
    Missing,  // there is no file (the first run): nothing to report
    Refused,  // something is there that cannot be used; reason says why
};

// Reads the whole file into out when it is a regular file of exactly `size` bytes.
ReadResult readExactly(const std::string& path, std::size_t size, std::vector<uint8_t>& out, std::string& reason);

// A file that failed its check: moves it aside to <path>.bad (replacing an older one) so that the next
// save cannot overwrite it, and writes one line to Log.txt naming the file, the reason and where it went.
void refuse(const std::string& path, const std::string& reason);

// Replaces the file with bytes: writes a temporary file in the same folder, checks every write,
// flushes it to disk and renames it over the old file. On any failure the temporary file is
// removed, the old file stays as it was, Log.txt gets a line naming the file and the reason, and
// the result is false.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Little-endian int32 at offset (the caller guarantees 4 bytes are there).
int32_t getInt32(const std::vector<uint8_t>& bytes, std::size_t offset);
void putInt32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value);

}  // namespace savefile
