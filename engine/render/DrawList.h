#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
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
    // True when geometry within these bounds can light no pixel of the clip as the driver applies
    // it (widened to whole pixels), so it need not be submitted.
    bool Excludes(float minX, float minY, float maxX, float maxY) const;
};

// A command's indices count from its own first vertex, so the driver is handed (and checks)
// only the vertices the command draws, not the whole frame's.
struct DrawCommand {
    Texture* texture;  // null: untextured geometry
    ClipRect clip;
    BlendMode blend;
    uint32_t firstIndex, indexCount;
    uint32_t firstVertex, vertexCount;
};

// The frame's geometry in draw order, batched: consecutive pieces with the same texture, clip
// and blend share one command. Pieces wholly outside their clip are left out.
class DrawList {
public:
    void Clear();
    // Corners in order: bottom-left, top-left, top-right, bottom-right; uv rectangle u0,v0 (top-left) to u1,v1.
    void AddQuad(Texture* texture, const Vector2 corners[4], float u0, float v0, float u1, float v1, Color color,
                 const ClipRect& clip, BlendMode blend = BlendMode::Alpha);
    // The same for a rectangle r of a space that m maps to output pixels, in a colour packed by
    // PackColor: what a picture draws every frame, with the corners worked out in place.
    void AddRect(Texture* texture, const Matrix2D& m, const Rect& r, float u0, float v0, float u1, float v1,
                 uint32_t rgba, const ClipRect& clip, BlendMode blend = BlendMode::Alpha);
    // A colour as the vertex's r, g, b, a bytes (clamped to 0..1), in memory order.
    static uint32_t PackColor(Color color);
    // Free geometry (fans, rings); indices are relative to the vertices given.
    void AddTriangles(Texture* texture, const Vertex* vertices, size_t vertexCount, const uint32_t* indices,
                      size_t indexCount, const ClipRect& clip, BlendMode blend = BlendMode::Alpha);

    // Once the frame's geometry is all in: lets commands of the same texture, clip and blend come
    // together and joins them, so a screen's labels on the shared text atlas draw in one call
    // although pictures lie between them in draw order. A command moves only past commands whose
    // pixels it cannot touch (bounds with clips, widened to whole pixels), so the frame looks
    // the same. Marks taken before are no longer valid. A list of more than kMostBatched
    // commands is left as it is.
    static constexpr size_t kMostBatched = 1024;
    void Batch();

    std::span<const Vertex> vertices() const { return {vertices_.data(), vertexCount_}; }
    std::span<const uint32_t> indices() const { return {indices_.data(), indexCount_}; }
    const std::vector<DrawCommand>& commands() const;
    size_t quadCount() const { return quads_; }

    // Where the list stands now: what is added after a mark can be gone over again, for a
    // second pass over the same geometry (the shine over a picture).
    struct Mark {
        size_t command, index;
    };
    Mark mark() const { return {commands_.size(), indexCount_}; }
    // Calls fn(command, a, b, c) for every triangle added since the mark, in order.
    template <typename Fn>
    void ForEachTriangleSince(Mark from, Fn&& fn) const;

private:
    DrawCommand& CommandFor(Texture* texture, const ClipRect& clip, BlendMode blend);
    void NewCommand(Texture* texture, const ClipRect& clip, BlendMode blend);
    // Four corners (BL, TL, TR, BR) and two triangles, uv u0,v0 (top-left) to u1,v1.
    void WriteQuad(const float xs[4], const float ys[4], float u0, float v0, float u1, float v1, uint32_t rgba);
    static bool Outside(const float xs[4], const float ys[4], const ClipRect& clip);
    // Room for n more vertices and m more indices past the counts.
    void Reserve(size_t n, size_t m);
    void Grow(size_t n, size_t m);
    // Kept at their largest size, with counts of what this frame wrote: a frame writes straight
    // into them, with no growth and no clearing in the steady state.
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    size_t vertexCount_ = 0, indexCount_ = 0;
    // The last command's counts are settled when it is read or followed: a frame's quads add to
    // the list's counts instead of writing the command back after every quad.
    mutable std::vector<DrawCommand> commands_;
    uint32_t commandFirstVertex_ = 0;
    size_t quads_ = 0;
    // Batch's working space, kept between frames like the arrays above.
    struct Placed {
        float x0, y0, x1, y1;  // pixels the command may touch
        uint32_t depth, key;
    };
    std::vector<Placed> placed_;
    std::vector<uint32_t> order_;
    std::vector<Vertex> batchedVertices_;
    std::vector<uint32_t> batchedIndices_;
    std::vector<DrawCommand> batchedCommands_;
};

// Inline: every picture of every frame goes through these.
inline bool ClipRect::Excludes(float minX, float minY, float maxX, float maxY) const {
    return maxX <= std::floor(x0) || minX >= std::ceil(x1) || maxY <= std::floor(y0) || minY >= std::ceil(y1);
}

inline uint32_t DrawList::PackColor(Color c) {
    const float in[4] = {c.r, c.g, c.b, c.a};
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(std::clamp(in[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    uint32_t packed;
    std::memcpy(&packed, bytes, 4);
    return packed;
}

inline DrawCommand& DrawList::CommandFor(Texture* texture, const ClipRect& clip, BlendMode blend) {
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().blend != blend ||
        !(commands_.back().clip == clip))
        NewCommand(texture, clip, blend);
    return commands_.back();
}

inline const std::vector<DrawCommand>& DrawList::commands() const {
    if (!commands_.empty()) {
        commands_.back().indexCount = static_cast<uint32_t>(indexCount_) - commands_.back().firstIndex;
        commands_.back().vertexCount = static_cast<uint32_t>(vertexCount_) - commands_.back().firstVertex;
    }
    return commands_;
}

template <typename Fn>
void DrawList::ForEachTriangleSince(Mark from, Fn&& fn) const {
    const std::vector<DrawCommand>& cmds = commands();
    // The first piece after the mark may have joined the command that was last at the mark.
    for (size_t c = from.command > 0 ? from.command - 1 : 0; c < cmds.size(); ++c) {
        const DrawCommand& cmd = cmds[c];
        const size_t end = static_cast<size_t>(cmd.firstIndex) + cmd.indexCount;
        for (size_t i = std::max<size_t>(cmd.firstIndex, from.index); i + 2 < end; i += 3)
            fn(cmd, vertices_[cmd.firstVertex + indices_[i]], vertices_[cmd.firstVertex + indices_[i + 1]],
               vertices_[cmd.firstVertex + indices_[i + 2]]);
    }
}

inline void DrawList::Reserve(size_t n, size_t m) {
    if (vertexCount_ + n > vertices_.size() || indexCount_ + m > indices_.size()) Grow(n, m);
}

}  // namespace mirel
