/*
 * Turns a JSON node tree into live game objects. Parse and FromJson make the template and try it
 * out by building one copy; Instantiate builds the copies that are used. Both end in Make, which
 * works in two passes: Build creates all nodes and bare components and queues each component with
 * its JSON, then every queued component loads its properties through a TemplateReader. The copy
 * sleeps throughout, and an error in either pass destroys it.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/ContentLimits.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

namespace mirel {

using nlohmann::json;

namespace {

// A component waiting for its properties. props points into the template's own JSON, so an entry
// is good only while that tree stays unchanged; the queue lives within a single Make call.
struct Pending {
    Component* component;
    const json* props;
    std::string nodePath;
    std::string type;
};

[[noreturn]] void Fail(const std::string& file, const std::string& node, const std::string& key, const std::string& why) {
    throw AssetError(fmt::format("{}: node '{}': {}: {}", file, node, key, why));
}

// One number stands for both axes: "scale": 2 reads as (2, 2), and the same holds for the other
// pairs in a rect.
Vector2 ReadVec2(const json& v, const std::string& file, const std::string& node, const char* key) {
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(file, node, std::string("rect.") + key, "expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

void ApplyRect(RectTransform& rt, const json& r, const std::string& file, const std::string& node) {
    if (!r.is_object()) Fail(file, node, "rect", "expected an object");
    // nlohmann::json walks an object's keys in sorted order, not in file order. So "anchor" is
    // applied before "anchorMin", "anchorMax" and "size", and these can refine a preset.
    for (auto& [key, v] : r.items()) {
        const char* k = key.c_str();
        if (key == "anchor") {
            static const std::map<std::string, std::pair<Vector2, Vector2>> presets = {
                {"stretch", {{0, 0}, {1, 1}}},       {"center", {{.5f, .5f}, {.5f, .5f}}},
                {"top", {{.5f, 1}, {.5f, 1}}},       {"bottom", {{.5f, 0}, {.5f, 0}}},
                {"left", {{0, .5f}, {0, .5f}}},      {"right", {{1, .5f}, {1, .5f}}},
                {"topLeft", {{0, 1}, {0, 1}}},       {"topRight", {{1, 1}, {1, 1}}},
                {"bottomLeft", {{0, 0}, {0, 0}}},    {"bottomRight", {{1, 0}, {1, 0}}},
                {"stretchTop", {{0, 1}, {1, 1}}},    {"stretchBottom", {{0, 0}, {1, 0}}},
                {"stretchLeft", {{0, 0}, {0, 1}}},   {"stretchRight", {{1, 0}, {1, 1}}},
                {"stretchHorizontal", {{0, .5f}, {1, .5f}}}, {"stretchVertical", {{.5f, 0}, {.5f, 1}}}};
            auto it = v.is_string() ? presets.find(v.get<std::string>()) : presets.end();
            if (it == presets.end()) Fail(file, node, "rect.anchor", "unknown anchor preset");
            rt.setAnchors(it->second.first, it->second.second);
            // Along a stretched axis sizeDelta is added to the parent's extent, so it is zeroed to
            // fill the parent exactly. "stretchTop" has anchors (0, 1) and (1, 1): x differs and
            // becomes 0, while y keeps its height. A "size" in the rect is left to decide for
            // itself.
            if (!r.contains("size")) {
                Vector2 s = rt.sizeDelta();
                if (it->second.first.x != it->second.second.x) s.x = 0;
                if (it->second.first.y != it->second.second.y) s.y = 0;
                rt.setSizeDelta(s);
            }
        } else if (key == "anchorMin") rt.setAnchorMin(ReadVec2(v, file, node, k));
        else if (key == "anchorMax") rt.setAnchorMax(ReadVec2(v, file, node, k));
        else if (key == "pivot") rt.setPivot(ReadVec2(v, file, node, k));
        else if (key == "pos") rt.setAnchoredPosition(ReadVec2(v, file, node, k));
        else if (key == "size") rt.setSizeDelta(ReadVec2(v, file, node, k));
        else if (key == "scale") {
            Vector2 s = ReadVec2(v, file, node, k);
            rt.setLocalScale({s.x, s.y, 1});
        } else if (key == "rot") {
            if (!v.is_number()) Fail(file, node, "rect.rot", "expected degrees");
            rt.setLocalRotationZ(v.get<float>());
        } else if (key != "offsetMin" && key != "offsetMax") {
            Fail(file, node, "rect." + key, "unknown rect property");
        }
    }
    // Offsets last: they depend on the anchors and pivot.
    if (r.contains("offsetMin")) rt.setOffsetMin(ReadVec2(r["offsetMin"], file, node, "offsetMin"));
    // After offsetMin, so where the two disagree with an earlier size or position, the offsets
    // win.
    if (r.contains("offsetMax")) rt.setOffsetMax(ReadVec2(r["offsetMax"], file, node, "offsetMax"));
}

// One call per level: the depth is bounded so that a tree made in code cannot exhaust the stack
// either (a parsed one is bounded already, each level being two JSON levels).
void Build(const json& j, GameObject* node, const std::string& file, const std::string& path, std::vector<Pending>& out,
           int depth) {
    // Fills a node that already exists, then creates and fills its children. path serves the error
    // messages: it starts with the template's name, as in "Cell/Top", whereas node references
    // inside the template leave that name out.
    if (!j.is_object()) Fail(file, path, "", "a node must be an object");
    if (depth > ContentLimits::Current().jsonDepth)
        Fail(file, path, "children", fmt::format("nodes nested deeper than {} levels (the jsonDepth limit)", ContentLimits::Current().jsonDepth));
    // Every key is checked against the known ones first, so a misspelt "componets" fails instead
    // of being ignored.
    for (auto& [key, v] : j.items()) {
        if (key == "name" || key == "active") continue;
        if (key == "rect") ApplyRect(node->transform(), v, file, path);
        else if (key != "components" && key != "children") Fail(file, path, key, "unknown node property");
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (!it->is_boolean()) Fail(file, path, "active", "expected true or false");
        // Only false needs a call. For the template's root it changes nothing, since Make has put
        // the root to sleep already and applies its "active" value at the very end.
        if (node->parent() && !it->get<bool>()) node->SetActive(false);
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) Fail(file, path, "components", "expected an array");
        for (auto& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                Fail(file, path, "components", "each component needs a \"type\"");
            std::string type = c["type"].get<std::string>();
            auto component = ComponentRegistry::Create(type);
            if (!component) Fail(file, path, "components", "unknown component type '" + type + "'");
            // Added now but loaded later: a property may name a node further down the tree that
            // does not exist yet.
            out.push_back({node->AddComponent(std::move(component)), &c, path, type});
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) Fail(file, path, "children", "expected an array");
        for (auto& child : *it) {
            if (!child.is_object() || !child.contains("name") || !child["name"].is_string())
                Fail(file, path, "children", "each child needs a \"name\"");
            std::string name = child["name"].get<std::string>();
            GameObject* c = GameObject::Create(name, node);
            // The root is level 1, so a child of the root is built at level 2.
            Build(child, c, file, path + "/" + name, out, depth + 1);
        }
    }
}

}  // namespace

// The name, path and JSON must all be set before the trial copy, since Make reads them. If that
// copy throws, the exception passes on and the caller gets no template.
std::shared_ptr<Template> Template::FromJson(json root, const std::string& path) {
    auto t = std::make_shared<Template>();
    t->path_ = path;
    if (!root.is_object() || !root.contains("name") || !root["name"].is_string())
        throw AssetError(path + ": the template root needs a \"name\"");
    t->name_ = root["name"].get<std::string>();
    t->root_ = std::move(root);
    // Building one sleeping copy checks every type, property and reference now rather than on
    // first use; it never wakes, so no component's Awake runs for it.
    GameObject* probe = t->Make(nullptr, false);
    GameObject::DestroyImmediate(probe);
    return t;
}

std::shared_ptr<Template> Template::Parse(const std::string& text, const std::string& path) {
    // Bad JSON text fails in ContentJson, a bad tree in FromJson; both get path so that they can
    // name the file.
    return FromJson(ContentJson::Parse(text, path), path);
}

GameObject* Template::Instantiate(GameObject* parent) const { return Make(parent, true); }

// Shared by the trial copy and the real ones, so what passes at load time has gone through the
// same steps that Instantiate takes.
GameObject* Template::Make(GameObject* parent, bool activate) const {
    GameObject* copy = GameObject::Create(name_ + "(Clone)", parent);
    // Built asleep: nothing wakes before every node, component and reference is in place.
    copy->SetActive(false);
    try {
        std::vector<Pending> pending;
        Build(root_, copy, path_, name_, pending, 1);
        // Runs in the order Build queued them: a node's components as listed, then those of its
        // children, depth first.
        for (Pending& p : pending) {
            TemplateReader reader(path_, *p.props, copy, p.nodePath, p.type);
            p.component->Load(reader);
            // Must follow Load, as it reports the keys that Load did not ask for.
            reader.CheckAllRead();
        }
    } catch (...) {
        // Removes the half-built tree, so a failed copy does not stay behind in the scene or under
        // parent.
        GameObject::DestroyImmediate(copy);
        throw;
    }
    if (!activate) return copy;
    auto active = root_.find("active");
    // Without an "active" key the copy wakes here; with false it is returned asleep, and it is for
    // the caller to wake it.
    copy->SetActive(active == root_.end() || (active->is_boolean() && active->get<bool>()));
    return copy;
}

GameObject* Instantiate(const Template& t, GameObject* parent) { return t.Instantiate(parent); }

}  // namespace mirel
