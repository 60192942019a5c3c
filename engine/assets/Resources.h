#pragma once
#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace mirel {

// Shipped resources by path below the asset folder, without extension ("Table/avatar",
// "Corvel/Prefabs/Tip/Tip", "Sound/Clicked"). A missing resource is null (and logged once by
// the caller that needs it); broken content throws AssetError.
class Resources {
public:
    static void SetRoot(const std::string& assetFolder);
    static const std::string& root();
    static std::string StreamingAssetsPath();

    static std::optional<std::string> LoadText(const std::string& path);
    static std::shared_ptr<Template> LoadTemplate(const std::string& path);
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // A material file: { "shader": "UI/Gray", "color": "#RRGGBBAA", "textures": { "_MainTex": "path" } }.
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
    // "@Group/Name": the picture Name of the bundle thumb/<group>; anything else: LoadSprite.
    static std::shared_ptr<Sprite> LoadSpriteRef(const std::string& ref);
    // The group (lower case) and the name of an "@Group/Name" reference; false for any other.
    static bool SplitSpriteRef(const std::string& ref, std::string& group, std::string& name);
    // A picture bundle below the streaming-assets folder ("thumb/ui" → thumb/ui.bytes), cached.
    static std::shared_ptr<Bundle> GetBundle(const std::string& name);

    // Forgets cached resources nothing else holds.
    static void UnloadUnusedAssets();
    // The file a path resolves to with one of the extensions, or "" when none exists.
    static std::string ResolveFile(const std::string& path, std::initializer_list<const char*> extensions);
};

bool ParseHexColor(const std::string& text, Color& out);

}  // namespace mirel
