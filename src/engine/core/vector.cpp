/*
 * Does the quaternion work by converting to Qt's types and back; only LookRotation and the turning
 * of a vector are computed here. Angles go in and out in degrees.
 */
#include "engine/core/vector.h"

#include <QQuaternion>

namespace Quillon {
namespace {

// The algebra is the same in either handedness, so the toolkit's is used on our own components.
QQuaternion Wrap(Quat pValue) {
    return {pValue.w, pValue.x, pValue.y, pValue.z};
}

QVector3D Wrap(Vec3 pValue) {
    return {pValue.x, pValue.y, pValue.z};
}

Quat Unwrap(const QQuaternion& pValue) {
    return {pValue.scalar(), pValue.x(), pValue.y(), pValue.z()};
}

} // namespace

Quat Quat::AngleAxis(float pDegrees, Vec3 pAxis) {
    return Unwrap(QQuaternion::fromAxisAndAngle(Wrap(pAxis), pDegrees));
}

Quat Quat::Euler(Vec3 pDegrees) {
    return Unwrap(QQuaternion::fromEulerAngles(pDegrees.x, pDegrees.y, pDegrees.z));
}

Quat Quat::FromTo(Vec3 pFrom, Vec3 pTo) {
    return Unwrap(QQuaternion::rotationTo(Wrap(pFrom), Wrap(pTo)));
}

Quat Quat::LookRotation(Vec3 pForward) {
    // Positive pitch tips downward, hence the minus: (0, 1, 1) gives pitch -45. A zero vector
    // gives no rotation, since atan2(0, 0) is 0.
    const float pitch = -std::atan2(pForward.y, std::hypot(pForward.x, pForward.z));
    return Euler(Vec3(pitch, std::atan2(pForward.x, pForward.z), 0) / RADIANS_PER_DEGREE);
}

Quat Quat::Slerp(Quat pFrom, Quat pTo, float pT) {
    return Unwrap(QQuaternion::slerp(Wrap(pFrom), Wrap(pTo), pT));
}

Vec3 Quat::ToEuler() const {
    const QVector3D angles = Wrap(*this).toEulerAngles();
    return {angles.x(), angles.y(), angles.z()};
}

Quat Quat::operator*(Quat pOther) const {
    // The right-hand rotation applies first.
    return Unwrap(Wrap(*this) * Wrap(pOther));
}

// Expands q * v * inverse(q) into two cross products, which holds only for a quaternion of length
// 1. A quarter turn about y takes (0, 0, 1) to (1, 0, 0).
Vec3 Quat::operator*(Vec3 pVector) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = axis.Cross(pVector) * 2;
    return pVector + twice * w + axis.Cross(twice);
}

} // namespace Quillon
