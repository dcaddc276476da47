/*
 * Drives the platform's font and text calls without a window and checks the back buffer pixel by
 * pixel. Two free helpers scan a screen rectangle: one returns the inked bounding box, the other a
 * raw row-major copy. The TextTest fixture records every font handle it creates and releases them
 * before the screen fixture tears down. The tests cover face substitution through the configured
 * aliases, UTF-8 decoding, measured against drawn width, edge colouring, fallback glyphs,
 * printf-style drawing, drawing into an alpha target and the refusal of unknown handles.
 */
#include <string>
#include <vector>

#include "platform/Font.h"
#include "tests/support/ScreenFixture.h"

namespace {

// Bounding box of the inked pixels plus their count. The starting values make an empty scan read
// left 1<<30 and right -1, so any bound check made on a blank screen fails.
struct Extent {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int inked = 0;
};

// Where pixels differ from black in the back buffer's rectangle.
Extent InkOnScreen(int x0, int y0, int w, int h) {
    Extent e;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (TestReadPixel(x, y) & 0xFFFFFF) {
                e.left = std::min(e.left, x), e.right = std::max(e.right, x);
                e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
                ++e.inked;
            }
    return e;
}

// Row-major copy of a rectangle, so that two drawings can be compared exactly with vector
// equality.
std::vector<uint32_t> Block(int x0, int y0, int w, int h) {
    std::vector<uint32_t> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) out.push_back(TestReadPixel(x, y));
    return out;
}

const ColorValue kWhite = 0xFFFFFF;

class TextTest : public ScreenFixture {
protected:
    // Handles are released first, while the base fixture's platform is still set up.
    void TearDown() override {
        for (int f : fonts_) ReleaseHandle(f);
        ScreenFixture::TearDown();
    }
    // Whatever MakeFontHandle returns is kept, so TearDown releases every handle a test made, even
    // one the test released itself.
    int Make(const char* face, int size, int thickness, int type) {
        int f = MakeFontHandle(face, size, thickness, type);
        fonts_.push_back(f);
        return f;
    }
    std::vector<int> fonts_;
};

TEST(FontFaces, TheProjectAliasesPickTheSubstituteFaces) {
    // The substitution checks below depend on the project's font configuration, so the test stops
    // here if it is not found.
    ASSERT_FALSE(FontConfigPath().empty()) << "platform/fonts.conf should be found";
    struct Case {
        const char* face;
        const char* family;
    } cases[] = {{"MS UI Gothic", "IPAPGothic"}, {"", "IPAPGothic"}, {"Hobo Std", "Comfortaa"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        FontRequest request;
        request.face = c.face;
        std::unique_ptr<Font> font = Font::open(request);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->familyName(), c.family);
    }
}

TEST(FontFaces, Utf8DecodingReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string want;
    } cases[] = {
        {"A\xC3\xA9", U"A\u00E9"},
        {"\xE8\xA7\xA3", U"\u89E3"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},  // overlong
        {"\xE8\xA7", U"\uFFFD"},        // cut short
        {"\xED\xA0\x80", U"\uFFFD"},    // a surrogate
        {"\xFF"
         "a",
         U"\uFFFDa"},
    };
    // Per the table, an overlong pair yields one replacement per byte, while a truncated or
    // surrogate sequence yields a single one. A bad lead byte must not swallow the ASCII byte
    // after it.
    for (const Case& c : cases) {
        std::u32string got;
        // NextCodePoint advances pos itself, so this loop ends only because every call moves pos
        // forward by at least one byte.
        for (size_t pos = 0; pos < c.text.size();) got.push_back(NextCodePoint(c.text, pos));
        EXPECT_EQ(got, c.want) << c.text;
    }
}

TEST_F(TextTest, MeasuredWidthMatchesTheDrawnExtent) {
    struct Case {
        const char* face;
        int thickness, type;
        const char* text;
    } cases[] = {
        {"MS UI Gothic", 0, 0, "Hello, World"},
        {"Hobo Std", 3, 1, "12345 X 1.50"},
        {"MS UI Gothic", 0, 0, "jolly"},
        {"MS UI Gothic", 0, 1, "\xE8\xA7\xA3\xE6\x94\xBE\xE6\x9D\xA1\xE4\xBB\xB6"},
        {"Hobo Std", 6, 0, "Wavy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ClearRenderTarget(nullptr);
        int font = Make(c.face, 20, c.thickness, c.type);
        ASSERT_GT(font, 0);
        // The length is in bytes, so the multi-byte case passes its full UTF-8 byte count, not its
        // character count.
        int width = MeasureTextWidth(c.text, int(std::string(c.text).size()), font);
        ASSERT_EQ(DrawTextWithFont(100, 100, c.text, kWhite, font, MakeColorValue(255, 0, 0)), 0);
        // The scan runs from y 50 to 169 across the full 800-pixel width, enough to catch ink
        // above and below the drawing position at y 100.
        Extent e = InkOnScreen(0, 50, 800, 120);
        // Ink may start up to 3 pixels right of the pen and must end within the last 4 pixels of
        // the measured width. For a width of 120, the right edge must fall between 216 and 219.
        EXPECT_GE(e.left, 100);
        EXPECT_LE(e.left, 103);
        EXPECT_LE(e.right, 100 + width - 1);
        EXPECT_GE(e.right, 100 + width - 4);
        // Only the bytes asked for are measured.
        EXPECT_LT(MeasureTextWidth(c.text, 2, font), width);
    }
    // Empty text measures 0, not -1.
    EXPECT_EQ(MeasureTextWidth("", 0, Make("MS UI Gothic", 20, 0, 0)), 0);
}

TEST_F(TextTest, EdgedFontsPutEdgeColouredPixelsAroundTheGlyphs) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        ClearRenderTarget(nullptr);
        // The same thickness of 3 is requested for both types; only the type decides whether an
        // edge appears.
        DrawTextWithFont(50, 50, "Score 100", kWhite, Make("Hobo Std", 20, 3, type), MakeColorValue(255, 0, 0));
        // Reddish pixels are edge, whitish ones glyph (antialiasing blends the two at their border).
        auto reddish = [](uint32_t p) { return Channel(p, 16) > 160 && Channel(p, 8) < 90; };
        auto whitish = [](uint32_t p) { return Channel(p, 16) > 200 && Channel(p, 8) > 160; };
        int edgePixels = 0, glyphPixels = 0, edgeNextToGlyph = 0;
        for (int y = 40; y < 90; ++y)
            for (int x = 40; x < 200; ++x) {
                uint32_t p = TestReadPixel(x, y);
                if (reddish(p)) {
                    ++edgePixels;
                    // Each reddish pixel adds at most 2 to edgeNextToGlyph: once if its left or
                    // upper neighbour is whitish, and once for its right or lower neighbour.
                    for (int d : {-1, 1})
                        if (whitish(TestReadPixel(x + d, y)) || whitish(TestReadPixel(x, y + d))) ++edgeNextToGlyph;
                }
                if (whitish(p)) ++glyphPixels;
            }
        EXPECT_GT(glyphPixels, 20);
        if (type == 1) {
            EXPECT_GT(edgePixels, 50);
            EXPECT_GT(edgeNextToGlyph, 20);
        } else {
            // With type 0 the edge colour must not appear at all, even though a thickness was
            // asked for.
            EXPECT_EQ(edgePixels, 0);
        }
    }
}

TEST_F(TextTest, JapaneseTextDrawsRealGlyphs) {
    int font = Make("MS UI Gothic", 20, 0, 0);
    // Each character drawn alone, and a character no face has (drawn as the "missing" box).
    std::vector<std::string> texts = {"\xE8\xA7\xA3", "\xE6\x94\xBE", "\xE6\x9D\xA1", "\xE4\xBB\xB6",
                                      "\xF4\x8F\xBF\xBD"};
    std::vector<std::vector<uint32_t>> blocks;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Characters are drawn 40 pixels apart, so each 40 x 30 block holds one character and
        // later drawing cannot change an earlier capture.
        DrawTextWithFont(int(i) * 40, 0, texts[i].c_str(), kWhite, font);
        blocks.push_back(Block(int(i) * 40, 0, 40, 30));
        EXPECT_GT(InkOnScreen(int(i) * 40, 0, 40, 30).inked, 40) << i;
    }
    // The pairwise differences rule out every character being drawn as the same placeholder box.
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_NE(blocks[i], blocks[j]) << i << " vs " << j;
    // The Japanese glyphs also come through a Latin face, from the gothic fallback.
    ClearRenderTarget(nullptr);
    DrawTextWithFont(0, 0, texts[0].c_str(), kWhite, Make("Hobo Std", 20, 0, 0));
    // The target was cleared at the line above, so equality with block 0 shows that the fallback
    // produces the identical bitmap.
    EXPECT_EQ(Block(0, 0, 40, 30), blocks[0]);
}

TEST_F(TextTest, FormattedTextDrawsWhatPrintfMakes) {
    int font = Make("Hobo Std", 20, 3, 1);
    // "%5d" pads 42 to five columns and "%2.2f" gives 1.50, so the literal on the next line is the
    // expected printf result.
    DrawFormattedTextWithFont(0, 0, kWhite, font, "%5d X %2.2f", 42, 1.5);
    DrawTextWithFont(0, 40, "   42 X 1.50", kWhite, font);
    EXPECT_EQ(Block(0, 0, 300, 40), Block(0, 40, 300, 40));
    EXPECT_GT(InkOnScreen(0, 0, 300, 40).inked, 50);

    ClearRenderTarget(nullptr);
    // These calls take no font handle; the two argument forms must still produce identical pixels.
    DrawFormattedText(0, 0, kWhite, "%s", "Skill 12");
    DrawFormattedText(0, 40, kWhite, "Skill %d", 12);
    EXPECT_EQ(Block(0, 0, 200, 40), Block(0, 40, 200, 40));
    EXPECT_GT(InkOnScreen(0, 0, 200, 40).inked, 30);

    // Longer than any small buffer: ten lines of thirty characters.
    std::string longText;
    // Each line is 31 bytes including its newline, 310 bytes in all.
    for (int line = 0; line < 10; ++line) longText += std::string(30, char('a' + line)) + "\n";
    ClearRenderTarget(nullptr);
    DrawFormattedTextWithFont(0, 0, kWhite, font, "%s", longText.c_str());
    // Both captures start from a cleared target, so any truncation of the formatted text shows up
    // as a difference.
    std::vector<uint32_t> formatted = Block(0, 0, 400, 300);
    ClearRenderTarget(nullptr);
    DrawTextWithFont(0, 0, longText.c_str(), kWhite, font);
    EXPECT_EQ(formatted, Block(0, 0, 400, 300));
    EXPECT_GT(InkOnScreen(0, 9 * 20, 400, 60).inked, 30);  // the last lines are there
}

TEST_F(TextTest, TextIntoAnAlphaTargetKeepsItsAntialiasedAlpha) {
    int font = Make("MS UI Gothic", 20, 0, 0);
    const char* text = "Aerial";
    int width = MeasureTextWidth(text, 6, font);
    // The image is exactly as wide as the measured text.
    int image = CreateRenderTargetImage(width, 80, 1);
    ASSERT_GT(image, 0);
    SelectDrawTarget(image);
    ClearRenderTarget(nullptr);
    ASSERT_EQ(DrawTextWithFont(0, 0, text, kWhite, font), 0);
    SelectDrawTarget(-2);
    int clear = 0, partial = 0, full = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = TestReadImagePixel(image, x, y);
            int a = int(p >> 24);
            clear += a == 0;
            full += a == 255;
            if (a > 0 && a < 255) {
                ++partial;
                // Partly covered pixels keep white colour bytes, so coverage is carried by alpha
                // alone and the colour is not scaled by it.
                EXPECT_EQ(p & 0xFFFFFF, 0xFFFFFFu) << "straight colour stays white at " << x << "," << y;
            }
        }
    // More than half of the width x 80 pixels must stay fully transparent.
    EXPECT_GT(clear, width * 40);
    EXPECT_GT(partial, 20);
    EXPECT_GT(full, 10);
}

TEST_F(TextTest, UnknownFontsAreRefused) {
    int font = Make("MS UI Gothic", 20, 0, 0);
    // A negative handle, zero and a handle never issued are each refused with -1 by drawing,
    // measuring and formatted drawing alike.
    for (int bad : {-1, 0, font + 1000}) {
        EXPECT_EQ(DrawTextWithFont(0, 0, "x", kWhite, bad), -1);
        EXPECT_EQ(MeasureTextWidth("x", 1, bad), -1);
        EXPECT_EQ(DrawFormattedTextWithFont(0, 0, kWhite, bad, "%d", 1), -1);
    }
    EXPECT_EQ(ReleaseHandle(font), 0);
    // A second release of the same handle fails, and the released handle is then refused for
    // drawing.
    EXPECT_EQ(ReleaseHandle(font), -1);
    EXPECT_EQ(DrawTextWithFont(0, 0, "x", kWhite, font), -1);
    // The refused draws must leave the screen without ink.
    EXPECT_EQ(InkOnScreen(0, 0, 50, 50).inked, 0);
    // An unknown face still gives a font (fontconfig substitutes its nearest face).
    EXPECT_GT(Make("No Such Face At All", 12, 0, 0), 0);
}

}  // namespace
