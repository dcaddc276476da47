// Writes the seed corpus of the fuzz targets: archives of every version, plain and compressed, and
// compressed members. Usage: fuzz_make_corpus <corpus folder>
#include <string>

#include "tests/archive/ArchiveBuilder.h"

namespace ab = archive_builder;

int main(int argc, char** argv) {
    // Without a corpus folder argument nothing is written and the program exits with 1.
    if (argc < 2) return 1;
    const std::string root = argv[1];
    std::vector<uint8_t> text;
    // 300 short lines whose numbers cycle through only 17 values, so the text repeats and gives
    // the compressor matches to find.
    for (int i = 0; i < 300; ++i) {
        std::string line = "line " + std::to_string(i % 17) + " of the archive\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    // Versions 0 to 6, each written plain and compressed: 14 archives named v0p, v0c up to v6p,
    // v6c.
    for (int version = 0; version <= 6; ++version) {
        for (bool compress : {false, true}) {
            ab::Dir sub{"Sub", {{"b.wav", std::vector<uint8_t>(200, 0x41), compress}}, {}};
            ab::Dir root2{"", {{"a.png", text, compress}, {"\x83\x65.txt", {1, 2, 3}, compress}}, {sub}};
            std::string name = root + "/archive/v" + std::to_string(version) + (compress ? "c" : "p");
            // Version 4 is built with code page 1252 and every other version with 932; the third
            // option is true only for version 3.
            ab::WriteFile(name, ab::Build(root2, {version, version == 4 ? 1252u : 932u, version == 3}));
        }
    }
    // Names in the two-byte and four-byte code pages.
    const int wide[] = {1200, 1201, 32766, 32767};
    // Four archives, cp1200 to cp32767, with versions 4 + i % 3 (4, 5, 6, 4); a.png is compressed
    // only for even i.
    for (int i = 0; i < 4; ++i) {
        ab::Dir sub{"Sub", {{"b.wav", std::vector<uint8_t>(200, 0x41), true}}, {}};
        ab::Dir tree{"", {{"a.png", text, i % 2 == 0}, {"テスト.txt", {1, 2, 3}, false}}, {sub}};
        ab::WriteFile(root + "/archive/cp" + std::to_string(wide[i]),
                      ab::Build(ab::Encoded(tree, wide[i]), {4 + i % 3, static_cast<uint64_t>(wide[i]), false}));
    }
    // The LZ seeds: the repeating text, a 5000-byte run of one value, and 3000 bytes of (i * i) >>
    // 3 cut to a byte (i = 10 gives 12).
    ab::WriteFile(root + "/lz/text", ab::LzEncode(text));
    ab::WriteFile(root + "/lz/run", ab::LzEncode(std::vector<uint8_t>(5000, 0x41)));
    std::vector<uint8_t> mixed;
    for (int i = 0; i < 3000; ++i) mixed.push_back(static_cast<uint8_t>((i * i) >> 3));
    ab::WriteFile(root + "/lz/mixed", ab::LzEncode(mixed));
    return 0;
}
