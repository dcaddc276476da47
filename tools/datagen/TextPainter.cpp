/*
 * Draws UTF-8 strings onto a Canvas with FreeType. The constructor opens the first font in a fixed
 * list that loads, and every later call uses that one face. Strings are decoded into code points,
 * width sums glyph advances, and fit shrinks a size until the width fits. draw renders each glyph
 * into a coverage mask, can widen that mask into an outline, and then shades the outline and the
 * text through the canvas. Text() gives each thread its own painter; when no font opened, width
 * returns 0 and draw paints nothing.
 */
#include "tools/datagen/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <vector>

namespace {

const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

// Decodes UTF-8 by its lead byte: under 0x80 is one byte, under 0xE0 two, under 0xF0 three, else
// four. The lead keeps its low bits and each following byte adds six. Example: C3 A9 gives 0x03,
// then (0x03 << 6) | 0x29 = 0xE9. A sequence cut short by the end of the string yields what was
// gathered, and the loop stops.
std::vector<uint32_t> Decode(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        uint32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

}  // namespace

// Fonts are tried in list order and the first that opens is kept. If FreeType itself fails to
// start, face_ stays null.
TextPainter::TextPainter() {
    if (FT_Init_FreeType(&lib_) != 0) return;
    for (const char* file : kFontFiles)
        if (FT_New_Face(lib_, file, 0, &face_) == 0) return;
    // Reached only when no font opened; face_ is null so ready() is false and width and draw do
    // nothing.
    face_ = nullptr;
    std::fprintf(stderr, "datagen: no font found; pictures will carry no words\n");
}

TextPainter::~TextPainter() {
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
}

// thread_local builds one painter per thread on that thread's first call, matching the
// one-per-thread rule in the header.
TextPainter& Text() {
    thread_local TextPainter painter;
    return painter;
}

// Advances are in 26.6 fixed point, so dividing by 64 gives pixels (an advance of 832 adds 13).
// Characters that fail to load add nothing.
float TextPainter::width(const std::string& text, int size) {
    if (!face_) return 0;
    FT_Set_Pixel_Sizes(face_, 0, size);
    float w = 0;
    for (uint32_t cp : Decode(text))
        if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) == 0) w += face_->glyph->advance.x / 64.f;
    return w;
}

// Steps down one pixel size at a time and stops at 8 even if the text is still too wide. A maxSize
// of 8 or less comes back unchanged.
int TextPainter::fit(const std::string& text, int maxSize, float maxWidth) {
    int size = maxSize;
    while (size > 8 && width(text, size) > maxWidth) --size;
    return size;
}

// The coverage of a run of text, in a box that starts at (x0, y0).
struct TextMask {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<float> cover;
    // Reads outside the box give 0, so the outline pass can look past the edges without checks.
    float at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : cover[size_t(y) * w + x]; }
};

void TextPainter::draw(Canvas& canvas, float x, float y, const std::string& text, int size, Rgba color, Align align,
                       Rgba outline, int outlineWidth) {
    if (!face_ || text.empty()) return;
    float w = width(text, size);
    float left = align == Align::Center ? x - w / 2 : x;
    FT_Set_Pixel_Sizes(face_, 0, size);
    float ascent = face_->size->metrics.ascender / 64.f, descent = -face_->size->metrics.descender / 64.f;
    // Centres the ascender-to-descender span on y, then lifts it by 8% of the size. Example:
    // y=100, ascent 20, descent 5, size 22 gives 100 + 7.5 - 1.76 = 105.74.
    float baseline = y + (ascent - descent) / 2 - size * 0.08f;
    int pad = outlineWidth + 2;
    TextMask mask;
    // The box is padded by the outline width plus 2 on each side. It also gets size/4 extra on the
    // left and size/2 in total width, so glyph ink that reaches past its advance still lands
    // inside.
    mask.x0 = int(left) - pad - size / 4, mask.y0 = int(baseline - ascent) - pad;
    mask.w = int(w) + 2 * pad + size / 2, mask.h = int(ascent + descent) + 2 * pad;
    mask.cover.assign(size_t(mask.w) * mask.h, 0.f);
    float pen = left;
    for (uint32_t cp : Decode(text)) {
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face_->glyph;
        int gx = int(pen) + g->bitmap_left - mask.x0, gy = int(baseline) - g->bitmap_top - mask.y0;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                int px = gx + int(col), py = gy + int(row);
                if (px < 0 || py < 0 || px >= mask.w || py >= mask.h) continue;
                float& m = mask.cover[size_t(py) * mask.w + px];
                // Glyph bitmaps are merged with max, so overlapping glyphs do not add up past full
                // coverage. Rows are stepped by pitch, not width.
                m = std::max(m, g->bitmap.buffer[row * g->bitmap.pitch + col] / 255.f);
            }
        pen += g->advance.x / 64.f;
    }
    TextMask edge = mask;
    // A max filter over rows and then over columns equals a square of side 2*outlineWidth+1, at a
    // cost of two 1-D passes instead of one 2-D pass.
    if (outlineWidth > 0 && outline.a > 0) {  // grow the coverage by the outline width, rows then columns
        TextMask rows = mask;
        for (int py = 0; py < mask.h; ++py)
            for (int px = 0; px < mask.w; ++px) {
                float m = 0;
                for (int d = -outlineWidth; d <= outlineWidth; ++d) m = std::max(m, mask.at(px + d, py));
                rows.cover[size_t(py) * mask.w + px] = m;
            }
        for (int py = 0; py < mask.h; ++py)
            for (int px = 0; px < mask.w; ++px) {
                float m = 0;
                for (int d = -outlineWidth; d <= outlineWidth; ++d) m = std::max(m, rows.at(px, py + d));
                edge.cover[size_t(py) * mask.w + px] = m;
            }
        // The outline is shaded first so that the text shaded next sits on top of it.
        canvas.shadeBox(float(mask.x0), float(mask.y0), float(mask.x0 + mask.w - 1), float(mask.y0 + mask.h - 1),
                        outline, [&](float px, float py) { return edge.at(int(px) - mask.x0, int(py) - mask.y0); });
    }
    canvas.shadeBox(float(mask.x0), float(mask.y0), float(mask.x0 + mask.w - 1), float(mask.y0 + mask.h - 1), color,
                    [&](float px, float py) { return mask.at(int(px) - mask.x0, int(py) - mask.y0); });
}
