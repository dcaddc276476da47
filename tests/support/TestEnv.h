// Helpers that give a test its own working folder.
#pragma once

#include <string>

// The project root (where Properties/, Graphics/, Sounds/ and Musics/ live).
std::string ProjectRoot();

// The folder test pictures are saved to, made if missing: TALVRIN_SHOT_DIR when that is set,
// otherwise out/ in the project root (ignored by git).
std::string ShotDir();

// A fresh temporary folder that becomes the working directory for the object's life.
// The project's data folders are linked into it, so the game finds its data while
// everything it writes (save files, Log.txt) stays in the folder, which is removed at the end.
class TempGameDir {
public:
    explicit TempGameDir(bool linkData = true);
    ~TempGameDir();
    TempGameDir(const TempGameDir&) = delete;
    TempGameDir& operator=(const TempGameDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
    std::string previous_;
};
