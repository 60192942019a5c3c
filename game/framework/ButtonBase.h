#pragma once
#include "engine/ui/Selectable.h"

#include <functional>
#include <string_view>

namespace mirel {

// The game's button: shrinks while pressed, springs back on release and sounds "Clicked" on a
// click. Its tweens run on real time, so it answers while the game is paused.
class ButtonBase : public Button {
public:
    // Plays a sound effect by name. Until the sound service installs itself here, clicks are
    // silent.
    static void SetEffectPlayer(std::function<void(std::string_view)> player);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    const char* TypeName() const override { return "ButtonBase"; }
};

}  // namespace mirel
