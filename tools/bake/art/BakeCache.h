#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "tools/bake/art/ArtManifest.h"

namespace mirel::bake {

// Remembers what the last bake produced, so that a bake only renders pictures whose entry or
// files changed and only rewrites bundles whose pictures changed.
class BakeCache {
public:
    explicit BakeCache(std::filesystem::path directory);

    // The picture's manifest entry, the baker's drawing version and the bytes of every file it draws.
    uint64_t KeyOf(const PictureSpec& picture);

    // True when the cached picture file was drawn from exactly this key.
    bool Has(const PictureSpec& picture, uint64_t key) const;
    std::string Load(const PictureSpec& picture) const;
    void Store(const PictureSpec& picture, uint64_t key, const std::string& bytes) const;

    // Bundles written by earlier bakes, with the key of their contents.
    const std::map<std::string, uint64_t>& Bundles() const { return bundles_; }
    void SetBundle(const std::string& bundlePath, uint64_t key) { bundles_[bundlePath] = key; }
    void ForgetBundle(const std::string& bundlePath) { bundles_.erase(bundlePath); }
    void SaveBundles() const;

private:
    std::filesystem::path PicturePath(const PictureSpec& picture) const;
    uint64_t FileHash(const std::filesystem::path& path);

    std::filesystem::path directory_;
    std::map<std::filesystem::path, uint64_t> fileHashes_;
    std::map<std::string, uint64_t> bundles_;
};

}  // namespace mirel::bake
