// A temporary working folder for the project's tools: it links the data folders of the game's root,
// so the saves and the log a run writes stay out of the checkout, and is removed with the object.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class WorkFolder {
public:
    // Makes <temp>/<prefix>-XXXXXX and moves into it; ready() tells whether that worked.
    WorkFolder(const std::filesystem::path& root, const char* prefix) {
        namespace fs = std::filesystem;
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) return;
        path_ = pattern;
        for (const char* dir : {"Properties", "Graphics", "Sounds", "Musics"}) {
            if (fs::exists(root / dir)) fs::create_directory_symlink(fs::absolute(root / dir), path_ / dir);
        }
        fs::current_path(path_);
    }
    ~WorkFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    bool ready() const { return !path_.empty(); }

    // Removes the save files (and any set aside or half-written) so the next start is a first run.
    void clearSaves() const {
        std::error_code ec;
        for (const char* name : {"Settings.sav", "Others.sav", "Skill.sav"}) {
            for (const char* suffix : {"", ".bad", ".tmp"}) {
                std::filesystem::remove_all(path_ / (std::string(name) + suffix), ec);
            }
        }
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
