// The one function through which the picture and sound loaders read a data file.
#pragma once

#include <cstdint>
#include <vector>

// Reads the whole file at a game path ("./Graphics/A.png"); false when it cannot be read.
bool ReadFileBytes(const char* path, std::vector<uint8_t>& out);
