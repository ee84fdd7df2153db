/*
 * Changes single coordinates of an object's position or scale. Each setter reads the whole vector,
 * replaces its part and writes the vector back, so the other coordinates keep their values.
 */
#include "frame/helpers/placement.h"

namespace Quillon {

namespace {

// The values index into a Vec3, so the order must stay as it is.
enum Coordinate { X, Y, Z };

Vec3 With(Vec3 pVector, Coordinate pCoordinate, float pValue) {
    pVector[pCoordinate] = pValue;
    return pVector;
}

} // namespace

void SetLocalPosX(const ObjectRef& pObject, float pX) {
    pObject->SetLocalPosition(With(pObject->LocalPosition(), X, pX));
}

void SetLocalPosY(const ObjectRef& pObject, float pY) {
    pObject->SetLocalPosition(With(pObject->LocalPosition(), Y, pY));
}

void SetLocalPosZ(const ObjectRef& pObject, float pZ) {
    pObject->SetLocalPosition(With(pObject->LocalPosition(), Z, pZ));
}

void AddLocalPos(const ObjectRef& pObject, Vec3 pDistance) {
    // Relative, unlike the setters: repeated calls add up.
    pObject->SetLocalPosition(pObject->LocalPosition() + pDistance);
}

void SetPosX(const ObjectRef& pObject, float pX) {
    // Reading and writing must both use Position, as a local value would put the other two
    // coordinates in the wrong space.
    pObject->SetPosition(With(pObject->Position(), X, pX));
}

void SetPosY(const ObjectRef& pObject, float pY) {
    pObject->SetPosition(With(pObject->Position(), Y, pY));
}

void SetPosZ(const ObjectRef& pObject, float pZ) {
    pObject->SetPosition(With(pObject->Position(), Z, pZ));
}

void SetLocalScaleX(const ObjectRef& pObject, float pScale) {
    pObject->SetLocalScale(With(pObject->LocalScale(), X, pScale));
}

void SetLocalScaleY(const ObjectRef& pObject, float pScale) {
    pObject->SetLocalScale(With(pObject->LocalScale(), Y, pScale));
}

void SetLocalScaleXY(const ObjectRef& pObject, float pScale) {
    // Scale (2, 3, 4) set to 5 becomes (5, 5, 4).
    pObject->SetLocalScale({pScale, pScale, pObject->LocalScale().z});
}

} // namespace Quillon
