// The save-file tests' ground, shared by the save tests and the battle-over-bad-saves tests: the
// platform started once in a game folder with the data linked and Log.txt on, byte helpers for
// writing save files by hand, and a way to read what a test added to Log.txt.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPlatform.h"

// Names the folder in which a test program started by a test runs, instead of a folder of its own.
inline constexpr const char* kStartInFolder = "TALVRIN_SAVES_START_IN";

inline std::string& savesTestFolder() {
    static std::string folder;
    return folder;
}

class SavesEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (const char* folder = std::getenv(kStartInFolder)) {
            // A start of its own made by a test (tests/saves/PreviousLogTest.cpp): in that test's folder.
            std::filesystem::current_path(folder);
            savesTestFolder() = folder;
        } else {
            dir_ = std::make_unique<TempGameDir>();
            savesTestFolder() = dir_->path();
        }
        EnableLogFile(1);  // before the start, so that Log.txt is opened here and stays here
        platform_.start({.ownFolder = false});
    }
    void TearDown() override {
        platform_.stop();
        dir_.reset();
    }

private:
    std::unique_ptr<TempGameDir> dir_;
    TestPlatform platform_;
};

inline std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void putInt(std::vector<uint8_t>& bytes, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

// What was written to Log.txt (in the environment's folder) since the object was made.
class LogWatch {
public:
    LogWatch() {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path(), ec);
        start_ = ec ? 0 : static_cast<std::size_t>(size);
    }
    std::string added() const {
        const std::vector<uint8_t> all = readBytes(path());
        if (start_ >= all.size()) return {};
        return std::string(all.begin() + static_cast<std::ptrdiff_t>(start_), all.end());
    }

private:
    static std::string path() { return savesTestFolder() + "/Log.txt"; }
    std::size_t start_ = 0;
};
