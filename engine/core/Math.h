/*
 * Small value types for 2D layout and drawing: vectors, colours, rectangles and an affine matrix,
 * with the arithmetic that joins them. They hold plain floats and own nothing, so they are copied
 * freely. Placement code builds a matrix with TRS, chains matrices parent first, and uses Inverse
 * to bring a point back into local space. Equality compares floats exactly, with no tolerance.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirel {

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this to get radians; divide radians by it to get degrees.
constexpr float kDeg2Rad = kPi / 180.0f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // t is not clamped, so values outside 0..1 run past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 can stand where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

// Colour with float channels in 0..1, as the UI multiplies them.
struct Color {
    // The default is opaque white, which leaves another colour unchanged when multiplied with it.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 0..255 onto 0..1, so 255 becomes exactly 1 and 51 becomes 0.2.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both. A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform: | a c tx |
//                      | b d ty |
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then translates. With t = (10, 0), 90 degrees and s = (2, 1),
    // the point (1, 0) is stretched to (2, 0), turned to (0, 2) and moved to (10, 2).
    static Matrix2D TRS(Vector2 t, float degrees, Vector2 s) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right-hand matrix acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), up to
    // rounding. A parent's matrix therefore belongs on the left of its child's.
    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and sizes rather than points.
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Matrix2D Inverse() const {
        float det = a * d - b * c;
        // A matrix that flattens the plane, such as one with a zero scale, has no inverse; the
        // identity is returned instead. Callers that must tell the cases apart have to test the
        // determinant themselves.
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.0f / det;
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace mirel
