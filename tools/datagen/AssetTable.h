// The data files the game loads: pictures (with their grid cut) and sound files.
#pragma once

#include <string>
#include <vector>

struct PictureEntry {
    const char* path;  // game path, "./Graphics/Name.png"
    int cells;         // number of cells the loader cuts (1 for a whole picture)
    int perRow;
    int rows;
    int cellWidth;  // 0: a whole picture, or a cell size taken from the properties keys
    int cellHeight;
    const char* shows;  // what the picture is for
};

struct SoundEntry {
    const char* path;  // game path, "./Sounds/x.mp3" or "./Musics/y.MP3"
    bool music;
    int id;  // the first sound or music id that names the file
    const char* use;
};

const std::vector<PictureEntry>& Pictures();
const std::vector<SoundEntry>& SoundFiles();

// A box in a picture's own pixels.
struct PictureBox {
    int x1, y1, x2, y2;  // x2, y2 one past the last pixel
};

// The giant's first charge pose is also its boss card, which shows it at 150 % and crops its body:
// its head and eye are painted inside this box, and the card must show the box whole.
inline constexpr PictureBox kGiantChargeHead{322, 242, 498, 418};
