/*
 * A small float rasteriser: each pixel holds premultiplied colour and alpha, and every shape is
 * drawn by giving shadeBox a bounding box and a coverage function of the pixel position. Most
 * coverage functions are signed distances turned into a one-pixel soft edge by Cover, which gives
 * antialiasing without supersampling. put blends either source-over or additively according to the
 * current blend mode, and the clip rectangle limits the gradient and ridge fills. toRgba8 divides
 * the alpha back out for 8-bit output, and the PNG helpers read and write that layout through
 * libpng.
 */
#include "tools/datagen/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// This turns a signed distance into coverage across one pixel. A pixel centred on the edge gets
// 0.5, d = -0.2 gets 0.7, and anything half a pixel inside is fully covered.
float Cover(float distance) { return Clamp01(0.5f - distance); }
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distance to a closed polygon (negative inside).
float PolygonDistance(const std::vector<Pt>& v, float px, float py) {
    float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
        float wx = px - v[i].x, wy = py - v[i].y;
        // The 1e-6 floor keeps a repeated vertex from dividing by zero.
        float t = Clamp01((wx * ex + wy * ey) / std::max(1e-6f, ex * ex + ey * ey));
        float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        bool c1 = py >= v[i].y, c2 = py<v[j].y, c3 = ex * wy> ey * wx;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

}  // namespace

// t is not clamped, so values outside 0..1 extrapolate.
Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Below 1 the factor darkens the colour. At 1 or above it blends toward white by f - 1: 1.4 moves
// 40% of the way, and 2 or more gives white. Alpha is always kept.
Rgba Shade(Rgba c, float f) {
    if (f >= 1) return Mix(c, Rgba{1, 1, 1, c.a}, Clamp01(f - 1));
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

Canvas::Canvas(int width, int height)
    : w_(width), h_(height), clipX1_(width), clipY1_(height), px_(size_t(width) * height, Rgba{0, 0, 0, 0}) {}

// Each bound is clamped to the canvas, and x1, y1 are never less than x0, y0, so the clip can be
// empty but never inverted.
void Canvas::setClip(int x0, int y0, int x1, int y1) {
    clipX0_ = std::clamp(x0, 0, w_), clipY0_ = std::clamp(y0, 0, h_);
    clipX1_ = std::clamp(x1, clipX0_, w_), clipY1_ = std::clamp(y1, clipY0_, h_);
}

// x and y must lie inside the canvas, because the index is not checked. Add mode sums
// coverage-scaled colour and alpha, each capped at 1. Otherwise it is source-over on premultiplied
// pixels.
void Canvas::put(int x, int y, Rgba c, float cover) {
    Rgba& d = px_[size_t(y) * w_ + x];
    float a = c.a * cover;
    if (blend_ == Blend::Add) {
        d.r = std::min(1.f, d.r + c.r * a);
        d.g = std::min(1.f, d.g + c.g * a);
        d.b = std::min(1.f, d.b + c.b * a);
        d.a = std::min(1.f, d.a + a);
        return;
    }
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
}

Rgba Canvas::get(int x, int y) const { return px_[size_t(y) * w_ + x]; }
void Canvas::set(int x, int y, Rgba c) { px_[size_t(y) * w_ + x] = c; }

// Writes premultiplied values over every pixel and ignores the clip.
void Canvas::fill(Rgba c) {
    for (auto& p : px_) p = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

void Canvas::verticalGradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom) {
    int cx0 = std::max(clipX0_, x0), cx1 = std::min(clipX1_, x1);
    for (int y = std::max(clipY0_, y0); y < std::min(clipY1_, y1); ++y) {
        // Colour runs from top at y0 to bottom at y1 - 1. A range one row high uses top.
        Rgba c = Mix(top, bottom, y1 - y0 > 1 ? float(y - y0) / float(y1 - y0 - 1) : 0);
        for (int x = cx0; x < cx1; ++x) put(x, y, c, 1);
    }
}

// Rounded-box distance: the half-sizes are shrunk by round and round is then subtracted, so the
// corners become quarter circles. The box grows by one pixel to hold the soft edge.
void Canvas::rect(float x0, float y0, float x1, float y1, Rgba c, float round) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
    shadeBox(x0 - 1, y0 - 1, x1 + 1, y1 + 1, c, [&](float px, float py) {
        float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        float out = Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f);
        return Cover(out - round);
    });
}

void Canvas::rectFrame(float x0, float y0, float x1, float y1, float t, Rgba c, float round) {
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - round, hy = (y1 - y0) / 2 - round;
    shadeBox(x0 - 1, y0 - 1, x1 + 1, y1 + 1, c, [&](float px, float py) {
        float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        float d = Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - round;
        // The band covers -t <= d <= 0, so the frame lies entirely inside the rectangle's edge.
        return Cover(std::fabs(d + t / 2) - t / 2);
    });
}

void Canvas::circle(float cx, float cy, float r, Rgba c) {
    shadeBox(cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1, c,
             [&](float px, float py) { return Cover(Length(px - cx, py - cy) - r); });
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Rgba c) {
    // Scaling the normalised radial error by the smaller radius approximates distance. It is exact
    // for a circle and softer along the longer axis.
    float m = std::min(rx, ry);
    shadeBox(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1, c, [&](float px, float py) {
        float k = Length((px - cx) / rx, (py - cy) / ry);
        return Cover((k - 1) * m);
    });
}

void Canvas::ring(float cx, float cy, float r, float t, Rgba c) {
    shadeBox(cx - r - t, cy - r - t, cx + r + t, cy + r + t, c,
             [&](float px, float py) { return Cover(std::fabs(Length(px - cx, py - cy) - r) - t / 2); });
}

// The radius changes linearly from ra at a to rb at b along the clamped projection.
void Canvas::capsule(Pt a, Pt b, float ra, float rb, Rgba c) {
    float r = std::max(ra, rb) + 1;
    float ex = b.x - a.x, ey = b.y - a.y, len2 = std::max(1e-6f, ex * ex + ey * ey);
    shadeBox(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c,
             [&](float px, float py) {
                 float t = Clamp01(((px - a.x) * ex + (py - a.y) * ey) / len2);
                 return Cover(Length(px - a.x - ex * t, py - a.y - ey * t) - (ra + (rb - ra) * t));
             });
}

void Canvas::polygon(const std::vector<Pt>& pts, Rgba c) {
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Pt& p : pts)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    shadeBox(x0 - 1, y0 - 1, x1 + 1, y1 + 1, c,
             [&](float px, float py) { return Cover(PolygonDistance(pts, px, py)); });
}

void Canvas::fillBelow(const std::vector<float>& ridge, Rgba top, Rgba bottom) {
    for (int x = clipX0_; x < std::min(clipX1_, int(ridge.size())); ++x) {
        float r = ridge[size_t(x)];
        for (int y = std::max(clipY0_, int(r)); y < clipY1_; ++y) {
            // For example, a ridge at 10.3 covers row 10 by 0.7, and the gradient runs from the
            // ridge to the canvas bottom. Columns past the end of ridge are left untouched.
            float cover = y == int(r) ? 1 - (r - float(y)) : 1;  // the top pixel is partly covered
            put(x, y, Mix(top, bottom, float(y - int(r)) / float(std::max(1, h_ - int(r)))), cover);
        }
    }
}

// The blend mode is switched only for this call and then restored. The falloff is squared: at half
// the radius the weight is 0.25.
void Canvas::glow(float cx, float cy, float r, Rgba c, Blend blend) {
    Blend old = blend_;
    blend_ = blend;
    shadeBox(cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
        float k = 1 - Length(px - cx, py - cy) / r;
        return k <= 0 ? 0.f : k * k;
    });
    blend_ = old;
}

// atan2 lies within plus or minus pi, so up to three full turns move the angle into the span
// between a0 and a1; a0 and a1 are radians, and a negative span sweeps the other way. The
// thickness sin(pi u) tapers to zero at both ends, and opacity rises from 0.25 to 1 toward a1.
void Canvas::slash(float cx, float cy, float r, float width, float a0, float a1, Rgba c) {
    float span = a1 - a0;
    shadeBox(cx - r - width, cy - r - width, cx + r + width, cy + r + width, c, [&](float px, float py) {
        float ang = std::atan2(py - cy, px - cx);
        float u = (ang - a0) / span;
        for (int k = 0; k < 3 && (u < 0 || u > 1); ++k) {
            ang += 2 * float(M_PI) * (span > 0 ? 1 : -1) * (u < 0 ? 1 : -1);
            u = (ang - a0) / span;
        }
        if (u < 0 || u > 1) return 0.f;
        float thick = width * std::sin(float(M_PI) * u);
        float d = std::fabs(Length(px - cx, py - cy) - r) - thick / 2;
        return Cover(d) * (0.25f + 0.75f * u);
    });
}

// Premultiplied source-over. It ignores the clip and the blend mode, and it skips fully
// transparent source pixels.
void Canvas::paste(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            Rgba s = src.px_[size_t(y) * src.w_ + x];
            if (s.a <= 0) continue;
            Rgba& d = px_[size_t(ty) * w_ + tx];
            d = {s.r + d.r * (1 - s.a), s.g + d.g * (1 - s.a), s.b + d.b * (1 - s.a), s.a + d.a * (1 - s.a)};
        }
}

// Divides the alpha out to give straight 8-bit RGBA. Pixels whose alpha rounds to 0 become
// all-zero bytes.
std::vector<uint8_t> Canvas::toRgba8() const {
    std::vector<uint8_t> out(size_t(w_) * h_ * 4);
    for (size_t i = 0; i < px_.size(); ++i) {
        const Rgba& p = px_[i];
        uint8_t a = uint8_t(std::lround(Clamp01(p.a) * 255));
        uint8_t* o = &out[i * 4];
        if (a == 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
        }
        float inv = 1 / std::max(p.a, 1e-6f);
        o[0] = uint8_t(std::lround(Clamp01(p.r * inv) * 255));
        o[1] = uint8_t(std::lround(Clamp01(p.g * inv) * 255));
        o[2] = uint8_t(std::lround(Clamp01(p.b * inv) * 255));
        o[3] = a;
        // The loader makes the colour key transparent; keep visible pixels off it.
        if (o[0] == 255 && o[1] == 103 && o[2] == 139) o[1] = 104;
    }
    return out;
}

bool Canvas::savePng(const std::string& file) const { return WritePngRgba(file, w_, h_, toRgba8()); }

// libpng reports errors by longjmp back to the setjmp, which frees its structures and closes the
// file. rgba must hold width*height*4 bytes, and the fclose result counts so that a failed flush
// is reported.
bool WritePngRgba(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) png_write_row(png, &rgba[size_t(y) * width * 4]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// The simplified libpng API converts any input to 8-bit RGBA, and a row stride of 0 means tightly
// packed rows. width and height are written only on success.
bool LoadPngRgba(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = int(image.width);
    height = int(image.height);
    return true;
}
