#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mirel {

class GameObject;
class Component;

// Reads one component's properties from a template; every failure names the file, the node
// and the key. Properties nobody read are errors too, so a typo never passes silently.
class TemplateReader {
public:
    TemplateReader(const std::string& file, const nlohmann::json& props, GameObject* templateRoot,
                   std::string nodePath, std::string type);

    bool Has(const char* key) const;
    float Float(const char* key, float fallback);
    int Int(const char* key, int fallback);
    bool Bool(const char* key, bool fallback);
    std::string String(const char* key, const std::string& fallback = "");
    Vector2 Vec2(const char* key, Vector2 fallback);
    Vector3 Vec3(const char* key, Vector3 fallback);
    Color ColorValue(const char* key, Color fallback);
    std::vector<std::string> Strings(const char* key);
    std::vector<float> Floats(const char* key);
    // The raw value (marked as read), or null when absent.
    const nlohmann::json* Raw(const char* key);
    // A node of the same template, by its path from the template root.
    GameObject* Node(const char* key);
    template <typename T>
    T* Get(const char* key) {
        GameObject* n = Node(key);
        if (!n) return nullptr;
        T* c = FindComponent<T>(n);
        if (!c) Fail(key, "the node has no such component");
        return c;
    }
    // A picture: "@Group/Name" from the picture bundle of that group, else a resource path.
    std::shared_ptr<Sprite> SpriteRef(const char* key);

    [[noreturn]] void Fail(const char* key, const std::string& reason) const;
    void CheckAllRead() const;
    const std::string& nodePath() const { return nodePath_; }

private:
    template <typename T>
    static T* FindComponent(GameObject* n);
    const nlohmann::json& Need(const char* key, nlohmann::json::value_t kind);
    std::string file_;
    const nlohmann::json& props_;
    GameObject* root_;
    std::string nodePath_, type_;
    std::set<std::string> read_;
};

}  // namespace mirel

#include "engine/core/GameObject.h"

template <typename T>
T* mirel::TemplateReader::FindComponent(GameObject* n) {
    return n->GetComponent<T>();
}
