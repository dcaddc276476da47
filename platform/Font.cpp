/*
 * Opens fonts and turns UTF-8 text into placed coverage masks. Setup builds one fontconfig
 * configuration on first use, from the project's fonts.conf when found or else from the system's.
 * OpenFace matches a family through it and opens a FreeType face at the requested pixel size, and
 * Font::open keeps the requested face with the default face behind it as a fallback. glyph renders
 * each code point once through renderInto, which makes up bold or italic when the face lacks them,
 * adds the edge through AddEdge, and caches the result; layout decodes the text with NextCodePoint
 * and places those cached glyphs.
 */
#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultFace = "MS UI Gothic";

// The library is created once on first call and shared by every face; it stays null when
// initialisation fails, which makes OpenFace return nullptr.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// Looks for platform/fonts.conf under the project root given by TALVRIN_ROOT, then beside the
// executable and its parent folders, then under the working folder.
std::string FindFontConfig() {
    std::vector<fs::path> roots;
    if (const char* root = std::getenv("TALVRIN_ROOT")) roots.emplace_back(root);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        for (fs::path dir = exe.parent_path(); !dir.empty() && roots.size() < 8; dir = dir.parent_path()) {
            roots.push_back(dir);
            if (dir == dir.root_path()) break;
        }
    roots.push_back(fs::current_path(ec));
    for (const fs::path& root : roots) {
        fs::path candidate = root / "platform" / "fonts.conf";
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

struct FontSetup {
    FcConfig* config = nullptr;
    std::string path;
    FontSetup() = default;
    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;
    ~FontSetup() {
        if (config) FcConfigDestroy(config);
    }
};

FontSetup& Setup() {
    static FontSetup setup;
    // The lambda runs only on the first call, so the file search and parsing happen once; ready
    // exists only to trigger that.
    static const bool ready = [] {
        setup.path = FindFontConfig();
        setup.config = FcConfigCreate();
        if (setup.config && !setup.path.empty() &&
            FcConfigParseAndLoad(setup.config, reinterpret_cast<const FcChar8*>(setup.path.c_str()), FcTrue) &&
            FcConfigBuildFonts(setup.config))
            return true;
        // Without the project's file the system's set-up is used as it stands (no aliases).
        if (setup.config) FcConfigDestroy(setup.config);
        setup.config = FcInitLoadConfigAndFonts();
        setup.path.clear();
        return false;
    }();
    (void)ready;
    return setup;
}

// Opens the face that fontconfig matches for `family`, sized; nullptr when none.
FT_Face OpenFace(const std::string& family, const FontRequest& request) {
    FontSetup& setup = Setup();
    if (!setup.config || !Library()) return nullptr;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // A thickness above 3 asks fontconfig for a bold weight; renderInto also emboldens the outline
    // when the matched face is not bold itself.
    if (request.thickness > 3) FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    if (request.italic) FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    // The configuration's substitutions and then the defaults must be applied to the pattern
    // before FcFontMatch, or aliases and default properties are not taken into account.
    FcConfigSubstitute(setup.config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(setup.config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    FT_Face face = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        if (FT_New_Face(Library(), reinterpret_cast<const char*>(file), index, &face) != 0) face = nullptr;
    }
    FcPatternDestroy(match);
    // A size of 0 or below is raised to 1 pixel; a face that cannot take the size is closed and
    // not returned.
    if (face && FT_Set_Pixel_Sizes(face, 0, FT_UInt(std::max(1, request.size))) != 0) {
        FT_Done_Face(face);
        face = nullptr;
    }
    return face;
}

// Grows `g`'s coverage by `e` pixels on every side and fills its edge mask with the
// coverage spread over a disc of radius `e`.
void AddEdge(Glyph& g, int e) {
    int w = g.width + 2 * e, h = g.height + 2 * e;
    std::vector<uint8_t> coverage(size_t(w) * h, 0), edge(size_t(w) * h, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) coverage[size_t(y + e) * w + x + e] = g.coverage[size_t(y) * g.width + x];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t best = 0;
            for (int dy = -e; dy <= e; ++dy)
                for (int dx = -e; dx <= e; ++dx) {
                    int sx = x + dx, sy = y + dy;
                    // The limit e*e + e rounds the disc outwards: for e = 1 it allows dx²+dy² up
                    // to 2, so all 8 neighbours count; for e = 2 it allows up to 6, taking (2,1)
                    // but not (2,2).
                    if (dx * dx + dy * dy > e * e + e || sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    best = std::max(best, coverage[size_t(sy) * w + sx]);
                }
            edge[size_t(y) * w + x] = best;
        }
    // coverage becomes the original mask padded by e on each side, while edge holds the spread
    // one.
    g.coverage = std::move(coverage);
    g.edge = std::move(edge);
    g.width = w;
    g.height = h;
    // The mask grew by e on the left and top, so its corner moves back by e and the glyph keeps
    // its place.
    g.left -= e;
    g.top -= e;
}

}  // namespace

std::string FontConfigPath() { return Setup().path; }

char32_t NextCodePoint(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return uint8_t(s[i]); };
    uint8_t b0 = byte(pos++);
    if (b0 < 0x80) return b0;
    // Lead bytes F0 to F4 take 3 continuation bytes, E0 to EF take 2, C2 to DF take 1; 80 to C1
    // give -1. Bytes from F5 up also land on 2, which the next line rejects.
    int extra = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (extra < 0 || b0 >= 0xF5) return U'\uFFFD';
    // Keeps the lead byte's payload bits: 0x1F for one extra byte, 0x0F for two, 0x07 for three.
    char32_t cp = b0 & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // A missing or wrong continuation byte is not consumed, so the next call starts again at
        // that byte.
        if (pos >= s.size() || (byte(pos) & 0xC0) != 0x80) return U'\uFFFD';
        cp = (cp << 6) | (byte(pos++) & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and UTF-16
    // surrogates.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return U'\uFFFD';
    return cp;
}

std::unique_ptr<Font> Font::open(const FontRequest& request) {
    std::unique_ptr<Font> font(new Font());
    font->request_ = request;
    // Only type 1 draws an edge, at least 1 pixel wide even when edgeSize is 0 or negative.
    font->edge_ = request.type == 1 ? std::max(1, request.edgeSize) : 0;
    std::string primary = request.face.empty() ? kDefaultFace : request.face;
    if (FT_Face face = OpenFace(primary, request)) font->faces_.push_back(face);
    // If the requested face cannot be opened but the default can, the default ends up first and
    // supplies the metrics.
    if (primary != kDefaultFace)
        if (FT_Face fallback = OpenFace(kDefaultFace, request)) font->faces_.push_back(fallback);
    if (font->faces_.empty()) return nullptr;
    const FT_Size_Metrics& m = font->faces_.front()->size->metrics;
    // 26.6 fixed point rounded up to whole pixels: an ascender of 1000 (15.625 px) gives (1000 +
    // 63) >> 6 = 16.
    font->ascent_ = int((m.ascender + 63) >> 6);
    font->lineHeight_ = std::max(int((m.height + 63) >> 6), font->ascent_ + int((-m.descender + 63) >> 6));
    return font;
}

std::string Font::familyName() const {
    const char* name = faces_.front()->family_name;
    return name ? name : "";
}

Font::~Font() {
    for (FT_Face face : faces_) FT_Done_Face(face);
}

bool Font::renderInto(Glyph& g, FT_FaceRec_* face, unsigned index) {
    // NO_BITMAP makes the face load an outline, so the emboldening and shear below can be applied.
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    FT_Pos extra = 0;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (request_.thickness > 3 && !(face->style_flags & FT_STYLE_FLAG_BOLD)) {
            // Strength is one 24th of the em in 26.6 units, at least 64 (one pixel): a 48-pixel em
            // (3072) gives 128, two pixels, which is also added to the advance.
            extra = std::max<FT_Pos>(64, FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24);
            FT_Outline_Embolden(&slot->outline, extra);
        }
        if (request_.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC)) {
            // Shears x by 0x366A / 0x10000, about 0.21 of y, to slant the glyph.
            FT_Matrix shear = {0x10000, 0x0366A, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.left = slot->bitmap_left;
    // Turns FreeType's top above the baseline into a distance below the line's top.
    g.top = ascent_ - slot->bitmap_top;
    // The advance is rounded to the nearest whole pixel by adding half a pixel (32) before the
    // shift.
    g.advance = int((slot->advance.x + extra + 32) >> 6);
    g.coverage.assign(size_t(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            uint8_t v = bm.buffer[y * bm.pitch + x];
            g.coverage[size_t(y) * g.width + x] =
                bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((bm.buffer[y * bm.pitch + x / 8] >> (7 - x % 8)) & 1) * 255 : v;
        }
    return true;
}

const Glyph& Font::glyph(char32_t cp) {
    auto it = cache_.find(cp);
    if (it != cache_.end()) return it->second;
    Glyph g;
    bool done = false;
    // Faces are tried in order; the first that has the code point and renders it gives the glyph.
    for (FT_Face face : faces_)
        if (unsigned index = FT_Get_Char_Index(face, cp)) {
            done = renderInto(g, face, index);
            if (done) break;
        }
    // When this render fails as well, the glyph stays empty (width 0, advance 0) and is still
    // cached.
    if (!done) renderInto(g, faces_.front(), 0);  // the face's own "missing" box
    if (edge_ > 0) AddEdge(g, edge_);
    // References into an unordered_map survive later insertions, so glyph pointers held by layouts
    // stay valid.
    return cache_.emplace(cp, std::move(g)).first->second;
}

TextLayout Font::layout(std::string_view text) {
    TextLayout out;
    int pen = 0, lineTop = 0, minX = 0, maxX = 0, lines = 1;
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = NextCodePoint(text, pos);
        if (cp == U'\n') {
            pen = 0;
            lineTop += lineHeight_;
            ++lines;
            continue;
        }
        if (cp == U'\r') continue;
        const Glyph& g = glyph(cp);
        out.glyphs.push_back({&g, pen + g.left, lineTop + edge_ + g.top});
        if (g.width > 0) {
            minX = std::min(minX, pen + g.left);
            maxX = std::max(maxX, pen + g.left + g.width);
        }
        pen += g.advance;
        // The pen's position widens the text too, so a trailing space counts, plus both edges'
        // width.
        maxX = std::max(maxX, pen + 2 * edge_);
    }
    // Shift right so that no mask starts left of the text's corner.
    for (PlacedGlyph& p : out.glyphs) p.x -= minX;
    // Empty text measures 0 wide but keeps one line's height: lines * lineHeight + 2 * edge, e.g.
    // two 20-pixel lines with edge 2 give 44.
    out.width = text.empty() ? 0 : maxX - minX;
    out.height = lines * lineHeight_ + 2 * edge_;
    return out;
}
