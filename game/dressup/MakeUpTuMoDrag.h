#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventInterfaces.h"
#include "game/data/BigEquipType.h"

#include <vector>

namespace mirel {

class MakeUpMask;
class RectTransform;

// A makeup tool in the tray: dragged over the face, its tip paints the newest paint layer of
// its category in and wipes the older ones; let go, it tilts back and returns to its place.
// Offsets are in design pixels and scaled to the screen by GameManager::ScaleOffset.
class MakeUpTuMoDrag : public Component,
                       public IPointerDownHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    static constexpr float kTilt = 25, kTiltTime = 0.2f, kHomeTime = 0.3f;
    // A moving stroke sounds the brush at most this often (seconds), however many frames it spans.
    static constexpr float kPaintSoundEvery = 0.35f;

    explicit MakeUpTuMoDrag(BigEquipType category = BigEquipType::None);

    RectTransform* m_Rect = nullptr;
    Vector3 m_offset;   // from the pointer to the tool's position while dragging
    Vector3 offsetPos;  // from the tool's position to its tip
    BigEquipType _bigEquipType = BigEquipType::None;
    Vector3 homePos;    // local position at creation; where a drag ends
    std::vector<Ref<MakeUpMask>> layers;  // the category's paint layers, taken on press

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void MoveToPointer(const PointerEventData& e);
    void ReturnHome();
    // The brush sound of a stroke that moves, spaced by kPaintSoundEvery.
    void PaintSound(const PointerEventData& e);

    // "m_offset" and "offsetPos" ([x, y] or [x, y, z]); the plain component also takes
    // "_bigEquipType" (a painted category's name).
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "MakeUpTuMoDrag"; }

protected:
    void Awake() override;

private:
    double lastPaintSound_ = -1e9;  // unscaled time of the last brush sound
};

}  // namespace mirel
