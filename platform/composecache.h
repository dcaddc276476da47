// Readings of pictures drawn scaled: the pixels an upright picture reads through one scaled map,
// kept for the next draws through the same map. Whatever the place of the draw, target pixel (x, y)
// reads the picture at the map applied to (x - ox, y - oy), (ox, oy) the whole pixels of the
// placement, so one reading serves every draw whose map has the same fixed-point terms: a burst of
// particles that share a scale reads its picture once. Only readings of pictures read from files
// are kept (the pixels of draw targets and reduced layers change); a kept reading is dropped when its
// picture's pixels go or are given new memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/internal.h"

namespace plat {

// Memory for readings, never given back while the library runs (so that a frame that makes
// readings does not wait for new pages), and not cleared: a reading is written whole.
struct ReadingBlock {
    std::unique_ptr<uint32_t[]> pixels;
    size_t capacity = 0;
};

struct ScaledReading {
    Rect area;  // the pixels read, placed relative to (ox, oy)
    ReadingBlock block;
    uint32_t* data() const { return block.pixels.get(); }  // area.w x area.h, row after row
};

// The kept reading of `image` through the fixed-point map `f` that holds the relative area
// `wanted`, or nullptr.
const ScaledReading* findScaledReading(const Image& image, const pixman_transform_t& f, const Rect& wanted);

// Whether `image` was drawn through `f` twice lately (among the last 8 maps that had no reading);
// counts this draw. A reading is kept from the third draw on, so that a map drawn once or twice (a
// cloud's particles at scales of their own, a pair of backdrop strips) costs no more than before,
// and a backdrop's strips, each drawn once a frame, are not all read whole in the frame the camera
// comes to rest.
bool drawnTwiceBefore(const Image& image, const pixman_transform_t& f);

// A reading of `image` through `f` over the relative area `area`, kept from now on (the least
// recently used ones make room): the caller fills its pixels. nullptr when it is too large to keep.
ScaledReading* keepScaledReading(const Image& image, const pixman_transform_t& f, const Rect& area);

// Makes the memory readings are kept in, before any frame: a frame that keeps a reading then takes
// a block made earlier instead of waiting for new pages. Does nothing once readings are kept.
void prepareReadingMemory();

// Drops every kept reading (tests, and the end of the library).
void forgetScaledReadings();

// How many draws a kept reading has served (tests).
long scaledReadingsServed();

}  // namespace plat
