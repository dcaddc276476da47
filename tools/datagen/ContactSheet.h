// Review pages: every generated picture, scaled into a tile and labelled with its name.
#pragma once

#include <string>
#include <vector>

// Writes the pages into outDir and returns their paths (empty on failure).
std::vector<std::string> WriteContactSheets(const std::string& root, const std::string& outDir);
