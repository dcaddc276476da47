// Time to load 100 pictures through the platform: loose files against the same files in an archive
// (stored plain, and LZ-compressed). Median of several rounds, alternating the sources.
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "archive/FileLayer.h"
#include "platform/platform.h"
#include "tests/archive/ArchiveBuilder.h"
#include "tools/CommandLine.h"

namespace ab = archive_builder;
namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 100;

// Seeding with the index gives the same bytes for a picture on every run. About one pixel in eight
// takes a random low byte, so the PNG does not compress to almost nothing.
std::vector<uint8_t> Picture(int index) {
    const int width = 256, height = 192;
    std::mt19937 rng(static_cast<uint32_t>(index));
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] =
                0xFF000000u | static_cast<uint32_t>((x + index) & 255) << 16 | static_cast<uint32_t>(y & 255) << 8 |
                ((rng() % 8 == 0) ? rng() & 255 : static_cast<uint32_t>((x * y) & 255));
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only reports the size needed; the second writes, and the
    // resize trims to the size actually written.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr);
    bytes.resize(size);
    return bytes;
}

std::string Name(int i) {
    char name[32];
    std::snprintf(name, sizeof name, "Pic%03d.png", i);
    return name;
}

// Seconds to load every picture of `folder`, or -1 when one fails.
double LoadAll(const std::string& folder) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPictures; ++i)
        if (LoadImageFile(("./" + folder + "/" + Name(i)).c_str(), 0) <= 0) return -1;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Deleting outside the timed span makes each later round load every picture again.
    DeleteAllImages(0);
    return seconds;
}

// With 15 rounds this takes index 7; an even count would take the upper middle.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

constexpr const char* kUsage =
    "usage: bench_archive_load\n"
    "Time to load 100 pictures through the platform: loose files against the same files in an archive\n"
    "(stored plain, and LZ-compressed).\n";

int main(int argc, char** argv) {
    // A non-negative status means the options were answered here, and the program ends with it.
    if (const int status = answerOptions("bench_archive_load", argc, argv, {}, kUsage); status >= 0) return status;
    // The last argument 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string dir = (fs::temp_directory_path() / "talvrin-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the string in place; working inside it keeps the relative
    // paths below out of the caller's folder.
    if (!mkdtemp(dir.data()) || chdir(dir.c_str()) != 0) return 1;
    fs::create_directory("Loose");
    ab::Dir plain, packed;
    size_t bytes = 0;
    for (int i = 0; i < kPictures; ++i) {
        std::vector<uint8_t> png = Picture(i);
        bytes += png.size();
        ab::WriteFile("Loose/" + Name(i), png);
        plain.files.push_back({Name(i), png, false});
        // Both lists hold the same bytes; only the last field differs, true for the compressed
        // archive.
        packed.files.push_back({Name(i), png, true});
    }
    ab::WriteFile("Packed.dat", ab::Build(plain, {5, 932, false}));
    ab::WriteFile("PackedLz.dat", ab::Build(packed, {5, 932, false}));

    // This comes before InitializeLibrary because setting the extension also picks this layer for
    // the platform to install at its start.
    SetArchiveExtension("dat");
    SetScreenResolution(800, 600, 32, 60);
    if (InitializeLibrary() != 0) return 1;
    std::vector<double> loose, archived, compressed;
    // Each round loads all three sources in turn, so a slow stretch of the machine affects every
    // source alike.
    for (int round = 0; round < 15; ++round) {
        loose.push_back(LoadAll("Loose"));
        archived.push_back(LoadAll("Packed"));
        compressed.push_back(LoadAll("PackedLz"));
    }
    ShutdownLibrary();
    // Leaving the folder first lets it be removed.
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);

    const double l = Median(loose), a = Median(archived), c = Median(compressed);
    if (l <= 0 || a <= 0 || c <= 0) {
        std::printf("a picture failed to load\n");
        return 1;
    }
    std::printf("%d pictures of 256 x 192, %.1f KB of PNG each on average\n", kPictures, bytes / 1024.0 / kPictures);
    std::printf("loose files          %7.2f ms\n", l * 1e3);
    std::printf("archive, plain       %7.2f ms  (%.2f x loose)\n", a * 1e3, a / l);
    // Both ratios divide by the loose median, so 1.0 means as fast as loose files.
    std::printf("archive, compressed  %7.2f ms  (%.2f x loose; target at most 1.2)\n", c * 1e3, c / l);
    return 0;
}
