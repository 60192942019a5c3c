#pragma once
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

struct zip;

namespace mirel {

// A packed picture container (a zip file): pictures stored by name, read one at a time.
class Bundle {
public:
    // Null when the file is missing or not a container (the reason is logged).
    static std::shared_ptr<Bundle> Open(const std::string& filePath);
    ~Bundle();

    const std::string& path() const { return path_; }
    std::vector<std::string> AssetNames() const;
    // The picture stored as "<name>.pic" (see PictureFile) or "<name>.png" (exact case), or null.
    // Pictures are shared through the PictureCache: one already taken out is not decoded again.
    std::shared_ptr<Texture> LoadTexture(const std::string& name) const;
    std::shared_ptr<Sprite> LoadSprite(const std::string& name) const;
    bool ReadBytes(const std::string& entry, std::vector<uint8_t>& out) const;
    // A picture file's bytes (as read from bundlePath) as a texture, or null with the reason
    // logged. Touches no bundle and no cache, so it may run on any thread.
    static std::shared_ptr<Texture> DecodePicture(const std::vector<uint8_t>& bytes, const std::string& name,
                                                  const std::string& bundlePath);
    void Close();

private:
    Bundle() = default;
    std::shared_ptr<Texture> Decode(const std::string& name) const;
    std::string path_;
    ::zip* archive_ = nullptr;
};

}  // namespace mirel
