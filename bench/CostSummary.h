// The heaviest picture draws and loads of a frame, from the platform's cost record, named by the
// image cache's paths.
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GraphCache.h"
#include "platform/testing.h"

// The picture a handle shows, by the image cache's paths: "file" or "file#cell".
inline std::string nameOf(int handle) {
    for (const auto& [path, h] : graphCache.single)
        if (h == handle) return path;
    for (const auto& [path, cells] : graphCache.divided) {
        int i = 0;
        for (int h : cells) {
            if (h == handle) return path + "#" + std::to_string(i);
            ++i;
        }
    }
    return "image " + std::to_string(handle);
}

// The heaviest entries of a frame's cost record: draws summed by picture, loads one by one, waits
// for pictures still being decoded on the workers (the wait is inside the draw that made it).
inline std::string heaviest(const std::vector<TestCost>& record) {
    std::map<std::string, std::pair<double, int>> byName;
    for (const TestCost& c : record) {
        auto& [ms, n] = byName[c.wait ? "wait for " + c.path : c.load ? "load " + c.path : nameOf(c.image)];
        ms += c.ms;
        n += 1;
    }
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, v] : byName) {
        char line[400];
        std::snprintf(line, sizeof line, "%8.2f ms  %4d x  %s", v.first, v.second, name.c_str());
        rows.emplace_back(v.first, line);
    }
    std::sort(rows.rbegin(), rows.rend());
    std::string out;
    for (size_t i = 0; i < rows.size() && i < 6; ++i) out += "      " + rows[i].second + "\n";
    char total[120];
    std::snprintf(total, sizeof total, "      (%zu draws and loads recorded)\n", record.size());
    return out + total;
}

// The frame's waits for pictures still being decoded: "" when none.
inline std::string waitsOf(const std::vector<TestCost>& record) {
    double ms = 0, longest = 0;
    int n = 0;
    std::string which;
    for (const TestCost& c : record) {
        if (!c.wait) continue;
        ms += c.ms;
        ++n;
        if (c.ms >= longest) longest = c.ms, which = c.path;
    }
    if (n == 0) return "";
    char line[400];
    std::snprintf(line, sizeof line, "      waited %.2f ms for %d pictures being decoded (longest %.2f ms, %s)\n", ms, n,
                  longest, which.c_str());
    return line;
}
