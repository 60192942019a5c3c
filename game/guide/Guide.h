#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <memory>

namespace mirel {

class CutoutMask;
class GameObject;
class GuideConfig;

// The guide's overlay: a veil over the whole screen with a hole around the control the guide
// points at, and the tap filter. While it catches taps, only a tap that lands on the focused
// control reaches the game (and then the step's callback runs); every other tap is swallowed.
// While it does not, taps pass through to whatever lies underneath and no callback runs.
class Guide : public Component, public IPointerClickHandler, public ITapForwarder {
public:
    enum class Shape { Circle = 0, Rect = 1, Null = 2 };

    Guide();
    ~Guide() override;

    // Points the overlay at a control; the hole follows it every frame while it exists.
    void FocusOn(GameObject* target, Shape shape, std::function<void()> onTargetClick);
    // Forgets the focus: no hole, and nothing a tap could reach.
    void Unfocus();
    // The hole's shape back to the circle (a rectangle focus keeps its rectangle otherwise).
    void FillScreen();
    // On: the overlay catches every tap and passes on only taps on the target. Off: taps go through.
    void SetGuideMIngRaycast(bool on);
    bool catchesTaps() const;

    GameObject* target() const { return target_.get(); }
    CutoutMask* maskImage() const { return maskImage_; }

    void OnPointerClick(PointerEventData& e) override;
    // A tap on the focused control (or a part of it) goes through to it.
    bool ForwardsTapTo(const GameObject& target) const override;
    const char* TypeName() const override { return "Guide"; }

    // Room left between the focused control and the edge of the hole, in canvas units.
    static constexpr float kHolePadding = 14;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Puts the hole where the target is now; no hole once it has gone.
    void PlaceHole();

    bool rectHole_ = false;
    CutoutMask* maskImage_ = nullptr;
    Ref<GameObject> target_;
    std::function<void()> onTargetClick_;
    std::unique_ptr<GuideConfig> config_;
    bool started_ = false;
};

}  // namespace mirel
