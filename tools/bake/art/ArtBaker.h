#pragma once
#include <filesystem>

namespace mirel::bake {

struct ArtBakeReport {
    int pictures = 0;        // in the manifest
    int rendered = 0;        // drawn this time (the rest came from the cache)
    int bundlesWritten = 0;
    int bundlesRemoved = 0;  // written by an earlier bake, no longer in the manifest
};

// Bakes every picture of the manifest into the bundles under outputDir ("thumb/…", "item/…").
class ArtBaker {
public:
    ArtBaker(std::filesystem::path manifest, std::filesystem::path outputDir, std::filesystem::path cacheDir,
             int jobs);
    ArtBakeReport Run();  // throws BakeError

private:
    std::filesystem::path manifest_, outputDir_, cacheDir_;
    int jobs_;
};

}  // namespace mirel::bake
