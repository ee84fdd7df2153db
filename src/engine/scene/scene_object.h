#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class Component;
class Placement;

/// A node of the scene tree: a template's root or named item (UI), or a model's part (3D). A parent owns its
/// children; everyone else keeps a Handle.
///
/// UI objects are laid out by their template. Position, scale and rotation set here lie on top of that layout, so
/// the two never fight: Offset is how far an object stands from its place.
class SceneObject final : public Owner {
public:
    /// Canvas units in one world unit of the UI.
    static constexpr float CANVAS_UNITS_PER_WORLD_UNIT = 150;

    /// An empty child: in the UI it fills its parent, in 3D it stands at its parent's origin.
    SceneObject& CreateChild(std::string pName);
    /// Destroys the object with its children and components at the end of the frame.
    void Destroy();
    /// Destroys it now. Its memory lasts until the end of the frame, so this is safe inside its own events.
    void DestroyImmediate();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string pName) { _name = std::move(pName); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string pTag) { _tag = std::move(pTag); }

    /// Shows or hides it, and with it enables or disables the components at and below it.
    void SetActive(bool pActive);
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;

    SceneObject* Parent() const { return _parent; }
    std::vector<SceneObject*> Children() const;
    /// Null parks the object out of sight. A UI object stays in the UI, a 3D object on its stage.
    void SetParent(SceneObject* pParent, bool pKeepWorldPlace = false);
    /// Later siblings are drawn on top, and come later in a row, column or grid.
    void SetAsFirstSibling();
    void SetAsLastSibling();
    SceneObject* FindChild(std::string_view pName) const;
    /// A direct child if there is one, else the first hit below each child in turn.
    SceneObject* FindDeepChild(std::string_view pName) const;
    bool IsWithin(const SceneObject& pAncestor) const;

    /// Makes the component, binds its parts and runs its OnCreated.
    template <class T, class... Args>
    T& AddComponent(Args&&... pArgs) {
        return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(pArgs)...))));
    }
    Component& AddComponent(std::unique_ptr<Component> pComponent);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    /// These searches include the object itself and inactive objects.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    template <class T>
    T* GetComponentInChildren() const {
        const auto found = GetComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// UI: its centre from its parent's centre, in canvas units, y up (the anchored position).
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 pPosition);
    /// UI: its centre from the screen's centre, in world units.
    Vec3 Position() const;
    void SetPosition(Vec3 pPosition);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 pScale);
    void SetLocalScale(float pScale) { SetLocalScale(Vec3::All(pScale)); }
    /// UI: only z counts, anticlockwise. Scale and rotation pivot on the template's transformOrigin.
    Vec3 LocalEuler() const;
    void SetLocalEuler(Vec3 pDegrees);

    // 3D only.
    Quat LocalRotation() const;
    void SetLocalRotation(Quat pRotation);
    Quat Rotation() const;
    void SetRotation(Quat pRotation);
    void LookAt(Vec3 pWorldPoint);
    Vec3 WorldScale() const;
    Vec3 TransformPoint(Vec3 pLocalPoint) const;
    Vec3 InverseTransformPoint(Vec3 pWorldPoint) const;

    // UI only.
    bool IsUi() const;
    /// How far it stands from its place, in canvas units, y up.
    Vec2 Offset() const;
    void SetOffset(Vec2 pOffset);
    /// Makes the centre of another object its place, from now on and also after the screen has turned; null gives it
    /// back its place in the template. It jumps there unless it is told to stay, which sets Offset to match.
    void DockTo(const SceneObject* pMount, bool pStayPut = false);
    Vec2 Size() const;
    void SetSize(Vec2 pSize);
    void SetWidth(float pWidth);
    void SetHeight(float pHeight);
    /// The opacity of it and all below it.
    float Alpha() const;
    void SetAlpha(float pAlpha);
    /// While false, no control at or below it can be pressed or selected. Their looks do not change.
    bool Interactable() const;
    void SetInteractable(bool pInteractable);
    /// While it is modal and active, the keyboard and the screen reader reach only what lies within it. Of several,
    /// the last to become so counts.
    void SetModal(bool pModal);

    // For the engine.
    SceneObject(std::string pName, std::unique_ptr<Placement> pPlacement);
    ~SceneObject() override;
    Placement& Place() const { return *_placement; }
    SceneObject& Adopt(std::unique_ptr<SceneObject> pChild);
    void RefreshActivity();

private:
    friend class Component;

    template <class T>
    void Collect(std::vector<T*>& pFound) const {
        if (T* own = GetComponent<T>())
            pFound.push_back(own);
        for (const auto& child : _children)
            child->Collect(pFound);
    }
    std::unique_ptr<SceneObject> Detach();
    void TearDown();

    std::string _name;
    std::string _tag;
    bool _tearingDown = false;
    SceneObject* _parent = nullptr;
    std::unique_ptr<Placement> _placement;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components)
        if (T* found = dynamic_cast<T*>(component.get()))
            return found;
    return nullptr;
}

/// A parameter that takes a scene object in any form: itself, a component of it, or a pointer, Handle or Bound.
class ObjectRef {
public:
    ObjectRef(std::nullptr_t) {}
    ObjectRef(SceneObject& pObject) : _object(&pObject) {}
    ObjectRef(const Component& pComponent);
    template <class T>
    ObjectRef(T* pTarget) : _object(pTarget ? ObjectRef(*pTarget).Get() : nullptr) {}
    template <class T>
    ObjectRef(const Handle<T>& pTarget) : ObjectRef(pTarget.Get()) {}

    SceneObject* Get() const { return _object; }
    /// Throws if there is none.
    SceneObject& operator*() const { return *Handle<SceneObject>(_object); }
    SceneObject* operator->() const { return &**this; }

private:
    SceneObject* _object = nullptr;
};

} // namespace Quillon
