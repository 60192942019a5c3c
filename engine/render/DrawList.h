#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace mirel {

// Same layout as the driver's vertex so a batch is handed over without copying.
struct Vertex {
    float x, y;  // output pixels, y down
    uint8_t r, g, b, a;
    float u, v;
};

enum class BlendMode : uint8_t { Alpha, Additive };

struct ClipRect {
    float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;  // output pixels, y down
    bool operator==(const ClipRect&) const = default;
    ClipRect Intersect(const ClipRect& o) const;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool unbounded() const { return x0 <= -1e8f && x1 >= 1e8f; }
};

struct DrawCommand {
    Texture* texture;  // null: untextured geometry
    ClipRect clip;
    BlendMode blend;
    uint32_t firstIndex, indexCount;
};

// The frame's geometry in draw order, batched: consecutive pieces with the same texture, clip
// and blend share one command.
class DrawList {
public:
    void Clear();
    // Corners in order: bottom-left, top-left, top-right, bottom-right; uv rectangle u0,v0 (top-left) to u1,v1.
    void AddQuad(Texture* texture, const Vector2 corners[4], float u0, float v0, float u1, float v1, Color color,
                 const ClipRect& clip, BlendMode blend = BlendMode::Alpha);
    // Free geometry (fans, rings); indices are relative to the vertices given.
    void AddTriangles(Texture* texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                      size_t indexCount, const ClipRect& clip, BlendMode blend = BlendMode::Alpha);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t quadCount() const { return quads_; }

private:
    DrawCommand& CommandFor(Texture* texture, const ClipRect& clip, BlendMode blend);
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    size_t quads_ = 0;
};

}  // namespace mirel
