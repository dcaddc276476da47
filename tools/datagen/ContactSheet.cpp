/*
 * Builds review pages, each a 6 by 5 grid of tiles with one tile per entry of Pictures(), filled
 * in list order. WriteContactSheets makes one canvas for every 30 entries, writes a header line
 * and calls DrawTile for each entry. DrawTile reads the picture back from disk under root, shrinks
 * it onto a checkerboard, overlays the entry's cell grid, and writes the picture's size and base
 * name below it. Each page is saved as a PNG in outDir as soon as it is complete.
 */
#include "tools/datagen/ContactSheet.h"

#include <algorithm>
#include <cstdio>

#include "tools/datagen/AssetTable.h"
#include "tools/datagen/Canvas.h"
#include "tools/datagen/Pictures.h"
#include "tools/datagen/TextPainter.h"

namespace {

// A page is 6 x 260 = 1560 pixels wide and 5 x 230 + 40 = 1190 pixels tall, the extra 40 being the
// header band; the bottom 34 pixels of each tile hold the name.
constexpr int kCols = 6, kRows = 5, kTileW = 260, kTileH = 230, kLabelH = 34;

void DrawTile(Canvas& page, int x0, int y0, const PictureEntry& e, const std::string& root) {
    TextPainter& text = Text();
    std::string name = BaseName(e.path);
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    int boxW = kTileW - 10, boxH = kTileH - kLabelH - 10;
    page.rect(float(x0 + 4), float(y0 + 4), float(x0 + kTileW - 4), float(y0 + kTileH - 4), Hex(0x202028), 6);
    // The first two characters of the entry's path are dropped before it is joined to root; a
    // picture that cannot be read gets a red MISSING tile instead of a thumbnail.
    if (!LoadPngRgba(root + "/" + std::string(e.path).substr(2), w, h, px)) {
        text.draw(page, x0 + kTileW / 2.f, y0 + boxH / 2.f, "MISSING", 24, Hex(0xff4040), Align::Center);
    } else {
        // Fits the picture into the 250 x 186 box and centres it: a 512 x 256 picture gets scale
        // min(0.488, 0.727) = 0.488, so it is drawn 250 x 125 and placed (186 - 125) / 2 = 30
        // pixels down.
        float scale = std::min(float(boxW) / w, float(boxH) / h);
        int dw = std::max(1, int(w * scale)), dh = std::max(1, int(h * scale));
        int ox = x0 + 5 + (boxW - dw) / 2, oy = y0 + 5 + (boxH - dh) / 2;
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                bool check = ((x / 8) + (y / 8)) % 2;
                Rgba back = check ? Hex(0x50505a) : Hex(0x3a3a44);
                float r = 0, g = 0, b = 0, a = 0;
                // Sample positions sit at quarter offsets and are mapped back through 1 / scale,
                // clamped to the last row and column. Colour is premultiplied by alpha before
                // summing, so clear pixels add no colour, and the average is laid over the
                // checkerboard and stored opaque.
                for (int sy = 0; sy < 2; ++sy)  // 2 x 2 samples per tile pixel
                    for (int sx = 0; sx < 2; ++sx) {
                        int px0 = std::min(w - 1, int((x + 0.25f + 0.5f * sx) / scale));
                        int py0 = std::min(h - 1, int((y + 0.25f + 0.5f * sy) / scale));
                        const uint8_t* p = &px[(size_t(py0) * w + px0) * 4];
                        float pa = p[3] / 255.f;
                        r += p[0] / 255.f * pa, g += p[1] / 255.f * pa, b += p[2] / 255.f * pa, a += pa;
                    }
                r /= 4, g /= 4, b /= 4, a /= 4;
                page.set(ox + x, oy + y, Rgba{r + back.r * (1 - a), g + back.g * (1 - a), b + back.b * (1 - a), 1});
            }
        if (e.cells > 1)  // the grid cut the game loads it with
            for (int i = 1; i < std::max(e.perRow, e.rows); ++i) {
                if (i < e.perRow)
                    page.line({ox + dw * float(i) / e.perRow, float(oy)},
                              {ox + dw * float(i) / e.perRow, float(oy + dh)}, 1, Hex(0xffff00, 0.35f));
                if (i < e.rows)
                    page.line({float(ox), oy + dh * float(i) / e.rows}, {float(ox + dw), oy + dh * float(i) / e.rows},
                              1, Hex(0xffff00, 0.35f));
            }
        char size[64];
        std::snprintf(size, sizeof size, "%dx%d%s", w, h, e.cells > 1 ? (" /" + std::to_string(e.cells)).c_str() : "");
        text.draw(page, x0 + kTileW / 2.f, y0 + kTileH - 14.f, size, 12, Hex(0xa0a0b0), Align::Center);
    }
    // The name is shrunk from 15 to whatever size fits the tile width less 12 pixels.
    int size = text.fit(name, 15, kTileW - 12);
    text.draw(page, x0 + kTileW / 2.f, y0 + kTileH - kLabelH + 4.f, name, size, Hex(0xffffff), Align::Center);
}

}  // namespace

std::vector<std::string> WriteContactSheets(const std::string& root, const std::string& outDir) {
    const auto& pictures = Pictures();
    const int perPage = kCols * kRows;
    std::vector<std::string> pages;
    // A new page starts at every 30th entry; an empty list writes nothing and returns an empty
    // vector, the same result as a failure.
    for (size_t first = 0; first < pictures.size(); first += perPage) {
        Canvas page(kCols * kTileW, kRows * kTileH + 40);
        page.fill(Hex(0x101014));
        int number = int(first / perPage) + 1;
        Text().draw(page, 12, 20, "Talvrin Murvex pictures, page " + std::to_string(number), 20, Hex(0xffe080),
                    Align::Left);
        for (size_t i = first; i < std::min(pictures.size(), first + perPage); ++i) {
            int k = int(i - first);
            DrawTile(page, (k % kCols) * kTileW, 40 + (k / kCols) * kTileH, pictures[i], root);
        }
        char file[64];
        std::snprintf(file, sizeof file, "/contact-sheet-%02d.png", number);
        // Any failed save returns an empty list, even when earlier pages were already written.
        if (!page.savePng(outDir + file)) return {};
        pages.push_back(outDir + file);
    }
    return pages;
}
