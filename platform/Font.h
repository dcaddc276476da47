// Fonts: FreeType faces found through the project's own fontconfig set-up, with a glyph cache
// per font. A font lays out UTF-8 text into coverage masks; drawing them is the text module's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

// One rendered glyph: an 8-bit coverage mask and, for edged fonts, the mask of its edge.
struct Glyph {
    int left = 0;  // mask's left edge relative to the pen
    int top = 0;   // mask's top edge relative to the line's top
    int width = 0;
    int height = 0;
    int advance = 0;  // whole pixels
    std::vector<uint8_t> coverage;
    std::vector<uint8_t> edge;  // same size as coverage, empty for plain fonts
};

// One glyph placed by a layout, at (x, y) relative to the text's top-left corner.
struct PlacedGlyph {
    const Glyph* glyph;
    int x;
    int y;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;  // the drawn extent: every mask lies within 0 <= x < width
    int height = 0;
};

struct FontRequest {
    std::string face;   // empty: the default face
    int size = 16;      // pixel height
    int thickness = 0;  // above 3 renders bold
    int type = 0;       // 1 draws an edge
    int edgeSize = 1;
    bool italic = false;
};

class Font {
public:
    // nullptr when no face can be found at all.
    static std::unique_ptr<Font> open(const FontRequest& request);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Lays out `text` (UTF-8; "\n" starts a new line). Pointers stay valid while the font lives.
    TextLayout layout(std::string_view text);
    const Glyph& glyph(char32_t codePoint);
    int lineHeight() const { return lineHeight_; }
    // The family name of the face the request was matched to.
    std::string familyName() const;

private:
    Font() = default;
    bool renderInto(Glyph& g, FT_FaceRec_* face, unsigned index);

    std::vector<FT_FaceRec_*> faces_;  // the requested face first, then fallbacks for missing glyphs
    FontRequest request_;
    int ascent_ = 0;
    int lineHeight_ = 0;
    int edge_ = 0;
    std::unordered_map<char32_t, Glyph> cache_;
};

// Decodes one UTF-8 code point at `pos`, advancing it; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos);

// The fontconfig file the platform loads, or empty when none was found.
std::string FontConfigPath();
