#pragma once
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventInterfaces.h"

#include <string>

namespace mirel {

class CanvasScaler;

// The UI of the scene: the canvas root with its four layers, layout each frame, the pointer
// events, the draw list.
class UISystem : public FrameSystem {
public:
    static UISystem& Get();
    static constexpr const char* kLayers[4] = {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"};

    // Creates "CanvasRoot" and its layers (once) and registers with the scene.
    GameObject* CreateCanvasRoot(float matchWidthOrHeight);
    GameObject* canvasRoot() const;
    CanvasScaler* scaler() const;
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    float scaleFactor() const;

    // The top-most raycast target under a screen point (y up), or null.
    GameObject* Raycast(Vector2 screenPoint) const;
    // Builds the whole scene's geometry for an output of the screen size.
    void BuildDrawList(DrawList& list) const;

    // Pointer drag threshold in screen pixels.
    float dragThreshold = 10;

    void OnPreUpdate() override;
    void OnFrame() override;
    void OnSceneCleared() override;

private:
    void ProcessPointer();
    Ref<GameObject> root_;
    int screenW_ = 1080, screenH_ = 1920;
    // The pointer's press in progress.
    PointerEventData pointer_;
    Ref<GameObject> pressTarget_, clickTarget_, dragTarget_, hover_;
    bool pressing_ = false;
};

}  // namespace mirel
