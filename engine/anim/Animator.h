#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace mirel {

class CanvasGroup;
class Graphic;

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // looping: 1 more per loop played; otherwise 0..1
    float length = 0;          // seconds
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

// Plays keyframe clips on its node: a list of named states, each with a clip. In a template:
//   { "type": "Animator", "states": { "scroll": "Corvel/Anims/MatchScroll" }, "defaultState": "scroll", "speed": 1 }
// The default state starts from the beginning whenever the animator is enabled; without one
// nothing plays until Play. Time advances in scaled time in Update, times speed.
// Events fire once each when playback reaches their time (once per loop for looping clips), in
// time order, however far a frame jumps.
class Animator : public Component {
public:
    // 0 freezes the pose; values below 0 count as 0.
    float speed = 1;

    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    bool HasState(const std::string& name) const;
    const std::string& defaultState() const { return defaultState_; }
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }

    // Starts a state at a normalized time (0..1 of its length; a looping clip may pass 1) and
    // poses the nodes at once. Events earlier than that time do not fire. There is one layer:
    // -1 and 0 both name it.
    void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Animator"; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
    };
    struct Binding {
        const AnimationClip::Track* track;
        Ref<GameObject> node;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
    };
    void Bind();
    void Sample(float clipTime);
    void Advance(double seconds);
    double ClipTime(double time) const;

    std::vector<State> states_;
    std::string defaultState_;
    int current_ = -1;  // index in states_
    const AnimationClip* boundClip_ = nullptr;
    std::vector<Binding> bindings_;
    double time_ = 0;            // seconds since the state's start, loops included
    bool includeStart_ = false;  // an event exactly at the start time is still due
    uint64_t playCount_ = 0;     // tells an event handler's Play from the playback it interrupted
};

}  // namespace mirel
