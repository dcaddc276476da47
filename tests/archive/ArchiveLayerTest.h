// A test of the archive-aware file layer in a temporary working folder: the layer started with the
// archive extension "dat" and installed in the stream table, and helpers that read and search through
// the table. A derived fixture writes its files before it calls SetUp.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/FileLayer.h"
#include "tests/support/TestEnv.h"

class ArchiveLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetArchiveExtension("dat");
        InstallFileAccessFunctions(nullptr);
        ASSERT_EQ(InitArchiveDirectoryLayer(), 0);
    }
    void TearDown() override {
        EXPECT_EQ(OpenPathFileCount(), 0);
        TermArchiveDirectoryLayer();
        EXPECT_EQ(LiveArchiveCount(), 0);
    }

    // The whole file read through the stream table in reads of 7 bytes, or "<none>".
    static std::string Read(const std::u16string& path) {
        StreamHandle h = StreamOpen(path.c_str(), 0, 1, 0);
        if (!h) return "<none>";
        std::string out;
        char buf[7];
        int64_t n;
        while ((n = StreamRead(buf, 1, sizeof buf, h)) > 0) out.append(buf, static_cast<size_t>(n));
        EXPECT_EQ(StreamClose(h), 0);
        return out;
    }

    // The names a search through the table reports, in order.
    static std::vector<std::u16string> Names(const std::u16string& pattern) {
        std::vector<std::u16string> out;
        FindData d;
        SearchHandle s = FindFirstPath(pattern.c_str(), &d);
        if (s == -1) return out;
        do out.push_back(d.name);
        while (FindNextPath(s, &d) == 0);
        FindClosePath(s);
        return out;
    }

    TempGameDir dir{false};
};
