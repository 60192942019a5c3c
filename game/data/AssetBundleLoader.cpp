#include "game/data/AssetBundleLoader.h"

#include "engine/assets/Resources.h"

#include <algorithm>
#include <cctype>

namespace mirel {

Routine AssetBundleLoader::Init() { co_await NextFrame(); }

std::shared_ptr<Template> AssetBundleLoader::LoadPrefab(const std::string& path) {
    auto it = prefabs.find(path);
    if (it == prefabs.end()) it = prefabs.emplace(path, Resources::LoadTemplate(path)).first;
    return it->second;
}

std::shared_ptr<Bundle> AssetBundleLoader::GetBundle(const std::string& name) {
    auto it = bundles.find(name);
    if (it != bundles.end()) return it->second;
    std::string file = name;
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto bundle = Bundle::Open(Resources::StreamingAssetsPath() + "/" + file + ".bytes");
    bundles.emplace(name, bundle);
    return bundle;
}

void AssetBundleLoader::UnloadUnUsedAtlas(bool /*flag*/) {
    // Pictures are copied out of a bundle when loaded, so closing it never takes them away,
    // whatever the flag says.
    for (auto& [name, bundle] : bundles)
        if (bundle) bundle->Close();
    bundles.clear();
    prefabs.clear();
    Resources::UnloadUnusedAssets();
}

}  // namespace mirel
