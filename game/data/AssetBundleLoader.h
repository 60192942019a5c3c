#pragma once
#include "game/data/ILoader.h"

#include <map>

namespace mirel {

// Templates and bundles are cached only until the next panel is destroyed (UnloadUnUsedAtlas):
// reload time traded for a small footprint. A bundle that failed to open is remembered as null
// and not tried again until then.
class AssetBundleLoader : public ILoader {
public:
    Routine Init() override;
    std::shared_ptr<Template> LoadPrefab(const std::string& path) override;
    // Opens streaming-assets + "/" + name in lower case + ".bytes".
    std::shared_ptr<Bundle> GetBundle(const std::string& name) override;
    void UnloadUnUsedAtlas(bool flag) override;

    std::map<std::string, std::shared_ptr<Bundle>> bundles;
    std::map<std::string, std::shared_ptr<Template>> prefabs;
};

}  // namespace mirel
