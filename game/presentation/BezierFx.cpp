#include "game/presentation/BezierFx.h"

#include "engine/tween/Tweens.h"

#include <utility>

namespace mirel {

namespace {
constexpr float kLaunchDelay = 0.4f;
constexpr float kLandingPause = 0.3f;
constexpr int kPathResolution = 10;
}  // namespace

BezierFx::BezierFx(GameObject* flyer, GameObject* destination, float duration, std::function<void()> onArrived)
    : duration(duration), flyer_(flyer), destination_(destination), onArrived_(std::move(onArrived)) {
    if (flyer) flyer->SetActive(false);
}

void BezierFx::SetActive(bool on) {
    if (auto* f = flyer_.get()) f->SetActive(on);
    suppressed_ = !on;
}

std::vector<Vector3> BezierFx::ArcPoints(Vector3 start, Vector3 end, float pull, float height, int pointCount) {
    // The control point is not the midpoint: it weighs where both ends stand in the world, which
    // is what gives the dress panel's hearts their sweep.
    const Vector3 control = (start + end) * pull + Vector3{0, 1, 0} * height;
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(pointCount > 0 ? pointCount : 0));
    for (int k = 1; k <= pointCount; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(pointCount);
        const float u = 1 - t;
        points.push_back(start * (u * u) + control * (2 * t * u) + end * (t * t));
    }
    if (!points.empty()) points.back() = end;  // exact, not within rounding
    return points;
}

void BezierFx::PlayFx() {
    GameObject* flyer = flyer_.get();
    GameObject* destination = destination_.get();
    if (suppressed_ || !flyer || !destination) return;
    flyer->SetActive(true);
    auto points = ArcPoints(flyer->transform().position(), destination->transform().position(), pull, height, pointCount);
    Tweens::Path(flyer->transform(), std::move(points), duration * 0.5f, kPathResolution)
        .SetDelay(kLaunchDelay)
        .OnComplete([arrived = onArrived_] {
            if (!arrived) return;
            // The landing pause is a tween of its own so that it follows the game's scaled time.
            Tweens::DelayedCall(kLandingPause, arrived);
        });
}

}  // namespace mirel
