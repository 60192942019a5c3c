#pragma once
#include "game/dressup/MakeUpTuMoDrag.h"

namespace mirel {

// The tool that paints EyeLash layers.
class EyeLashTuMoDrag : public MakeUpTuMoDrag {
public:
    EyeLashTuMoDrag() : MakeUpTuMoDrag(BigEquipType::EyeLash) {}
    const char* TypeName() const override { return "EyeLashTuMoDrag"; }
};

}  // namespace mirel
