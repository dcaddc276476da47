// Drawing speed of the platform on 800 x 600 frames, against the same work done straight with
// pixman and against a memcpy of the frame (the floor). Each row is timed round by round, the
// platform and its pixman reference one after the other in every round, so that the machine's load
// weighs on both alike; the table gives the medians and the median of the per-round ratios, and the
// turned bilinear rows also print every round. Run a release build, on one core (taskset -c N).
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
#include "tools/CommandLine.h"

namespace {

constexpr int kW = 800, kH = 600;

// A picture whose colour and alpha vary over it, straight ARGB, and the same premultiplied. A
// crescent is transparent but for a thin arc across its upper part, as a slash's cell is.
struct Picture {
    int w, h;
    std::vector<uint32_t> straight, premultiplied;
    int handle = -1;
    pixman_image_t* image = nullptr;
};

Picture MakePicture(int w, int h, bool opaque, int seed, bool crescent = false) {
    Picture p{w, h, {}, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = (x - w / 2.0) / w, dy = (y - h / 2.0) / h;
            int a = opaque ? 255 : std::clamp(int(255 * (1.2 - 2.4 * std::sqrt(dx * dx + dy * dy))), 0, 255);
            if (crescent) {
                const double r = std::hypot(x - w / 2.0, y - h * 0.7) / w;
                a = y < h * 0.6 ? std::clamp(int(255 * (1 - std::fabs(r - 0.42) * 25)), 0, 255) : 0;
            }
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

// The side of upright sprite i of the stretched row: 180 to 199 pixels, then 480 to 499.
// A stretched copy: its side and its top-left corner.
struct Stretch {
    int size, x, y;
};

int UprightSpriteSize(int i) { return i % 2 == 0 ? 180 + i / 2 : 480 + i / 2; }

constexpr int kRounds = 11;

// Microseconds per call of `work`, repeated for at least 10 ms.
double TimeOnce(const std::function<void()>& work) {
    int reps = 0;
    auto start = std::chrono::steady_clock::now();
    double elapsed = 0;
    do {
        work();
        ++reps;
        elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    } while (elapsed < 10000);
    return elapsed / reps;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The platform and its reference, alternating round by round.
struct Timing {
    std::vector<double> platform, reference;
};
Timing TimeSideBySide(const std::function<void()>& platform, const std::function<void()>& reference) {
    Timing t;
    for (int round = 0; round < kRounds; ++round) {
        t.platform.push_back(TimeOnce(platform));
        if (reference) t.reference.push_back(TimeOnce(reference));
    }
    return t;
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

constexpr const char* kUsage =
    "usage: bench_platform_draw [<row name part>]\n"
    "Drawing speed of the platform on 800 x 600 frames against pixman and memcpy; with an argument,\n"
    "only the rows whose names contain it.\n";

// An argument keeps only the rows whose names contain it (the whole frame needs every row).
int main(int argc, char** argv) {
    if (const int status = answerOptions("bench_platform_draw", argc, argv, {}, kUsage); status >= 0) return status;
    const std::string only = argc > 1 ? argv[1] : "";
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
    Picture whiteOut = MakePicture(200, 150, true, 8);
    Picture slash = MakePicture(300, 300, false, 9, true);
    Picture particle = MakePicture(32, 32, false, 10);
    // The picture's pixels read as opaque (the transparent flag 0).
    pixman_image_t* fullOpaque = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, full.premultiplied.data(), kW * 4);

    std::vector<uint32_t> ref(size_t(kW) * kH, 0xFF000000u), copy(ref.size());
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, ref.data(), kW * 4);
    pixman_image_t* half = Solid(128);
    pixman_image_t* effectAlpha = Solid(200);
    pixman_image_t* hudAlpha = Solid(220);

    double floor = Median(TimeSideBySide([&] { std::memcpy(copy.data(), ref.data(), ref.size() * 4); }, {}).platform);

    struct Row {
        std::string name;
        std::function<void()> platform, pixman;  // no pixman reference: nothing to compare with
        bool framePart = false, eachRound = false;
    };
    pixman_transform_t halfScale, halfScaleMirrored, quarterScale;
    pixman_transform_init_scale(&quarterScale, pixman_double_to_fixed(0.25), pixman_double_to_fixed(0.25));
    pixman_transform_init_scale(&halfScale, pixman_double_to_fixed(2.0), pixman_double_to_fixed(2.0));
    // Mirrored: picture x = 300 - 2 * (target x).
    pixman_transform_init_scale(&halfScaleMirrored, pixman_double_to_fixed(-2.0), pixman_double_to_fixed(2.0));
    halfScaleMirrored.matrix[0][2] = pixman_int_to_fixed(300);

    // A picture turned by `angle` and scaled by `scale` about its centre, placed on (cx, cy), with the
    // game's filter; pixman alone draws it over the bounding box of the turned picture.
    auto turnedRow = [&](const char* name, Picture& p, double scale, double angle, int cx, int cy) {
        pixman_transform_t transform = Turned(p, scale, angle, cx, cy);
        double hw = scale * (p.w / 2.0 * std::fabs(std::cos(angle)) + p.h / 2.0 * std::fabs(std::sin(angle)));
        double hh = scale * (p.w / 2.0 * std::fabs(std::sin(angle)) + p.h / 2.0 * std::fabs(std::cos(angle)));
        int x1 = std::max(0, int(std::floor(cx - hw))), y1 = std::max(0, int(std::floor(cy - hh)));
        int x2 = std::min(kW, int(std::ceil(cx + hw))), y2 = std::min(kH, int(std::ceil(cy + hh)));
        Row row{name,
                [&p, scale, angle, cx, cy] {
                    SetBlendState(1, 255);
                    DrawImageRotated(cx, cy, scale, angle, p.handle, 1, 0);
                },
                [&p, &dst, transform, x1, y1, x2, y2] {
                    pixman_image_set_transform(p.image, &transform);
                    pixman_image_set_filter(p.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
                    pixman_image_composite32(PIXMAN_OP_OVER, p.image, nullptr, dst, x1, y1, 0, 0, x1, y1, x2 - x1,
                                             y2 - y1);
                    pixman_image_set_transform(p.image, nullptr);
                }};
        row.eachRound = true;
        return row;
    };

    // `count` copies of a square picture stretched to whole-pixel squares (`placed(i)`: the side and
    // the top-left corner of copy i) under blend `mode`, and pixman composing the same squares with `op`.
    auto stretchedRow = [&](const char* name, Picture& p, int mode, pixman_op_t op, int count,
                            std::function<Stretch(int)> placed) {
        return Row{name,
                   [&p, mode, count, placed] {
                       SetBlendState(mode, 255);
                       for (int i = 0; i < count; ++i) {
                           const Stretch s = placed(i);
                           DrawImageStretched(s.x, s.y, s.x + s.size, s.y + s.size, p.handle, 1);
                       }
                   },
                   [&p, &dst, op, count, placed] {
                       pixman_image_set_filter(p.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
                       pixman_image_set_repeat(p.image, PIXMAN_REPEAT_PAD);
                       for (int i = 0; i < count; ++i) {
                           const Stretch s = placed(i);
                           pixman_transform_t scale;
                           pixman_transform_init_scale(&scale, pixman_double_to_fixed(double(p.w) / s.size),
                                                       pixman_double_to_fixed(double(p.w) / s.size));
                           pixman_image_set_transform(p.image, &scale);
                           const int cx = std::max(s.x, 0), cy = std::max(s.y, 0);
                           pixman_image_composite32(op, p.image, nullptr, dst, cx - s.x, cy - s.y, 0, 0, cx, cy,
                                                    s.size - (cx - s.x), s.size - (cy - s.y));
                       }
                       pixman_image_set_transform(p.image, nullptr);
                       pixman_image_set_repeat(p.image, PIXMAN_REPEAT_NONE);
                   }};
    };

    std::vector<Row> rows = {
        {"alpha blit 800x600 (mode 1, 128)",
         [&] {
             SetBlendState(1, 128);
             DrawImageAt(0, 0, full.handle, 1);
         },
         [&] { pixman_image_composite32(PIXMAN_OP_OVER, full.image, half, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        {"additive blit 800x600 (mode 2, 255)",
         [&] {
             SetBlendState(2, 255);
             DrawImageAt(0, 0, full.handle, 1);
         },
         [&] { pixman_image_composite32(PIXMAN_OP_ADD, full.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        {"subtractive blit 800x600 (mode 3, 255)",
         [&] {
             SetBlendState(3, 255);
             DrawImageAt(0, 0, full.handle, 1);
         },
         {}},
        {"opaque blit 800x600 (transparent 0)",
         [&] {
             SetBlendState(0, 0);
             DrawImageAt(0, 0, full.handle, 0);
         },
         [&] { pixman_image_composite32(PIXMAN_OP_OVER, fullOpaque, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); }},
        {"white-out 200x150 stretched 4x (mode 1)",
         [&] {
             SetBlendState(1, 128);
             DrawImageStretched(0, 0, kW, kH, whiteOut.handle, 1);
         },
         [&] {
             pixman_image_set_transform(whiteOut.image, &quarterScale);
             pixman_image_set_filter(whiteOut.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
             pixman_image_set_repeat(whiteOut.image, PIXMAN_REPEAT_PAD);
             pixman_image_composite32(PIXMAN_OP_OVER, whiteOut.image, half, dst, 0, 0, 0, 0, 0, 0, kW, kH);
             pixman_image_set_transform(whiteOut.image, nullptr);
             pixman_image_set_repeat(whiteOut.image, PIXMAN_REPEAT_NONE);
         }},
        turnedRow("turned 400x300 at 1.5x, 0.5 rad", turned, 1.5, 0.5, kW / 2, kH / 2),
        turnedRow("turned 300x300 at 3.0x, 1.0 rad", character, 3.0, 1.0, kW / 2, kH / 2),
        turnedRow("turned 300x300 at 0.6x, 2.2 rad", character, 0.6, 2.2, 300, 250),
        turnedRow("turned crescent 300x300 at 2.8x, 0.7 rad", slash, 2.8, 0.7, kW / 2, kH / 2),
        {"frame part: backdrop 800x600",
         [&] {
             SetBlendState(0, 0);
             DrawImageAt(0, 0, backdrop.handle, 1);
         },
         [&] { pixman_image_composite32(PIXMAN_OP_OVER, backdrop.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); },
         true},
        {"frame part: 768 chips 25x25",
         [&] {
             SetBlendState(0, 0);
             for (int i = 0; i < 768; ++i) DrawImageAt((i % 32) * 25, (i / 32) * 25, chip.handle, 1);
         },
         [&] {
             for (int i = 0; i < 768; ++i)
                 pixman_image_composite32(PIXMAN_OP_OVER, chip.image, nullptr, dst, 0, 0, 0, 0, (i % 32) * 25,
                                          (i / 32) * 25, 25, 25);
         },
         true},
        // Upright sprites stretched to whole-pixel corners, every one at its own scale (so that no
        // reading of an earlier draw serves a later one): half shrunk to about 0.6, half grown to about 1.6.
        stretchedRow("40 upright 300x300 at ~0.6x and ~1.6x", character, 1, PIXMAN_OP_OVER, 40, [](int i) {
            return Stretch{UprightSpriteSize(i), (i * 97) % 760 - 120, (i * 53) % 560 - 120};
        }),
        // Small particles added on, each grown or shrunk to its own size (22 to 65 pixels a side).
        stretchedRow("300 upright 32x32 additive, 22-65 px", particle, 2, PIXMAN_OP_ADD, 300, [](int i) {
            return Stretch{22 + i % 44, (i * 37) % 780 - 10, (i * 23) % 580 - 10};
        }),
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
         },
         true},
        {"frame part: 20 additive 200x200",
         [&] {
             SetBlendState(2, 200);
             for (int i = 0; i < 20; ++i) DrawImageAt(i * 35, 200 + (i % 4) * 60, effect.handle, 1);
         },
         [&] {
             for (int i = 0; i < 20; ++i)
                 pixman_image_composite32(PIXMAN_OP_ADD, effect.image, effectAlpha, dst, 0, 0, 0, 0, i * 35,
                                          200 + (i % 4) * 60, 200, 200);
         },
         true},
        {"frame part: 10 HUD 100x60",
         [&] {
             SetBlendState(1, 220);
             for (int i = 0; i < 10; ++i) DrawImageAt(10 + i * 78, 530, hud.handle, 1);
         },
         [&] {
             for (int i = 0; i < 10; ++i)
                 pixman_image_composite32(PIXMAN_OP_OVER, hud.image, hudAlpha, dst, 0, 0, 0, 0, 10 + i * 78, 530, 100,
                                          60);
         },
         true},
    };
    // The whole frame, drawn in one go.
    Row whole{"typical frame (all frame parts)",
              [&] {
                  for (const Row& r : rows)
                      if (r.framePart) r.platform();
              },
              [&] {
                  for (const Row& r : rows)
                      if (r.framePart) r.pixman();
              }};
    rows.push_back(whole);

    std::printf("frame memcpy (800x600x4 bytes): %.1f us; %d rounds, medians\n\n", floor, kRounds);
    std::printf("%-36s %12s %12s %10s %10s %10s\n", "operation", "platform us", "pixman us", "ratio", "worst",
                "x memcpy");
    std::vector<std::string> roundLines;
    for (const Row& r : rows) {
        if (r.name.find(only) == std::string::npos) continue;
        Timing t = TimeSideBySide(r.platform, r.pixman);
        double p = Median(t.platform);
        if (t.reference.empty()) {
            std::printf("%-36s %12.1f %12s %10s %10s %10.1f\n", r.name.c_str(), p, "-", "-", "-", p / floor);
            continue;
        }
        std::vector<double> ratios;
        for (int i = 0; i < kRounds; ++i) ratios.push_back(t.platform[size_t(i)] / t.reference[size_t(i)]);
        std::printf("%-36s %12.1f %12.1f %10.2f %10.2f %10.1f\n", r.name.c_str(), p, Median(t.reference),
                    Median(ratios), *std::max_element(ratios.begin(), ratios.end()), p / floor);
        if (!r.eachRound) continue;
        std::string line = r.name + ", platform / pixman us, round by round:";
        for (int i = 0; i < kRounds; ++i) {
            char pair[48];
            std::snprintf(pair, sizeof pair, "%s%.0f/%.0f", i % 6 == 0 ? "\n   " : "  ", t.platform[size_t(i)],
                          t.reference[size_t(i)]);
            line += pair;
        }
        roundLines.push_back(line);
    }
    std::printf(
        "\n(ratio: median of the per-round ratios, worst: the largest; cells at 0.5: bilinear, every other\n"
        " one mirrored; pixman has no subtraction, so the subtractive blit has no reference)\n\n");
    for (const std::string& line : roundLines) std::printf("%s\n", line.c_str());
    ShutdownLibrary();
    DeleteAllImages(0);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(dir);
    return 0;
}
