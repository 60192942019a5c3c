#pragma once
#include "engine/core/Component.h"

namespace mirel {

// Lets the particle effects under its object draw in the interface without catching taps:
// when created, every particle emitter on the object and its children, shown or hidden, stops
// being a raycast target, so a tap goes through the sparkles to the control beneath.
class ChangeAllParticlesToUIParticle : public Component {
public:
    ChangeAllParticlesToUIParticle() : Component(false) {}
    const char* TypeName() const override { return "ChangeAllParticlesToUIParticle"; }

protected:
    void Awake() override;
};

}  // namespace mirel
