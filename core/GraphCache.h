// The image cache: every picture file is decoded once per path and shared by handle.
#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

// A picture asked for while requests were being noted (see beginNotingRequests).
struct PictureRequest {
    std::string path;
    int total = 0, countX = 0, countY = 0, cellW = 0, cellH = 0;  // a cut picture; total 0: a whole one
    bool section = false;  // asked for while a section was built: it becomes a section picture
};

struct GraphCache {
    std::map<std::string, int> single;              // path -> handle of a whole picture
    std::map<std::string, std::list<int>> divided;  // path -> cell handles of a cut picture, in cell order
    // The section pictures: those first loaded while a section was built, by their first handle,
    // with the number of the last section build that asked for them.
    std::map<int, int> sectionPictures;
    int sectionBuild = 0;
    bool buildingSection = false;
    bool notingRequests = false;
    std::vector<PictureRequest> noted;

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

// From beginNotingRequests to endNotingRequests, a picture that is not in the cache is not loaded:
// the request is noted (a whole picture's handle is -1, a cut picture's cells are -1 and 0 is
// returned) and handed over by endNotingRequests, in the order asked. loadRequested loads one as it
// was asked for, later: so that what a scene will load can be read a few pictures a frame ahead.
void beginNotingRequests();
std::vector<PictureRequest> endNotingRequests();
void loadRequested(const PictureRequest& request);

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
    // Decoded: the outermost end of the batches nested with this one also waits until every picture
    // handed to the workers is decoded, for a build after which play should neither wait for a
    // picture nor share the processor with decoding.
    enum Ending { DecodedBeside, Decoded };
    explicit ImageBatch(Ending ending = DecodedBeside);
    ~ImageBatch();
    ImageBatch(const ImageBatch&) = delete;
    ImageBatch& operator=(const ImageBatch&) = delete;
};
