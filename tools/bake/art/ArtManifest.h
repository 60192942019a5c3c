#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/PictureFile.h"

namespace mirel::bake {

// One picture of content/art/manifest.json: what to draw and which bundle entry receives it.
struct PictureSpec {
    std::string group;                 // picture group; empty for a wardrobe picture
    std::string name;                  // asset name, exact case; the entry is name + ".pic"
    std::filesystem::path source;      // the SVG drawn last (on top)
    std::vector<std::filesystem::path> under;  // SVGs drawn first, in the same view as source
    std::filesystem::path card;        // optional backdrop drawn over the whole picture
    bool fitContent = false;           // view = the source's drawn area (plus pad) instead of its viewBox
    double pad = 0.0;                  // margin around the drawn area, as a fraction of the picture
    int width = 0;
    int height = 0;
    // The largest scale the game draws the picture at (at the reference screen size): it is
    // stored that much smaller and still lays out at width × height.
    double drawnScale = 1.0;
    std::string json;                  // the entry as written, part of the cache key

    // "thumb/<group in lower case>.bytes" or "item/<name in lower case>.bytes".
    std::string BundlePath() const;
    std::string EntryName() const { return name + PictureFile::kExtension; }
    std::vector<std::filesystem::path> Files() const;
    // The stored pixels' size: width × height at the drawn scale, at least one pixel.
    int StoredWidth() const;
    int StoredHeight() const;
};

class ArtManifest {
public:
    // Throws BakeError naming the manifest, the picture's index and name, and the bad key.
    static ArtManifest Load(const std::filesystem::path& manifestPath);

    const std::vector<PictureSpec>& Pictures() const { return pictures_; }

private:
    std::vector<PictureSpec> pictures_;
};

}  // namespace mirel::bake
