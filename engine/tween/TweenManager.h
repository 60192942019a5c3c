#pragma once
#include "engine/core/Scene.h"
#include "engine/tween/TweenSlot.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace mirel {

// Runs every tween of the game once a frame, after the behaviours' Update and the routines.
// It joins the active scene on the first tween, and Scene::Clear kills every tween silently.
// A tween first moves in the frame after the one it was made in, so its first step covers the
// time since it was made. Callbacks may kill and start tweens at any point: an ended tween's slot
// is reused only once the frame's walk is over.
class TweenManager final : public FrameSystem {
public:
    static TweenManager& Instance();

    // A new running tween with default settings; shortcuts then fill in its slot.
    Tween Create(TweenKind kind, float duration);
    // The slot of a live tween; null for an empty, finished or killed one.
    TweenSlot* Get(const Tween& tween);
    const TweenSlot* Get(const Tween& tween) const;

    void Kill(const Tween& tween, bool complete);
    // Places child on sequence's timeline at `at` seconds (plus the child's delay).
    void Insert(const Tween& sequence, float at, const Tween& child);

    // Each returns how many tweens it ended. Tweens inside sequences are left to their sequence.
    int KillTarget(const Object* target, bool complete = false);
    int KillId(int id, bool complete = false);
    int KillId(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    bool IsTweening(int id) const;
    bool IsTweening(std::string_view id) const;
    int ActiveCount() const;  // live tweens outside sequences

    void OnFrame() override;
    void OnSceneCleared() override;

private:
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    TweenManager();
    TweenSlot& At(uint32_t i) { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
    const TweenSlot& At(uint32_t i) const { return chunks_[i >> kChunkBits][i & (kChunkSize - 1)]; }
    TweenSlot* Resolve(const Tween& tween);

    void Step(TweenSlot& s, float dt);
    void FinishLoops(TweenSlot& s);
    void Start(TweenSlot& s);
    void Render(TweenSlot& s, int loop, float inLoop);
    void GotoSequence(TweenSlot& s, float time);
    void GotoChild(TweenSlot& c, float time, float full, bool forward);
    void Rewind(TweenSlot& s);
    void End(TweenSlot& s, bool complete);
    void Complete(TweenSlot& s);
    void Release(TweenSlot& s);
    void Recycle(TweenSlot& s);
    void Compact();
    void Fire(const TweenSlot& s, std::function<void()>& callback);
    template <typename Match>
    int KillWhere(const Match& match, bool complete);

    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    std::vector<std::unique_ptr<TweenExtras[]>> extraChunks_;
    uint32_t slotCount_ = 0;
    std::vector<uint32_t> free_;
    std::vector<TweenSlot*> active_;    // top-level tweens in the order they were made
    std::vector<TweenSlot*> released_;  // ended, waiting to be reused
    int depth_ = 0;   // inside the frame's walk or a callback
    int quiet_ = 0;   // callbacks are held back (playing backwards, jumping to the end)
    bool dirty_ = false;  // tweens ended or joined a sequence since the last compaction
    const TweenSlot* sequence_ = nullptr;  // the innermost sequence with a target being shown: it names a failing child
    bool registered_ = false;
};

}  // namespace mirel
