// talvrin-datagen: makes the game's pictures, sounds, music, cursor and window icon.
//   talvrin-datagen <root>                 make what is missing or out of date (nothing when up to date)
//   talvrin-datagen <root> --force         make everything again
//   talvrin-datagen --contact-sheet <root> <out-dir>   write review pages of every picture
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/CommandLine.h"
#include "tools/datagen/AssetTable.h"
#include "tools/datagen/Audio.h"
#include "tools/datagen/ContactSheet.h"
#include "tools/datagen/Cursor.h"
#include "tools/datagen/Pictures.h"

namespace fs = std::filesystem;

namespace {

// Raise when the output changes, so that old data is made again.
constexpr const char* kGeneratorVersion = "talvrin-datagen 17";
// Relative to the root. The stamp holds the generator version and the gauge sizes, so a change to
// either makes everything again.
constexpr const char* kStampFile = "/Graphics/.datagen-stamp";
constexpr const char* kUsage =
    "usage: talvrin-datagen <root> [--force]\n"
    "       talvrin-datagen --contact-sheet <root> <out-dir>\n"
    "Makes the game's pictures, sounds and music into <root>/Graphics, Sounds and Musics (only what is\n"
    "missing or out of date; --force: everything); --contact-sheet writes review pages of every picture.\n";

// Example: soul gauges of 64x8 and enemy gauges of 40x6 give the line "talvrin-datagen 17 soul
// 64x8 enemy 40x6".
std::string StampText(const GaugeSizes& g) {
    std::ostringstream s;
    s << kGeneratorVersion << " soul " << g.soulWidth << "x" << g.soulHeight << " enemy " << g.enemyWidth << "x"
      << g.enemyLength << "\n";
    return s.str();
}

// Game paths begin with a two-character prefix such as "./", which is dropped. Example: root "r"
// and "./Graphics/a.png" give "r/Graphics/a.png".
std::string FilePath(const std::string& root, const char* gamePath) {
    return root + "/" + std::string(gamePath).substr(2);
}

// A missing stamp file fails the stream check. Beyond the stamp, only the existence of each file
// is checked, not its content or age.
bool UpToDate(const std::string& root, const std::string& stamp) {
    std::ifstream in(root + kStampFile);
    std::stringstream have;
    have << in.rdbuf();
    if (!in || have.str() != stamp) return false;
    for (const auto& p : Pictures())
        if (!fs::exists(FilePath(root, p.path))) return false;
    for (const auto& s : SoundFiles())
        if (!fs::exists(FilePath(root, s.path))) return false;
    return fs::exists(root + "/Properties/G_Cursor.cur") && fs::exists(root + "/Properties/icon.png");
}

// Each file is written under a temporary name and then renamed, so a reader never sees half a file.
bool Publish(bool written, const std::string& temp, const std::string& out) {
    std::error_code ec;
    if (written) fs::rename(temp, out, ec);
    if (!written || ec) fs::remove(temp, ec);
    return written && !ec;
}

// A .wav target is written directly. Any other extension goes through a temporary WAV that the MP3
// encoder reads; that WAV is deleted whether encoding worked or not.
bool MakeSound(const SoundEntry& s, int index, const std::string& root) {
    std::string out = FilePath(root, s.path), name = fs::path(out).stem().string();
    std::vector<float> samples = s.music ? SynthesizeMusic(name, index) : SynthesizeEffect(name);
    std::string ext = fs::path(out).extension().string();
    if (ext == ".wav") return Publish(WriteWav(out + ".part", samples), out + ".part", out);
    std::string wav = out + ".part.wav";
    bool ok = WriteWav(wav, samples) && EncodeMp3(wav, out + ".part", s.music);
    fs::remove(wav);
    return Publish(ok, out + ".part", out);
}

bool MakeFile(const std::string& out, const std::function<bool(const std::string&)>& write) {
    return Publish(write(out + ".part"), out + ".part", out);
}

// Runs the jobs on all cores; false when any failed.
bool RunAll(const std::vector<std::pair<std::string, std::function<bool()>>>& jobs) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex report;
    unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < jobs.size();)
                if (!jobs[i].second()) {
                    std::lock_guard<std::mutex> lock(report);
                    std::fprintf(stderr, "datagen: could not make %s\n", jobs[i].first.c_str());
                    ok = false;
                }
        });
    for (auto& t : pool) t.join();
    return ok;
}

// Returns 0 with no work when not forced and up to date. The encoder check comes before any
// directory or file is touched.
int Generate(const std::string& root, bool force) {
    GaugeSizes gauges = ReadGaugeSizes(root);
    std::string stamp = StampText(gauges);
    if (!force && UpToDate(root, stamp)) return 0;
    if (!LameAvailable()) {
        std::fprintf(stderr, "datagen: the MP3 encoder 'lame' is not installed (apt-get install lame)\n");
        return 1;
    }
    auto start = std::chrono::steady_clock::now();
    for (const char* dir : {"/Graphics", "/Sounds", "/Musics", "/Properties"}) fs::create_directories(root + dir);
    // The stamp is removed before any job runs, so a run that stops partway leaves no stamp and
    // the next run makes everything again.
    fs::remove(root + kStampFile);

    std::vector<std::pair<std::string, std::function<bool()>>> jobs;
    const auto& sounds = SoundFiles();
    for (size_t i = 0; i < sounds.size(); ++i)  // music first: the longest jobs
        if (sounds[i].music) jobs.push_back({sounds[i].path, [&, i] { return MakeSound(sounds[i], int(i), root); }});
    for (const auto& p : Pictures())
        jobs.push_back({p.path, [&] {
                            return MakeFile(FilePath(root, p.path),
                                            [&](const std::string& f) { return MakePicture(p, gauges, f); });
                        }});
    for (size_t i = 0; i < sounds.size(); ++i)
        if (!sounds[i].music) jobs.push_back({sounds[i].path, [&, i] { return MakeSound(sounds[i], int(i), root); }});
    jobs.push_back(
        {"./Properties/G_Cursor.cur", [&] { return MakeFile(root + "/Properties/G_Cursor.cur", WriteCursorFile); }});
    jobs.push_back({"./Properties/icon.png", [&] { return MakeFile(root + "/Properties/icon.png", WriteWindowIcon); }});
    // On any failure the stamp is not written, so the next run repeats all the work.
    if (!RunAll(jobs)) return 1;

    std::ofstream(root + kStampFile) << stamp;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("datagen: made %zu pictures, %zu sound files, cursor and icon in %.1f s\n", Pictures().size(),
                sounds.size(), seconds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A non-negative status from answerOptions ends the program with that status; a negative one
    // lets normal parsing go on.
    if (const int status = answerOptions("talvrin-datagen", argc, argv, {{"--contact-sheet"}, {"--force"}}, kUsage);
        status >= 0)
        return status;
    std::vector<std::string> args(argv + 1, argv + argc);
    // The contact-sheet form needs exactly three arguments and exits with 1 when no page was
    // written.
    if (args.size() == 3 && args[0] == "--contact-sheet") {
        fs::create_directories(args[2]);
        auto pages = WriteContactSheets(args[1], args[2]);
        for (const auto& p : pages) std::printf("%s\n", p.c_str());
        return pages.empty() ? 1 : 0;
    }
    // --force is accepted only after the root; any other second argument, or more than two, prints
    // usage and exits with 2.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--force")) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    return Generate(args[0], args.size() == 2);
}
