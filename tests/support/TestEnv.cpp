/*
 * Finds the project root and picture folder from environment variables, and makes temporary
 * working folders that are removed again afterwards.
 */
#include "tests/support/TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

std::string ProjectRoot() {
    if (const char* root = std::getenv("TALVRIN_ROOT")) return root;
    return fs::current_path().string();
}

std::string ShotDir() {
    const char* chosen = std::getenv("TALVRIN_SHOT_DIR");
    // An empty TALVRIN_SHOT_DIR counts as unset.
    const std::string dir = chosen && *chosen ? std::string(chosen) : ProjectRoot() + "/out";
    std::error_code ec;
    // Errors go into ec, so a folder that cannot be made still returns its name.
    fs::create_directories(dir, ec);
    return dir;
}

TempGameDir::TempGameDir(bool linkData) {
    std::string root = ProjectRoot();
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "talvrin-test-XXXXXX").string();
    // mkdtemp fills the XXXXXX in place, so pattern then names the new folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (linkData) {
        for (const char* dir : {"Properties", "Graphics", "Sounds", "Musics"}) {
            fs::path src = fs::path(root) / dir;
            // A data folder missing under the root is skipped.
            if (fs::exists(src)) fs::create_directory_symlink(src, fs::path(path_) / dir);
        }
    }
    fs::current_path(path_);
}

TempGameDir::~TempGameDir() {
    std::error_code ec;
    // Leaving the folder first lets it be removed; errors stay in ec instead of escaping the
    // destructor.
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}
