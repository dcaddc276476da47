#include "tools/datagen/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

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

TextPainter::TextPainter() {
    if (FT_Init_FreeType(&lib_) != 0) return;
    for (const char* file : kFontFiles)
        if (FT_New_Face(lib_, file, 0, &face_) == 0) return;
    face_ = nullptr;
    std::fprintf(stderr, "datagen: no font found; pictures will carry no words\n");
}

TextPainter::~TextPainter() {
    if (face_) FT_Done_Face(face_);
    if (lib_) FT_Done_FreeType(lib_);
}

TextPainter& Text() {
    thread_local TextPainter painter;
    return painter;
}

float TextPainter::width(const std::string& text, int size) {
    if (!face_) return 0;
    FT_Set_Pixel_Sizes(face_, 0, size);
    float w = 0;
    for (uint32_t cp : Decode(text))
        if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) == 0) w += face_->glyph->advance.x / 64.f;
    return w;
}

int TextPainter::fit(const std::string& text, int maxSize, float maxWidth) {
    int size = maxSize;
    while (size > 8 && width(text, size) > maxWidth) --size;
    return size;
}

void TextPainter::drawRun(Canvas& canvas, float x, float baseline, const std::string& text, int size, Rgba color) {
    FT_Set_Pixel_Sizes(face_, 0, size);
    float pen = x;
    for (uint32_t cp : Decode(text)) {
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) continue;
        FT_GlyphSlot g = face_->glyph;
        int left = int(pen) + g->bitmap_left, top = int(baseline) - g->bitmap_top;
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
            for (unsigned col = 0; col < g->bitmap.width; ++col) {
                int px = left + int(col), py = top + int(row);
                if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height()) continue;
                float cov = g->bitmap.buffer[row * g->bitmap.pitch + col] / 255.f;
                if (cov <= 0) continue;
                canvas.shadeBox(float(px), float(py), float(px), float(py), color, [cov](float, float) { return cov; });
            }
        pen += g->advance.x / 64.f;
    }
}

void TextPainter::draw(Canvas& canvas, float x, float y, const std::string& text, int size, Rgba color,
                       Align align, Rgba outline, int outlineWidth) {
    if (!face_ || text.empty()) return;
    float w = width(text, size);
    float left = align == Align::Center ? x - w / 2 : x;
    FT_Set_Pixel_Sizes(face_, 0, size);
    float ascent = face_->size->metrics.ascender / 64.f, descent = -face_->size->metrics.descender / 64.f;
    float baseline = y + (ascent - descent) / 2 - size * 0.08f;
    if (outlineWidth > 0 && outline.a > 0) {
        for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
            for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
                if (dx * dx + dy * dy <= outlineWidth * outlineWidth + 1 && (dx || dy))
                    drawRun(canvas, left + dx, baseline + dy, text, size, outline);
    }
    drawRun(canvas, left, baseline, text, size, color);
}
