/*
 * Gives a component typed access to its JSON properties while a template is built. A missing key
 * gives the fallback or an empty result; a value of the wrong type throws an AssetError that names
 * the place. The getters fetch values through Raw, which notes each key found, and CheckAllRead
 * afterwards rejects the keys that were never fetched, so it has to run after the component has
 * loaded.
 */
#include "engine/assets/TemplateReader.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"

#include <fmt/format.h>

namespace mirel {

using nlohmann::json;

TemplateReader::TemplateReader(const std::string& file, const json& props, GameObject* templateRoot,
                               std::string nodePath, std::string type)
    : file_(file), props_(props), root_(templateRoot), nodePath_(std::move(nodePath)), type_(std::move(type)) {
    // Build has used "type" already to create the component, so it must not count as unknown.
    read_.insert("type");
}

// Always throws, so the getters go on after it without a return. A message reads like "file: node
// 'Cell/Top': Image.sprite: no picture '@UI/Frame'".
void TemplateReader::Fail(const char* key, const std::string& reason) const {
    throw AssetError(fmt::format("{}: node '{}': {}.{}: {}", file_, nodePath_, type_, key, reason));
}

// Does not mark the key as read: a property that is only tested with Has still fails in
// CheckAllRead.
bool TemplateReader::Has(const char* key) const { return props_.contains(key); }

// Null only when the key is absent. An explicit JSON null comes back as a value, so Float and its
// like reject it instead of using the fallback.
const json* TemplateReader::Raw(const char* key) {
    auto it = props_.find(key);
    if (it == props_.end()) return nullptr;
    read_.insert(key);
    return &*it;
}

float TemplateReader::Float(const char* key, float fallback) {
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(key, "expected a number");
    return v->get<float>();
}

int TemplateReader::Int(const char* key, int fallback) {
    const json* v = Raw(key);
    if (!v) return fallback;
    // Stricter than Float: 3 passes, but 3.0 is stored as a floating-point number and is refused.
    if (!v->is_number_integer()) Fail(key, "expected an integer");
    return v->get<int>();
}

bool TemplateReader::Bool(const char* key, bool fallback) {
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "expected true or false");
    return v->get<bool>();
}

std::string TemplateReader::String(const char* key, const std::string& fallback) {
    const json* v = Raw(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(key, "expected a string");
    return v->get<std::string>();
}

// A missing key and an empty array both give an empty vector.
std::vector<float> TemplateReader::Floats(const char* key) {
    std::vector<float> out;
    const json* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of numbers");
    for (auto& e : *v) {
        if (!e.is_number()) Fail(key, "expected an array of numbers");
        out.push_back(e.get<float>());
    }
    return out;
}

Vector2 TemplateReader::Vec2(const char* key, Vector2 fallback) {
    // Asked first because Floats gives an empty vector for a missing key, which would fail the
    // length check below.
    if (!Has(key)) return fallback;
    auto f = Floats(key);
    if (f.size() != 2) Fail(key, "expected [x, y]");
    return {f[0], f[1]};
}

Vector3 TemplateReader::Vec3(const char* key, Vector3 fallback) {
    if (!Has(key)) return fallback;
    auto f = Floats(key);
    if (f.size() != 3 && f.size() != 2) Fail(key, "expected [x, y, z]");
    // Two numbers are enough: [4, 5] reads as (4, 5, 0).
    return {f[0], f[1], f.size() == 3 ? f[2] : 0};
}

std::vector<std::string> TemplateReader::Strings(const char* key) {
    std::vector<std::string> out;
    const json* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of strings");
    for (auto& e : *v) {
        if (!e.is_string()) Fail(key, "expected an array of strings");
        out.push_back(e.get<std::string>());
    }
    return out;
}

Color TemplateReader::ColorValue(const char* key, Color fallback) {
    const json* v = Raw(key);
    if (!v) return fallback;
    if (v->is_string()) {
        Color c;
        if (!ParseHexColor(v->get<std::string>(), c)) Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return c;
    }
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        std::vector<float> f;
        // Anything that is not a number becomes -1, so the one test below catches it along with
        // negative channels. There is no upper limit, and three channels get alpha 1.
        for (auto& e : *v) f.push_back(e.is_number() ? e.get<float>() : -1);
        for (float x : f)
            if (x < 0) Fail(key, "expected colour channels as numbers");
        return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1};
    }
    Fail(key, "expected a colour");
}

// An absent key or null means no node; a path that leads nowhere is an error. The search from the
// copy's root can find any node, as all of them exist before the first component loads.
GameObject* TemplateReader::Node(const char* key) {
    const json* v = Raw(key);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_string()) Fail(key, "expected a node path");
    std::string path = v->get<std::string>();
    GameObject* n = root_->Find(path);
    if (!n) Fail(key, "no node '" + path + "' in this template");
    return n;
}

// An absent key and "" both mean no picture, while a reference that finds none is an error.
std::shared_ptr<Sprite> TemplateReader::SpriteRef(const char* key) {
    std::string ref = String(key);
    if (ref.empty()) return nullptr;
    auto s = Resources::LoadSpriteRef(ref);
    if (!s) Fail(key, "no picture '" + ref + "'");
    return s;
}

// Looks at the component's own keys only; what lies inside a nested value is up to the code that
// fetched it.
void TemplateReader::CheckAllRead() const {
    for (auto& [k, v] : props_.items())
        if (!read_.count(k)) Fail(k.c_str(), "unknown property");
}

}  // namespace mirel
