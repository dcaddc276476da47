// Drawing speed of the platform on 800 x 600 frames, against the same work done straight with
// pixman and against a memcpy of the frame (the floor). Prints one table; run a release build.
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

constexpr int kW = 800, kH = 600;

// A picture whose colour and alpha vary over it, straight ARGB, and the same premultiplied.
struct Picture {
    int w, h;
    std::vector<uint32_t> straight, premultiplied;
    int handle = -1;
    pixman_image_t* image = nullptr;
};

Picture MakePicture(int w, int h, bool opaque, int seed) {
    Picture p{w, h, {}, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = (x - w / 2.0) / w, dy = (y - h / 2.0) / h;
            int a = opaque ? 255 : std::clamp(int(255 * (1.2 - 2.4 * std::sqrt(dx * dx + dy * dy))), 0, 255);
            int r = (x * 7 + seed * 31) & 255, g = (y * 5 + seed * 17) & 255, b = ((x ^ y) + seed) & 255;
            p.straight.push_back(uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
            auto m = [a](int c) { return uint32_t((c * a + 127) / 255); };
            p.premultiplied.push_back(uint32_t(a) << 24 | m(r) << 16 | m(g) << 8 | m(b));
        }
    std::string path = "bench-" + std::to_string(seed) + ".png";
    TestWritePng(path.c_str(), p.straight.data(), w, h);
    p.handle = LoadImageFile(path.c_str(), 0);
    p.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, p.premultiplied.data(), w * 4);
    return p;
}

// Best of several rounds, in microseconds per call.
double Time(const std::function<void()>& work) {
    double best = 1e30;
    for (int round = 0; round < 15; ++round) {
        int reps = 0;
        auto start = std::chrono::steady_clock::now();
        double elapsed = 0;
        do {
            work();
            ++reps;
            elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        } while (elapsed < 20000);
        best = std::min(best, elapsed / reps);
    }
    return best;
}

pixman_image_t* Solid(int alpha) {
    pixman_color_t c = {0, 0, 0, uint16_t(alpha * 257)};
    return pixman_image_create_solid_fill(&c);
}

// The transform of a picture scaled by s and turned by angle about its centre, placed on (cx, cy).
pixman_transform_t Turned(const Picture& p, double s, double angle, double cx, double cy) {
    pixman_f_transform f;
    pixman_f_transform_init_identity(&f);
    pixman_f_transform_translate(&f, nullptr, -cx, -cy);
    pixman_f_transform_rotate(&f, nullptr, std::cos(-angle), std::sin(-angle));
    pixman_f_transform_scale(&f, nullptr, 1 / s, 1 / s);
    pixman_f_transform_translate(&f, nullptr, p.w / 2.0, p.h / 2.0);
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &f);
    return t;
}

}  // namespace

int main() {
    auto dir = std::filesystem::temp_directory_path() / ("talvrin-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    if (InitializeLibrary() != 0) {
        std::fprintf(stderr, "cannot start the platform\n");
        return 1;
    }
    SetTextureFilter(1);

    Picture full = MakePicture(kW, kH, false, 1);
    Picture backdrop = MakePicture(kW, kH, true, 2);
    Picture turned = MakePicture(400, 300, false, 3);
    Picture chip = MakePicture(25, 25, true, 4);
    Picture character = MakePicture(300, 300, false, 5);
    Picture effect = MakePicture(200, 200, false, 6);
    Picture hud = MakePicture(100, 60, false, 7);

    std::vector<uint32_t> ref(size_t(kW) * kH, 0xFF000000u), copy(ref.size());
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, ref.data(), kW * 4);
    pixman_image_t* half = Solid(128);
    pixman_image_t* effectAlpha = Solid(200);
    pixman_image_t* hudAlpha = Solid(220);

    double floor = Time([&] { std::memcpy(copy.data(), ref.data(), ref.size() * 4); });

    struct Row {
        const char* name;
        std::function<void()> platform, pixman;
    };
    pixman_transform_t rotation = Turned(turned, 1.5, 0.5, kW / 2.0, kH / 2.0);
    pixman_transform_t halfScale, halfScaleMirrored;
    pixman_transform_init_scale(&halfScale, pixman_double_to_fixed(2.0), pixman_double_to_fixed(2.0));
    // Mirrored: picture x = 300 - 2 * (target x).
    pixman_transform_init_scale(&halfScaleMirrored, pixman_double_to_fixed(-2.0), pixman_double_to_fixed(2.0));
    halfScaleMirrored.matrix[0][2] = pixman_int_to_fixed(300);

    Row rows[] = {
        {"alpha blit 800x600 (mode 1, 128)",
         [&] { SetBlendState(1, 128); DrawImageAt(0, 0, full.handle, 1); },
         [&] { pixman_image_composite32(PIXMAN_OP_OVER, full.image, half, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        {"additive blit 800x600 (mode 2, 255)",
         [&] { SetBlendState(2, 255); DrawImageAt(0, 0, full.handle, 1); },
         [&] { pixman_image_composite32(PIXMAN_OP_ADD, full.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        // pixman has no subtraction: its additive blit of the same pixels is the reference.
        {"subtractive blit 800x600 (mode 3, 255)",
         [&] { SetBlendState(3, 255); DrawImageAt(0, 0, full.handle, 1); },
         [&] { pixman_image_composite32(PIXMAN_OP_ADD, full.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        {"bilinear 1.5x, 0.5 rad, 400x300",
         [&] { SetBlendState(1, 255); DrawImageRotated(kW / 2, kH / 2, 1.5, 0.5, turned.handle, 1, 0); },
         [&] {
             pixman_image_set_transform(turned.image, &rotation);
             pixman_image_set_filter(turned.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
             // The same bounding box the platform composites.
             double hw = 300 * std::cos(0.5) + 225 * std::sin(0.5), hh = 300 * std::sin(0.5) + 225 * std::cos(0.5);
             int x = int(std::floor(kW / 2.0 - hw)), y = int(std::floor(kH / 2.0 - hh));
             pixman_image_composite32(PIXMAN_OP_OVER, turned.image, nullptr, dst, x, y, 0, 0, x, y,
                                      int(std::ceil(2 * hw)) + 1, int(std::ceil(2 * hh)) + 1);
             pixman_image_set_transform(turned.image, nullptr);
         }},
        {"frame part: backdrop 800x600",
         [&] { SetBlendState(0, 0); DrawImageAt(0, 0, backdrop.handle, 1); },
         [&] { pixman_image_composite32(PIXMAN_OP_OVER, backdrop.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        {"frame part: 768 chips 25x25",
         [&] {
             SetBlendState(0, 0);
             for (int i = 0; i < 768; ++i) DrawImageAt((i % 32) * 25, (i / 32) * 25, chip.handle, 1);
         },
         [&] {
             for (int i = 0; i < 768; ++i)
                 pixman_image_composite32(PIXMAN_OP_OVER, chip.image, nullptr, dst, 0, 0, 0, 0, (i % 32) * 25,
                                          (i / 32) * 25, 25, 25);
         }},
        {"frame part: 30 cells 300x300 at 0.5",
         [&] {
             SetBlendState(0, 0);
             for (int i = 0; i < 30; ++i)
                 DrawImageRotatedAboutPoint(40 + i * 25, 100 + (i % 5) * 80, 150, 150, 0.5, 0.0, character.handle, 1,
                                            i & 1);
         },
         [&] {
             pixman_image_set_filter(character.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
             pixman_image_set_repeat(character.image, PIXMAN_REPEAT_PAD);
             for (int i = 0; i < 30; ++i) {
                 // The source offset counts in target pixels, before the transform.
                 int x = 40 + i * 25 - 75, y = 100 + (i % 5) * 80 - 75;
                 int cx = std::max(x, 0), cy = std::max(y, 0);
                 pixman_image_set_transform(character.image, (i & 1) ? &halfScaleMirrored : &halfScale);
                 pixman_image_composite32(PIXMAN_OP_OVER, character.image, nullptr, dst, cx - x, cy - y, 0, 0, cx, cy,
                                          150 - (cx - x), 150 - (cy - y));
             }
             pixman_image_set_transform(character.image, nullptr);
             pixman_image_set_repeat(character.image, PIXMAN_REPEAT_NONE);
         }},
        {"frame part: 20 additive 200x200",
         [&] {
             SetBlendState(2, 200);
             for (int i = 0; i < 20; ++i) DrawImageAt(i * 35, 200 + (i % 4) * 60, effect.handle, 1);
         },
         [&] {
             for (int i = 0; i < 20; ++i)
                 pixman_image_composite32(PIXMAN_OP_ADD, effect.image, effectAlpha, dst, 0, 0, 0, 0, i * 35,
                                          200 + (i % 4) * 60, 200, 200);
         }},
        {"frame part: 10 HUD 100x60",
         [&] {
             SetBlendState(1, 220);
             for (int i = 0; i < 10; ++i) DrawImageAt(10 + i * 78, 530, hud.handle, 1);
         },
         [&] {
             for (int i = 0; i < 10; ++i)
                 pixman_image_composite32(PIXMAN_OP_OVER, hud.image, hudAlpha, dst, 0, 0, 0, 0, 10 + i * 78, 530,
                                          100, 60);
         }},
    };

    std::printf("frame memcpy (800x600x4 bytes): %.1f us\n\n", floor);
    std::printf("%-40s %12s %12s %10s %12s\n", "operation", "platform us", "pixman us", "ratio", "x memcpy");
    auto print = [&](const char* name, double p, double x) {
        std::printf("%-40s %12.1f %12.1f %10.2f %12.1f\n", name, p, x, p / x, p / floor);
    };
    double frame = 0, frameRef = 0;
    for (const Row& r : rows) {
        double p = Time(r.platform), x = Time(r.pixman);
        print(r.name, p, x);
        if (std::strncmp(r.name, "frame part", 10) == 0) {
            frame += p;
            frameRef += x;
        }
    }
    // The whole frame, drawn in one go.
    double whole = Time([&] { for (const Row& r : rows) if (std::strncmp(r.name, "frame part", 10) == 0) r.platform(); });
    double wholeRef = Time([&] { for (const Row& r : rows) if (std::strncmp(r.name, "frame part", 10) == 0) r.pixman(); });
    print("typical frame (all parts above)", whole, wholeRef);
    std::printf("  (sum of the parts: platform %.1f us, pixman %.1f us)\n", frame, frameRef);
    std::printf("\n(cells at 0.5: bilinear, every other one mirrored; subtractive is compared with pixman's\n"
                " additive blit, pixman has no subtraction)\n");
    ShutdownLibrary();
    DeleteAllImages(0);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return 0;
}
