// Writes every picture of the bundles in a folder as its own PNG file: the seeds of the picture
// target, straight from the shipped bundles.
#include "engine/assets/Bundle.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: seed_pictures BUNDLE_FOLDER OUT_FOLDER\n");
        return 2;
    }
    std::filesystem::create_directories(argv[2]);
    int written = 0;
    for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
        if (e.path().extension() != ".bytes") continue;
        auto bundle = mirel::Bundle::Open(e.path().string());
        if (!bundle) continue;
        for (const std::string& name : bundle->AssetNames())
            for (const char* extension : {".pic", ".png"}) {
                std::vector<uint8_t> bytes;
                if (!bundle->ReadBytes(name + extension, bytes)) continue;
                std::ofstream(std::filesystem::path(argv[2]) / (e.path().stem().string() + "-" + name + extension), std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                ++written;
            }
    }
    std::printf("%d pictures\n", written);
    return 0;
}
