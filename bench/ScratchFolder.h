// A temporary working folder with links to the project's data folders, entered on construction and
// removed at the end, so that a benchmark's save files and logs stay out of the project.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <system_error>

class ScratchFolder {
public:
    ScratchFolder() {
        namespace fs = std::filesystem;
        root_ = fs::current_path();
        char pattern[] = "/tmp/talvrin-bench-XXXXXX";
        path_ = mkdtemp(pattern);
        for (const char* dir : {"Properties", "Graphics", "Sounds", "Musics"}) {
            std::error_code ignored;
            fs::create_directory_symlink(root_ / dir, path_ / dir, ignored);
        }
        fs::current_path(path_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(root_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path root_, path_;
};
