#pragma once
#include "engine/core/Component.h"

namespace mirel {

// The VS animation's timeline events. Event must come before CloseVSPanel on the timeline, so
// that the dress panel is made while the VS screen still covers it.
class AniEvent : public Component {
public:
    // Closes the home and match panels and opens the dress panel.
    void Event();
    // The menu music pauses and the dress-up music starts.
    void PlayDressBGM();
    void CloseVSPanel();

    const char* TypeName() const override { return "AniEvent"; }
};

}  // namespace mirel
