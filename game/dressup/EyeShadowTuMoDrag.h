#pragma once
#include "game/dressup/MakeUpTuMoDrag.h"

namespace mirel {

// The tool that paints EyeShadow layers.
class EyeShadowTuMoDrag : public MakeUpTuMoDrag {
public:
    EyeShadowTuMoDrag() : MakeUpTuMoDrag(BigEquipType::EyeShadow) {}
    const char* TypeName() const override { return "EyeShadowTuMoDrag"; }
};

}  // namespace mirel
