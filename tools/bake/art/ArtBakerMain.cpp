// mirel_art_baker: renders the SVG art of content/art into the game's picture bundles.
//   mirel_art_baker <manifest.json> <StreamingAssets dir> <cache dir> [jobs]
#include <cstdio>
#include <string>

#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/common/BakeError.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: %s <manifest.json> <StreamingAssets dir> <cache dir> [jobs]\n", argv[0]);
        return 2;
    }
    try {
        const int jobs = argc == 5 ? std::stoi(argv[4]) : 2;
        mirel::bake::ArtBaker baker(argv[1], argv[2], argv[3], jobs);
        const auto report = baker.Run();
        std::printf("art: %d pictures, %d drawn, %d bundles written, %d removed\n", report.pictures,
                    report.rendered, report.bundlesWritten, report.bundlesRemoved);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art bake failed: %s\n", e.what());
        return 1;
    }
}
