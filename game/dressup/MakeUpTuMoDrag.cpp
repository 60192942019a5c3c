/*
 * Moves a makeup tool with the pointer and tells the paint layers which tool to follow. A press
 * takes the category's layers, the start of a drag gives each its direction and switches it on
 * through its image's raycast target, and each drag event moves the tool. Nothing is painted here:
 * the masks follow the tool's node themselves. The end of the drag switches the same layers off
 * and sends the tool home.
 */
#include "game/dressup/MakeUpTuMoDrag.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/GameManager.h"
#include "game/dressup/MakeUpMask.h"
#include "game/dressup/MakeUpToolsItemState.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

namespace mirel {

MIREL_COMPONENT(MakeUpTuMoDrag);

MakeUpTuMoDrag::MakeUpTuMoDrag(BigEquipType category) : Component(false), _bigEquipType(category) {}

void MakeUpTuMoDrag::Load(TemplateReader& r) {
    m_offset = r.Vec3("m_offset", m_offset);
    offsetPos = r.Vec3("offsetPos", offsetPos);
    if (r.Has("_bigEquipType")) {
        const std::string name = r.String("_bigEquipType");
        // None marks "no match yet", so an unknown name is told apart from the category given to
        // the constructor.
        _bigEquipType = BigEquipType::None;
        for (BigEquipType painted : {BigEquipType::Lip, BigEquipType::Face, BigEquipType::EyeBrow, BigEquipType::EyeLash,
                                     BigEquipType::EyeShadow})
            if (name == EnumMemberName(painted)) _bigEquipType = painted;
        if (_bigEquipType == BigEquipType::None)
            r.Fail("_bigEquipType", "expected a painted category: Lip, Face, EyeBrow, EyeLash or EyeShadow");
    }
}

void MakeUpTuMoDrag::Awake() {
    m_Rect = transform();
    // Kept in local space, so the place stays right when a parent such as the sliding tray moves.
    homePos = m_Rect->localPosition();
}

void MakeUpTuMoDrag::OnPointerDown(PointerEventData&) {
    // Cleared first, so a category without a state leaves no layers from the last press. The list
    // is a copy: a layer added later joins at the next press.
    layers.clear();
    auto& tools = GameManager::Instance()->dic_Tools;
    if (auto it = tools.find(_bigEquipType); it != tools.end() && it->second) layers = it->second->listItem;
}

void MakeUpTuMoDrag::OnBeginDrag(PointerEventData& e) {
    // A return home still running would pull the tool away from the finger.
    Tweens::Kill(*m_Rect);
    for (auto& layer : layers)
        if (MakeUpMask* mask = layer.get()) {
            mask->Set0To1(false, m_Rect, offsetPos);
            if (mask->M_Img) mask->M_Img->setRaycastTarget(true);
        }
    // The loop above set every layer to wipe, and this turns the last one back to painting: of
    // three layers, the first two wipe and the third paints.
    if (!layers.empty())
        if (MakeUpMask* newest = layers.back().get()) newest->Set0To1(true, m_Rect, offsetPos);
    Tweens::RotateZ(*m_Rect, kTilt, kTiltTime).SetUnscaled();
    MoveToPointer(e);
}

void MakeUpTuMoDrag::OnDrag(PointerEventData& e) {
    MoveToPointer(e);
    PaintSound(e);
}

void MakeUpTuMoDrag::PaintSound(const PointerEventData& e) {
    if (layers.empty() || (e.delta.x == 0 && e.delta.y == 0)) return;  // nothing to paint, or a tool held still
    const double now = Time::unscaledTime();
    // After a sound at 10.0 the next comes at 10.35 or later. The start value of -1e9 lets the
    // very first stroke sound at once.
    if (now - lastPaintSound_ < kPaintSoundEvery) return;
    lastPaintSound_ = now;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::PAINT);
}

void MakeUpTuMoDrag::OnEndDrag(PointerEventData&) { ReturnHome(); }

void MakeUpTuMoDrag::MoveToPointer(const PointerEventData& e) {
    // The canvas has no camera: the pointer's screen point is the world point on the tool's plane.
    const Vector3 position = m_Rect->position();
    const Vector3 target = Vector3(e.position) + m_offset * GameManager::Instance()->ScaleOffset;
    m_Rect->setPosition({target.x, target.y, position.z});
}

void MakeUpTuMoDrag::ReturnHome() {
    for (auto& layer : layers)
        if (MakeUpMask* mask = layer.get(); mask && mask->M_Img) mask->M_Img->setRaycastTarget(false);
    Tweens::RotateZ(*m_Rect, 0, kTiltTime).SetUnscaled();
    Tweens::LocalMove(*m_Rect, homePos, kHomeTime).SetUnscaled();
}

}  // namespace mirel
