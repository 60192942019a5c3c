#pragma once
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mirel {

class Object;

enum class LoopType : unsigned char {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// A handle to a running tween. Handles are cheap to copy and safe to keep: once the tween has
// finished or was killed, every call on its handles does nothing and IsActive() is false.
// Setters return the handle, so a tween is configured in one chain:
//     Tweens::AnchorMove(rt, {0, 120}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete(done);
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);  // once, before the first loop
    // loops: how many times it plays; -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    // The tween dies silently, without callbacks, once target is freed; it is also what
    // TweenManager::KillTarget matches. Shortcuts set it to the node or component they move.
    Tween& SetTarget(const Object* target);
    // Runs on real time, so it keeps going while the time scale is 0.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);  // after every loop
    Tween& OnComplete(std::function<void()> callback);
    Tween& Pause();
    Tween& Play();

    // Ends the tween now; with complete it first jumps to its end and fires OnComplete.
    void Kill(bool complete = false);

    bool IsActive() const;   // neither finished nor killed
    bool IsPlaying() const;  // active and not paused
    float Duration() const;  // of one loop, without the delay

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 is never issued: a default handle refers to nothing
};

}  // namespace mirel
