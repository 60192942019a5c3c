#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace mirel {

// A named look for pictures: the shader picks how they are drawn ("UI/Default", "UI/Gray",
// "UI/ShinyFX", "UI/OutlineEx", "UI/MakeUpMask"); named texture slots, floats and colours feed
// it. A graphic that carries a material is drawn the way its shader says, with the parameters
// read every frame, so tweening a parameter animates the look.
struct Material {
    std::string name;
    std::string shader = "UI/Default";
    Color color = Color::White();
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;

    std::shared_ptr<Texture> GetTexture(const std::string& slot) const {
        auto it = textures.find(slot);
        return it == textures.end() ? nullptr : it->second;
    }
    void SetTexture(const std::string& slot, std::shared_ptr<Texture> t) { textures[slot] = std::move(t); }
    float GetFloat(std::string_view name, float fallback = 0) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const {
        auto it = colors.find(name);
        return it == colors.end() ? fallback : it->second;
    }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
};

}  // namespace mirel
