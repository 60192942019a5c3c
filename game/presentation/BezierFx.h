#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace mirel {

// One score heart's flight: built in advance with its flyer hidden, launched later by PlayFx.
// The flyer bends up through an arc to the destination; onArrived runs 0.3 s after it lands.
class BezierFx {
public:
    BezierFx(GameObject* flyer, GameObject* destination, float duration, std::function<void()> onArrived);

    void PlayFx();
    // A hidden flyer cannot be launched until it is shown again.
    void SetActive(bool on);

    // The arc from S to E sampled at t = k / pointCount for k = 1..pointCount: it ends at E and
    // leaves S out, because the flyer already stands there.
    static std::vector<Vector3> ArcPoints(Vector3 start, Vector3 end, float pull, float height, int pointCount);

    int pointCount = 15;
    float pull = 0.3f;    // weight of start + end in the control point
    float height = 1.0f;  // upward lift of the control point, world units
    float duration;       // the caller's value; the flight takes half of it

private:
    Ref<GameObject> flyer_, destination_;
    std::function<void()> onArrived_;
    bool suppressed_ = false;
};

}  // namespace mirel
