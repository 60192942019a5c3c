#pragma once
#include "game/dressup/MakeUpTuMoDrag.h"

namespace mirel {

// The tool that paints EyeBrow layers.
class EyeBrowTuMoDrag : public MakeUpTuMoDrag {
public:
    EyeBrowTuMoDrag() : MakeUpTuMoDrag(BigEquipType::EyeBrow) {}
    const char* TypeName() const override { return "EyeBrowTuMoDrag"; }
};

}  // namespace mirel
