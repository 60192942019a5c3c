#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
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

void DrawList::Batch() {
    const std::vector<DrawCommand>& cmds = commands();
    const size_t n = cmds.size();
    // Every command is checked against the ones before it: past about a thousand the checks
    // would cost more than the calls they save (a screen has about a hundred).
    if (n < 3 || n > kMostBatched) return;
    // Each command's reach, and a key per distinct texture, clip and blend (numbered as met).
    placed_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const DrawCommand& c = cmds[i];
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; ++v) {
            x0 = std::min(x0, vertices_[v].x);
            x1 = std::max(x1, vertices_[v].x);
            y0 = std::min(y0, vertices_[v].y);
            y1 = std::max(y1, vertices_[v].y);
        }
        x0 = std::floor(std::max(x0, c.clip.x0)) - 1, y0 = std::floor(std::max(y0, c.clip.y0)) - 1;
        x1 = std::ceil(std::min(x1, c.clip.x1)) + 1, y1 = std::ceil(std::min(y1, c.clip.y1)) + 1;
        uint32_t key = static_cast<uint32_t>(i);
        for (size_t j = 0; j < i; ++j)
            if (cmds[j].texture == c.texture && cmds[j].blend == c.blend && cmds[j].clip == c.clip) {
                key = placed_[j].key;
                break;
            }
        // Drawn after everything it overlaps: at the same depth as an earlier command of its
        // own key (they may join), one deeper than any other.
        uint32_t depth = 0;
        for (size_t j = 0; j < i; ++j) {
            const Placed& o = placed_[j];
            if (o.x1 <= x0 || x1 <= o.x0 || o.y1 <= y0 || y1 <= o.y0) continue;
            depth = std::max(depth, o.depth + (o.key == key ? 0u : 1u));
        }
        placed_[i] = {x0, y0, x1, y1, depth, key};
    }
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) order_[i] = static_cast<uint32_t>(i);
    std::stable_sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        return placed_[a].depth != placed_[b].depth ? placed_[a].depth < placed_[b].depth : placed_[a].key < placed_[b].key;
    });
    bool moved = false;
    for (size_t i = 1; i < n && !moved; ++i) moved = placed_[order_[i]].key == placed_[order_[i - 1]].key;
    if (!moved) return;  // nothing would join: the list stays as it is
    // Rewritten in the new order, each run of one key one command counting from its own first vertex.
    batchedVertices_.resize(vertexCount_);
    batchedIndices_.resize(indexCount_);
    batchedCommands_.clear();
    uint32_t vOut = 0, iOut = 0;
    for (size_t k = 0; k < n; ++k) {
        const DrawCommand& c = cmds[order_[k]];
        const bool joins = k > 0 && placed_[order_[k]].key == placed_[order_[k - 1]].key;
        if (!joins) batchedCommands_.push_back({c.texture, c.clip, c.blend, iOut, 0, vOut, 0});
        DrawCommand& into = batchedCommands_.back();
        const uint32_t offset = vOut - into.firstVertex;
        std::copy(vertices_.begin() + c.firstVertex, vertices_.begin() + c.firstVertex + c.vertexCount,
                  batchedVertices_.begin() + vOut);
        for (uint32_t i = 0; i < c.indexCount; ++i) batchedIndices_[iOut + i] = indices_[c.firstIndex + i] + offset;
        vOut += c.vertexCount;
        iOut += c.indexCount;
        into.vertexCount += c.vertexCount;
        into.indexCount += c.indexCount;
    }
    // The arrays swap places, so each keeps its capacity for the next frame.
    std::swap(vertices_, batchedVertices_);
    std::swap(indices_, batchedIndices_);
    std::swap(commands_, batchedCommands_);
    if (vertices_.size() < batchedVertices_.size()) vertices_.resize(batchedVertices_.size());
    if (indices_.size() < batchedIndices_.size()) indices_.resize(batchedIndices_.size());
    commandFirstVertex_ = commands_.back().firstVertex;
}

}  // namespace mirel
