/*
 * Shows a short text on a panel and closes it by timer. OnShow turns the second open parameter
 * into the label's text, and parameters it cannot use are logged and leave the label unchanged.
 * OpenAnimation slides the panel in and, once it has arrived, starts the timer that asks
 * PanelController to close it.
 */
#include "game/framework/ToastTip.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/Callback.h"
#include "game/framework/PanelController.h"
#include "game/framework/Tools.h"
#include "game/framework/Utility.h"

#include <fmt/format.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>

namespace mirel {

MIREL_REGISTER_PANEL(ToastTip);

namespace {

// any_cast matches the exact stored type and converts nothing, so an unsigned or a char*, for
// example, gives nullopt. A null const char* becomes empty text, since a std::string must not be
// built from null.
std::optional<std::string> Printable(const std::any& v) {
    if (auto* s = std::any_cast<std::string>(&v)) return *s;
    if (auto* s = std::any_cast<const char*>(&v)) return std::string(*s ? *s : "");
    if (auto* i = std::any_cast<int>(&v)) return std::to_string(*i);
    if (auto* i = std::any_cast<int64_t>(&v)) return std::to_string(*i);
    if (auto* f = std::any_cast<float>(&v)) return fmt::format("{}", *f);
    if (auto* d = std::any_cast<double>(&v)) return fmt::format("{}", *d);
    if (auto* b = std::any_cast<bool>(&v)) return std::string(*b ? "True" : "False");
    return std::nullopt;
}

}  // namespace

void ToastTip::OnInit() {
    resourcePath = "Windows/Toast";
    panelOrder = PanelOrder::CanvasTips;
    cacheType = CacheType::Cache;
}

void ToastTip::OnShow(const PanelPara& para) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so one test
    // covers both a missing and a mistyped kind.
    const ToastType* kind = para.empty() ? nullptr : std::any_cast<ToastType>(&para[0]);
    if (!kind || para.size() < 2) {
        Log::Error("ToastTip: the open parameters must be a ToastType and the content");
        return;
    }
    auto* label = FindComponent<Text>(panelTransform, "Text");
    if (!label) {
        Log::Errorf("ToastTip: the template {} has no child \"Text\" with a text", resourcePath);
        return;
    }
    if (*kind == ToastType::LangID) {
        const int* id = std::any_cast<int>(&para[1]);
        if (!id) {
            Log::Error("ToastTip: a LangID toast takes an int language id");
            return;
        }
        label->setText(Tools::Instance()->GetLanguage(*id));
        return;
    }
    auto text = Printable(para[1]);
    if (!text) {
        Log::Errorf("ToastTip: cannot show a value of type {}", DemangledName(para[1].type()));
        return;
    }
    label->setText(*text);
}

void ToastTip::OpenAnimation() {
    PanelBase::OpenAnimation();
    // Without this, a toast reopened 0.4 s after the previous one settled would be closed 0.6 s
    // later by the old timer.
    pendingClose_.Kill();
    if (!panelTransform) return;
    RectTransform& rt = panelTransform->transform();
    Tweens::Kill(rt);
    rt.setLocalPosition({0, -300, 0});
    // The toast may be destroyed during the slide, so the callback holds a Ref and tests it before
    // starting the timer.
    Tweens::LocalMove(rt, {0, 0, 0}, 0.1f).OnComplete([self = Ref<ToastTip>(this)] {
        if (!self) return;
        self->pendingClose_ =
            Tweens::DelayedCall(1.0f, [] { PanelController::Instance()->Close(kPanelName); }).SetTarget(self.get());
    });
}

}  // namespace mirel
