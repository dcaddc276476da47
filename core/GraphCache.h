// The image cache: every picture file is decoded once per path and shared by handle.
#pragma once

#include <list>
#include <map>
#include <string>

struct GraphCache {
    std::map<std::string, int> single;              // path -> handle of a whole picture
    std::map<std::string, std::list<int>> divided;  // path -> cell handles of a cut picture, in cell order
    // The section pictures: those first loaded while a section was built, by their first handle,
    // with the number of the last section build that asked for them.
    std::map<int, int> sectionPictures;
    int sectionBuild = 0;
    bool buildingSection = false;

    ~GraphCache();  // runs releaseGraphCache
};

extern GraphCache graphCache;

// The handle of the picture at path; -1 when it cannot be loaded (nothing is remembered then).
int loadImageCached(std::string path);
// Writes total cell handles (cells of cellW x cellH, countX a row) to outHandles; 0, or -1 when the
// picture cannot be loaded (every cell -1 then). A cached path yields the first cells of its cached
// cut; a request for more cells than that cut holds cuts the picture again as asked and caches the
// longer cut (should that load fail, the cells beyond the cached ones are -1).
int loadImageGridCached(int total, int countX, int countY, int cellW, int cellH, int* outHandles, std::string path);
// Deletes every image and empties the maps.
void releaseGraphCache();

// A section build: the pictures first loaded from beginSectionPictures to endSectionPictures are the
// section's. When it ends, the section pictures of earlier builds that this build did not ask for
// and that were not drawn in this frame or the last give up their pixels; their handles stay valid,
// and asking for one again (or drawing it) reads it again. Asked for again while a section is
// built, a picture is read with the build's batch.
void beginSectionPictures();
void endSectionPictures();

// The pictures loaded while an ImageBatch lives get their handles at once and are decoded together,
// on worker threads, when it ends (batches nest: the outermost decodes). For building a scene or
// a section, so that what they load is not decoded picture by picture.
class ImageBatch {
public:
    ImageBatch();
    ~ImageBatch();
    ImageBatch(const ImageBatch&) = delete;
    ImageBatch& operator=(const ImageBatch&) = delete;
};
