/*
 * Draws a rectangle of one colour with a soft-edged circular or rectangular hole. The setters only
 * record the hole; Populate rebuilds the geometry from it on each call. The hole grown by feather
 * forms a box: solid bands cover the rectangle outside that box, and a HoleMesh fills the inside,
 * fading from clear at the hole to the full colour.
 */
#include "engine/ui/CutoutMask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirel {

MIREL_COMPONENT(CutoutMask);

void CutoutMask::Load(TemplateReader& r) {
    Graphic::Load(r);
    feather = std::max(0.0f, r.Float("feather", feather));
}

void CutoutMask::SetCircleHole(Vector2 center, float radius) {
    shape_ = Shape::Circle;
    radius_ = std::max(0.0f, radius);
    // Populate works from this square for both shapes, taking the circle's centre and the
    // surrounding box from it.
    hole_ = {center.x - radius_, center.y - radius_, 2 * radius_, 2 * radius_};
}

void CutoutMask::SetRectHole(const Rect& hole) {
    shape_ = Shape::Rect;
    hole_ = hole;
    radius_ = 0;
}

namespace {

// The veil's geometry inside the box around the hole, in local space; strength 0 on the hole's
// edge, 1 where the soft edge meets the solid veil.
struct HoleMesh {
    // The references borrow the caller's matrix and buffers, so a HoleMesh must not outlive them.
    const Matrix2D& toOutput;
    Color color;
    std::vector<Vertex>& vertices;
    std::vector<uint32_t>& indices;

    uint32_t Add(float x, float y, float strength) {
        Vector2 p = toOutput.Apply({x, y});
        auto b = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255 + 0.5f); };
        // Only alpha is scaled by strength; interpolation between a vertex of strength 0 and one
        // of strength 1 produces the soft edge.
        vertices.push_back({p.x, p.y, b(color.r), b(color.g), b(color.b), b(color.a * strength), 0, 0});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

}  // namespace

void CutoutMask::Populate(DrawList& list, const UINodeFrame& f) {
    const Color c = DrawColor(f.alpha);
    if (c.a <= 0.001f) return;
    const Rect& r = f.rect;
    const uint32_t rgba = DrawList::PackColor(c);
    Vector2 k[4];
    RectCorners(f.toOutput, r, k);
    // Pieces around a hole near the edge reach past the rectangle: they are clipped to it.
    const ClipRect clip = f.clip.Intersect({std::min({k[0].x, k[1].x, k[2].x, k[3].x}), std::min({k[0].y, k[1].y, k[2].y, k[3].y}),
                                            std::max({k[0].x, k[1].x, k[2].x, k[3].x}), std::max({k[0].y, k[1].y, k[2].y, k[3].y})});
    if (shape_ == Shape::None) {
        list.AddRect(nullptr, f.toOutput, r, 0, 0, 1, 1, rgba, clip);
        return;
    }
    const float x0 = hole_.x - feather, y0 = hole_.y - feather;
    const float x1 = hole_.x + hole_.width + feather, y1 = hole_.y + hole_.height + feather;
    auto band = [&](float bx0, float by0, float bx1, float by1) {
        // A hole near or past an edge would give a band a negative size or push it outside the
        // rectangle; after clamping, such a band is empty and is skipped.
        bx0 = std::max(bx0, r.x);
        by0 = std::max(by0, r.y);
        bx1 = std::min(bx1, r.x + r.width);
        by1 = std::min(by1, r.y + r.height);
        if (bx1 > bx0 && by1 > by0) list.AddRect(nullptr, f.toOutput, {bx0, by0, bx1 - bx0, by1 - by0}, 0, 0, 1, 1, rgba, clip);
    };
    // The first two bands take the full width and the side bands only the height between y0 and
    // y1. They must not overlap, since a translucent veil would look darker where two pieces cover
    // the same spot.
    band(r.x, r.y, r.x + r.width, y0);
    band(r.x, y1, r.x + r.width, r.y + r.height);
    band(r.x, y0, x0, y1);
    band(x1, y0, r.x + r.width, y1);

    // Clearing a vector keeps its capacity, so later frames reuse the storage.
    vertices_.clear();
    indices_.clear();
    HoleMesh mesh{f.toOutput, c, vertices_, indices_};
    if (shape_ == Shape::Circle) {
        // A ring from the circle out to the soft edge, then each quarter of the box filled by a
        // fan from its corner over the ring's outer arc.
        constexpr int kQuarter = 16, kSteps = 4 * kQuarter;
        const Vector2 o = hole_.center();
        const float outer = radius_ + feather;
        // One entry more than kSteps: the last repeats angle 0, which lets the final fan triangle
        // read rim[i + 1] without wrapping.
        uint32_t rim[kSteps + 1];
        for (int i = 0; i <= kSteps; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kSteps;
            const float dx = std::cos(a), dy = std::sin(a);
            const uint32_t in = mesh.Add(o.x + dx * radius_, o.y + dy * radius_, 0);
            rim[i] = mesh.Add(o.x + dx * outer, o.y + dy * outer, 1);
            // Each step adds an inner and then an outer vertex, so the previous inner one is in -
            // 2. At i = 1 the quad is 0, 2, 3, 1.
            if (i > 0) mesh.Quad(in - 2, in, rim[i], rim[i - 1]);
        }
        // The corners follow the angle: quarter 0 runs from +x to +y and so belongs to (x1, y1).
        // Reordering them would stretch the fans across the hole.
        const Vector2 corners[4] = {{x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}};
        for (int q = 0; q < 4; ++q) {
            const uint32_t corner = mesh.Add(corners[q].x, corners[q].y, 1);
            for (int i = q * kQuarter; i < (q + 1) * kQuarter; ++i)
                mesh.Triangle(corner, rim[i], rim[i + 1]);
        }
    } else {
        // Four trapezoids from the rectangle's edges out to the box.
        const float hx0 = hole_.x, hy0 = hole_.y, hx1 = hole_.x + hole_.width, hy1 = hole_.y + hole_.height;
        // Both arrays run through the corners in the same order, so edge e joins in[e] and in[n]
        // to out[n] and out[e]; edge 3 wraps back to corner 0.
        const uint32_t in[4] = {mesh.Add(hx0, hy0, 0), mesh.Add(hx0, hy1, 0), mesh.Add(hx1, hy1, 0), mesh.Add(hx1, hy0, 0)};
        const uint32_t out[4] = {mesh.Add(x0, y0, 1), mesh.Add(x0, y1, 1), mesh.Add(x1, y1, 1), mesh.Add(x1, y0, 1)};
        for (int e = 0; e < 4; ++e) {
            const int n = (e + 1) % 4;
            mesh.Quad(in[e], in[n], out[n], out[e]);
        }
    }
    list.AddTriangles(nullptr, mesh.vertices.data(), mesh.vertices.size(), mesh.indices.data(), mesh.indices.size(), clip);
}

}  // namespace mirel
