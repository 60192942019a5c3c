#pragma once
#include "game/dressup/MakeUpTuMoDrag.h"

namespace mirel {

// The tool that paints Face layers.
class FaceTuMoDrag : public MakeUpTuMoDrag {
public:
    FaceTuMoDrag() : MakeUpTuMoDrag(BigEquipType::Face) {}
    const char* TypeName() const override { return "FaceTuMoDrag"; }
};

}  // namespace mirel
