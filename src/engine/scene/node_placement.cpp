/*
 * Places 3D scene objects on Qt Quick 3D nodes. Local position, rotation and scale are kept here
 * in the engine's own axes and written to the node when they change. Reads use these copies, so a
 * change made directly on the node goes unnoticed. World positions are worked out through the
 * parent scene object, as long as that is a 3D one.
 */
#include "engine/quick/host.h"
#include "engine/scene/placement.h"

#include <QQuaternion>
#include <QQuick3DObject>

#include <fmt/format.h>

namespace Quillon {
namespace {

/// Every kind of node has these at the same index, so each is looked up once.
struct NodeProperties {
    // The node must be a QQuick3DNode or derive from it, since the climb ends only at that class.
    // Looking there and not in the derived class makes the indices hold for every kind of node.
    explicit NodeProperties(const QObject& pNode) {
        const QMetaObject* node = pNode.metaObject();
        while (qstrcmp(node->className(), "QQuick3DNode") != 0)
            node = node->superClass();
        const auto find = [node](const char* pName) { return node->property(node->indexOfProperty(pName)); };
        position = find("position");
        rotation = find("rotation");
        scale = find("scale");
        visible = find("visible");
    }

    QMetaProperty position, rotation, scale, visible;
};

void Write(QObject& pNode, QMetaProperty NodeProperties::*pProperty, const QVariant& pValue) {
    // Filled from whichever node is written first, and shared by all later ones.
    static const NodeProperties PROPERTIES(pNode);
    (PROPERTIES.*pProperty).write(&pNode, pValue);
}

} // namespace

NodePlacement::NodePlacement(QQuick3DObject* pNode, bool pOwned) : Placement(pNode, pOwned) {}

NodePlacement& NodePlacement::Of(const SceneObject& pObject) {
    auto* placement = dynamic_cast<NodePlacement*>(&pObject.Place());
    if (!placement)
        throw std::logic_error(fmt::format("'{}' is not a 3D object", pObject.Name()));
    return *placement;
}

QQuick3DObject& NodePlacement::Node() const {
    return static_cast<QQuick3DObject&>(Native());
}

const SceneObject* NodePlacement::WorldParent() const {
    const SceneObject* parent = _object->Parent();
    // A UI parent ends the 3D chain; below it, an object's local position is its world position.
    return parent && !parent->IsUi() ? parent : nullptr;
}

std::unique_ptr<Placement> NodePlacement::MakeChild() const {
    QObject* node = Host::Get().CreateInline("import QtQuick3D; Node {}", &Node());
    return std::make_unique<NodePlacement>(static_cast<QQuick3DObject*>(node), true);
}

void NodePlacement::SetParent(Placement* pParent) {
    // Needs a 3D parent: null is not allowed, and a UI placement makes the cast throw.
    // SceneObject::SetParent replaces null with a 3D ancestor before it comes here.
    QQuick3DObject& parent = dynamic_cast<NodePlacement&>(*pParent).Node();
    // The parent item decides where the node is in the 3D scene, the QObject parent who deletes
    // it. If only the first changed, the node would die with its old parent.
    Node().setParentItem(&parent);
    Node().setParent(&parent);
}

void NodePlacement::SetVisible(bool pVisible) {
    _visible = pVisible;
    Write(Native(), &NodeProperties::visible, pVisible);
}

// The toolkit's z axis points backward: positions are mirrored in z, and rotations with them.
void NodePlacement::SetLocalPosition(Vec3 pPosition) {
    // Stores the new value and compares the old one with it, so an unchanged position costs no
    // write. (1, 2, 3) reaches the node as (1, 2, -3).
    if (std::exchange(_position, pPosition) != pPosition)
        Write(Native(), &NodeProperties::position, QVector3D(pPosition.x, pPosition.y, -pPosition.z));
}

void NodePlacement::SetLocalRotation(Quat pRotation) {
    _euler.reset();
    // Mirroring z reverses turns about x and y but not about z, hence the two signs: 90 degrees
    // about y becomes -90.
    if (std::exchange(_rotation, pRotation) != pRotation)
        Write(Native(), &NodeProperties::rotation, QQuaternion(pRotation.w, -pRotation.x, -pRotation.y, pRotation.z));
}

void NodePlacement::SetLocalScale(Vec3 pScale) {
    if (std::exchange(_scale, pScale) != pScale)
        Write(Native(), &NodeProperties::scale, QVector3D(pScale.x, pScale.y, pScale.z));
}

void NodePlacement::SetLocalEuler(Vec3 pDegrees) {
    // Must come before the angles are stored, because SetLocalRotation clears them.
    SetLocalRotation(Quat::Euler(pDegrees));
    _euler = pDegrees;
}

Vec3 NodePlacement::Position() const {
    const SceneObject* parent = WorldParent();
    return parent ? parent->TransformPoint(_position) : _position;
}

void NodePlacement::SetPosition(Vec3 pPosition) {
    const SceneObject* parent = WorldParent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(pPosition) : pPosition);
}

} // namespace Quillon
