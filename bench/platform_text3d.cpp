// Speed of text and of the 3D backdrop on 800 x 600 frames. Text: cached glyphs drawn per second.
// Backdrop: one stage frame (a 2D backdrop box, two fogged ground triangles across the screen,
// 50 camera-facing 300 x 300 pictures at mixed depths, farthest first) against the same screen
// rectangles composed with plain 2D calls. Prints one table; run a release build.
#include <png.h>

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
#include "tools/CommandLine.h"

namespace {

// Best of several rounds, in microseconds per call.
double Time(const std::function<void()>& work, int calls) {
    double best = 1e30;
    for (int round = 0; round < 7; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) work();
        std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / calls);
    }
    return best;
}

// A 300 x 300 picture with a soft round alpha edge.
int MakeBillboardPicture(int seed) {
    // The alpha falls with distance r from the centre, with dx and dy scaled to the picture's
    // width: a = 255 * (1.2 - 2.4 r), clamped to 0..255. The centre is opaque out to r of about
    // 0.083. At r = 0.25, a is 153. The edge midpoints (r = 0.5) and the corners are fully clear.
    const int n = 300;
    std::vector<uint32_t> px;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double dx = (x - n / 2.0) / n, dy = (y - n / 2.0) / n;
            int a = std::clamp(int(255 * (1.2 - 2.4 * std::sqrt(dx * dx + dy * dy))), 0, 255);
            // On a little-endian host the bytes of each value lie in B, G, R, A order, which
            // matches PNG_FORMAT_BGRA. The seed shifts red by 40 so the five pictures differ.
            px.push_back(uint32_t(a) << 24 | uint32_t((x + seed * 40) & 255) << 16 | uint32_t(y & 255) << 8 | 90u);
        }
    // The file goes into the current folder, the temporary one main changes into, and is removed
    // right after loading; only the returned handle is used later.
    std::string path = "text3d-bench-" + std::to_string(seed) + ".png";
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = n;
    image.format = PNG_FORMAT_BGRA;
    // A row stride of 0 tells libpng the rows are packed at width times four bytes.
    png_image_write_to_file(&image, path.c_str(), 0, px.data(), 0, nullptr);
    int handle = LoadImageFile(path.c_str(), 0);
    std::filesystem::remove(path);
    return handle;
}

struct Billboard {
    Vec3 position;
    float size;
    int image;
    // Filled in by PlaceOnScreen.
    int x1, y1, x2, y2;  // where it lands on the screen, for the 2D version
};

// The camera of a battle at rest: eye (0, 40, -200) looking at (0, 0, 300).
const Vec3 kEye{0, 40, -200}, kTarget{0, 0, 300};

// Screen rectangle of a camera-facing picture anchored at its bottom centre.
void PlaceOnScreen(Billboard& b) {
    // The eye and target share x = 0, so the view only tilts in y-z. The forward vector is (fy,
    // fz) = (-40, 500), with a length of about 501.6.
    double fz = kTarget.z - kEye.z, fy = kTarget.y - kEye.y, len = std::sqrt(fz * fz + fy * fy);
    double dy = b.position.y - kEye.y, dz = b.position.z - kEye.z;
    // viewZ is the depth along the view direction; viewY is the height above the view axis.
    double viewZ = (dy * fy + dz * fz) / len, viewY = (dy * fz - dz * fy) / len;
    // A focal length of 300 / tan(30 degrees), about 519.6, gives a 60 degree vertical view across
    // 600 rows, centred at (400, 300). For board 0 at (-600, 0, 1400): viewZ is about 1598 and k
    // about 0.325. That gives sx = 205, sy of about 272 and a width of about 49 px.
    double focal = 300 / std::tan(M_PI / 6), k = focal / viewZ;
    double sx = 400 + (b.position.x - kEye.x) * k, sy = 300 - viewY * k, w = b.size * k;
    b.x1 = int(sx - w / 2), b.x2 = int(sx + w / 2), b.y1 = int(sy - w), b.y2 = int(sy);
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_platform_text3d\n"
    "Speed of text and of the 3D backdrop on 800 x 600 frames.\n";

int main(int argc, char** argv) {
    // A non-negative status ends the program with it; a negative one carries on.
    if (const int status = answerOptions("bench_platform_text3d", argc, argv, {}, kUsage); status >= 0) return status;
    char folder[] = "/tmp/talvrin-bench-XXXXXX";
    // mkdtemp fills in the XXXXXX in place. Changing into the folder makes the picture files land
    // there.
    if (!mkdtemp(folder) || chdir(folder) != 0) return 1;
    SetScreenResolution(800, 600, 32, 60);
    if (InitializeLibrary() != 0) return 1;
    SelectDrawTarget(-2);

    // ---- Text ----
    const std::string line = "The quick brown fox jumps over the lazy dog 012345";    // 50 glyphs
    const std::string japanese = "\xE8\xA7\xA3\xE6\x94\xBE\xE6\x9D\xA1\xE4\xBB\xB6";  // 4 glyphs
    int gothic = MakeFontHandle("MS UI Gothic", 20, 0, 0);
    int edged = MakeFontHandle("Hobo Std", 20, 3, 1);
    ColorValue white = MakeColorValue(255, 255, 255), black = MakeColorValue(0, 0, 0);
    std::printf("%-52s %12s %14s\n", "case", "us/call", "glyphs/s");
    auto textRow = [&](const char* name, const std::string& text, int glyphs, int font) {
        // This untimed call fills the glyph cache so that the timed calls only draw.
        DrawTextWithFont(10, 100, text.c_str(), white, font, black);  // fills the glyph cache
        double us = Time([&] { DrawTextWithFont(10, 100, text.c_str(), white, font, black); }, 200);
        // Glyphs per second come from glyphs / us * 1e6; for example, 50 glyphs in 5 us is 10
        // million per second.
        std::printf("%-52s %12.2f %14.0f\n", name, us, glyphs / us * 1e6);
    };
    textRow("text: 50 cached glyphs, gothic 20 px", line, 50, gothic);
    textRow("text: 50 cached glyphs, edged rounded 20 px", line, 50, edged);
    textRow("text: 4 cached Japanese glyphs, gothic 20 px", japanese, 4, gothic);
    double measure = Time([&] { MeasureTextWidth(line.c_str(), int(line.size()), gothic, 0); }, 2000);
    std::printf("%-52s %12.2f %14.0f\n", "text: measure 50 cached glyphs", measure, 50 / measure * 1e6);

    // ---- Backdrop ----
    std::vector<int> pictures;
    for (int i = 0; i < 5; ++i) pictures.push_back(MakeBillboardPicture(i));
    std::vector<Billboard> boards;
    for (int i = 0; i < 50; ++i) {
        // x runs over -600..599 and y over 0..59. z falls by 26 from 1400 to 126, so the boards
        // are drawn farthest first. The image 0 given here is replaced on the next line.
        Billboard b{{float((i * 37) % 1200 - 600), float((i * 13) % 60), float(1400 - i * 26)}, 150, 0, 0, 0, 0, 0};
        b.image = pictures[size_t(i) % pictures.size()];
        PlaceOnScreen(b);
        boards.push_back(b);
    }
    SetCameraDepthRange(1, 1500);
    PlaceCamera(kEye, kTarget);
    SetFogRgb(30, 30, 30);
    SetFogDistanceRange(300, 1000);
    SetTextureFilter(1);
    ColorValue sky = MakeColorValue(60, 80, 120), ground = MakeColorValue(200, 200, 200);

    // The two triangles make one quad, 2000 wide, from a near edge at z = -200, y = -50 to a far
    // edge at z = 1000, y = 0.
    auto groundTriangles = [&] {
        DrawSpaceTriangle({-1000, -50, -200}, {-1000, 0, 1000}, {1000, -50, -200}, ground, 1);
        DrawSpaceTriangle({1000, -50, -200}, {1000, 0, 1000}, {-1000, 0, 1000}, ground, 1);
    };
    auto billboards3D = [&] {
        // The blend state is put back to (0, 0) after the loop so that later draws start from it.
        SetBlendState(1, 255);
        for (const Billboard& b : boards) DrawCameraFacingImage(b.position, 0.5f, 1.0f, b.size, 0, b.image, 1, 0);
        SetBlendState(0, 0);
    };
    auto billboards2D = [&] {
        SetBlendState(1, 255);
        for (const Billboard& b : boards) DrawImageStretched(b.x1, b.y1, b.x2, b.y2, b.image, 1);
        SetBlendState(0, 0);
    };
    auto frame3D = [&](bool fog) {
        EnableFog(fog);
        DrawRectangle(0, 0, 800, 600, sky, 1);
        groundTriangles();
        billboards3D();
    };
    auto frame2D = [&] {
        DrawRectangle(0, 0, 800, 600, sky, 1);
        DrawRectangle(0, 280, 800, 600, ground, 1);  // the ground's screen area as one box
        billboards2D();
    };

    std::printf("\n%-52s %12s %14s\n", "case", "us/frame", "frames/s");
    auto frameRow = [&](const char* name, const std::function<void()>& work) {
        // Each row is the best of 7 rounds of 20 frames.
        double us = Time(work, 20);
        std::printf("%-52s %12.1f %14.0f\n", name, us, 1e6 / us);
        return us;
    };
    double fogged = frameRow("backdrop frame, 3D with fog", [&] { frame3D(true); });
    double clear = frameRow("backdrop frame, 3D without fog", [&] { frame3D(false); });
    double flat = frameRow("same rectangles as 2D blits", frame2D);
    // The part rows do not set fog themselves, as frame3D does, so it is set here before each
    // group.
    EnableFog(1);
    frameRow("  ground triangles with fog only", groundTriangles);
    frameRow("  50 billboards with fog only", billboards3D);
    EnableFog(0);
    frameRow("  50 billboards without fog only", billboards3D);
    frameRow("  50 stretched 2D blits only", billboards2D);
    // The camera drifting sideways from frame to frame: no picture is drawn through the same map twice.
    int drift = 0;
    frameRow("  50 billboards without fog, camera drifting", [&] {
        // The offset cycles from 0.37 up to about 370 every 1000 frames. The eye and the target
        // shift together, so the view direction stays the same.
        const float dx = 0.37f * float(++drift % 1000);
        PlaceCamera({kEye.x + dx, kEye.y, kEye.z}, {kTarget.x + dx, kTarget.y, kTarget.z});
        billboards3D();
    });
    // This puts back the camera that the drifting row moved.
    PlaceCamera(kEye, kTarget);
    // A ratio above 1 means the 3D frame is slower than its 2D counterpart.
    std::printf("\nratio 3D with fog / 2D: %.2f   3D without fog / 2D: %.2f\n", fogged / flat, clear / flat);

    ShutdownLibrary();
    DeleteAllImages(0);
    // The process leaves the folder before removing it and the picture files in it.
    chdir("/");
    std::filesystem::remove_all(folder);
    return 0;
}
