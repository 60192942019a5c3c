#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/guide/GuideType.h"

#include <set>
#include <string>

namespace mirel {

class GameObject;
class Guide;
class Text;

// Shows the steps the guide controller announces: finds the step's control by its path at that
// moment, focuses the overlay on it, places the pointing effect and the tip, and plays the finger
// hint of the lip painting. Its parts are children of the overlay, found by name.
class GuideConfig {
public:
    explicit GuideConfig(Guide& guide);
    ~GuideConfig();
    GuideConfig(const GuideConfig&) = delete;
    GuideConfig& operator=(const GuideConfig&) = delete;

    // The overlay's first frame: to the front, a full veil, the home screen's start button.
    void Begin();
    // Every later frame: the effect follows the target and hides while it is off screen.
    void Tick();
    void ShowStep(GuideType step);
    void HideFx();
    void OnLipMouseDown();

    // The pointing effect is drawn for this scale; 0 hides it.
    static constexpr float kFxScale = 192;
    // How dark the veil is while the guide points at something, and how fast it comes and goes.
    static constexpr float kVeilAlpha = 0.7f;
    static constexpr float kVeilFadeTime = 0.2f;
    static constexpr float kFingerDelay = 0.2f;
    static constexpr float kFingerMoveTime = 1.5f;

    // The scene unit the step offsets are given in: a tenth of the screen's height, in pixels.
    static float WorldUnit();

private:
    void End();
    void PlayFingerHint();
    GameObject* FindTarget(GuideType step, std::string& path) const;
    bool FxShown() const;

    Guide& guide_;
    Ref<GameObject> tip_, fx_, finger_;
    Text* tipText_ = nullptr;
    float veil_ = 0;
    Tween fingerMove_;
    // A missing control is reported once per step, however often the step is announced.
    std::set<GuideType> reportedMissing_;
};

}  // namespace mirel
