// Byte-level helpers shared by the save-file accessors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace savefile {

// Reads at most `limit` bytes of the file into out (shorter when the file is shorter).
// False when the file cannot be opened; out is then left empty.
bool readUpTo(const std::string& path, std::size_t limit, std::vector<uint8_t>& out);

// Replaces the file with bytes: writes a temporary file in the same folder, checks every write,
// flushes it to disk and renames it over the old file. On any failure the temporary file is
// removed, the old file stays as it was and the result is false.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Little-endian int32 at offset (the caller guarantees 4 bytes are there).
int32_t getInt32(const std::vector<uint8_t>& bytes, std::size_t offset);
void putInt32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value);

}  // namespace savefile
