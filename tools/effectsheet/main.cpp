// talvrin-effectsheet: draws every listed effect over its life into contact sheets, one row per
// effect: its name and lifetime, then eight moments from its first drawn frame to its last (for an
// effect that never ends, across the span its row gives), each the whole 800 x 600 view at a third
// of its size over a mid grey.
//   talvrin-effectsheet <root> <out-dir> [name ...]   (names: only the rows whose name contains one)
// Prints the pages it wrote. Exits with 1 when an effect draws nothing visible or ends after a
// different number of updates than its row says.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "core/Camera.h"
#include "core/Properties.h"
#include "effects/EffectGraphs.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tools/CommandLine.h"
#include "tools/effectsheet/SheetRows.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kShrink = 3;
constexpr int kTileW = kScreenW / kShrink, kTileH = kScreenH / kShrink;
constexpr int kSamples = 8;
constexpr const char* kUsage =
    "usage: talvrin-effectsheet <root> <out-dir> [name ...]\n"
    "Draws every effect over its life into contact sheets <out-dir>/effects-NN.png (with names: only the\n"
    "rows whose name contains one); exits with 1 when an effect draws nothing or ends off its row's count.\n";
constexpr int kColumns = kSamples + 1;  // the label, then the samples
constexpr int kRowsPerPage = 12;
constexpr float kOwnerX = 2000, kOwnerY = 1500;  // far from the world's edges
const uint32_t kGround = 0xFF808080u;            // the mid grey every moment is drawn over

class Page {
public:
    explicit Page(int rows) : rows_(rows), pixels_(static_cast<size_t>(width() * height()), 0xFF101014u) {}
    int width() const { return kColumns * kTileW; }
    int height() const { return rows_ * kTileH; }
    uint32_t& at(int x, int y) { return pixels_[static_cast<size_t>(y * width() + x)]; }
    bool save(const std::string& path) const {
        return TestWritePng(path.c_str(), pixels_.data(), width(), height()) == 0;
    }

private:
    int rows_;
    std::vector<uint32_t> pixels_;
};

std::vector<uint32_t> readScreen() {
    std::vector<uint32_t> screen(static_cast<size_t>(kScreenW * kScreenH));
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) screen[static_cast<size_t>(y * kScreenW + x)] = TestReadPixel(x, y);
    return screen;
}

// The screen, each kShrink x kShrink block averaged, into the tile at (column, row).
void shrinkInto(Page& page, const std::vector<uint32_t>& screen, int column, int row) {
    for (int ty = 0; ty < kTileH; ++ty)
        for (int tx = 0; tx < kTileW; ++tx) {
            uint32_t sum[3] = {0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    const uint32_t p = screen[static_cast<size_t>((ty * kShrink + dy) * kScreenW + tx * kShrink + dx)];
                    for (int c = 0; c < 3; ++c) sum[c] += p >> (16 - 8 * c) & 255;
                }
            const uint32_t n = kShrink * kShrink;
            page.at(column * kTileW + tx, row * kTileH + ty) =
                0xFF000000u | (sum[0] / n) << 16 | (sum[1] / n) << 8 | (sum[2] / n);
        }
}

// Text drawn on the screen at full size, copied unshrunk into the tile's top-left corner.
void captionInto(Page& page, int column, int row, const std::vector<std::string>& lines, int width, uint32_t back) {
    const int height = 8 + 18 * static_cast<int>(lines.size());
    ClearRenderTarget(nullptr);
    DrawRectangle(0, 0, width, height, MakeColorValue(back >> 16 & 255, back >> 8 & 255, back & 255), 1);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawFormattedText(4, 4 + 18 * static_cast<int>(i), MakeColorValue(255, 255, 255), "%s", lines[i].c_str());
    for (int y = 0; y < std::min(height, kTileH); ++y)
        for (int x = 0; x < std::min(width, kTileW); ++x)
            page.at(column * kTileW + x, row * kTileH + y) = TestReadPixel(x, y);
}

// The updates after which the samples are drawn: spread from the first drawn frame to the last.
std::vector<int> sampleUpdates(const SheetRow& row) {
    const int last = row.endless ? row.updates : row.updates - 1;  // the finishing update draws nothing
    std::vector<int> at;
    for (int k = 0; k < kSamples; ++k) at.push_back(1 + (last - 1) * k / (kSamples - 1));
    return at;
}

struct RowReport {
    int finishedAfter = 0;  // 0: still running after the row's updates
    long visiblePixels = 0;
};

RowReport drawRow(Page& page, int pageRow, const SheetRow& row, unsigned seed) {
    TestSeedRandom(seed);
    if (row.prepare) row.prepare();
    camera.init();
    camera.setMagnification(row.magnification);
    FloatRect owner{kOwnerX, kOwnerY, kOwnerX, kOwnerY};
    std::unique_ptr<Effect> effect(row.make(owner));
    const std::vector<int> samples = sampleUpdates(row);

    RowReport report;
    size_t next = 0;
    for (int u = 1; u <= row.updates && next < samples.size(); ++u) {
        if (effect->update()) {
            report.finishedAfter = u;
            break;
        }
        owner.x1 += row.ownerSpeedX;
        owner.y1 += row.ownerSpeedY;
        owner.x2 = owner.x1;
        owner.y2 = owner.y1;

        // Drawn every frame, as its owner would (some effects make particles as they draw); the view
        // follows the owner.
        const float cx = owner.x1 + row.viewX, cy = owner.y1 + row.viewY;
        camera.viewRect =
            IntRect{static_cast<int>(cx) - camera.viewSize.x1 / 2, static_cast<int>(cy) - camera.viewSize.y1 / 2, 0, 0};
        camera.viewRect.x2 = camera.viewRect.x1 + camera.viewSize.x1;
        camera.viewRect.y2 = camera.viewRect.y1 + camera.viewSize.y1;
        ClearRenderTarget(nullptr);
        DrawRectangle(0, 0, kScreenW, kScreenH, kGround, 1);
        effect->draw(owner, true);
        SetBlendState(0, 0);
        SetDrawTint(255, 255, 255);
        if (u != samples[next]) continue;

        const std::vector<uint32_t> screen = readScreen();
        for (uint32_t p : screen) report.visiblePixels += (p | 0xFF000000u) != kGround ? 1 : 0;
        shrinkInto(page, screen, static_cast<int>(next) + 1, pageRow);
        captionInto(page, static_cast<int>(next) + 1, pageRow, {std::to_string(u)}, 44, 0x303038);
        ++next;
    }
    if (report.finishedAfter == 0 && !row.endless) {
        // Past the last sample: run on to see where it ends.
        for (int u = samples.back() + 1; u <= row.updates + 1000; ++u)
            if (effect->update()) {
                report.finishedAfter = u;
                break;
            }
    }
    const std::string life = row.endless ? "never ends; " + std::to_string(row.updates) + " shown"
                                         : std::to_string(row.updates) + " updates";
    captionInto(page, 0, pageRow, {row.name, life}, kTileW, 0x202028);
    return report;
}

bool nameHolds(const SheetRow& row, const std::string& name) { return row.name.find(name) != std::string::npos; }

bool wanted(const SheetRow& row, const std::vector<std::string>& names) {
    if (names.empty()) return true;
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return nameHolds(row, n); });
}

}  // namespace

int main(int argc, char** argv) {
    if (const int status = answerOptions("talvrin-effectsheet", argc, argv, {}, kUsage); status >= 0) return status;
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string outDir = argv[2];
    const std::vector<std::string> names(argv + 3, argv + argc);
    if (chdir(argv[1]) != 0) {
        std::fprintf(stderr, "effectsheet: cannot enter %s\n", argv[1]);
        return 2;
    }
    try {
        loadAllProperties();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "effectsheet: %s\n", e.what());
        return 2;
    }
    battleProperties["Sound_On"] = 0;
    if (InitializeLibrary() != 0) return 2;
    SetColorKey(255, 103, 139);
    SelectDrawTarget(-2);
    loadEffectGraphs();

    std::vector<SheetRow> rows;
    for (SheetRow& r : sheetRows())
        if (wanted(r, names)) rows.push_back(r);
    for (const std::string& name : names)
        if (std::none_of(rows.begin(), rows.end(), [&](const SheetRow& r) { return nameHolds(r, name); }))
            std::fprintf(stderr, "effectsheet: no effect's name contains \"%s\"\n", name.c_str());
    int status = rows.empty() ? 1 : 0;
    for (size_t first = 0; first < rows.size(); first += kRowsPerPage) {
        const size_t count = std::min(rows.size() - first, static_cast<size_t>(kRowsPerPage));
        Page page(static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            const SheetRow& row = rows[first + i];
            const RowReport r = drawRow(page, static_cast<int>(i), row, static_cast<unsigned>(first + i + 1));
            if (r.visiblePixels == 0) {
                std::fprintf(stderr, "effectsheet: %s draws nothing visible\n", row.name.c_str());
                status = 1;
            }
            const int expected = row.endless ? 0 : row.updates;
            if (r.finishedAfter != expected) {
                std::fprintf(stderr, "effectsheet: %s ended after %d updates, its row says %s\n", row.name.c_str(),
                             r.finishedAfter, row.endless ? "never" : std::to_string(row.updates).c_str());
                status = 1;
            }
        }
        char file[64];
        std::snprintf(file, sizeof file, "/effects-%02zu.png", first / kRowsPerPage + 1);
        if (!page.save(outDir + file)) {
            std::fprintf(stderr, "effectsheet: cannot write %s%s\n", outDir.c_str(), file);
            return 2;
        }
        std::printf("%s%s\n", outDir.c_str(), file);
    }
    ShutdownLibrary();
    return status;
}
