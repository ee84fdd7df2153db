#pragma once

#include "engine/scene/scene_object.h"

#include <QPointer>

class QQuickItem;
class QQuick3DObject;

namespace Quillon {

class OffsetTransform;

/// Ties a scene object to the toolkit's object that draws it, and converts between their coordinates.
class Placement {
public:
    explicit Placement(QObject* pNative, bool pOwned) : _native(pNative), _owned(pOwned) {}
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;
    virtual ~Placement();

    virtual void Attach(SceneObject& pObject) { _object = &pObject; }
    /// Hides it, and has it deleted with this placement even if a template made it.
    void Condemn();
    bool IsOwned() const { return _owned; }
    /// Throws if it has gone.
    QObject& Native() const;

    virtual std::unique_ptr<Placement> MakeChild() const = 0;
    virtual void SetParent(Placement* pParent) = 0;
    virtual void SetVisible(bool pVisible) = 0;
    virtual bool VisibleSelf() const = 0;
    /// False if anything between it and its parent object hides it.
    virtual bool Visible() const { return VisibleSelf(); }

    virtual Vec3 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec3 pPosition) = 0;
    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 pPosition) = 0;
    virtual Vec3 LocalScale() const = 0;
    virtual void SetLocalScale(Vec3 pScale) = 0;
    virtual Vec3 LocalEuler() const = 0;
    virtual void SetLocalEuler(Vec3 pDegrees) = 0;

protected:
    SceneObject* _object = nullptr;
    QPointer<QObject> _native;

private:
    bool _owned;
};

class UiPlacement final : public Placement {
public:
    UiPlacement(QQuickItem* pItem, bool pOwned);
    ~UiPlacement() override;

    /// Throws for a 3D object.
    static UiPlacement& Of(const SceneObject& pObject);
    /// The scene object of an item, or of the nearest item around it that has one.
    static SceneObject* Around(const QQuickItem* pItem);

    QQuickItem& Item() const;
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 pOffset);
    void DockTo(const SceneObject* pMount, bool pStayPut);
    void Refresh();
    /// Gives up its anchors and keeps its size, to live on under another parent.
    void Loosen();

    void Attach(SceneObject& pObject) override;
    std::unique_ptr<Placement> MakeChild() const override;
    void SetParent(Placement* pParent) override;
    void SetVisible(bool pVisible) override;
    bool VisibleSelf() const override;
    bool Visible() const override;
    Vec3 LocalPosition() const override;
    void SetLocalPosition(Vec3 pPosition) override;
    Vec3 Position() const override;
    void SetPosition(Vec3 pPosition) override;
    Vec3 LocalScale() const override;
    void SetLocalScale(Vec3 pScale) override;
    Vec3 LocalEuler() const override;
    void SetLocalEuler(Vec3 pDegrees) override;

    bool interactable = true;

private:
    // Points are in the coordinates of the item's parent item.
    QPointF Home() const;
    QPointF Centre() const;
    void MoveCentreTo(QPointF pPoint);
    Vec2 CentreWithin(const QQuickItem& pFrame) const;
    void MoveCentreWithin(const QQuickItem& pFrame, Vec2 pPosition);
    const QQuickItem& ParentFrame() const;

    const QQuickItem* _key;
    QObject _connections;
    OffsetTransform* _transform = nullptr;
    Handle<const SceneObject> _mount;
    Vec2 _offset;
    float _stretch = 1;
    bool _visible = true;
};

class NodePlacement final : public Placement {
public:
    NodePlacement(QQuick3DObject* pNode, bool pOwned);

    /// Throws for a UI object.
    static NodePlacement& Of(const SceneObject& pObject);

    QQuick3DObject& Node() const;
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat pRotation);
    /// Null at the root of a stage.
    const SceneObject* WorldParent() const;

    std::unique_ptr<Placement> MakeChild() const override;
    void SetParent(Placement* pParent) override;
    void SetVisible(bool pVisible) override;
    bool VisibleSelf() const override { return _visible; }
    Vec3 LocalPosition() const override { return _position; }
    void SetLocalPosition(Vec3 pPosition) override;
    Vec3 Position() const override;
    void SetPosition(Vec3 pPosition) override;
    Vec3 LocalScale() const override { return _scale; }
    void SetLocalScale(Vec3 pScale) override;
    Vec3 LocalEuler() const override { return _euler ? *_euler : _rotation.ToEuler(); }
    void SetLocalEuler(Vec3 pDegrees) override;

private:
    Vec3 _position;
    Vec3 _scale = Vec3::All(1);
    Quat _rotation;
    /// The angles as they were set, so that 350 does not read back as -10.
    std::optional<Vec3> _euler;
    bool _visible = true;
};

} // namespace Quillon
