#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace mirel {

// A Catmull-Rom curve through a list of points, measured so that it can be walked at an even
// speed: each span between two points is cut into `resolution` straight segments whose lengths
// map a fraction of the whole length back onto the curve.
class CatmullRomPath {
public:
    // Rebuilds in place (keeping the buffers) through start and then every point of rest.
    void Build(Vector3 start, const std::vector<Vector3>& rest, int resolution);
    // The point at a fraction 0..1 of the length; the ends are the first and last points exactly.
    Vector3 Evaluate(float fraction) const;
    float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    Vector3 Spline(int span, float u) const;

    std::vector<Vector3> points_;  // the waypoints between the two outer control points
    std::vector<float> lengths_;   // length of the curve up to each sample
    int resolution_ = 1;
};

}  // namespace mirel
