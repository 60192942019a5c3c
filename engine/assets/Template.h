#pragma once
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace mirel {

class GameObject;

// An object template ("prefab"): a JSON node tree with rectangles and typed components.
//   { "name": "Cell", "active": true,
//     "rect": { "anchor": "stretch" | "anchorMin": [x,y], "anchorMax": [x,y], "pivot": [x,y],
//               "pos": [x,y], "size": [w,h], "scale": [x,y] | s, "rot": deg, "offsetMin": [..], "offsetMax": [..] },
//     "components": [ { "type": "Image", "sprite": "@UI/Frame", "color": "#FFFFFFFF" } ],
//     "children": [ ... ] }
// A component property may name another node of the same template by its path from the
// template root ("Top/Button"; "" is the root itself).
class Template {
public:
    // Parses and checks the whole tree (component types, properties, references); throws
    // AssetError naming the file, the node path and the key.
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& path);
    static std::shared_ptr<Template> FromJson(nlohmann::json root, const std::string& path);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const nlohmann::json& root() const { return root_; }

    // A live copy named "<name>(Clone)" under parent (a scene root when null). Awake and
    // OnEnable run once the whole copy is built and filled.
    GameObject* Instantiate(GameObject* parent) const;

private:
    // Builds and fills a copy; only an activated copy wakes (the load-time check never does).
    GameObject* Make(GameObject* parent, bool activate) const;
    std::string name_, path_;
    nlohmann::json root_;
};

GameObject* Instantiate(const Template& t, GameObject* parent);

}  // namespace mirel
