#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace mirel {

// The shine that "UI/ShinyFX" materials ask for: a soft bright band leaning across a picture.
// It is a second pass over the picture's own geometry, added through a white copy of its
// texture, so it lights the picture's opaque pixels and never a transparent one; the band's
// vertex alpha falls from its middle to nothing at its edges.
class ShinePass {
public:
    static constexpr const char* kShader = "UI/ShinyFX";
    // Where the band is: −1 just off the left edge, 1 just past the right one (beyond it, off).
    static constexpr const char* kPosition = "_ShinyFX_Pos_1";
    // Half the band's width, as a share of the picture's width.
    static constexpr const char* kWidth = "_ShinyFX_Width_1";
    // How far the band leans right for each unit up, in canvas units.
    static constexpr const char* kSlope = "_ShinyFX_Slope_1";
    // Brightness at the band's middle (0 to 1) and its colour.
    static constexpr const char* kGloss = "_ShinyFX_Gloss_1";
    static constexpr const char* kColor = "_ShinyFX_Color_1";

    // Adds the band over every triangle added to the list since `from`: a picture whose
    // rectangle is `rect` in the space `toOutput` maps to output pixels.
    static void Add(DrawList& list, DrawList::Mark from, const Material& material, const Matrix2D& toOutput,
                    const Rect& rect);
};

}  // namespace mirel
