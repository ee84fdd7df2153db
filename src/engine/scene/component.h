#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

#include <variant>

namespace Quillon {

class Binding;

/// Behaviour on a scene object. The hooks run in this order: OnCreated (inside AddComponent, with its parts bound
/// and their components created), OnEnabled (whenever it becomes active and enabled), OnStart (once, before its
/// first frame), OnUpdate and OnLateUpdate (every frame while active), OnDisabled, OnDestroyed.
class Component : public Owner {
public:
    SceneObject& Object() const { return *_object; }
    /// Makes tweens and delayed calls that end with this component.
    TweenFactory Tweens() const { return TweenFactory(*this); }

    void SetActive(bool pActive) { _object->SetActive(pActive); }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool pEnabled);
    bool IsActiveAndEnabled() const { return _running; }
    /// Takes this component off its object, at once.
    void Remove();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float /*pDeltaTime*/) {}
    virtual void OnLateUpdate(float /*pDeltaTime*/) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Binding;
    friend class SceneObject;
    friend class SceneRunner;

    void RefreshActivity();
    void TearDown();

    SceneObject* _object = nullptr;
    std::vector<Binding*> _bindings;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _tearingDown = false;
};

/// A member of a component that is looked up in the template when the component is added. What is missing is an
/// error then, naming the template and the part.
class Binding {
public:
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

protected:
    Binding(Component* pOwner, std::string pName) : _name(std::move(pName)) { pOwner->_bindings.push_back(this); }
    ~Binding() = default;

    /// The nearest object of that name below the root; a path such as "header/title" narrows the search.
    SceneObject* FindPart(SceneObject& pRoot, bool pRequired) const;
    std::vector<SceneObject*> FindParts(SceneObject& pRoot) const;

    template <class T>
    static T& As(SceneObject& pPart) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return pPart;
        else
            return pPart.GetOrAddComponent<T>();
    }

    std::string _name;

private:
    friend class SceneObject;
    virtual void Bind(SceneObject& pRoot) = 0;
};

enum class Presence { Required, Optional };

/// A named part of the template, with a component of type T on it (added if need be), or as a plain SceneObject:
///     Bound<Button> _okButton{this, "okButton"};
/// An empty name binds the component's own object.
template <class T>
class Bound final : public Handle<T>, Binding {
public:
    Bound(Component* pOwner, std::string pName, Presence pPresence = Presence::Required)
        : Binding(pOwner, std::move(pName)), _presence(pPresence) {}

private:
    void Bind(SceneObject& pRoot) override {
        if (SceneObject* part = FindPart(pRoot, _presence == Presence::Required))
            Handle<T>::operator=(As<T>(*part));
    }

    Presence _presence;
};

/// All the parts of one name, such as a Repeater's delegates, in the template's order. There is at least one.
template <class T>
class BoundList final : public std::vector<Handle<T>>, Binding {
public:
    BoundList(Component* pOwner, std::string pName) : Binding(pOwner, std::move(pName)) {}

private:
    void Bind(SceneObject& pRoot) override {
        for (SceneObject* part : FindParts(pRoot))
            this->emplace_back(As<T>(*part));
    }
};

using PropertyValue =
    std::variant<bool, int, float, std::string, Color, Vec3, std::vector<std::string>, std::vector<float>>;

class PropertyBinding : Binding {
protected:
    using Binding::Binding;
    ~PropertyBinding() = default;

    /// Reads the property as the type that pValue holds.
    void Read(PropertyValue& pValue) const;
    void Write(const PropertyValue& pValue);

private:
    void Bind(SceneObject& pRoot) override;

    Handle<SceneObject> _target;
    std::string _property;
};

/// A property that the template declares on the component's own item, or as "part.property" on one of its parts: a
/// designer's value to read, or a switch of the looks to set.
///     Property<bool> _locked{this, "locked"};      _locked = true;
template <class T>
class Property final : PropertyBinding {
public:
    Property(Component* pOwner, std::string pName) : PropertyBinding(pOwner, std::move(pName)) {}

    T Get() const {
        PropertyValue value(std::in_place_type<T>);
        Read(value);
        return std::get<T>(std::move(value));
    }
    operator T() const { return Get(); }
    Property& operator=(T pValue) {
        Write(PropertyValue(std::in_place_type<T>, std::move(pValue)));
        return *this;
    }
};

} // namespace Quillon
