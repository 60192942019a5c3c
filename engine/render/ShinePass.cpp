#include "engine/render/ShinePass.h"

#include <array>
#include <cmath>
#include <vector>

namespace mirel {
namespace {

// A vertex while it is clipped: position, texture coordinates, source alpha, band coordinate.
struct Corner {
    float x, y, u, v, a, d;
};

Corner Between(const Corner& p, const Corner& q, float t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t,
            p.v + (q.v - p.v) * t, p.a + (q.a - p.a) * t, p.d + (q.d - p.d) * t};
}

// Keeps the part of a convex polygon where sign * (d − edge) ≥ 0.
template <size_t N>
size_t ClipTo(const std::array<Corner, N>& in, size_t n, float edge, float sign, std::array<Corner, N>& out) {
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
        const Corner& p = in[i];
        const Corner& q = in[(i + 1) % n];
        const float fp = sign * (p.d - edge), fq = sign * (q.d - edge);
        if (fp >= 0) out[m++] = p;
        if ((fp >= 0) != (fq >= 0)) out[m++] = Between(p, q, fp / (fp - fq));
    }
    return m;
}

// A triangle to light, with what its command drew it with: commands move when the list grows.
struct Piece {
    Texture* texture;
    ClipRect clip;
    Corner corners[3];
};

}  // namespace

void ShinePass::Add(DrawList& list, DrawList::Mark from, const Material& m, const Matrix2D& toOutput, const Rect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const float half = std::max(1e-3f, m.GetFloat(kWidth, 0.15f));
    const float slope = m.GetFloat(kSlope, 0.5f);
    const float gloss = Clamp01(m.GetFloat(kGloss, 0.8f));
    const Color color = m.GetColor(kColor, Color::White());
    if (gloss <= 0.001f) return;
    // The band coordinate d runs 0 → 1 across the picture at its middle height and leans with
    // the slope; -1 and 1 put the whole band just outside the picture's lean-widened extent.
    const float lean = std::fabs(slope) * rect.height / (2 * rect.width);
    const float middle = 0.5f + m.GetFloat(kPosition, -1) * (0.5f + lean + half);
    if (middle + half <= -lean || middle - half >= 1 + lean) return;
    const Matrix2D toLocal = toOutput.Inverse();
    const float cy = rect.y + rect.height / 2;
    const auto band = [&](float x, float y) {
        const Vector2 p = toLocal.Apply({x, y});
        return (p.x - rect.x + slope * (p.y - cy)) / rect.width;
    };

    // The geometry is read before anything is added: adding may move the list's storage. The
    // buffers are kept from frame to frame, so a shining frame allocates nothing.
    static std::vector<Piece> pieces;
    pieces.clear();
    list.ForEachTriangleSince(from, [&](const DrawCommand& cmd, const Vertex& a, const Vertex& b, const Vertex& c) {
        Piece p{cmd.texture, cmd.clip, {}};
        const Vertex* v[3] = {&a, &b, &c};
        for (int i = 0; i < 3; ++i)
            p.corners[i] = {v[i]->x, v[i]->y, v[i]->u, v[i]->v, v[i]->a / 255.0f, band(v[i]->x, v[i]->y)};
        pieces.push_back(p);
    });

    static std::vector<Vertex> vertices;
    static std::vector<uint32_t> indices;
    const auto byte = [](float f) { return static_cast<uint8_t>(Clamp01(f) * 255.0f + 0.5f); };
    const uint8_t r = byte(color.r), g = byte(color.g), b = byte(color.b);
    Texture* texture = nullptr;
    ClipRect clip;
    const auto flush = [&] {
        if (!indices.empty())
            list.AddTriangles(texture, vertices.data(), vertices.size(), indices.data(), indices.size(), clip,
                              BlendMode::Additive);
        vertices.clear();
        indices.clear();
    };
    Texture* source = nullptr;
    Texture* lit = nullptr;
    for (const Piece& piece : pieces) {
        if (piece.texture != source || !lit) {
            source = piece.texture;
            lit = source ? source->Silhouette().get() : nullptr;
        }
        if (source && !lit) continue;
        if (lit != texture || !(piece.clip == clip)) {
            flush();
            texture = lit;
            clip = piece.clip;
        }
        // Each half of the band separately, so alpha is linear inside each clipped polygon.
        for (float sign : {1.0f, -1.0f}) {
            std::array<Corner, 6> in, out;  // a triangle cut by two lines has at most five corners
            size_t n = 3;
            for (size_t i = 0; i < 3; ++i) in[i] = piece.corners[i];
            n = ClipTo(in, n, middle, sign, out);
            n = ClipTo(out, n, middle + sign * half, -sign, in);
            if (n < 3) continue;
            const auto base = static_cast<uint32_t>(vertices.size());
            for (size_t i = 0; i < n; ++i) {
                const Corner& c = in[i];
                const float falloff = Clamp01(1 - std::fabs(c.d - middle) / half);
                vertices.push_back({c.x, c.y, r, g, b, byte(c.a * gloss * falloff), c.u, c.v});
            }
            for (uint32_t i = 1; i + 1 < n; ++i) {
                indices.push_back(base);
                indices.push_back(base + i);
                indices.push_back(base + i + 1);
            }
        }
    }
    flush();
}

}  // namespace mirel
