#pragma once

#include "engine/scene/scene_object.h"

namespace Quillon {

// Each sets part of an object's placement and keeps the rest. In the UI the local position is the anchored one.

void SetLocalPosX(const ObjectRef& pObject, float pX);
void SetLocalPosY(const ObjectRef& pObject, float pY);
void SetLocalPosZ(const ObjectRef& pObject, float pZ);
void AddLocalPos(const ObjectRef& pObject, Vec3 pDistance);
void SetPosX(const ObjectRef& pObject, float pX);
void SetPosY(const ObjectRef& pObject, float pY);
void SetPosZ(const ObjectRef& pObject, float pZ);
void SetLocalScaleX(const ObjectRef& pObject, float pScale);
void SetLocalScaleY(const ObjectRef& pObject, float pScale);
void SetLocalScaleXY(const ObjectRef& pObject, float pScale);

} // namespace Quillon
