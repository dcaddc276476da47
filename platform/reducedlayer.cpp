// The reduced layer: pictures composed at a fraction of the target's resolution, then laid over
// the target once, scaled back up. Composing under the alpha blend is associative, so the layer
// over the target gives what the pictures drawn one by one would have, but for the resolution.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace plat {
namespace {

constexpr int kMostFactor = 8;

struct ReducedLayer {
    // A layer for each factor, kept for the run and remade when its size changes: new pages cost a
    // frame dearly, and effects of different factors may take turns in one frame.
    std::unique_ptr<Image> images[kMostFactor + 1];
    Image* previous = nullptr;  // the target before Begin
    int factor = 1;             // of the layer begun
    bool active = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the layer pixels the draws may have changed
    Image* begun() const { return images[factor].get(); }
};

ReducedLayer& layer() {
    static ReducedLayer* l = new ReducedLayer;
    return *l;
}

// The layer of `factor` for a target of w x h pixels, made when there is none of that size.
Image* layerFor(int factor, int targetWidth, int targetHeight) {
    std::unique_ptr<Image>& image = layer().images[factor];
    const int w = (targetWidth + factor - 1) / factor, h = (targetHeight + factor - 1) / factor;
    if (!image || image->width != w || image->height != h) image = makeScratchImage(w, h);
    return image.get();
}

// The box and each row's span of the part's pixels that are not transparent, as a picture keeps
// them: laid over the target, the part is read only where they may reach.
void markVisibleRows(Image& part) {
    if (part.width > INT16_MAX) return;
    VisibleRows v = findVisibleRows(part, false, false);
    if (v.top >= v.bottom) {
        part.boxX = part.boxY = part.boxW = part.boxH = 0;
        return;
    }
    part.boxX = v.left, part.boxY = v.top, part.boxW = v.right - v.left, part.boxH = v.bottom - v.top;
    part.rowSpans = std::move(v.rows);
}

}  // namespace

double reducedLayerScale(const Image& target) {
    const ReducedLayer& l = layer();
    return l.active && &target == l.begun() ? 1.0 / l.factor : 1.0;
}

void noteReducedLayerDraw(const Image& target, const Rect& r) {
    ReducedLayer& l = layer();
    if (!l.active || &target != l.begun()) return;
    l.x1 = std::min(l.x1, r.x), l.y1 = std::min(l.y1, r.y);
    l.x2 = std::max(l.x2, r.x + r.w), l.y2 = std::max(l.y2, r.y + r.h);
}

void prepareReducedLayers(const Image& target) {
    for (int factor = 2; factor <= kMostFactor; ++factor) layerFor(factor, target.width, target.height);
}

}  // namespace plat

using namespace plat;

int BeginReducedLayer(int factor) {
    ReducedLayer& l = layer();
    Image* t = drawTarget();
    if (!t || l.active || factor < 2 || factor > kMostFactor) return -1;
    Image* image = layerFor(factor, t->width, t->height);
    if (!image) return -1;
    const int w = image->width, h = image->height;
    l.previous = t;
    l.factor = factor;
    l.active = true;
    l.x1 = w, l.y1 = h, l.x2 = 0, l.y2 = 0;
    setDrawTarget(image);
    return 0;
}

int EndReducedLayer() {
    ReducedLayer& l = layer();
    if (!l.active) return -1;
    l.active = false;
    setDrawTarget(l.previous);
    Image& img = *l.begun();
    // One transparent pixel around the changed ones, so that the filter fades out at their edge.
    const int x1 = std::max(l.x1 - 1, 0), y1 = std::max(l.y1 - 1, 0);
    const int x2 = std::min(l.x2 + 1, img.width), y2 = std::min(l.y2 + 1, img.height);
    if (x1 >= x2 || y1 >= y2 || !l.previous) return 0;
    auto part = makeSubImage(img, x1, y1, x2 - x1, y2 - y1);
    if (!part) return -1;
    markVisibleRows(*part);
    DrawState& st = drawState();
    const DrawState saved = st;
    st.blendMode = 1;
    st.blendParam = 255;
    st.tintR = st.tintG = st.tintB = 255;
    st.bilinear = true;
    const double f = l.factor;
    const double m[6] = {f, 0, x1 * f, 0, f, y1 * f};
    compositeImage(*part, m, false);
    st = saved;
    for (int y = y1; y < y2; ++y) std::fill(img.row(y) + x1, img.row(y) + x2, 0u);
    return 0;
}
