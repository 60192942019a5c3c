#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace mirel {

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool DrawList::Outside(const float xs[4], const float ys[4], const ClipRect& clip) {
    return clip.Excludes(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3])),
                         std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3])),
                         std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3])),
                         std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3])));
}

void DrawList::Clear() {
    vertexCount_ = 0;
    indexCount_ = 0;
    commands_.clear();
    commandFirstVertex_ = 0;
    quads_ = 0;
}

void DrawList::Grow(size_t n, size_t m) {
    if (vertexCount_ + n > vertices_.size()) vertices_.resize(std::max(vertices_.size() * 2, vertexCount_ + n + 256));
    if (indexCount_ + m > indices_.size()) indices_.resize(std::max(indices_.size() * 2, indexCount_ + m + 384));
}

void DrawList::NewCommand(Texture* texture, const ClipRect& clip, BlendMode blend) {
    commands();  // settles the last command's counts
    commandFirstVertex_ = static_cast<uint32_t>(vertexCount_);
    commands_.push_back({texture, clip, blend, static_cast<uint32_t>(indexCount_), 0, commandFirstVertex_, 0});
}

void DrawList::WriteQuad(const float xs[4], const float ys[4], float u0, float v0, float u1, float v1, uint32_t rgba) {
    Reserve(4, 6);
    const auto base = static_cast<uint32_t>(vertexCount_) - commandFirstVertex_;
    // Written field by field where they belong: a quad assembled on the stack and copied in
    // stalls on reading back its own narrow stores.
    Vertex* out = vertices_.data() + vertexCount_;
    const float us[4] = {u0, u0, u1, u1}, vs[4] = {v1, v0, v0, v1};
    for (int i = 0; i < 4; ++i) {
        out[i].x = xs[i];
        out[i].y = ys[i];
        std::memcpy(&out[i].r, &rgba, 4);
        out[i].u = us[i];
        out[i].v = vs[i];
    }
    uint32_t* idx = indices_.data() + indexCount_;
    idx[0] = base;
    idx[1] = base + 1;
    idx[2] = base + 2;
    idx[3] = base;
    idx[4] = base + 2;
    idx[5] = base + 3;
    vertexCount_ += 4;
    indexCount_ += 6;
    ++quads_;
}

void DrawList::AddQuad(Texture* texture, const Vector2 c[4], float u0, float v0, float u1, float v1, Color color,
                       const ClipRect& clip, BlendMode blend) {
    const float xs[4] = {c[0].x, c[1].x, c[2].x, c[3].x}, ys[4] = {c[0].y, c[1].y, c[2].y, c[3].y};
    if (Outside(xs, ys, clip)) return;
    CommandFor(texture, clip, blend);
    WriteQuad(xs, ys, u0, v0, u1, v1, PackColor(color));
}

void DrawList::AddRect(Texture* texture, const Matrix2D& m, const Rect& r, float u0, float v0, float u1, float v1,
                       uint32_t rgba, const ClipRect& clip, BlendMode blend) {
    // Each corner shares its x or its y with two others: eight products instead of sixteen.
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    const float ax0 = m.a * x0, ax1 = m.a * x1, bx0 = m.b * x0, bx1 = m.b * x1;
    const float cy0 = m.c * y0, cy1 = m.c * y1, dy0 = m.d * y0, dy1 = m.d * y1;
    const float xs[4] = {ax0 + cy0 + m.tx, ax0 + cy1 + m.tx, ax1 + cy1 + m.tx, ax1 + cy0 + m.tx};
    const float ys[4] = {bx0 + dy0 + m.ty, bx0 + dy1 + m.ty, bx1 + dy1 + m.ty, bx1 + dy0 + m.ty};
    if (Outside(xs, ys, clip)) return;
    CommandFor(texture, clip, blend);
    WriteQuad(xs, ys, u0, v0, u1, v1, rgba);
}

void DrawList::AddTriangles(Texture* texture, const Vertex* v, size_t vertexCount, const uint32_t* idx,
                            size_t indexCount, const ClipRect& clip, BlendMode blend) {
    if (vertexCount == 0) return;
    float x0 = v[0].x, y0 = v[0].y, x1 = v[0].x, y1 = v[0].y;
    for (size_t i = 1; i < vertexCount; ++i) {
        x0 = std::min(x0, v[i].x);
        x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y);
        y1 = std::max(y1, v[i].y);
    }
    if (clip.Excludes(x0, y0, x1, y1)) return;
    CommandFor(texture, clip, blend);
    Reserve(vertexCount, indexCount);
    const auto base = static_cast<uint32_t>(vertexCount_) - commandFirstVertex_;
    std::copy(v, v + vertexCount, vertices_.data() + vertexCount_);
    uint32_t* out = indices_.data() + indexCount_;
    for (size_t i = 0; i < indexCount; ++i) out[i] = base + idx[i];
    vertexCount_ += vertexCount;
    indexCount_ += indexCount;
}

}  // namespace mirel
