// A floating-point RGBA picture with anti-aliased shapes, used to paint the generated pictures.
#pragma once

// The generator also runs from the sanitized debug build of the tests; its pixel loops are
// optimised even there so that making the data stays quick.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba Hex(uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
Rgba Mix(Rgba x, Rgba y, float t);
Rgba Shade(Rgba c, float factor);  // factor > 1 lightens towards white, < 1 darkens
Rgba WithAlpha(Rgba c, float a);

struct Pt {
    float x = 0, y = 0;
};

enum class Blend { Over, Add };

// Pixels are stored premultiplied; every shape takes a coverage from a signed distance,
// so edges are smooth at any size.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }

    void fill(Rgba c);
    void verticalGradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom);
    void rect(float x0, float y0, float x1, float y1, Rgba c, float round = 0);
    void rectFrame(float x0, float y0, float x1, float y1, float thickness, Rgba c, float round = 0);
    void circle(float cx, float cy, float r, Rgba c);
    void ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void ring(float cx, float cy, float r, float thickness, Rgba c);
    void capsule(Pt a, Pt b, float ra, float rb, Rgba c);
    void line(Pt a, Pt b, float thickness, Rgba c) { capsule(a, b, thickness / 2, thickness / 2, c); }
    void polygon(const std::vector<Pt>& pts, Rgba c);
    // Fills every column x from ridge[x] down to the bottom (a skyline or a range of hills).
    void fillBelow(const std::vector<float>& ridge, Rgba top, Rgba bottom);
    // A soft light: full strength in the middle, fading to nothing at radius r.
    void glow(float cx, float cy, float r, Rgba c, Blend blend = Blend::Over);
    // A crescent swept from angle a0 to a1 (radians), widest in the middle, alpha fading at the tips.
    void slash(float cx, float cy, float r, float width, float a0, float a1, Rgba c);
    // Copies another canvas in with its alpha (over), at an offset.
    void paste(const Canvas& src, int dx, int dy);

    void setBlend(Blend b) { blend_ = b; }
    // Shapes only touch pixels inside the clip box (the cell being painted); the default is the whole canvas.
    void setClip(int x0, int y0, int x1, int y1);
    void resetClip() { setClip(0, 0, w_, h_); }
    // Applies f(x, y, coverage) over a box; used by the shapes, open for special effects.
    template <class F> void shadeBox(float x0, float y0, float x1, float y1, Rgba c, F coverage);

    Rgba get(int x, int y) const;  // premultiplied
    void set(int x, int y, Rgba premultiplied);
    // Straight 8-bit RGBA, never showing the colour key on a visible pixel.
    std::vector<uint8_t> toRgba8() const;
    bool savePng(const std::string& file) const;

private:
    void put(int x, int y, Rgba c, float cover);
    int w_, h_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_, clipY1_;  // the clip box, right and bottom exclusive
    Blend blend_ = Blend::Over;
    std::vector<Rgba> px_;
};

template <class F> void Canvas::shadeBox(float x0, float y0, float x1, float y1, Rgba c, F coverage) {
    if (x1 < float(clipX0_) || y1 < float(clipY0_) || x0 >= float(clipX1_) || y0 >= float(clipY1_)) return;
    auto clampTo = [](float v, int lo, int hi) { return v < float(lo) ? lo : (v > float(hi) ? hi : int(v)); };
    int ix0 = clampTo(x0, clipX0_, clipX1_ - 1), iy0 = clampTo(y0, clipY0_, clipY1_ - 1);
    int ix1 = clampTo(x1 + 1, clipX0_, clipX1_ - 1), iy1 = clampTo(y1 + 1, clipY0_, clipY1_ - 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            float cov = coverage(x + 0.5f, y + 0.5f);
            if (cov > 0) put(x, y, c, cov > 1 ? 1 : cov);
        }
}

// Reads a PNG as straight 8-bit RGBA; false when it cannot be read.
bool LoadPngRgba(const std::string& file, int& width, int& height, std::vector<uint8_t>& rgba);
// Writes straight 8-bit RGBA as a PNG.
bool WritePngRgba(const std::string& file, int width, int height, const std::vector<uint8_t>& rgba);
