#include "engine/render/DrawList.h"

#include <algorithm>

namespace mirel {

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    quads_ = 0;
}

DrawCommand& DrawList::CommandFor(Texture* texture, const ClipRect& clip, BlendMode blend) {
    if (commands_.empty() || commands_.back().texture != texture || !(commands_.back().clip == clip) ||
        commands_.back().blend != blend)
        commands_.push_back({texture, clip, blend, static_cast<uint32_t>(indices_.size()), 0});
    return commands_.back();
}

static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

void DrawList::AddQuad(Texture* texture, const Vector2 c[4], float u0, float v0, float u1, float v1, Color color,
                       const ClipRect& clip, BlendMode blend) {
    DrawCommand& cmd = CommandFor(texture, clip, blend);
    const auto base = static_cast<uint32_t>(vertices_.size());
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    // One insert each: this runs for every picture of every frame.
    const Vertex quad[4] = {{c[0].x, c[0].y, r, g, b, a, u0, v1},
                            {c[1].x, c[1].y, r, g, b, a, u0, v0},
                            {c[2].x, c[2].y, r, g, b, a, u1, v0},
                            {c[3].x, c[3].y, r, g, b, a, u1, v1}};
    vertices_.insert(vertices_.end(), quad, quad + 4);
    const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
    cmd.indexCount += 6;
    ++quads_;
}

void DrawList::AddTriangles(Texture* texture, const Vertex* v, size_t vertexCount, const uint32_t* idx,
                            size_t indexCount, const ClipRect& clip, BlendMode blend) {
    DrawCommand& cmd = CommandFor(texture, clip, blend);
    const auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + vertexCount);
    for (size_t i = 0; i < indexCount; ++i) indices_.push_back(base + idx[i]);
    cmd.indexCount += static_cast<uint32_t>(indexCount);
}

}  // namespace mirel
