// The image cache: every picture file is decoded once per path and shared by handle.
#pragma once

#include <list>
#include <map>
#include <string>

struct GraphCache {
    std::map<std::string, int> single;              // path -> handle of a whole picture
    std::map<std::string, std::list<int>> divided;  // path -> cell handles of a cut picture, in cell order

    ~GraphCache();  // runs releaseGraphCache
};

extern GraphCache graphCache;

// The handle of the picture at path; -1 when it cannot be loaded (nothing is remembered then).
int loadImageCached(std::string path);
// Writes total cell handles (cells of cellW x cellH, countX a row) to outHandles; 0, or -1 when the
// picture cannot be loaded. A cached path yields the cells of its first load; cells beyond those
// (and every cell after a failure) are -1.
int loadImageGridCached(int total, int countX, int countY, int cellW, int cellH, int* outHandles,
                        std::string path);
// Deletes every image and empties both maps.
void releaseGraphCache();
