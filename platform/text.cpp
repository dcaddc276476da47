// Text: font handles, measuring and drawing UTF-8 text onto the draw target under the
// blend state and tint. Edged fonts draw every edge of a text first, then its glyphs.
#include "platform/Font.h"
#include "platform/internal.h"
#include "platform/platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int kDefaultSize = 16;

std::map<int, std::unique_ptr<Font>> fonts;
int nextFontHandle = 1;

Font* FindFont(int handle) {
    auto it = fonts.find(handle);
    return it == fonts.end() ? nullptr : it->second.get();
}

Font* DefaultFont() {
    static std::unique_ptr<Font> font = Font::open(FontRequest{});
    return font.get();
}

int DrawLaidOut(int x, int y, std::string_view text, ColorValue color, Font* font, ColorValue edgeColor) {
    if (!font || !plat::drawTarget()) return -1;
    TextLayout layout = font->layout(text);
    for (const PlacedGlyph& p : layout.glyphs) {
        const Glyph& g = *p.glyph;
        if (!g.edge.empty())
            plat::compositeCoverage(g.edge.data(), g.width, g.width, g.height, x + p.x, y + p.y, edgeColor & 0xFFFFFF);
    }
    for (const PlacedGlyph& p : layout.glyphs) {
        const Glyph& g = *p.glyph;
        if (g.width > 0)
            plat::compositeCoverage(g.coverage.data(), g.width, g.width, g.height, x + p.x, y + p.y, color & 0xFFFFFF);
    }
    return 0;
}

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

int ReleaseHandle(int font) { return fonts.erase(font) ? 0 : -1; }

int DrawTextWithFont(int x, int y, const char* text, ColorValue color, int font, ColorValue edgeColor, int) {
    if (!text) return -1;
    return DrawLaidOut(x, y, text, color, FindFont(font), edgeColor);
}

int MeasureTextWidth(const char* text, int lengthBytes, int font, int) {
    Font* f = FindFont(font);
    if (!f || !text) return -1;
    size_t length = lengthBytes < 0 ? std::strlen(text) : strnlen(text, size_t(lengthBytes));
    return f->layout(std::string_view(text, length)).width;
}

int DrawFormattedText(int x, int y, ColorValue color, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatText(format, args);
    va_end(args);
    return DrawLaidOut(x, y, text, color, DefaultFont(), 0);
}

int DrawFormattedTextWithFont(int x, int y, ColorValue color, int font, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatText(format, args);
    va_end(args);
    return DrawLaidOut(x, y, text, color, FindFont(font), 0);
}
