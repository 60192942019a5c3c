/*
 * Turns an announced step into what the player sees: it looks the step up in a fixed table, finds
 * the control in the active scene and puts the hole, the effect and the tip there. Steps come in
 * as GuideStep events, except the first, which Begin shows directly. ShowStep sets things up once;
 * Tick then follows the target every frame, gives taps back if the target has gone and moves the
 * veil towards its goal. The tap callbacks handed to the Guide capture this object, so they must
 * not run after it is destroyed.
 */
#include "game/guide/GuideConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelController.h"
#include "game/guide/Guide.h"
#include "game/guide/GuideCtr.h"
#include "game/guide/GuidePanel.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace mirel {

namespace {

constexpr const char* kDressUI = "CanvasRoot/Canvas/DressPanel(Clone)/UI";
constexpr const char* kMakeUpTray = "CanvasRoot/Canvas/DressPanel(Clone)/UI/MakeUp";
constexpr const char* kLipAnchor = "CanvasRoot/Canvas/DressPanel(Clone)/PlayerContent/Player(Clone)/GUide_Lip";

// Keep leaves the tip as the step before or HideFx left it, so a step that needs it gone has to
// say Hide.
enum class TipMode { Keep, Show, Hide };
// Run from Guide::OnPointerClick, after the control itself has received the click.
enum class OnTap { Nothing, HideFx, HideFxAndLetTapsThrough, EndGuide };

// One row of the guide: whether the overlay catches taps, the tip, the control pointed at (a
// path, or cell `cell` of list `list` under the path) and what a tap on it does next.
struct StepRow {
    GuideType step;
    bool blocks;
    TipMode tip;
    int tipText;
    Vector2 tipOffset;  // scene units from the target
    const char* path;
    // Child indexes from zero; list -1 means that path names the control itself. DressItem is
    // child 0 of Bottom, then the third child of that list's content.
    int list, cell;
    OnTap onTap;
};

// RowOf takes the first match, so a step gets one row and the order of rows does not matter. The
// paths must match the scene's node names, "(Clone)" included.
constexpr StepRow kSteps[] = {
    {GuideType::HomeStartButton, true, TipMode::Show, 10037, {0, 1}, "CanvasRoot/Canvas/HomePanel(Clone)/StartButton", -1, -1, OnTap::HideFx},
    {GuideType::MatchStartButton, true, TipMode::Keep, 0, {}, "CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton", -1, -1,
     OnTap::HideFxAndLetTapsThrough},
    {GuideType::DressItem, false, TipMode::Keep, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Bottom", 0, 2, OnTap::Nothing},
    {GuideType::ToMakeUpButton, false, TipMode::Show, 10036, {-2.5f, 0}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/MakeUpButton", -1, -1,
     OnTap::Nothing},
    {GuideType::LipBigMenuItem, false, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right", 3, 1, OnTap::Nothing},
    {GuideType::MakeUpLipItem, false, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Bottom", 9, 1, OnTap::Nothing},
    {GuideType::LipDragAni, false, TipMode::Hide, 0, {}, nullptr, -1, -1, OnTap::Nothing},
    {GuideType::ToPreviewButton, false, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/PreViewButton", -1, -1, OnTap::Nothing},
    {GuideType::SubmitButton, false, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/SubmitLookButton", -1, -1, OnTap::HideFx},
    {GuideType::BackHomeButton, true, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/HomeContent/HomeButton", -1, -1,
     OnTap::EndGuide},
    {GuideType::DressBigMenuItem, false, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right", 2, 0, OnTap::Nothing},
    {GuideType::ToDressUpButton, false, TipMode::Hide, 0, {}, "CanvasRoot/Canvas/DressPanel(Clone)/UI/Right/DressUpButton", -1, -1,
     OnTap::Nothing},
};

const StepRow* RowOf(GuideType step) {
    for (const StepRow& row : kSteps)
        if (row.step == step) return &row;
    return nullptr;
}

// Takes a null node or an index out of range and gives null, so FindTarget can chain lookups
// without checking each one.
GameObject* Child(GameObject* node, int index) {
    return node && index >= 0 && index < node->childCount() ? node->GetChild(index) : nullptr;
}

// The middle of a node's rectangle on the screen.
Vector3 WorldCenter(const GameObject& node) {
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre even of a rotated
    // rectangle.
    Vector3 c[4];
    node.transform().GetWorldCorners(c);
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
}

}  // namespace

float GuideConfig::WorldUnit() { return static_cast<float>(UISystem::Get().screenHeight()) / 10.0f; }

GuideConfig::GuideConfig(Guide& guide) : guide_(guide) {
    GameObject* own = guide.gameObject();
    tip_ = own->Find("tip");
    fx_ = own->Find("GuideFx");
    finger_ = own->Find("finger");
    tipText_ = FindComponent<Text>(own, "tip/tipText");
    // A missing part is only logged: the methods below test each pointer before using it, and the
    // guide goes on without that part.
    if (!tip_ || !fx_ || !finger_ || !tipText_)
        Log::Errorf("GuideConfig: '{}' lacks one of tip, tip/tipText, GuideFx, finger", own->Path());
    EventCenter::AddListener(GuideType::GuideStep, this, &GuideConfig::ShowStep);
    EventCenter::AddListener(GuideType::GuideHideFx, this, &GuideConfig::HideFx);
    EventCenter::AddListener(GuideType::GuideLipOnMouseDown, this, &GuideConfig::OnLipMouseDown);
}

GuideConfig::~GuideConfig() {
    // The listeners are bound to this object, so the same three have to come off here or a later
    // broadcast would call into a destroyed one.
    EventCenter::RemoveListener(GuideType::GuideStep, this, &GuideConfig::ShowStep);
    EventCenter::RemoveListener(GuideType::GuideHideFx, this, &GuideConfig::HideFx);
    EventCenter::RemoveListener(GuideType::GuideLipOnMouseDown, this, &GuideConfig::OnLipMouseDown);
    fingerMove_.Kill();
}

void GuideConfig::Begin() {
    guide_.gameObject()->SetAsLastSibling();
    guide_.FillScreen();
    guide_.gameObject()->SetActive(true);
    // The veil fades in with the first step's effect.
    veil_ = 0;
    if (CutoutMask* veil = guide_.maskImage()) veil->setAlpha(0);
    // Replaces any step announced between the constructor, where listening starts, and this first
    // frame.
    ShowStep(GuideType::HomeStartButton);
}

GameObject* GuideConfig::FindTarget(GuideType step, std::string& path) const {
    const StepRow* row = RowOf(step);
    if (!row || !row->path) return nullptr;
    path = row->path;
    GameObject* node = Scene::Active().Find(row->path);
    if (row->list < 0) return node;
    // For the warning in ShowStep, so it is extended before the lookup can fail; DressItem ends in
    // "/UI/Bottom/#0/Viewport/Content/#2".
    path += fmt::format("/#{}/Viewport/Content/#{}", row->list, row->cell);
    GameObject* list = Child(node, row->list);
    return Child(list ? list->Find("Viewport/Content") : nullptr, row->cell);
}

void GuideConfig::ShowStep(GuideType step) {
    if (step == GuideType::GuideEnd) {
        End();
    } else if (const StepRow* row = RowOf(step)) {
        if (tip_) tip_->transform().setLocalScale({1, 1, 0});
        guide_.SetGuideMIngRaycast(row->blocks);
        if (row->tip == TipMode::Hide && tip_) tip_->SetActive(false);
        // The finger hint has no control of its own, so the focus of the step before stays in
        // place.
        if (step == GuideType::LipDragAni) {
            PlayFingerHint();
        } else {
            std::string path;
            GameObject* target = FindTarget(step, path);
            if (!target) {
                // Never lock the player out: with nothing to point at, every tap goes through.
                if (reportedMissing_.insert(step).second)
                    Log::Warningf("Guide: step {} has no control at '{}'; taps pass through", EnumMemberName(step), path);
                guide_.SetGuideMIngRaycast(false);
                guide_.Unfocus();
                HideFx();
            } else {
                std::function<void()> onTap;
                switch (row->onTap) {
                    case OnTap::Nothing: break;
                    case OnTap::HideFx: onTap = [this] { HideFx(); }; break;
                    case OnTap::HideFxAndLetTapsThrough:
                        // After MatchStartButton is tapped the overlay lets taps through until a
                        // later step whose row has blocks set.
                        onTap = [this] {
                            HideFx();
                            guide_.SetGuideMIngRaycast(false);
                        };
                        break;
                    // Comes back here as a GuideEnd event, which ShowStep turns into End.
                    case OnTap::EndGuide: onTap = [] { GuideCtr::Instance()->Guide_EndOver(); }; break;
                }
                guide_.FocusOn(target, Guide::Shape::Circle, std::move(onTap));
                const Vector3 at = WorldCenter(*target);
                if (fx_) {
                    fx_->SetActive(true);
                    fx_->transform().setPosition(at);
                }
                if (row->tip == TipMode::Show && tip_) {
                    if (tipText_) tipText_->setText(LanguageManager::Instance()->GetText(row->tipText));
                    const float unit = WorldUnit();
                    // On a screen 1080 pixels high the unit is 108, so an offset of {-2.5, 0} puts
                    // the tip's x 270 below the target's.
                    tip_->transform().setPosition({at.x + row->tipOffset.x * unit, at.y + row->tipOffset.y * unit, 0});
                    tip_->SetActive(true);
                }
            }
        }
    }
    // While the finger hint runs nothing else is pointed at.
    if (finger_ && finger_->activeSelf()) HideFx();
}

void GuideConfig::PlayFingerHint() {
    // Read when the step arrives, not when it was scheduled, so a hint still waiting out its delay
    // is dropped once the lip painting has begun.
    if (GuideCtr::Instance()->isClickLipItemTuMo || !finger_) return;
    // Without this a repeated announcement would leave two looping moves pulling at the same hand.
    fingerMove_.Kill();
    GameObject* tray = Scene::Active().Find(kMakeUpTray);
    GameObject* lips = Scene::Active().Find(kLipAnchor);
    if (!tray || !lips) {
        if (reportedMissing_.insert(GuideType::LipDragAni).second)
            Log::Warningf("Guide: step LipDragAni has no control at '{}'", tray ? kLipAnchor : kMakeUpTray);
        return;
    }
    Vector3 from = tray->transform().position();
    from.x += WorldUnit();
    RectTransform& hand = finger_->transform();
    hand.setPosition(from);
    finger_->SetActive(true);
    fingerMove_ = Tweens::Move(hand, lips->transform().position(), kFingerMoveTime).SetDelay(kFingerDelay).SetLoops(-1);
}

// Focus, hole and tap catching stay as they are; the veil fades out because FxShown turns false.
void GuideConfig::HideFx() {
    if (fx_) fx_->SetActive(false);
    if (tip_) tip_->SetActive(false);
}

// Has to deactivate the finger as well as stop it: while it is active, ShowStep hides the effect
// of whatever step it is given.
void GuideConfig::OnLipMouseDown() {
    if (tip_) tip_->SetActive(false);
    fingerMove_.Kill();
    if (finger_) finger_->SetActive(false);
}

bool GuideConfig::FxShown() const {
    // The scale counts too, because Tick hides an off-screen effect by scaling it to 0 and leaves
    // it active, ready to return with its control.
    return fx_ && fx_->activeSelf() && fx_->transform().localScale().x > 0;
}

void GuideConfig::Tick() {
    GameObject* target = guide_.target();
    if (target && fx_) {
        RectTransform& fx = fx_->transform();
        // Set before anchoredPosition is read below, so the screen test uses this frame's place.
        fx.setPosition(WorldCenter(*target));
        // Hidden while the control is off screen (a button that has slid away).
        const Rect screen = guide_.transform()->rect();
        const Vector2 at = fx.anchoredPosition();
        // Compared with half the overlay's size: at 1920 by 1080 the effect hides from y 540
        // upwards or when x is beyond 960 either way.
        const bool off = at.y >= screen.height * 0.5f || std::fabs(at.x) > screen.width * 0.5f;
        const float scale = off ? 0 : kFxScale;
        fx.setLocalScale({scale, scale, scale});
    }
    // A control that went away while the overlay catches taps would leave the player stuck.
    if (!target && guide_.catchesTaps()) {
        Log::Warning("Guide: the control pointed at is gone; taps pass through");
        guide_.SetGuideMIngRaycast(false);
        guide_.Unfocus();
    }
    if (CutoutMask* veil = guide_.maskImage()) {
        const float goal = target && FxShown() ? 1.0f : 0.0f;
        const float step = Time::unscaledDeltaTime() / kVeilFadeTime;
        // Moves by a fixed step and stops at the goal. A 0.05 s frame gives a step of 0.25, so a
        // full fade takes four such frames, with alpha 0.175, 0.35, 0.525 and 0.7.
        veil_ = veil_ < goal ? std::min(goal, veil_ + step) : std::max(goal, veil_ - step);
        veil->setAlpha(kVeilAlpha * veil_);
    }
}

void GuideConfig::End() {
    // Cleared before the panel closes, so the GuideCtr calls that test Running do nothing from
    // here on.
    PlayerPrefsData::SetIsGuide(false);
    PanelController::Instance()->Close(GuidePanel::kPanelName);
    Resources::UnloadUnusedAssets();
}

}  // namespace mirel
