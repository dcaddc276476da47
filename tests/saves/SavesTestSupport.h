// The save-file tests' ground: the platform started once in a game folder with the data linked and
// Log.txt on, byte helpers for writing save files by hand, and a way to read what a test added to
// Log.txt.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"

class SavesEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    // The folder the platform was started in; Log.txt lives there for the whole program.
    static const std::string& folder();

private:
    std::unique_ptr<TempGameDir> dir_;
};

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void putInt(std::vector<uint8_t>& bytes, int32_t v);

// What was written to Log.txt since the object was made.
class LogWatch {
public:
    LogWatch();
    std::string added() const;

private:
    std::size_t start_ = 0;
};
