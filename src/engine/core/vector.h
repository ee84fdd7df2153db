#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillon {

inline constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 pOther) const { return {x + pOther.x, y + pOther.y}; }
    constexpr Vec2 operator-(Vec2 pOther) const { return {x - pOther.x, y - pOther.y}; }
    constexpr Vec2 operator*(float pFactor) const { return {x * pFactor, y * pFactor}; }
    bool operator==(const Vec2&) const = default;
    float Length() const { return std::hypot(x, y); }
};

/// x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float pX, float pY, float pZ = 0) : x(pX), y(pY), z(pZ) {}
    constexpr Vec3(Vec2 pFlat) : x(pFlat.x), y(pFlat.y) {}
    static constexpr Vec3 All(float pValue) { return {pValue, pValue, pValue}; }

    constexpr Vec3 operator+(Vec3 pOther) const { return {x + pOther.x, y + pOther.y, z + pOther.z}; }
    constexpr Vec3 operator-(Vec3 pOther) const { return {x - pOther.x, y - pOther.y, z - pOther.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float pFactor) const { return {x * pFactor, y * pFactor, z * pFactor}; }
    constexpr Vec3 operator/(float pDivisor) const { return *this * (1 / pDivisor); }
    constexpr Vec3& operator+=(Vec3 pOther) { return *this = *this + pOther; }
    constexpr Vec3& operator-=(Vec3 pOther) { return *this = *this - pOther; }
    constexpr float& operator[](int pAxis) { return pAxis == 0 ? x : pAxis == 1 ? y : z; }
    constexpr float operator[](int pAxis) const { return pAxis == 0 ? x : pAxis == 1 ? y : z; }
    bool operator==(const Vec3&) const = default;

    constexpr Vec3 Scaled(Vec3 pFactors) const { return {x * pFactors.x, y * pFactors.y, z * pFactors.z}; }
    /// Divides axis by axis; an axis with divisor 0 becomes 0.
    constexpr Vec3 Unscaled(Vec3 pBy) const {
        return {pBy.x == 0 ? 0 : x / pBy.x, pBy.y == 0 ? 0 : y / pBy.y, pBy.z == 0 ? 0 : z / pBy.z};
    }
    constexpr float Dot(Vec3 pOther) const { return x * pOther.x + y * pOther.y + z * pOther.z; }
    constexpr Vec3 Cross(Vec3 pOther) const {
        return {y * pOther.z - z * pOther.y, z * pOther.x - x * pOther.z, x * pOther.y - y * pOther.x};
    }
    float Length() const { return std::sqrt(Dot(*this)); }
    Vec3 Normalized() const { return Unscaled(All(Length())); }
    constexpr Vec2 XY() const { return {x, y}; }
};

/// A rotation. Euler angles are in degrees and apply roll (z), then pitch (x), then yaw (y). Positive pitch tips
/// forward downward, positive yaw turns forward to the right, positive roll turns right upward.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;

    static Quat AngleAxis(float pDegrees, Vec3 pAxis);
    static Quat Euler(Vec3 pDegrees);
    /// The shortest arc that turns one direction onto another.
    static Quat FromTo(Vec3 pFrom, Vec3 pTo);
    /// Points the z axis along a direction, without roll.
    static Quat LookRotation(Vec3 pForward);
    static Quat Slerp(Quat pFrom, Quat pTo, float pT);

    Vec3 ToEuler() const;
    Quat Inverse() const { return {w, -x, -y, -z}; }
    Quat operator*(Quat pOther) const;
    Vec3 operator*(Vec3 pVector) const;
    bool operator==(const Quat&) const = default;
};

template <class T>
constexpr T Lerp(T pFrom, T pTo, float pT) {
    return pFrom + (pTo - pFrom) * pT;
}

constexpr float Clamp01(float pValue) {
    return std::clamp(pValue, 0.f, 1.f);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double pValue) {
    return static_cast<int>(std::nearbyint(pValue));
}

} // namespace Quillon
