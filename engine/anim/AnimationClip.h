#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>
#include <vector>

namespace mirel {

// A moment on a clip's timeline that calls a method by name on the animated object.
struct AnimationEvent {
    float time = 0;  // seconds from the start of the clip
    std::string function;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

// Keyframe animation of a node and its children, read from a JSON resource:
//   { "name": "MatchScroll", "length": 1.5, "loop": false,
//     "tracks": [
//       { "path": "",     "property": "position", "keys": [ { "time": 0, "value": [0, -40] },
//                                                           { "time": 0.5, "value": [0, 0], "ease": "OutQuad" } ] },
//       { "path": "Head", "property": "alpha",    "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] },
//       { "path": "Tip",  "property": "active",   "keys": [ { "time": 0, "value": false }, { "time": 1.2, "value": true } ] } ],
//     "events": [ { "time": 0.8, "function": "Event" },
//                 { "time": 1.4, "function": "CloseVSPanel", "string": "", "int": 0, "float": 0 } ] }
// "path" is relative to the animated node ("" is the node itself). Properties: "x", "y" and
// "position" (anchored position), "scale" (a number or [x, y]), "rotation" (z, degrees), "alpha"
// (the node's CanvasGroup when it has one, else its Graphic's colour) and "active" (a step: the
// last key at or before the time wins). Between keys values are interpolated linearly; a key's
// "ease" shapes the stretch from that key to the next. Keys are in time order, within 0..length.
class AnimationClip {
public:
    enum class Property { X, Y, Position, Scale, Rotation, Alpha, Active };
    struct Key {
        float time;
        Vector2 value;  // one-valued properties use x
        Ease ease;
    };
    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;
        Vector2 Evaluate(float time) const;
    };

    // The clip at a resource path ("Corvel/Anims/VS"), shared while anything holds it; null when
    // there is no such resource. Broken content throws AssetError naming the file and the key.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    static std::shared_ptr<const AnimationClip> Parse(const std::string& text, const std::string& file);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    // In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace mirel
