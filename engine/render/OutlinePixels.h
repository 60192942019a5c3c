#pragma once
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture.h"

namespace mirel {

// The part `region` of a picture over an outline in `color` that reaches radiusX pixels beyond
// its opaque pixels across and radiusY up and down (an ellipse, so a stretched picture shows an
// even outline), on a canvas that many pixels larger on each side. The outline keeps the
// picture's soft edge: each pixel takes the most opaque source pixel within reach.
PixelBuffer OutlinePixels(const PixelBuffer& source, IntRect region, int radiusX, int radiusY, Color color);

}  // namespace mirel
