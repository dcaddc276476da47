// Save files the game must not use, as a table shared by the save tests and the battle tests over
// them: each case names the file, how it is spoilt and part of the reason Log.txt must give. The
// grid is the data's 8 x 3.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/Data_Accessor.h"
#include "tests/saves/SavesTestSupport.h"

inline const char* const kSaveFiles[] = {"Settings.sav", "Others.sav", "Skill.sav"};

// The name of the n-th refused file kept beside a save: <name>.bad, <name>.bad.1, ...
inline std::string keptName(const std::string& file, int n) {
    std::string name = file + ".bad";
    if (n > 0) name += '.' + std::to_string(n);
    return name;
}

inline void removeSaves() {
    for (const char* name : kSaveFiles) {
        for (const char* suffix : {"", ".tmp"}) std::filesystem::remove_all(std::string(name) + suffix);
        for (int n = 0; n < 8; ++n) std::filesystem::remove_all(keptName(name, n));
    }
}

// Good files as the game writes them (the data's 8 x 3 grid), to be spoiled by the cases.
inline std::vector<uint8_t> goodSettings() {
    std::vector<uint8_t> b;
    for (int k = 0; k < 10; ++k) {
        putInt(b, 0);
        b.insert(b.end(), {static_cast<uint8_t>(k < 5 && k % 2 == 0 ? 1 : 255), 0, 0, 0});
    }
    return b;
}

// The best score, then zeros: all that the game writes there.
inline std::vector<uint8_t> goodOthers() {
    std::vector<uint8_t> b;
    for (int k = 0; k < 10; ++k) putInt(b, k == 1 ? 4321 : 0);
    return b;
}

inline constexpr std::size_t kGridBytes = 4 * 8 * 3;

inline std::vector<uint8_t> goodSkill() {
    std::vector<uint8_t> b;
    for (int c = 0; c < 24; ++c) putInt(b, c % 5 - 1);  // -1, 0, 1, 2, 3, ...
    for (int r = 0; r < 38; ++r) {
        b.insert(b.end(), {static_cast<uint8_t>(r + 1), 0, 0, 0});
        putInt(b, r * 10);
        b.insert(b.end(), {static_cast<uint8_t>(r % 2), 0, 0, 0});
    }
    return b;
}

inline std::vector<uint8_t> randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 chance(seed);
    std::vector<uint8_t> b(n);
    for (uint8_t& byte : b) byte = static_cast<uint8_t>(chance());
    return b;
}

inline std::vector<uint8_t> withInt(std::vector<uint8_t> b, std::size_t offset, int32_t v) {
    std::vector<uint8_t> four;
    putInt(four, v);
    std::copy(four.begin(), four.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
}

inline std::vector<uint8_t> withByte(std::vector<uint8_t> b, std::size_t offset, uint8_t v) {
    b[offset] = v;
    return b;
}

inline std::vector<uint8_t> grown(std::vector<uint8_t> b) {
    b.push_back(0);
    return b;
}

inline std::vector<uint8_t> cut(std::vector<uint8_t> b, std::size_t n) {
    b.resize(n);
    return b;
}

inline std::size_t skillRecord(int r) { return kGridBytes + 12 * static_cast<std::size_t>(r); }

struct BadFile {
    const char* what;
    const char* file;
    bool folder;  // a folder where the file belongs (bytes unused)
    std::vector<uint8_t> bytes;
    const char* reason;  // part of the Log.txt line
};

inline std::vector<BadFile> badFiles() {
    return {
        {"empty", "Skill.sav", false, {}, "0 bytes where 552 are expected"},
        {"the grid only", "Skill.sav", false, cut(goodSkill(), kGridBytes), "96 bytes where 552"},
        {"one byte too long", "Skill.sav", false, grown(goodSkill()), "553 bytes where 552"},
        {"random bytes", "Skill.sav", false, randomBytes(552, 26), "grid cell 0 holds"},
        {"a folder", "Skill.sav", true, {}, "a folder stands where the file belongs"},
        {"cell 39", "Skill.sav", false, withInt(goodSkill(), 4 * 5, 39), "grid cell 5 holds 39"},
        {"cell -2", "Skill.sav", false, withInt(goodSkill(), 4 * 23, -2), "grid cell 23 holds -2"},
        {"record of another skill", "Skill.sav", false, withByte(goodSkill(), skillRecord(6), 9),
         "record 6 names skill 9"},
        {"negative hits", "Skill.sav", false, withInt(goodSkill(), skillRecord(3) + 4, -1), "record 3 holds -1 hits"},
        {"hits at the int limit", "Skill.sav", false, withInt(goodSkill(), skillRecord(0) + 4, INT32_MAX),
         "record 0 holds 2147483647 hits"},
        {"hits one above the bound", "Skill.sav", false,
         withInt(goodSkill(), skillRecord(37) + 4, Data_Accessor_Skill::MaxHits + 1),
         "record 37 holds 1000000000 hits"},
        {"released flag 2", "Skill.sav", false, withByte(goodSkill(), skillRecord(12) + 8, 2),
         "record 12 holds released flag 2"},
        {"empty", "Settings.sav", false, {}, "0 bytes where 80 are expected"},
        {"short", "Settings.sav", false, cut(goodSettings(), 20), "20 bytes where 80"},
        {"one byte too long", "Settings.sav", false, grown(goodSettings()), "81 bytes where 80"},
        {"random bytes", "Settings.sav", false, randomBytes(80, 26), "record 0 holds id"},
        {"a folder", "Settings.sav", true, {}, "a folder stands where the file belongs"},
        {"another option's id", "Settings.sav", false, withInt(goodSettings(), 8 * 2, 4), "record 2 holds id 4"},
        {"an option value of 2", "Settings.sav", false, withByte(goodSettings(), 8 * 3 + 4, 2),
         "record 3 holds value 2"},
        {"filler that is not filler", "Settings.sav", false, withByte(goodSettings(), 8 * 7 + 4, 1),
         "record 7 is not filler: id 0, value 1"},
        {"empty", "Others.sav", false, {}, "0 bytes where 40 are expected"},
        {"short", "Others.sav", false, cut(goodOthers(), 39), "39 bytes where 40"},
        {"one byte too long", "Others.sav", false, grown(goodOthers()), "41 bytes where 40"},
        {"random bytes", "Others.sav", false, randomBytes(57, 26), "57 bytes where 40"},
        {"a folder", "Others.sav", true, {}, "a folder stands where the file belongs"},
        {"a negative best score", "Others.sav", false, withInt(goodOthers(), 4, -1), "the best score is -1"},
        {"the lowest int as best score", "Others.sav", false, withInt(goodOthers(), 4, INT32_MIN),
         "the best score is -2147483648"},
        {"a best score above the score's bound", "Others.sav", false,
         withInt(goodOthers(), 4, Data_Accessor_Others::MaxBestScore + 1), "the best score is 1000000000"},
        {"random bytes of the right size", "Others.sav", false, randomBytes(40, 26), "value 0 is "},
        {"a value the game never writes", "Others.sav", false, withInt(goodOthers(), 4 * 7, 1),
         "value 7 is 1 where the game writes 0"},
    };
}

// Puts the case's file (or folder) where the game looks for it.
inline void placeBadFile(const BadFile& c) {
    removeSaves();
    if (c.folder) {
        std::filesystem::create_directory(c.file);
        writeBytes(std::string(c.file) + "/inside", {1, 2, 3});
    } else {
        writeBytes(c.file, c.bytes);
    }
}

// The file is kept, as it was, beside its place as <name>.bad.
inline void expectKeptAside(const BadFile& c) {
    const std::string bad = std::string(c.file) + ".bad";
    if (c.folder) {
        EXPECT_EQ(readBytes(bad + "/inside"), (std::vector<uint8_t>{1, 2, 3}));
    } else {
        EXPECT_EQ(readBytes(bad), c.bytes);
    }
}

// One line names the file, the reason and where the file went.
inline void expectLogged(const LogWatch& log, const BadFile& c) {
    const std::string text = log.added();
    EXPECT_NE(text.find(std::string(c.file) + " cannot be used ("), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    EXPECT_NE(text.find("kept as " + std::string(c.file) + ".bad"), std::string::npos) << text;
}
