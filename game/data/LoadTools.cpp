/*
 * Loads sprites and sounds from the resources, and PNG pictures from the data folder into a
 * RawImage. LoadWebImg looks in the textures map first; on a miss it checks the path, decodes the
 * file, stores the texture and hands it to Show. The map holds its textures until
 * UnloadUnUserSprite empties it.
 */
#include "game/data/LoadTools.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <filesystem>

namespace mirel {
namespace fs = std::filesystem;

namespace {

// The file the name leads to, when it stays inside the folder after every link is followed.
bool InsideFolder(const fs::path& folder, const std::string& name, fs::path& file) {
    fs::path relative(name);
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Any ".." part is refused, even in a name like "a/../b.png" that would end up inside.
    for (const fs::path& part : relative)
        if (part == "..") return false;
    std::error_code ec;
    fs::path root = fs::canonical(folder, ec);
    if (ec) return false;
    // The weak form accepts a file that does not exist yet; such a name passes here and fails
    // later when the PNG is loaded.
    file = fs::weakly_canonical(root / relative, ec);
    if (ec) return false;
    // Compares whole path parts, not characters: with the root /save/data, the file
    // /save/data2/a.png differs at "data2" and is refused, though its text begins with the root's.
    auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end();
}

}  // namespace

std::shared_ptr<Sprite> LoadTools::loadResourcesSp(const std::string& path) { return Resources::LoadSprite(path); }

std::shared_ptr<AudioClip> LoadTools::loadResourcesAudio(const std::string& path) {
    std::string file = Resources::ResolveFile(path, {".wav", ".ogg"});
    if (file.empty()) {
        Log::Errorf("No sound resource \"{}\" (.wav or .ogg) below {}", path, Resources::root());
        return nullptr;
    }
    return AudioClip::LoadFromFile(file);
}

void LoadTools::LoadWebImg(const std::string& _url, int /*width*/, int /*height*/, RawImage* targetImg,
                           std::function<void()> action) {
    // A hit skips the disk, so a file rewritten under the same name keeps showing its old picture
    // until the map is cleared.
    if (auto it = textures.find(_url); it != textures.end()) {
        Show(it->second, targetImg, action);
        return;
    }
    const fs::path folder = Application::dataPath();
    const std::string address = "file://" + folder.string() + "/" + _url;
    fs::path file;
    if (!InsideFolder(folder, _url, file)) {
        Log::Error("LoadWebImg fail  url:" + address + " (the name leads out of the data folder; nothing was read)");
        return;
    }
    PixelBuffer pixels;
    std::string error;
    // On failure nothing is stored and action is not called; a later call with the same name tries
    // again.
    if (!ImageCodec::LoadPngFile(file.string(), pixels, error)) {
        Log::Error("LoadWebImg fail  url:" + address);
        return;
    }
    auto texture = Texture::Create(std::move(pixels), _url);
    textures[_url] = texture;
    Show(texture, targetImg, action);
}

void LoadTools::Show(const std::shared_ptr<Texture>& texture, RawImage* targetImg, const std::function<void()>& action) {
    // Without a target the texture is still kept and action still runs. The texture is set before
    // the sizing, which depends on it.
    if (targetImg) {
        targetImg->setTexture(texture);
        targetImg->SetNativeSize();
    }
    if (action) action();
}

void LoadTools::UnloadUnUserSprite(bool /*flag*/) {
    textures.clear();
    Resources::UnloadUnusedAssets();
}

}  // namespace mirel
