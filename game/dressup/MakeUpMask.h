#pragma once
#include "engine/core/Component.h"

namespace mirel {

class Image;

// The paint layer of a painted makeup piece ("Corvel/Prefabs/Items/RoleMakeTuMoItem").
//
// For now the mask is uniform: a layer put on as a default (a bare none item) shows fully, a
// layer the player chose starts empty, waiting to be painted in by the makeup tools. The
// per-pixel mask, its strokes and its uploads are still to come and will replace the uniform
// alpha; the model and the wardrobe rules only ever call OnStart.
class MakeUpMask : public Component {
public:
    bool Is0To1 = true;       // painting turns pixels on (true) or wipes them (false)
    float oriaphValue = 0;    // alpha every mask pixel starts with
    float aphValue = 1;       // alpha a stroke writes
    Image* M_Img = nullptr;   // the layer's picture

    // startEmpty: the layer starts fully transparent; otherwise fully visible.
    void OnStart(bool startEmpty);

    const char* TypeName() const override { return "MakeUpMask"; }

protected:
    void Awake() override;
};

}  // namespace mirel
