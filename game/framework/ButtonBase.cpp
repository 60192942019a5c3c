/*
 * Adds press feedback and a click sound to Button. Each pointer handler runs the base behaviour
 * first, then its own effect; one effect player is shared by all instances.
 */
#include "game/framework/ButtonBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace mirel {

MIREL_COMPONENT(ButtonBase);

namespace {

std::function<void(std::string_view)>& EffectPlayer() {
    static std::function<void(std::string_view)> player;
    return player;
}

}  // namespace

void ButtonBase::SetEffectPlayer(std::function<void(std::string_view)> player) { EffectPlayer() = std::move(player); }

void ButtonBase::OnPointerDown(PointerEventData& e) {
    Button::OnPointerDown(e);
    Tweens::Kill(*transform());
    Tweens::Scale(*transform(), 0.95f, 0.1f).SetEase(Ease::OutCubic).SetUnscaled();
}

void ButtonBase::OnPointerUp(PointerEventData& e) {
    Button::OnPointerUp(e);
    // A release within the 0.1 s press would otherwise leave two tweens pulling the scale towards
    // 0.95 and 1.
    Tweens::Kill(*transform());
    Tweens::Scale(*transform(), 1.0f, 0.4f).SetEase(Ease::OutElastic).SetUnscaled();
}

void ButtonBase::OnPointerClick(PointerEventData& e) {
    Button::OnPointerClick(e);
    if (auto& play = EffectPlayer()) play("Clicked");
}

}  // namespace mirel
