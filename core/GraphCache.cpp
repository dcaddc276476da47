#include "core/GraphCache.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"

GraphCache graphCache;

GraphCache::~GraphCache() { releaseGraphCache(); }

namespace {
int openBatches = 0;          // the ImageBatch objects alive, nested
bool decodedAtEnd = false;    // one of them asked that the outermost end wait for the decoding
}  // namespace

ImageBatch::ImageBatch(Ending ending) {
    ++openBatches;
    decodedAtEnd = decodedAtEnd || ending == Decoded;
    BeginImageBatch();
}

ImageBatch::~ImageBatch() {
    EndImageBatch();
    if (--openBatches > 0 || !decodedAtEnd) return;
    decodedAtEnd = false;
    FinishImageDecoding();
}

namespace {

// A picture was asked for: a new one loaded while a section is built becomes a section picture; a
// section picture asked for again is kept by the build (and read again if it was released).
void noteAsked(int firstHandle, bool newlyLoaded) {
    GraphCache& c = graphCache;
    auto found = c.sectionPictures.find(firstHandle);
    if (found == c.sectionPictures.end()) {
        if (newlyLoaded && c.buildingSection) c.sectionPictures.emplace(firstHandle, c.sectionBuild);
        return;
    }
    if (c.buildingSection) found->second = c.sectionBuild;
    RestorePicturePixels(firstHandle);
}

}  // namespace

int loadImageCached(std::string path) {
    auto found = graphCache.single.find(path);
    if (found != graphCache.single.end()) {
        noteAsked(found->second, false);
        return found->second;
    }
    if (graphCache.notingRequests) {
        graphCache.noted.push_back(PictureRequest{std::move(path), 0, 0, 0, 0, 0, graphCache.buildingSection});
        return -1;
    }
    int handle = LoadImageFile(path.c_str(), 0);
    if (handle == -1) return -1;
    graphCache.single.emplace(std::move(path), handle);
    noteAsked(handle, true);
    return handle;
}

int loadImageGridCached(int total, int countX, int countY, int cellW, int cellH, int* outHandles, std::string path) {
    const int count = outHandles ? std::max(total, 0) : 0;
    auto found = graphCache.divided.find(path);
    if (found != graphCache.divided.end() && static_cast<int>(found->second.size()) >= count) {
        // A path keeps the cells it was cut into first; a shorter request gets the first of them.
        int i = 0;
        for (auto it = found->second.begin(); it != found->second.end() && i < count; ++it) outHandles[i++] = *it;
        if (!found->second.empty()) noteAsked(found->second.front(), false);
        return 0;
    }
    if (graphCache.notingRequests) {
        std::fill(outHandles, outHandles + count, -1);
        graphCache.noted.push_back(
            PictureRequest{std::move(path), total, countX, countY, cellW, cellH, graphCache.buildingSection});
        return 0;
    }
    if (LoadImageGrid(path.c_str(), total, countX, countY, cellW, cellH, outHandles, 0) == -1) {
        if (found == graphCache.divided.end()) {
            std::fill(outHandles, outHandles + count, -1);
            return -1;
        }
        // The cells there are, the rest -1.
        int i = 0;
        for (auto it = found->second.begin(); it != found->second.end() && i < count; ++it) outHandles[i++] = *it;
        std::fill(outHandles + i, outHandles + count, -1);
        return 0;
    }
    // A request for more cells than the cached cut holds cuts the picture again and keeps the longer
    // cut; the handles given out before stay valid.
    graphCache.divided[std::move(path)] = std::list<int>(outHandles, outHandles + count);
    if (count > 0) noteAsked(outHandles[0], true);
    return 0;
}

void releaseGraphCache() {
    DeleteAllImages(0);
    graphCache.single.clear();
    graphCache.divided.clear();
    graphCache.sectionPictures.clear();
}

void beginSectionPictures() {
    ++graphCache.sectionBuild;
    graphCache.buildingSection = true;
}

void endSectionPictures() {
    GraphCache& c = graphCache;
    c.buildingSection = false;
    // A picture drawn in this frame or the last may still be on the screen (a story picture shown
    // across the build): it keeps its pixels until a later build finds it unused.
    for (const auto& [handle, build] : c.sectionPictures)
        if (build != c.sectionBuild && PictureUsedLately(handle) != 1) ReleasePicturePixels(handle);
}

void beginNotingRequests() {
    graphCache.notingRequests = true;
    graphCache.noted.clear();
}

std::vector<PictureRequest> endNotingRequests() {
    graphCache.notingRequests = false;
    std::vector<PictureRequest> noted;
    noted.swap(graphCache.noted);
    return noted;
}

void loadRequested(const PictureRequest& request) {
    GraphCache& c = graphCache;
    const bool building = c.buildingSection;
    c.buildingSection = request.section;
    if (request.total == 0) {
        loadImageCached(request.path);
    } else {
        std::vector<int> cells(static_cast<size_t>(std::max(request.total, 0)));
        loadImageGridCached(request.total, request.countX, request.countY, request.cellW, request.cellH, cells.data(),
                            request.path);
    }
    c.buildingSection = building;
}
