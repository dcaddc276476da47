// The layers hold where files include: every library takes the whole source root as its include
// folder, so an include of a higher layer's header would build; this test reads every #include "..."
// of the game sources and fails on one that the layer table of CMakeLists.txt does not allow.
// A folder may include its own folder, the folders its library links (directly or through the
// layers below) and the folders named before it in its own library's DIRS (effects before combat).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

struct Layer {
    std::vector<std::string> dirs;  // in DIRS order
    std::vector<std::string> deps;  // the game libraries it links
};

using LayerTable = std::map<std::string, Layer>;

// The libraries of the talvrin_layer(name DIRS ... DEPS ...) lines, and platform below them all.
LayerTable readLayerTable(const std::string& cmakeText) {
    LayerTable table{{"platform", {{"platform"}, {}}}};
    const std::regex line(R"(talvrin_layer\((\w+)\s+DIRS\s+([^)]*?)\s+DEPS\s+([^)]*)\))");
    for (std::sregex_iterator it(cmakeText.begin(), cmakeText.end(), line), end; it != end; ++it) {
        Layer layer;
        std::istringstream dirs((*it)[2].str()), deps((*it)[3].str());
        for (std::string w; dirs >> w;) layer.dirs.push_back(w);
        for (std::string w; deps >> w;)
            if (w.find("::") == std::string::npos) layer.deps.push_back(w);  // not Boost::boost
        table[(*it)[1].str()] = layer;
    }
    return table;
}

// Folder -> the folders it may include.
std::map<std::string, std::set<std::string>> allowedFolders(const LayerTable& table) {
    std::map<std::string, std::set<std::string>> allowed;
    std::map<std::string, std::set<std::string>> reach;  // library -> every folder of it and below
    auto below = [&](auto& self, const std::string& lib) -> const std::set<std::string>& {
        auto found = reach.find(lib);
        if (found != reach.end()) return found->second;
        std::set<std::string> folders;
        const auto at = table.find(lib);
        if (at != table.end()) {
            folders.insert(at->second.dirs.begin(), at->second.dirs.end());
            for (const std::string& dep : at->second.deps) {
                const auto& sub = self(self, dep);
                folders.insert(sub.begin(), sub.end());
            }
        }
        return reach[lib] = folders;
    };
    for (const auto& [lib, layer] : table) {
        std::set<std::string> lower;
        for (const std::string& dep : layer.deps) {
            const auto& sub = below(below, dep);
            lower.insert(sub.begin(), sub.end());
        }
        for (size_t i = 0; i < layer.dirs.size(); ++i) {
            std::set<std::string>& mine = allowed[layer.dirs[i]];
            mine = lower;
            mine.insert(layer.dirs.begin(), layer.dirs.begin() + static_cast<long>(i) + 1);
        }
    }
    return allowed;
}

// "file: #include "x"" for every include of `text` (the file `file` of folder `folder`) that goes
// to a folder outside `allowed`. An include without a folder names a file beside it.
std::vector<std::string> upwardIncludes(const std::map<std::string, std::set<std::string>>& allowed,
                                        const std::string& folder, const std::string& file, const std::string& text) {
    std::vector<std::string> found;
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (!std::regex_search(l, m, include)) continue;
        const std::string target = m[1].str();
        const size_t slash = target.find('/');
        if (slash == std::string::npos) continue;
        const auto mine = allowed.find(folder);
        if (mine == allowed.end() || !mine->second.count(target.substr(0, slash)))
            found.push_back(file + ": #include \"" + target + "\"");
    }
    return found;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const LayerTable& projectLayers() {
    static const LayerTable table = readLayerTable(readFile(fs::path(ProjectRoot()) / "CMakeLists.txt"));
    return table;
}

}  // namespace

TEST(IncludeLayers, TheTableOfCMakeListsNamesEveryGameFolderInItsOrder) {
    const auto allowed = allowedFolders(projectLayers());
    for (const char* folder : {"platform", "archive", "core", "screen", "stages", "effects", "combat", "player",
                               "enemies", "events", "scenes", "app"})
        EXPECT_TRUE(allowed.count(folder)) << folder << " has no layer";
    EXPECT_EQ(allowed.at("scenes").count("stages"), 1u);
    EXPECT_EQ(allowed.at("core").count("platform"), 1u);
}

TEST(IncludeLayers, EveryIncludeOfTheGameGoesToItsOwnLayerOrOneBelow) {
    const auto allowed = allowedFolders(projectLayers());
    const fs::path root = ProjectRoot();
    std::vector<std::string> upward;
    size_t files = 0;
    for (const auto& [folder, _] : allowed) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".c")) continue;
            ++files;
            const auto found =
                upwardIncludes(allowed, folder, fs::relative(entry.path(), root).string(), readFile(entry.path()));
            upward.insert(upward.end(), found.begin(), found.end());
        }
    }
    EXPECT_GT(files, 300u) << "the sources were not found under " << root;
    std::string list;
    for (const std::string& u : upward) list += "\n  " + u;
    EXPECT_TRUE(upward.empty()) << "includes of a higher or sibling layer:" << list;
}

// The check on a small table of the same shape: what it lets through and what it reports.
TEST(IncludeLayers, TheCheckReportsUpwardAndSiblingIncludesOnly) {
    const LayerTable table = readLayerTable(
        "talvrin_layer(core    DIRS core    DEPS platform)\n"
        "talvrin_layer(screen  DIRS screen  DEPS core)\n"
        "talvrin_layer(combat  DIRS effects combat DEPS core)\n"
        "talvrin_layer(player  DIRS player  DEPS combat screen Boost::boost)\n"
        "talvrin_layer(enemies DIRS enemies DEPS combat Boost::boost)\n");
    const auto allowed = allowedFolders(table);
    struct Case {
        const char* folder;
        const char* include;
        bool reported;
    };
    const Case cases[] = {
        {"core", "core/Camera.h", false},         {"core", "platform/platform.h", false},
        {"core", "player/Player.h", true},        {"platform", "core/Camera.h", true},
        {"combat", "effects/Effect.h", false},    {"effects", "combat/Attack.h", true},
        {"player", "platform/platform.h", false}, {"player", "screen/Hud.h", false},
        {"enemies", "player/Player.h", true},     {"player", "enemies/Enemy.h", true},
        {"enemies", "screen/Hud.h", true},        {"core", "tests/support/TestEnv.h", true},
        {"tools", "core/Camera.h", true},         {"core", "Beside.h", false},
    };
    for (const Case& c : cases) {
        const std::string text = std::string("// a file\n#include <vector>\n  #  include \"") + c.include + "\"\n";
        EXPECT_EQ(upwardIncludes(allowed, c.folder, "f.cpp", text).size(), c.reported ? 1u : 0u)
            << c.folder << " including " << c.include;
    }
}
