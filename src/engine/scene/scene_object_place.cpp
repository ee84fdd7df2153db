/*
 * Passes the place, size and opacity of a scene object on to its placement. Position, scale and
 * Euler angles go through the common Placement interface and so serve UI and 3D objects alike. The
 * UI-only and 3D-only calls first ask UiPlacement::Of or NodePlacement::Of for the concrete kind;
 * the UI one throws std::logic_error for an object of the other kind. World rotation, scale and
 * points in 3D are worked out on request by climbing WorldParent until it is null.
 */
#include "engine/quick/element_item.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene_object.h"

#include <QQmlProperty>

namespace Quillon {
namespace {

QQuickItem& ItemOf(const SceneObject& pObject) {
    return UiPlacement::Of(pObject).Item();
}

} // namespace

Vec3 SceneObject::LocalPosition() const {
    return _placement->LocalPosition();
}

void SceneObject::SetLocalPosition(Vec3 pPosition) {
    _placement->SetLocalPosition(pPosition);
}

Vec3 SceneObject::Position() const {
    return _placement->Position();
}

void SceneObject::SetPosition(Vec3 pPosition) {
    _placement->SetPosition(pPosition);
}

Vec3 SceneObject::LocalScale() const {
    return _placement->LocalScale();
}

void SceneObject::SetLocalScale(Vec3 pScale) {
    _placement->SetLocalScale(pScale);
}

Vec3 SceneObject::LocalEuler() const {
    return _placement->LocalEuler();
}

void SceneObject::SetLocalEuler(Vec3 pDegrees) {
    _placement->SetLocalEuler(pDegrees);
}

Quat SceneObject::LocalRotation() const {
    return NodePlacement::Of(*this).LocalRotation();
}

void SceneObject::SetLocalRotation(Quat pRotation) {
    NodePlacement::Of(*this).SetLocalRotation(pRotation);
}

Quat SceneObject::Rotation() const {
    const NodePlacement& node = NodePlacement::Of(*this);
    const SceneObject* parent = node.WorldParent();
    return parent ? parent->Rotation() * node.LocalRotation() : node.LocalRotation();
}

// World rotation is parent times local, so the parent's inverse goes on the left. With a parent
// turned 90 degrees about y and 120 wanted, the local turn becomes 30.
void SceneObject::SetRotation(Quat pRotation) {
    const SceneObject* parent = NodePlacement::Of(*this).WorldParent();
    SetLocalRotation(parent ? parent->Rotation().Inverse() * pRotation : pRotation);
}

void SceneObject::LookAt(Vec3 pWorldPoint) {
    SetRotation(Quat::LookRotation(pWorldPoint - Position()));
}

// Multiplies axis by axis and leaves out the rotations in between: (2, 1, 1) on the parent and (3,
// 1, 1) here give (6, 1, 1).
Vec3 SceneObject::WorldScale() const {
    const SceneObject* parent = NodePlacement::Of(*this).WorldParent();
    return parent ? parent->WorldScale().Scaled(LocalScale()) : LocalScale();
}

// The order is scale, rotate, move, then the same again in the parent. At x = 10 with scale 2 and
// no rotation, the local x = 1 becomes 12.
Vec3 SceneObject::TransformPoint(Vec3 pLocalPoint) const {
    const NodePlacement& node = NodePlacement::Of(*this);
    const Vec3 point = node.LocalPosition() + node.LocalRotation() * pLocalPoint.Scaled(node.LocalScale());
    const SceneObject* parent = node.WorldParent();
    return parent ? parent->TransformPoint(point) : point;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 pWorldPoint) const {
    const NodePlacement& node = NodePlacement::Of(*this);
    const SceneObject* parent = node.WorldParent();
    // Undoes TransformPoint in reverse order, so the outermost ancestor comes first: 12 - 10 = 2,
    // and 2 / 2 = 1.
    const Vec3 point = parent ? parent->InverseTransformPoint(pWorldPoint) : pWorldPoint;
    return (node.LocalRotation().Inverse() * (point - node.LocalPosition())).Unscaled(node.LocalScale());
}

bool SceneObject::IsUi() const {
    // Compares the exact type, so a class derived from UiPlacement would not count.
    return typeid(*_placement) == typeid(UiPlacement);
}

Vec2 SceneObject::Offset() const {
    return UiPlacement::Of(*this).Offset();
}

void SceneObject::SetOffset(Vec2 pOffset) {
    UiPlacement::Of(*this).SetOffset(pOffset);
}

void SceneObject::DockTo(const SceneObject* pMount, bool pStayPut) {
    UiPlacement::Of(*this).DockTo(pMount, pStayPut);
}

Vec2 SceneObject::Size() const {
    return {static_cast<float>(ItemOf(*this).width()), static_cast<float>(ItemOf(*this).height())};
}

void SceneObject::SetSize(Vec2 pSize) {
    SetWidth(pSize.x);
    SetHeight(pSize.y);
}

// Through the template's property, so that a binding it had there no longer applies.
void SceneObject::SetWidth(float pWidth) {
    QQmlProperty::write(&ItemOf(*this), "width", pWidth);
}

void SceneObject::SetHeight(float pHeight) {
    QQmlProperty::write(&ItemOf(*this), "height", pHeight);
}

float SceneObject::Alpha() const {
    // The item's own opacity, without that of its parents.
    return static_cast<float>(ItemOf(*this).opacity());
}

void SceneObject::SetAlpha(float pAlpha) {
    ItemOf(*this).setOpacity(Clamp01(pAlpha));
}

bool SceneObject::Interactable() const {
    return UiPlacement::Of(*this).interactable;
}

void SceneObject::SetInteractable(bool pInteractable) {
    UiPlacement::Of(*this).interactable = pInteractable;
}

void SceneObject::SetModal(bool pModal) {
    ElementItem::GroupOf(ItemOf(*this)).SetModal(pModal);
}

} // namespace Quillon
