#pragma once
#include "engine/core/Math.h"

#include <cmath>
#include <type_traits>

namespace mirel {

// Up to four animated floats: the common shape of every value a tween moves, so one lerp serves
// floats, ints, vectors and colours alike.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    template <typename T>
    static constexpr bool Supports = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                     std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                     std::is_same_v<T, Color>;

    static TweenValue From(float x) { return {{x, 0, 0, 0}}; }
    static TweenValue From(int x) { return {{static_cast<float>(x), 0, 0, 0}}; }
    static TweenValue From(Vector2 p) { return {{p.x, p.y, 0, 0}}; }
    static TweenValue From(Vector3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue From(Color c) { return {{c.r, c.g, c.b, c.a}}; }

    template <typename T>
    T As() const {
        if constexpr (std::is_same_v<T, float>) return v[0];
        else if constexpr (std::is_same_v<T, int>) return static_cast<int>(std::lround(v[0]));
        else if constexpr (std::is_same_v<T, Vector2>) return {v[0], v[1]};
        else if constexpr (std::is_same_v<T, Vector3>) return {v[0], v[1], v[2]};
        else return Color{v[0], v[1], v[2], v[3]};
    }

    // Exact at both ends, so a finished tween rests on its end value to the bit.
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t) {
        TweenValue r;
        for (int i = 0; i < 4; ++i) r.v[i] = a.v[i] * (1 - t) + b.v[i] * t;
        return r;
    }
};

}  // namespace mirel
