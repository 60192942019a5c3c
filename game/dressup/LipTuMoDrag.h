#pragma once
#include "game/dressup/MakeUpTuMoDrag.h"

namespace mirel {

// The lipstick: paints Lip layers and tells the first-play guide when it is taken and put back.
class LipTuMoDrag : public MakeUpTuMoDrag {
public:
    LipTuMoDrag() : MakeUpTuMoDrag(BigEquipType::Lip) {}
    void OnPointerDown(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    const char* TypeName() const override { return "LipTuMoDrag"; }
};

}  // namespace mirel
