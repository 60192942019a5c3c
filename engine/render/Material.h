#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace mirel {

// A named look for pictures: the shader picks how they are drawn ("UI/Default", "UI/Gray",
// "UI/MakeUpMask"), named texture slots and a tint feed it.
struct Material {
    std::string name;
    std::string shader = "UI/Default";
    Color color = Color::White();
    std::map<std::string, std::shared_ptr<Texture>> textures;

    std::shared_ptr<Texture> GetTexture(const std::string& slot) const {
        auto it = textures.find(slot);
        return it == textures.end() ? nullptr : it->second;
    }
    void SetTexture(const std::string& slot, std::shared_ptr<Texture> t) { textures[slot] = std::move(t); }
};

}  // namespace mirel
