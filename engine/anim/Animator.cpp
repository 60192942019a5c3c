/*
 * Plays one named state at a time: its clip's tracks pose the node and its children, and its
 * events call methods on the node's components. Play picks the state, has Bind look up the nodes,
 * and Sample poses them; after that Update moves time_ on through Advance, which samples again and
 * then sends the events passed on the way. time_ keeps counting across loops and ClipTime folds it
 * back into the clip. The bindings point into the tracks of the clip held in states_, so they have
 * to be rebuilt when the current state gets another clip.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(Animator);

void Animator::Load(TemplateReader& r) {
    if (const auto* states = r.Raw("states")) {
        if (!states->is_object()) r.Fail("states", "expected { \"state\": \"clip path\", … }");
        for (auto& [name, path] : states->items()) {
            // The error then names the entry at fault, such as "states.scroll".
            std::string key = "states." + name;
            if (!path.is_string()) r.Fail(key.c_str(), "expected a clip path");
            std::shared_ptr<const AnimationClip> clip;
            try {
                clip = AnimationClip::Load(path.get<std::string>());
            } catch (const AssetError& e) {
                r.Fail(key.c_str(), e.what());
            }
            if (!clip) r.Fail(key.c_str(), "no animation clip '" + path.get<std::string>() + "'");
            AddState(name, std::move(clip));
        }
    }
    defaultState_ = r.String("defaultState", defaultState_);
    // Checked after the states are in, since the default may name one of those just read.
    if (!defaultState_.empty() && !HasState(defaultState_)) r.Fail("defaultState", "no state '" + defaultState_ + "'");
    speed = r.Float("speed", speed);
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        Log::Warningf("Animator on '{}': state '{}' has no clip", gameObject() ? gameObject()->Path() : "?", name);
        return;
    }
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) {
            // Replacing in place keeps names unique and leaves current_ pointing at the same
            // state.
            states_[i].clip = std::move(clip);
            // The bindings point at the old clip's tracks. time_ stays, so playback goes on at the
            // same second of the new clip.
            if (static_cast<int>(i) == current_) Bind();
            return;
        }
    states_.push_back({name, std::move(clip)});
}

bool Animator::HasState(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return true;
    return false;
}

void Animator::OnEnable() {
    if (!defaultState_.empty()) Play(defaultState_);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    if (layer < -1 || layer > 0) {
        Log::Warningf("Animator on '{}': no layer {}", gameObject()->Path(), layer);
        return;
    }
    int index = -1;
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == state) index = static_cast<int>(i);
    if (index < 0) {
        Log::Warningf("Animator on '{}': no state '{}'", gameObject()->Path(), state);
        return;
    }
    current_ = index;
    const AnimationClip& clip = *states_[static_cast<size_t>(index)].clip;
    // NaN, infinity and negative values start at 0. A looping 2 s clip played at 2.5 gets time_ 5
    // and shows its pose at 1 s; a one-shot clip is held to 1, so time_ is 2.
    double n = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0;
    if (!clip.loop()) n = std::min(n, 1.0);
    time_ = n * clip.length();
    // Play itself sends no events. This flag lets the next Advance fire one lying exactly at the
    // start, such as an event at time 0.
    includeStart_ = true;
    ++playCount_;
    // Replaying the bound clip reuses the nodes found before; they are looked up again here only
    // for a different clip.
    if (boundClip_ != &clip) Bind();
    Sample(static_cast<float>(ClipTime(time_)));
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int) const {
    AnimatorStateInfo info;
    // Before the first successful Play the result has an empty name and zero length.
    if (current_ < 0) return info;
    const State& s = states_[static_cast<size_t>(current_)];
    info.name = s.name;
    info.length = s.clip->length();
    info.loop = s.clip->loop();
    // Not folded: a looping 1.5 s clip at 3.75 s reports 2.5, halfway through its third loop.
    info.normalizedTime = static_cast<float>(time_ / s.clip->length());
    return info;
}

void Animator::Bind() {
    bindings_.clear();
    boundClip_ = nullptr;
    if (current_ < 0) return;
    const AnimationClip& clip = *states_[static_cast<size_t>(current_)].clip;
    boundClip_ = &clip;
    for (const AnimationClip::Track& t : clip.tracks()) {
        GameObject* node = gameObject()->Find(t.path);
        // A missing node costs only its own track; the rest of the clip still plays.
        if (!node) {
            Log::Warningf("Animator on '{}': clip '{}' animates '{}', which is not there", gameObject()->Path(),
                          clip.name(), t.path);
            continue;
        }
        Binding b{&t, node, nullptr, nullptr};
        if (t.property == AnimationClip::Property::Alpha) {
            b.group = node->GetComponent<CanvasGroup>();
            if (!b.group) b.graphic = node->GetComponent<Graphic>();
            if (!b.group && !b.graphic)
                Log::Warningf("Animator on '{}': clip '{}' fades '{}', which has no canvas group or graphic",
                              gameObject()->Path(), clip.name(), t.path);
        }
        bindings_.push_back(std::move(b));
    }
}

double Animator::ClipTime(double time) const {
    const AnimationClip& clip = *states_[static_cast<size_t>(current_)].clip;
    // A one-shot clip stays on its last pose. A looping 1.5 s clip at 4 s is sampled at 1 s, and
    // at exactly 3 s it is back at 0.
    if (!clip.loop()) return std::min(time, static_cast<double>(clip.length()));
    return std::fmod(time, static_cast<double>(clip.length()));
}

void Animator::Sample(float t) {
    using P = AnimationClip::Property;
    for (Binding& b : bindings_) {
        GameObject* node = b.node.get();
        // The node may have gone since Bind.
        if (!node) continue;
        Vector2 v = b.track->Evaluate(t);
        RectTransform& rt = node->transform();
        switch (b.track->property) {
            // The other coordinate is read back, so separate "x" and "y" tracks on one node
            // combine instead of overwriting each other.
            case P::X: rt.setAnchoredPosition({v.x, rt.anchoredPosition().y}); break;
            case P::Y: rt.setAnchoredPosition({rt.anchoredPosition().x, v.x}); break;
            case P::Position: rt.setAnchoredPosition(v); break;
            case P::Scale: rt.setLocalScale({v.x, v.y, rt.localScale().z}); break;
            case P::Rotation: rt.setLocalRotationZ(v.x); break;
            case P::Alpha:
                if (CanvasGroup* g = b.group.get()) g->setAlpha(v.x);
                else if (Graphic* gr = b.graphic.get()) gr->setAlpha(v.x);
                break;
            case P::Active: node->SetActive(v.x >= 0.5f); break;
        }
    }
}

void Animator::Update() { Advance(static_cast<double>(Time::deltaTime()) * std::max(0.0f, speed)); }

void Animator::Advance(double seconds) {
    if (current_ < 0 || seconds <= 0) return;
    // An event handler may replace this state's clip through AddState; the extra reference keeps
    // the events being walked alive.
    std::shared_ptr<const AnimationClip> hold = states_[static_cast<size_t>(current_)].clip;
    const AnimationClip& clip = *hold;
    const double length = clip.length();
    const double from = time_;
    double to = from + seconds;
    if (!clip.loop()) to = std::min(to, length);
    if (to <= from) return;  // a one-shot clip that has ended
    // Stored before posing and sending, so a handler sees the new time and a Play it makes is not
    // overwritten afterwards.
    time_ = to;
    const bool includeStart = includeStart_;
    // Cleared before any handler runs, because a Play from a handler sets it again for its own
    // start.
    includeStart_ = false;
    const uint64_t play = playCount_;
    Sample(static_cast<float>(ClipTime(to)));
    // Posing can switch this very node off through an "active" track, and then its events stay
    // unsent.
    if (playCount_ != play || !isActiveAndEnabled()) return;

    // Every event in (from, to], or [from, to] right after Play, counted on the unwrapped
    // timeline so that each loop fires its own.
    const auto& events = clip.events();
    if (events.empty()) return;
    // With length 2, from 1.5 and to 4.5, loops 0 to 2 are walked: an event at 0.5 falls at 0.5,
    // 2.5 and 4.5, and the last two fire. A one-shot clip stays in loop 0.
    const auto firstLoop = static_cast<int64_t>(std::floor(from / length));
    const auto lastLoop = clip.loop() ? static_cast<int64_t>(std::floor(to / length)) : firstLoop;
    for (int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& e : events) {
            double at = static_cast<double>(loop) * length + e.time;
            // Relies on the events being in time order.
            if (at > to) break;
            // An event exactly at from was sent by the previous step, unless this is the first
            // step after Play.
            if (at < from || (at == from && !includeStart)) continue;
            if (!AnimationEvents::Send(*gameObject(), e))
                Log::Errorf("Animation event '{}' of clip '{}' on '{}' has no receiver", e.function, clip.name(),
                            gameObject()->Path());
            // The handler started another state or switched us off: the rest is not ours to fire.
            if (playCount_ != play || !isActiveAndEnabled()) return;
        }
    }
}

}  // namespace mirel
