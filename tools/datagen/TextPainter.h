// Words on generated pictures, rendered with FreeType from a system font.
#pragma once

#include <string>

#include "tools/datagen/Canvas.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

enum class Align { Left, Center };

// One per thread (FreeType handles are not shared between threads).
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool ready() const { return face_ != nullptr; }
    float width(const std::string& text, int size);
    // The largest size up to maxSize at which the text fits maxWidth.
    int fit(const std::string& text, int maxSize, float maxWidth);
    // Draws text with its vertical middle at y; an outline of the given width goes under it.
    void draw(Canvas& canvas, float x, float y, const std::string& text, int size, Rgba color, Align align,
              Rgba outline = Rgba{0, 0, 0, 0}, int outlineWidth = 0);

private:
    FT_LibraryRec_* lib_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

// The thread's painter.
TextPainter& Text();
