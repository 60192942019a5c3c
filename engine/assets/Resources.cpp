/*
 * Finds assets by path below one root folder, loads them and shares what is already loaded. A
 * typical loader looks in its cache, resolves the path to a file by trying extensions, parses the
 * file and stores the result under the path it was asked for. Materials and plain text are read
 * anew on each call. Sprite references starting with '@' go through a bundle, other ones through a
 * texture file. The root and the caches live in one shared object that SetRoot replaces.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/PictureDecoder.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace mirel {
namespace fs = std::filesystem;

namespace {

// Templates and bundles are held strongly and stay until they are unloaded. Textures and sprites
// are held weakly: they are shared while someone uses them, and an expired entry counts as a miss.
struct Caches {
    std::string root = ".";
    std::map<std::string, std::shared_ptr<Template>> templates;
    std::map<std::string, std::weak_ptr<Texture>> textures;
    std::map<std::string, std::weak_ptr<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<Bundle>> bundles;
};

// Made on first use, so it is ready even for a call made while other static objects are being set
// up.
Caches& C() {
    static Caches c;
    return c;
}

}  // namespace

void Resources::SetRoot(const std::string& assetFolder) {
    // Replacing the whole object drops entries that were loaded from the old root, as the same
    // path may name another file under the new one. The root is set after it, or it would be reset
    // to ".".
    C() = Caches{};
    C().root = assetFolder;
    PictureCache::Get().Clear();
}

const std::string& Resources::root() { return C().root; }

std::string Resources::StreamingAssetsPath() { return C().root + "/StreamingAssets"; }

// The first extension that exists wins, so the order of the list is a priority. An empty extension
// takes the path as written, with whatever ending it has. The error code keeps a failed lookup
// from throwing; it just counts as not found.
std::string Resources::ResolveFile(const std::string& path, std::initializer_list<const char*> extensions) {
    for (const char* ext : extensions) {
        std::string file = C().root + "/" + path + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

// With both files present, "Table/list" gives list.txt and not list.json.
std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string file = ResolveFile(path, {".txt", ".json", ""});
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<Template> Resources::LoadTemplate(const std::string& path) {
    auto& cache = C().templates;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = ResolveFile(path, {".json"});
    if (file.empty()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    auto t = Template::Parse(ss.str(), file);
    // Reached only if Parse did not throw, so a broken template is never cached and fails again on
    // the next call.
    cache[path] = t;
    return t;
}

// Null for a missing or refused picture, an AssetError for one that cannot be read. Neither is
// cached, so the next call tries the file again.
std::shared_ptr<Texture> Resources::LoadTexture(const std::string& path) {
    auto& cache = C().textures;
    if (auto it = cache.find(path); it != cache.end())
        if (auto t = it->second.lock()) return t;
    std::string file = ResolveFile(path, {".png"});
    if (file.empty()) return nullptr;
    PixelBuffer px;
    std::string error;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    switch (PictureDecoder::Decode(bytes.data(), bytes.size(), px, error)) {
        case PictureDecoder::Result::Decoded: break;
        case PictureDecoder::Result::Refused:
            // As a missing picture: whoever needs it says so.
            Log::Errorf("Picture '{}' is refused: {}", file, error);
            return nullptr;
        case PictureDecoder::Result::Unreadable: throw AssetError(file + ": not a readable PNG: " + error);
    }
    auto t = Texture::Create(std::move(px), path);
    // The reloader keeps the resolved file name by value, so it does not depend on the path lookup
    // or on the root set later.
    t->SetReloader([file](PixelBuffer& out) {
        std::string e;
        return ImageCodec::LoadPngFile(file, out, e);
    });
    cache[path] = t;
    return t;
}

// Sprites have a cache of their own, so callers asking for the same path share one sprite while
// any of them holds it, not just one texture.
std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    auto& cache = C().sprites;
    if (auto it = cache.find(path); it != cache.end())
        if (auto s = it->second.lock()) return s;
    auto t = LoadTexture(path);
    if (!t) return nullptr;
    auto s = Sprite::FromTexture(std::move(t));
    cache[path] = s;
    return s;
}

// A bundle stays open in the cache until UnloadUnusedAssets or SetRoot, so loading many sprites of
// one group opens its file once.
std::shared_ptr<Bundle> Resources::GetBundle(const std::string& name) {
    auto& cache = C().bundles;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto b = Bundle::Open(StreamingAssetsPath() + "/" + name + ".bytes");
    cache[name] = b;
    return b;
}

// "@UI/Frame" gives the group "ui" and the name "Frame". The cut is at the first slash, so a name
// may hold further ones. group and name are left alone when the result is false.
bool Resources::SplitSpriteRef(const std::string& ref, std::string& group, std::string& name) {
    const size_t slash = ref.find('/');
    if (!ref.starts_with("@") || slash == std::string::npos) return false;
    group = ref.substr(1, slash - 1);
    // Passed as unsigned char because tolower is undefined for negative values, which a plain char
    // may hold for non-ASCII bytes.
    std::transform(group.begin(), group.end(), group.begin(), [](unsigned char ch) { return std::tolower(ch); });
    name = ref.substr(slash + 1);
    return true;
}

std::shared_ptr<Sprite> Resources::LoadSpriteRef(const std::string& ref) {
    if (ref.empty() || ref[0] != '@') return LoadSprite(ref);
    // The key is the reference as written, '@' included, so "@UI/Frame" and "@ui/Frame" are two
    // entries though they lead to the same bundle.
    auto& cache = C().sprites;
    if (auto it = cache.find(ref); it != cache.end())
        if (auto s = it->second.lock()) return s;
    std::string group, name;
    if (!SplitSpriteRef(ref, group, name)) return nullptr;
    auto bundle = GetBundle("thumb/" + group);
    if (!bundle) return nullptr;
    auto s = bundle->LoadSprite(name);
    if (s) cache[ref] = s;
    return s;
}

// Each call builds a new Material. Null means that there is no such file; a wrong value or a
// picture that cannot be found throws with the file and the key.
std::shared_ptr<Material> Resources::LoadMaterial(const std::string& path) {
    auto text = LoadText(path);
    if (!text) return nullptr;
    // Resolved again with the same extensions as LoadText, to name the file in the errors.
    std::string file = ResolveFile(path, {".txt", ".json", ""});
    nlohmann::json j = ContentJson::Parse(*text, file);
    auto m = std::make_shared<Material>();
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    m->name = path.substr(path.find_last_of('/') + 1);
    if (j.contains("shader")) {
        if (!j["shader"].is_string()) throw AssetError(file + ": shader: expected a string");
        m->shader = j["shader"].get<std::string>();
    }
    if (j.contains("color") && (!j["color"].is_string() || !ParseHexColor(j["color"].get<std::string>(), m->color)))
        throw AssetError(file + ": color: expected \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (j.contains("textures")) {
        for (auto& [slot, ref] : j["textures"].items()) {
            if (!ref.is_string()) throw AssetError(file + ": textures." + slot + ": expected a picture path");
            // Goes through LoadSpriteRef, so a slot may name a plain path or an "@Group/Name"
            // picture; only the sprite's texture is kept.
            auto s = LoadSpriteRef(ref.get<std::string>());
            if (!s) throw AssetError(file + ": textures." + slot + ": no picture '" + ref.get<std::string>() + "'");
            m->textures[slot] = s->texture;
        }
    }
    if (j.contains("floats")) {
        if (!j["floats"].is_object()) throw AssetError(file + ": floats: expected { \"name\": number, … }");
        for (auto& [key, value] : j["floats"].items()) {
            if (!value.is_number()) throw AssetError(file + ": floats." + key + ": expected a number");
            m->floats[key] = value.get<float>();
        }
    }
    if (j.contains("colors")) {
        if (!j["colors"].is_object()) throw AssetError(file + ": colors: expected { \"name\": \"#RRGGBBAA\", … }");
        for (auto& [key, value] : j["colors"].items()) {
            Color c;
            if (!value.is_string() || !ParseHexColor(value.get<std::string>(), c))
                throw AssetError(file + ": colors." + key + ": expected \"#RRGGBB\" or \"#RRGGBBAA\"");
            m->colors[key] = c;
        }
    }
    return m;
}

// Weak entries are erased once expired. Bundles and templates are let go here whether in use or
// not: those held elsewhere live on, but the next request loads a second object.
void Resources::UnloadUnusedAssets() {
    auto& c = C();
    std::erase_if(c.textures, [](auto& kv) { return kv.second.expired(); });
    std::erase_if(c.sprites, [](auto& kv) { return kv.second.expired(); });
    c.bundles.clear();
    c.templates.clear();
    PictureCache::Get().RequestTrim();
}

// The '#' may be left out. "#FF8000" gives 255, 128, 0 and, without a fourth pair, alpha 255. out
// is written only on success.
bool ParseHexColor(const std::string& text, Color& out) {
    std::string s = text;
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        try {
            size_t used = 0;
            v[i] = static_cast<unsigned>(std::stoul(s.substr(i * 2, 2), &used, 16));
            // stoul stops quietly at the first bad character: for "1G" it returns 1 with used at
            // 1, which this catches.
            if (used != 2) return false;
        } catch (...) {
            return false;
        }
    }
    out = Color::FromBytes(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                           static_cast<uint8_t>(v[3]));
    return true;
}

}  // namespace mirel
