#pragma once
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <type_traits>

namespace mirel {

// The game's asset loader: object templates by resource path, pictures from packed bundles.
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual Routine Init() = 0;
    // Null when there is no such template.
    virtual std::shared_ptr<Template> LoadPrefab(const std::string& path) = 0;
    // The bundle of that name in the streaming-assets folder, or null when it does not open.
    virtual std::shared_ptr<Bundle> GetBundle(const std::string& name) = 0;
    // Closes the bundles and forgets the cached templates. Assets already taken out stay valid.
    virtual void UnloadUnUsedAtlas(bool flag) = 0;

    // The picture `name` (exact case) of the picture group `group` (bundle "thumb/<group>").
    template <typename T>
    std::shared_ptr<T> GetGroupAssetsFromAB(const std::string& group, const std::string& name) {
        return AssetOf<T>(GetBundle("thumb/" + group), name);
    }
    // A wardrobe-sized picture that lives in its own bundle "item/<name>".
    template <typename T>
    std::shared_ptr<T> GetABAsset(const std::string& name) {
        return AssetOf<T>(GetBundle("item/" + name), name);
    }

private:
    template <typename T>
    static std::shared_ptr<T> AssetOf(const std::shared_ptr<Bundle>& bundle, const std::string& name) {
        static_assert(std::is_same_v<T, Sprite> || std::is_same_v<T, Texture>, "bundles hold pictures: Sprite or Texture");
        if (!bundle) return nullptr;
        if constexpr (std::is_same_v<T, Sprite>) return bundle->LoadSprite(name);
        else return bundle->LoadTexture(name);
    }
};

}  // namespace mirel
