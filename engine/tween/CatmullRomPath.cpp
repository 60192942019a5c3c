/*
 * Builds a smooth curve through waypoints and a table of running lengths, then uses the table to
 * find the point at a given fraction of the total length. Build fills both buffers and must run
 * before Evaluate can give anything but a default vector. Spline computes the curve itself for
 * both of them.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace mirel {
namespace {

float Distance(Vector3 a, Vector3 b) {
    Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void CatmullRomPath::Build(Vector3 start, const std::vector<Vector3>& rest, int resolution) {
    // At least one sample per span, since the resolution is a divisor here and in Evaluate.
    resolution_ = std::max(1, resolution);
    points_.clear();
    lengths_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), rest.begin(), rest.end());
    const size_t n = points_.size();
    // With a single point the length table stays empty, and Evaluate returns that point for every
    // fraction.
    if (n < 2) return;
    // Outer control points mirror the neighbours, so the curve leaves and arrives straight on.
    points_.insert(points_.begin(), points_[0] * 2 - points_[1]);
    // After the insertion at the front the waypoints sit at indices 1 to n, so points_[n] is the
    // last one. Waypoints 0 and 10 become -10, 0, 10, 20.
    points_.push_back(points_[n] * 2 - points_[n - 1]);

    const int spans = static_cast<int>(n) - 1;
    lengths_.reserve(static_cast<size_t>(spans * resolution_ + 1));
    lengths_.push_back(0);
    Vector3 previous = points_[1];
    for (int span = 0; span < spans; ++span) {
        for (int k = 1; k <= resolution_; ++k) {
            Vector3 p = Spline(span, static_cast<float>(k) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Distance(previous, p));
            previous = p;
        }
    }
}

// Uses the four points from index span on, and runs from p1 at u = 0 to p2 at u = 1, so
// neighbouring spans meet at their shared waypoint.
Vector3 CatmullRomPath::Spline(int span, float u) const {
    const Vector3& p0 = points_[static_cast<size_t>(span)];
    const Vector3& p1 = points_[static_cast<size_t>(span) + 1];
    const Vector3& p2 = points_[static_cast<size_t>(span) + 2];
    const Vector3& p3 = points_[static_cast<size_t>(span) + 3];
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vector3 CatmullRomPath::Evaluate(float fraction) const {
    if (points_.empty()) return {};
    if (lengths_.size() < 2) return points_.front();
    if (fraction <= 0) return points_[1];
    if (fraction >= 1 || Length() <= 0) return points_[points_.size() - 2];
    const float target = fraction * Length();
    // With lengths 0, 4, 10 at resolution 2, fraction 0.7 gives target 7, k = 2 and local 0.5,
    // hence sample 0.75: span 0 at u = 0.75.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    const size_t k = static_cast<size_t>(it - lengths_.begin());  // first sample beyond target, k >= 1
    if (k >= lengths_.size()) return points_[points_.size() - 2];
    float segment = lengths_[k] - lengths_[k - 1];
    float local = segment > 0 ? (target - lengths_[k - 1]) / segment : 0;
    float sample = (static_cast<float>(k - 1) + local) / static_cast<float>(resolution_);
    // The cap is the index of the last span, in case rounding lifts sample to the number of spans.
    int span = std::min(static_cast<int>(sample), static_cast<int>(points_.size()) - 4);
    return Spline(span, sample - static_cast<float>(span));
}

}  // namespace mirel
