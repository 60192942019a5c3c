#pragma once
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/ui/EventInterfaces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel {

class CanvasGroup;
struct UINodeFrame;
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
    // Every raycast target under a screen point, nearest first.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;
    // Runs the click receivers of that node alone (not of its parents), as a tap on it would.
    static void SendPointerClick(GameObject* target, PointerEventData& e);
    // Builds the whole scene's geometry for an output of the screen size.
    void BuildDrawList(DrawList& list) const;

    // Pointer drag threshold in screen pixels.
    float dragThreshold = 10;

    void OnPreUpdate() override;
    void OnFrame() override;
    void OnSceneCleared() override;

private:
    // The active tree in draw order, with each node's canvas groups, graphics and masks, so the
    // draw walk neither recurses nor scans components. Redone when GameObject::structureCount
    // moves. Each node's place on the output is kept while GameObject::changeCount and the
    // screen stay the same; groups, enabled flags, colours and pictures are read each frame.
    struct DrawEntry {
        const GameObject* node;
        uint32_t depth;                // 0 for a root
        uint32_t end;                  // the index after the node's subtree
        uint32_t firstGroup, endGroup;  // its canvas groups in drawGroups_
        uint32_t firstPart, endPart;    // its graphics and masks in drawParts_, in component order
        uint32_t placedIn;             // the placeEpoch_ that toOutput and rect hold
        Matrix2D toOutput;
        Rect rect;
    };
    struct DrawPart {
        Component* component;
        bool mask;
    };
    struct WalkState {
        Matrix2D toOutput;
        Rect rect;
        float alpha;
        ClipRect clip;
    };
    // Draws entry i when its groups leave it visible; false when they hide its subtree.
    bool DrawAt(uint32_t i, bool leaf, DrawList& list, UINodeFrame& frame) const;
    void FlattenAndDraw(const GameObject& node, uint32_t depth, bool draw, DrawList& list, UINodeFrame& frame) const;
    mutable std::vector<DrawEntry> drawEntries_;
    mutable std::vector<DrawPart> drawParts_;
    mutable std::vector<CanvasGroup*> drawGroups_;
    mutable std::vector<WalkState> walkStates_;
    mutable uint64_t flattenedAt_ = 0;
    mutable bool flattened_ = false;
    mutable uint64_t placedAt_ = 0;  // the change count and screen height of the places kept
    mutable int placedHeight_ = 0;
    mutable uint32_t placeEpoch_ = 0;

    void ProcessPointer();
    Ref<GameObject> root_;
    int screenW_ = 1080, screenH_ = 1920;
    // The pointer's press in progress.
    PointerEventData pointer_;
    Ref<GameObject> pressTarget_, clickTarget_, dragTarget_, hover_;
    bool pressing_ = false;
};

}  // namespace mirel
