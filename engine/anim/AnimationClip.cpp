/*
 * Reads an animation clip from JSON and samples its tracks at a given time. Loading looks in a
 * cache of clips still in use, then reads the text and parses it in one pass that checks each
 * value as it goes. The first fault throws an AssetError naming the file and the key path, so a
 * half-filled clip is not returned. Sampling relies on what parsing enforces: the keys of a track
 * are in time order and lie within the clip's length.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace mirel {

using nlohmann::json;

namespace {

// Carries the file name through parsing so that each error can say where it arose.
class ClipReader {
public:
    explicit ClipReader(const std::string& file) : file_(file) {}

    // Callers use a value straight after the check that would have failed it, so this must not
    // return.
    [[noreturn]] void Fail(const std::string& key, const std::string& why) const {
        throw AssetError(fmt::format("{}: {}: {}", file_, key, why));
    }

    // The result refers into obj, so the parsed root has to stay alive while it is used.
    const json& Need(const json& obj, const char* key, const std::string& where) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(Join(where, key), "missing");
        return *it;
    }

    float Number(const json& v, const std::string& key) const {
        if (!v.is_number()) Fail(key, "expected a number");
        return v.get<float>();
    }

    // Rejecting unknown names catches a misspelt optional property, which would otherwise be
    // ignored and leave its default. A stray "ease2" in a key is reported as
    // tracks[0].keys[1].ease2.
    void OnlyKeys(const json& obj, std::initializer_list<const char*> allowed, const std::string& where) const {
        for (auto& item : obj.items()) {
            const std::string& k = item.key();  // a named reference: clang 14 lambdas cannot capture a binding
            if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }))
                Fail(Join(where, k.c_str()), "unknown property");
        }
    }

    static std::string Join(const std::string& where, const char* key) {
        return where.empty() ? std::string(key) : where + "." + key;
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the reader.
    const std::string& file_;
};

AnimationClip::Property ParseProperty(const ClipReader& r, const json& v, const std::string& key) {
    static const std::map<std::string, AnimationClip::Property> names = {
        {"x", AnimationClip::Property::X},          {"y", AnimationClip::Property::Y},
        {"position", AnimationClip::Property::Position}, {"scale", AnimationClip::Property::Scale},
        {"rotation", AnimationClip::Property::Rotation}, {"alpha", AnimationClip::Property::Alpha},
        {"active", AnimationClip::Property::Active}};
    // A value that is not a string takes the same path as an unknown name, so both get the message
    // below.
    auto it = v.is_string() ? names.find(v.get<std::string>()) : names.end();
    if (it == names.end()) r.Fail(key, "expected x, y, position, scale, rotation, alpha or active");
    return it->second;
}

Vector2 ParseValue(const ClipReader& r, AnimationClip::Property p, const json& v, const std::string& key) {
    using P = AnimationClip::Property;
    if (p == P::Active) {
        if (v.is_boolean()) return {v.get<bool>() ? 1.0f : 0.0f, 0};
        r.Fail(key, "expected true or false");
    }
    if (p == P::Position || p == P::Scale) {
        // One number scales both axes: 1.5 becomes (1.5, 1.5).
        if (p == P::Scale && v.is_number()) return {v.get<float>(), v.get<float>()};
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            r.Fail(key, p == P::Scale ? "expected a number or [x, y]" : "expected [x, y]");
        return {v[0].get<float>(), v[1].get<float>()};
    }
    return {r.Number(v, key), 0};
}

}  // namespace

// Times outside the keys hold the first or last value. Between keys the value runs from the
// earlier key to the later one, shaped by the earlier key's ease, so the last key's ease has no
// effect.
Vector2 AnimationClip::Track::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    // With this return and the one above, the search below finds a key that has another before it,
    // which makes both next - 1 and next valid.
    if (t >= keys.back().time) return keys.back().value;
    // Keys are few; the first key after t ends the stretch that holds it.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // An on/off state holds until the next key; blending would give fractions between 0 and 1.
    if (property == Property::Active) return a.value;
    float span = b.time - a.time;
    // With keys at 1 s and 3 s, t = 1.5 gives 0.5 / 2 = 0.25.
    float u = span > 0 ? (t - a.time) / span : 1.0f;
    if (a.ease != Ease::Linear) u = EvaluateEase(a.ease, u);
    return Vector2::Lerp(a.value, b.value, u);
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& file) {
    ClipReader r(file);
    json root = ContentJson::Parse(text, file);
    if (!root.is_object()) r.Fail("(root)", "a clip must be an object");
    r.OnlyKeys(root, {"name", "length", "loop", "tracks", "events"}, "");
    auto clip = std::make_shared<AnimationClip>();
    // The file's stem is the default name, "walk" for walk.json, unless the clip gives its own.
    clip->name_ = std::filesystem::path(file).stem().string();
    if (auto it = root.find("name"); it != root.end()) {
        if (!it->is_string()) r.Fail("name", "expected a string");
        clip->name_ = it->get<std::string>();
    }
    clip->length_ = r.Number(r.Need(root, "length", ""), "length");
    // The negated test turns away NaN as well as zero and negative lengths.
    if (!(clip->length_ > 0)) r.Fail("length", "must be more than 0 seconds");
    if (auto it = root.find("loop"); it != root.end()) {
        if (!it->is_boolean()) r.Fail("loop", "expected true or false");
        clip->loop_ = it->get<bool>();
    }
    // Both ends are allowed, so a key or event may sit exactly at the clip's end. The length must
    // have been read before this is called.
    auto inClip = [&](float t, const std::string& key) {
        if (t < 0 || t > clip->length_) r.Fail(key, fmt::format("{} is outside the clip (0 to {})", t, clip->length_));
    };

    if (auto it = root.find("tracks"); it != root.end()) {
        if (!it->is_array()) r.Fail("tracks", "expected an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& tj = (*it)[i];
            std::string where = fmt::format("tracks[{}]", i);
            if (!tj.is_object()) r.Fail(where, "expected an object");
            r.OnlyKeys(tj, {"path", "property", "keys"}, where);
            Track track;
            if (auto p = tj.find("path"); p != tj.end()) {
                if (!p->is_string()) r.Fail(where + ".path", "expected a node path");
                track.path = p->get<std::string>();
            }
            // Read before the keys, because the property decides which form their values may take.
            track.property = ParseProperty(r, r.Need(tj, "property", where), where + ".property");
            const json& keys = r.Need(tj, "keys", where);
            if (!keys.is_array() || keys.empty()) r.Fail(where + ".keys", "expected a non-empty array of keys");
            for (size_t k = 0; k < keys.size(); ++k) {
                const json& kj = keys[k];
                std::string kw = fmt::format("{}.keys[{}]", where, k);
                if (!kj.is_object()) r.Fail(kw, "expected { \"time\": …, \"value\": … }");
                r.OnlyKeys(kj, {"time", "value", "ease"}, kw);
                Key key{r.Number(r.Need(kj, "time", kw), kw + ".time"), {}, Ease::Linear};
                inClip(key.time, kw + ".time");
                // Equal times are accepted and make a jump: with keys at 0, 1, 1 and 2, sampling
                // at 1 starts from the second of the pair. Earlier times are refused because
                // Evaluate does a binary search.
                if (!track.keys.empty() && key.time < track.keys.back().time)
                    r.Fail(kw + ".time", "keys must be in time order");
                key.value = ParseValue(r, track.property, r.Need(kj, "value", kw), kw + ".value");
                if (auto e = kj.find("ease"); e != kj.end()) {
                    // A non-string and an unknown name both end up as nullopt and share one error.
                    auto ease = e->is_string() ? ParseEase(e->get<std::string>()) : std::nullopt;
                    if (!ease) r.Fail(kw + ".ease", "not an easing name (Linear, OutQuad, …)");
                    key.ease = *ease;
                }
                track.keys.push_back(key);
            }
            clip->tracks_.push_back(std::move(track));
        }
    }

    if (auto it = root.find("events"); it != root.end()) {
        if (!it->is_array()) r.Fail("events", "expected an array");
        for (size_t i = 0; i < it->size(); ++i) {
            const json& ej = (*it)[i];
            std::string where = fmt::format("events[{}]", i);
            if (!ej.is_object()) r.Fail(where, "expected an object");
            r.OnlyKeys(ej, {"time", "function", "string", "int", "float"}, where);
            AnimationEvent e;
            e.time = r.Number(r.Need(ej, "time", where), where + ".time");
            inClip(e.time, where + ".time");
            const json& fn = r.Need(ej, "function", where);
            if (!fn.is_string() || fn.get<std::string>().empty()) r.Fail(where + ".function", "expected a method name");
            e.function = fn.get<std::string>();
            if (auto s = ej.find("string"); s != ej.end()) {
                if (!s->is_string()) r.Fail(where + ".string", "expected a string");
                e.stringParameter = s->get<std::string>();
            }
            if (auto n = ej.find("int"); n != ej.end()) {
                // A number written as 2.0 is a float to the JSON library and is refused here.
                if (!n->is_number_integer()) r.Fail(where + ".int", "expected an integer");
                e.intParameter = n->get<int>();
            }
            if (auto f = ej.find("float"); f != ej.end()) e.floatParameter = r.Number(*f, where + ".float");
            clip->events_.push_back(std::move(e));
        }
        // Unlike keys, events may be listed in any order. The stable sort keeps events with the
        // same time in file order.
        std::stable_sort(clip->events_.begin(), clip->events_.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    return clip;
}

// Returns null when there is no text to read, but throws when the text is malformed. The cache
// holds weak pointers, so callers share one clip while any of them keeps it, and a later load
// parses the file again. Failed loads leave no entry.
std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    // Keyed by the asset folder too, so a test that points Resources elsewhere never sees
    // another folder's clip.
    static std::map<std::string, std::weak_ptr<const AnimationClip>> cache;
    // The newline keeps folder and path apart, so "a" with "bc" and "ab" with "c" get different
    // keys.
    std::string key = Resources::root() + "\n" + path;
    if (auto it = cache.find(key); it != cache.end())
        if (auto clip = it->second.lock()) return clip;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    // The resolved name serves error messages and the default clip name; the requested path stands
    // in when nothing resolves.
    std::string file = Resources::ResolveFile(path, {".txt", ".json", ""});
    auto clip = Parse(*text, file.empty() ? path : file);
    // Clearing dead entries on each new load stops the map from growing with clips nobody holds.
    std::erase_if(cache, [](auto& kv) { return kv.second.expired(); });
    cache[key] = clip;
    return clip;
}

}  // namespace mirel
