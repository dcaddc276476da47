// The 2D draw calls and the draw state: each builds the map from picture to target pixels and
// hands it to the compositor.
#include <algorithm>
#include <cmath>

#include "platform/internal.h"
#include "platform/platform.h"

using namespace plat;

namespace {

int clampByte(int v) { return std::clamp(v, 0, 255); }

// Picture pixel (px, py) -> target: mirrored left-right first (when asked), then the pivot (in pixels
// of the picture as drawn) is placed on (x, y), scaled about it and turned clockwise by `angle`.
int drawTransformed(Image& img, double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
                    double angle, bool opaque, bool mirror) {
    double c = std::cos(angle), s = std::sin(angle);
    double a00 = c * scaleX, a01 = -s * scaleY, a10 = s * scaleX, a11 = c * scaleY;
    double m[6];
    if (mirror) {
        double ox = img.width - pivotX;
        m[0] = -a00;
        m[1] = a01;
        m[2] = a00 * ox - a01 * pivotY + x;
        m[3] = -a10;
        m[4] = a11;
        m[5] = a10 * ox - a11 * pivotY + y;
    } else {
        m[0] = a00;
        m[1] = a01;
        m[2] = -a00 * pivotX - a01 * pivotY + x;
        m[3] = a10;
        m[4] = a11;
        m[5] = -a10 * pivotX - a11 * pivotY + y;
    }
    return compositeImage(img, m, opaque);
}

}  // namespace

int SetBlendState(int mode, int parameter) {
    DrawState& st = drawState();
    bool known = mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 11;
    st.blendMode = known ? mode : 0;
    st.blendParam = clampByte(parameter);
    return 0;
}

int SetDrawTint(int r, int g, int b) {
    DrawState& st = drawState();
    st.tintR = clampByte(r);
    st.tintG = clampByte(g);
    st.tintB = clampByte(b);
    return 0;
}

int SetTextureFilter(int bilinear) {
    drawState().bilinear = bilinear != 0;
    return 0;
}

ColorValue MakeColorValue(int r, int g, int b) {
    return 0xFF000000u | uint32_t(clampByte(r)) << 16 | uint32_t(clampByte(g)) << 8 | uint32_t(clampByte(b));
}

int DrawImageAt(int x, int y, int image, int transparent) {
    CostProbe probe(image);
    Image* img = findImage(image);
    if (!img) return -1;
    const double m[6] = {1, 0, double(x), 0, 1, double(y)};
    return compositeImage(*img, m, transparent == 0);
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int image, int transparent) {
    CostProbe probe(image);
    Image* img = findImage(image);
    if (!img) return -1;
    // x2 < x1 mirrors the picture left-right (and y2 < y1 upside down).
    const double m[6] = {double(x2 - x1) / img->width, 0, double(x1), 0, double(y2 - y1) / img->height, double(y1)};
    return compositeImage(*img, m, transparent == 0);
}

int DrawImagePart(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent, int mirror) {
    CostProbe probe(image);
    Image* img = findImage(image);
    if (!img) return -1;
    if (width <= 0 || height <= 0) return 0;
    // Only the part inside the picture is drawn, where it would have been.
    int x1 = std::max(srcX, 0), y1 = std::max(srcY, 0);
    int x2 = int(std::min<int64_t>(int64_t(srcX) + width, img->width));
    int y2 = int(std::min<int64_t>(int64_t(srcY) + height, img->height));
    if (x1 >= x2 || y1 >= y2) return 0;
    auto part = makeSubImage(*img, x1, y1, x2 - x1, y2 - y1);
    if (!part) return -1;
    double top = double(y) + (y1 - srcY);
    double m[6] = {1, 0, double(x) + (x1 - srcX), 0, 1, top};
    if (mirror) {
        // The whole requested part is turned around, so the picture's left edge lands on the right.
        m[0] = -1;
        m[2] = double(x) + width - (x1 - srcX);
    }
    return compositeImage(*part, m, transparent == 0);
}

int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent, int mirror) {
    CostProbe probe(image);
    Image* img = findImage(image);
    if (!img) return -1;
    return drawTransformed(*img, x, y, img->width / 2.0, img->height / 2.0, scale, scale, angle, transparent == 0,
                           mirror != 0);
}

int DrawImageRotatedAboutPoint(int x, int y, int centerX, int centerY, double scale, double angle, int image,
                               int transparent, int mirror) {
    CostProbe probe(image);
    Image* img = findImage(image);
    if (!img) return -1;
    return drawTransformed(*img, x, y, centerX, centerY, scale, scale, angle, transparent == 0, mirror != 0);
}

int DrawImageRotatedScaledXY(int x, int y, int pivotX, int pivotY, double scaleX, double scaleY, double angle,
                             int image, int transparent, int mirror) {
    CostProbe probe(image);
    Image* img = findImage(image);
    if (!img) return -1;
    return drawTransformed(*img, x, y, pivotX, pivotY, scaleX, scaleY, angle, transparent == 0, mirror != 0);
}

int DrawRectangle(int x1, int y1, int x2, int y2, ColorValue color, int filled) {
    if (!drawTarget()) return -1;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    int64_t w = int64_t(x2) - x1, h = int64_t(y2) - y1;
    if (w <= 0 || h <= 0) return 0;
    uint32_t rgb = color & 0xFFFFFF;
    auto fill = [rgb](int64_t x, int64_t y, int64_t fw, int64_t fh) {
        // Clip to a range the int arithmetic below can hold.
        int64_t cx1 = std::max<int64_t>(x, -1), cy1 = std::max<int64_t>(y, -1);
        int64_t cx2 = std::min<int64_t>(x + fw, 1 << 20), cy2 = std::min<int64_t>(y + fh, 1 << 20);
        if (cx1 < cx2 && cy1 < cy2) compositeFill(int(cx1), int(cy1), int(cx2 - cx1), int(cy2 - cy1), rgb);
    };
    if (filled) {
        fill(x1, y1, w, h);
        return 0;
    }
    // The one-pixel border of the same area; every pixel once, so blending does not double up.
    fill(x1, y1, w, 1);
    if (h > 1) fill(x1, y2 - 1, w, 1);
    if (h > 2) {
        fill(x1, y1 + 1, 1, h - 2);
        if (w > 1) fill(x2 - 1, y1 + 1, 1, h - 2);
    }
    return 0;
}

int DrawScreenLine(int x1, int y1, int x2, int y2, ColorValue color, int thickness) {
    Image* t = drawTarget();
    if (!t) return -1;
    double half = std::max(thickness, 1) / 2.0;
    // Only the target's pixels near the line are visited.
    int bx1 = int(std::max<double>(std::floor(std::min(x1, x2) - half), 0));
    int by1 = int(std::max<double>(std::floor(std::min(y1, y2) - half), 0));
    int bx2 = int(std::min<double>(std::ceil(std::max(x1, x2) + half) + 1, t->width));
    int by2 = int(std::min<double>(std::ceil(std::max(y1, y2) + half) + 1, t->height));
    if (bx1 >= bx2 || by1 >= by2) return 0;
    int w = bx2 - bx1, h = by2 - by1;
    std::vector<uint8_t> mask(size_t(w) * h, 0);
    double dx = double(x2) - x1, dy = double(y2) - y1;
    if (thickness <= 1) {
        // One pixel a column (or a row, when steep), both ends included.
        bool steep = std::fabs(dy) > std::fabs(dx);
        double len = steep ? dy : dx;
        int from = steep ? std::max(std::min(y1, y2), by1) : std::max(std::min(x1, x2), bx1);
        int to = steep ? std::min(std::max(y1, y2), by2 - 1) : std::min(std::max(x1, x2), bx2 - 1);
        for (int i = from; i <= to; ++i) {
            double tpos = len == 0 ? 0 : (i - (steep ? y1 : x1)) / len;
            int other = int(std::lround((steep ? x1 : y1) + tpos * (steep ? dx : dy)));
            int px = steep ? other : i, py = steep ? i : other;
            if (px >= bx1 && px < bx2 && py >= by1 && py < by2) mask[size_t(py - by1) * w + (px - bx1)] = 255;
        }
    } else {
        // Every pixel whose centre lies within half the thickness of the segment.
        double len2 = dx * dx + dy * dy;
        for (int py = by1; py < by2; ++py)
            for (int px = bx1; px < bx2; ++px) {
                double u = len2 == 0 ? 0 : std::clamp(((px - x1) * dx + (py - y1) * dy) / len2, 0.0, 1.0);
                double ex = px - (x1 + u * dx), ey = py - (y1 + u * dy);
                if (ex * ex + ey * ey <= half * half) mask[size_t(py - by1) * w + (px - bx1)] = 255;
            }
    }
    return compositeCoverage(mask.data(), w, w, h, bx1, by1, color & 0xFFFFFF);
}
