/*
 * Draws a coloured outline beneath a region of an image and returns the result as a new image,
 * larger by the radii on each side. The region's alpha is first spread along rows into one table
 * per horizontal reach, then across rows by reading, for each row offset, the table that the
 * ellipse allows there. The source pixels are then blended over the outline colour at that spread
 * alpha. Pixels outside the clipped region count as transparent, even where the source has some.
 */
#include "engine/render/OutlinePixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirel {

PixelBuffer OutlinePixels(const PixelBuffer& src, IntRect region, int rx, int ry, Color color) {
    region = region.Clip(src.width, src.height);
    rx = std::max(0, rx);
    ry = std::max(0, ry);
    PixelBuffer out;
    out.width = region.w + 2 * rx;
    out.height = region.h + 2 * ry;
    if (region.empty()) {
        out.width = out.height = 0;
        return out;
    }
    const int w = out.width, h = out.height;
    const auto at = [w](int x, int y) { return static_cast<size_t>(y) * w + x; };

    // The source's alpha on the larger canvas.
    std::vector<uint8_t> alpha(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < region.h; ++y)
        for (int x = 0; x < region.w; ++x) alpha[at(x + rx, y + ry)] = src.at(region.x + x, region.y + y)[3];

    // The ellipse as one row span per dy: reach[dy + ry] pixels either side.
    std::vector<int> reach(static_cast<size_t>(2 * ry + 1));
    for (int dy = -ry; dy <= ry; ++dy) {
        // The added half keeps the divisor above zero when ry is 0 and leaves the outermost rows
        // some width. With rx = ry = 2, dy = 2 gives f = 0.8 and a reach of floor(2.5 * 0.6) = 1,
        // while dy = 0 gives 2. The reach never exceeds rx, so it is a valid index into spans.
        const float f = static_cast<float>(dy) / (static_cast<float>(ry) + 0.5f);
        reach[static_cast<size_t>(dy + ry)] =
            static_cast<int>(std::floor((static_cast<float>(rx) + 0.5f) * std::sqrt(std::max(0.0f, 1 - f * f))));
    }
    // spans[k]: the most opaque pixel within k pixels along the row, each from the one before:
    // the work grows with the radius, not with its square.
    std::vector<std::vector<uint8_t>> spans(static_cast<size_t>(rx + 1));
    spans[0] = alpha;
    for (int k = 1; k <= rx; ++k) {
        const std::vector<uint8_t>& prev = spans[static_cast<size_t>(k - 1)];
        std::vector<uint8_t>& next = spans[static_cast<size_t>(k)];
        next.resize(prev.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t m = prev[at(x, y)];
                if (x > 0) m = std::max(m, prev[at(x - 1, y)]);
                if (x + 1 < w) m = std::max(m, prev[at(x + 1, y)]);
                next[at(x, y)] = m;
            }
    }

    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    const float cr = Clamp01(color.r), cg = Clamp01(color.g), cb = Clamp01(color.b), ca = Clamp01(color.a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t reached = 0;
            // Stops at 255, since no further row can raise the maximum.
            for (int dy = -ry; dy <= ry && reached < 255; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                reached = std::max(reached, spans[static_cast<size_t>(reach[static_cast<size_t>(dy + ry)])][at(x, yy)]);
            }
            const int sx = x - rx, sy = y - ry;
            const bool inside = sx >= 0 && sy >= 0 && sx < region.w && sy < region.h;
            const uint8_t* s = inside ? src.at(region.x + sx, region.y + sy) : nullptr;
            const float as = s ? s[3] / 255.0f : 0.0f;
            const float ao = reached / 255.0f * ca;
            // Source over outline: as = 0.5 on a full outline gives a = 1, half of it from each.
            const float a = as + ao * (1 - as);
            uint8_t* d = out.rgba.data() + at(x, y) * 4;
            const auto byte = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
            if (a <= 0) {
                // Clear pixels carry the outline's colour, so filtering at the edge never darkens it.
                d[0] = byte(cr);
                d[1] = byte(cg);
                d[2] = byte(cb);
                d[3] = 0;
                continue;
            }
            const float under = ao * (1 - as);
            // Colours are stored unmultiplied, hence the division by a; the branch above has
            // already taken a = 0.
            const auto mix = [&](int i, float outline) { return byte(((s ? s[i] / 255.0f : 0.0f) * as + outline * under) / a); };
            d[0] = mix(0, cr);
            d[1] = mix(1, cg);
            d[2] = mix(2, cb);
            d[3] = byte(a);
        }
    return out;
}

}  // namespace mirel
