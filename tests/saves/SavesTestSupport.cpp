/*
 * Gives the saves test ground its out-of-line bodies. The environment makes a temporary game
 * folder, records it for the log path, enables the log and starts the platform; teardown reverses
 * those steps. Byte helpers read and write whole files and append little-endian ints. LogWatch
 * notes Log.txt's size when it is constructed, so added() returns only the bytes written after
 * that.
 */
#include "tests/saves/SavesTestSupport.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace {
std::string& environmentFolder() {
    static std::string folder;
    return folder;
}
std::string logPath() { return SavesEnvironment::folder() + "/Log.txt"; }
}  // namespace

void SavesEnvironment::SetUp() {
    dir_ = std::make_unique<TempGameDir>();
    environmentFolder() = dir_->path();
    EnableLogFile(1);  // before the start, so that Log.txt is opened here and stays here
    ASSERT_EQ(InitializeLibrary(), 0);
    SetColorKey(255, 103, 139);
    SelectDrawTarget(-2);
}

// The folder is removed last, after the platform that writes Log.txt inside it has shut down.
void SavesEnvironment::TearDown() {
    DeleteAllSounds();
    ShutdownLibrary();
    dir_.reset();
}

const std::string& SavesEnvironment::folder() { return environmentFolder(); }

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Least significant byte first. For example, 0x01020304 appends 04 03 02 01, and -1 appends four
// 0xFF bytes.
void putInt(std::vector<uint8_t>& bytes, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

LogWatch::LogWatch() {
    std::error_code ec;
    const auto size = std::filesystem::file_size(logPath(), ec);
    // With no log yet, the start is 0, so added() returns the whole file.
    start_ = ec ? 0 : static_cast<std::size_t>(size);
}

std::string LogWatch::added() const {
    const std::vector<uint8_t> all = readBytes(logPath());
    // A log now shorter than the start gives an empty string instead of a bad offset.
    return start_ < all.size() ? std::string(all.begin() + static_cast<std::ptrdiff_t>(start_), all.end()) : std::string();
}
