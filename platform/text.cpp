// Text: font handles, measuring and drawing UTF-8 text onto the draw target under the
// blend state and tint. Edged fonts draw every edge of a text first, then its glyphs.
#include "platform/Font.h"
#include "platform/internal.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// The size a font is opened at when MakeFontHandle is given a size of 0 or less.
constexpr int kDefaultSize = 16;

// Never destroyed: other files' global destructors may still release fonts at exit.
std::map<int, std::unique_ptr<Font>>& fonts = *new std::map<int, std::unique_ptr<Font>>;
// Handles only count up and are never handed out again, so a released handle stays unknown to
// FindFont instead of naming a later font.
int nextFontHandle = 1;

// Null for an unknown handle; every caller turns that into -1.
Font* FindFont(int handle) {
    auto it = fonts.find(handle);
    return it == fonts.end() ? nullptr : it->second.get();
}

// Opened once, on the first call; if that open fails it stays null, and every DrawFormattedText
// then returns -1.
Font* DefaultFont() {
    static Font* font = Font::open(FontRequest{}).release();  // kept for the whole run
    return font;
}

// Combines the placed masks (edges or glyphs) into one coverage block, each pixel the highest
// coverage of any mask there, and composes it in one go.
void ComposeMasks(const TextLayout& layout, bool edges, int x, int y, uint32_t rgb) {
    // The bounds start inverted, so the first placed glyph sets them; with no glyph of any size
    // they stay inverted, and the check below returns before anything is composed.
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -(1 << 30), y2 = -(1 << 30);
    for (const PlacedGlyph& p : layout.glyphs) {
        const Glyph& g = *p.glyph;
        if (g.width <= 0 || g.height <= 0 || (edges && g.edge.empty())) continue;
        x1 = std::min(x1, p.x), y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x + g.width), y2 = std::max(y2, p.y + g.height);
    }
    if (x1 >= x2 || y1 >= y2) return;
    int w = x2 - x1, h = y2 - y1;
    // Kept between calls so its memory is reused; assign clears it to zero coverage every time.
    static std::vector<uint8_t> block;
    block.assign(size_t(w) * h, 0);
    for (const PlacedGlyph& p : layout.glyphs) {
        const Glyph& g = *p.glyph;
        const std::vector<uint8_t>& mask = edges ? g.edge : g.coverage;
        if (g.width <= 0 || g.height <= 0 || mask.empty()) continue;
        for (int row = 0; row < g.height; ++row) {
            uint8_t* dst = block.data() + size_t(p.y - y1 + row) * w + (p.x - x1);
            const uint8_t* src = mask.data() + size_t(row) * g.width;
            // Overlapping masks keep the higher coverage instead of adding up: 200 over 100 stays
            // 200, where a sum of 300 would overflow the byte.
            for (int i = 0; i < g.width; ++i) dst[i] = std::max(dst[i], src[i]);
        }
    }
    // The block's row stride is its width w, and it is placed at the text's origin plus its own
    // top-left corner.
    plat::compositeCoverage(block.data(), w, w, h, x + x1, y + y1, rgb);
}

int DrawLaidOut(int x, int y, std::string_view text, ColorValue color, Font* font, ColorValue edgeColor) {
    if (!font || !plat::drawTarget()) return -1;
    TextLayout layout = font->layout(text);
    // Edges are composed first, so the glyphs land over them; only the colours' low 24 bits are
    // passed on.
    ComposeMasks(layout, true, x, y, edgeColor & 0xFFFFFF);
    ComposeMasks(layout, false, x, y, color & 0xFFFFFF);
    return 0;
}

// The first try writes into a copy of args, since vsnprintf uses up the list. Text that does not
// fit gets a second pass at its exact length: for n = 300, a string of 301 is written, then cut to
// 300 to drop the terminator.
std::string FormatText(const char* format, va_list args) {
    if (!format) return {};
    va_list copy;
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return {};
    if (size_t(n) < sizeof small) return std::string(small, size_t(n));
    std::string out(size_t(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(size_t(n));
    return out;
}

}  // namespace

// Any font type other than 1 becomes 0, and an edge size of 0 or less becomes 1; a font that
// cannot be opened is logged and gives -1.
int MakeFontHandle(const char* face, int size, int thickness, int fontType, int, int edgeSize, int italic) {
    FontRequest request;
    request.face = face ? face : "";
    request.size = size > 0 ? size : kDefaultSize;
    request.thickness = thickness;
    request.type = fontType == 1 ? 1 : 0;
    request.edgeSize = edgeSize > 0 ? edgeSize : 1;
    request.italic = italic != 0;
    std::unique_ptr<Font> font = Font::open(request);
    if (!font) {
        plat::platformLog("Cannot open a font for \"%s\"", request.face.c_str());
        return -1;
    }
    int handle = nextFontHandle++;
    fonts.emplace(handle, std::move(font));
    return handle;
}

// 0 when the handle was held, -1 for an unknown one.
int ReleaseHandle(int font) { return fonts.erase(font) ? 0 : -1; }

int DrawTextWithFont(int x, int y, const char* text, ColorValue color, int font, ColorValue edgeColor, int) {
    if (!text) return -1;
    return DrawLaidOut(x, y, text, color, FindFont(font), edgeColor);
}

int MeasureTextWidth(const char* text, int lengthBytes, int font, int) {
    Font* f = FindFont(font);
    if (!f || !text) return -1;
    // A negative length measures the whole string; otherwise the text stops at the first NUL
    // within lengthBytes.
    size_t length = lengthBytes < 0 ? std::strlen(text) : strnlen(text, size_t(lengthBytes));
    return f->layout(std::string_view(text, length)).width;
}

int DrawFormattedText(int x, int y, ColorValue color, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatText(format, args);
    va_end(args);
    // Formatted text uses the default font and an edge colour of 0.
    return DrawLaidOut(x, y, text, color, DefaultFont(), 0);
}

int DrawFormattedTextWithFont(int x, int y, ColorValue color, int font, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatText(format, args);
    va_end(args);
    return DrawLaidOut(x, y, text, color, FindFont(font), 0);
}
