/*
 * Keeps the tree of scene objects and leads each through its life. A parent owns its children and
 * an object its components; _parent only points back. Objects change hands through Detach and
 * Adopt, while the placement is told separately, so that the toolkit's tree follows. Destruction
 * runs the hooks while the object is still in the tree, and only then takes it out. Changes of
 * visibility or parent end in RefreshActivity, which lets components switch on or off.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/placement.h"
#include "engine/scene/scene_runner.h"

#include <QQuickItem>

namespace Quillon {

ObjectRef::ObjectRef(const Component& pComponent) : _object(&pComponent.Object()) {}

SceneObject::SceneObject(std::string pName, std::unique_ptr<Placement> pPlacement)
    : _name(std::move(pName)), _placement(std::move(pPlacement)) {
    _placement->Attach(*this);
}

SceneObject::~SceneObject() {
    // The members are destroyed after this body; calls that reach RefreshActivity, SetParent or
    // DestroyImmediate meanwhile return at once. No hooks run from here.
    _tearingDown = true;
}

// Changes only the scene tree. The toolkit's object must already be below the new parent, as
// MakeChild leaves it, or be moved by Placement::SetParent.
SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> pChild) {
    pChild->_parent = this;
    return *_children.emplace_back(std::move(pChild));
}

SceneObject& SceneObject::CreateChild(std::string pName) {
    return Adopt(std::make_unique<SceneObject>(std::move(pName), _placement->MakeChild()));
}

// Needs a parent. The caller must hold on to the result, or this object is deleted. _parent still
// points to the old parent afterwards, which the sibling methods rely on and DestroyImmediate
// clears.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    auto self = std::move(*own);
    siblings.erase(own);
    return self;
}

void SceneObject::Destroy() {
    SceneRunner::Get().Doom(*this);
}

void SceneObject::DestroyImmediate() {
    if (_tearingDown || !_parent)
        return;
    TearDown();
    _placement->Condemn();
    // Handed over and not deleted here, because the call may come from one of this object's own
    // components.
    SceneRunner::Get().Keep(Detach());
    _parent = nullptr;
}

void SceneObject::DestroyChildren() {
    // Children() returns a copy, which is needed because each child erases itself from _children.
    for (SceneObject* child : Children())
        child->DestroyImmediate();
}

// A parent goes first, so that its OnDestroyed still finds its parts.
void SceneObject::TearDown() {
    if (std::exchange(_tearingDown, true))
        return;
    // Works on a copy, since a hook may add or remove components and so upset a loop over the list
    // itself.
    std::vector<Component*> components;
    for (const auto& component : _components)
        components.push_back(component.get());
    for (Component* component : components)
        component->TearDown();
    for (SceneObject* child : Children())
        child->TearDown();
    EndLife();
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> pComponent) {
    Component& component = *_components.emplace_back(std::move(pComponent));
    component._object = this;
    // Bindings come before OnCreated so that it can use its parts. They may add components, even
    // to this object, but the reference stays valid because the list holds pointers.
    for (Binding* binding : component._bindings)
        Log::Guarded([&] { binding->Bind(*this); });
    SceneRunner::Get().Enlist(component);
    Log::Guarded([&] { component.OnCreated(); });
    // Set only after OnCreated, so a component that disables itself there never gets OnEnabled.
    component._created = true;
    component.RefreshActivity();
    return component;
}

void SceneObject::SetActive(bool pActive) {
    _placement->SetVisible(pActive);
    RefreshActivity();
}

bool SceneObject::ActiveSelf() const {
    return _placement->VisibleSelf();
}

bool SceneObject::ActiveInHierarchy() const {
    return _placement->Visible() && (!_parent || _parent->ActiveInHierarchy());
}

void SceneObject::RefreshActivity() {
    if (_tearingDown)
        return;
    // Both loops go by index because a hook may add components or children and make the vector
    // move its contents.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->RefreshActivity();
    // UI objects hear of a change from their own items.
    for (size_t i = 0; i < _children.size(); ++i)
        if (!_children[i]->IsUi())
            _children[i]->RefreshActivity();
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

void SceneObject::SetParent(SceneObject* pParent, bool pKeepWorldPlace) {
    // IsWithin counts an object as within itself, so this also rejects the object as its own
    // parent. It has to come before Detach, or the subtree would end up owning itself.
    if (pParent && pParent->IsWithin(*this))
        throw std::logic_error("'" + _name + "' cannot be put below itself");
    if (_tearingDown || !_parent)
        return;
    const bool ui = IsUi();
    if (!pParent && !ui) {
        // A 3D object without a new parent goes to the topmost 3D object around it. With view (UI)
        // > stage > car > wheel, the wheel lands below the stage.
        for (pParent = _parent; !pParent->_parent->IsUi();)
            pParent = pParent->_parent;
    }
    // These depend on the old parent, so they are read before the move.
    const Vec3 position = Position();
    const Vec3 localPosition = LocalPosition();
    const Quat rotation = ui ? Quat() : Rotation();
    const Vec3 scale = ui ? Vec3() : WorldScale();

    // A part is anchored to items of its template, which it now leaves; a template's root only to its parent.
    const bool loosened = ui && pParent && !_placement->IsOwned();
    if (loosened)
        UiPlacement::Of(*this).Loosen();
    (pParent ? *pParent : SceneRunner::Get().Limbo()).Adopt(Detach());
    // Null is left only for a UI object, which the scene tree then keeps below Limbo.
    _placement->SetParent(pParent ? pParent->_placement.get() : nullptr);

    if (pKeepWorldPlace)
        SetPosition(position);
    else if (loosened)
        SetLocalPosition(localPosition);
    if (pKeepWorldPlace && !ui) {
        SetRotation(rotation);
        // _parent is the new one by now. A world scale of 2 below a parent of scale 4 gives a
        // local scale of 0.5.
        SetLocalScale(scale.Unscaled(_parent->WorldScale()));
    }
    RefreshActivity();
}

void SceneObject::SetAsFirstSibling() {
    auto self = Detach();
    _parent->_children.insert(_parent->_children.begin(), std::move(self));
    if (!IsUi())
        return;
    QQuickItem& item = UiPlacement::Of(*this).Item();
    // Asks the item for its siblings, not _children, since there may be items without a scene
    // object. The first is drawn first, behind the others; an item cannot be stacked against
    // itself.
    if (const QQuickItem* first = item.parentItem()->childItems().constFirst(); first != &item)
        item.stackBefore(first);
}

void SceneObject::SetAsLastSibling() {
    _parent->Adopt(Detach());
    if (!IsUi())
        return;
    QQuickItem& item = UiPlacement::Of(*this).Item();
    if (const QQuickItem* last = item.parentItem()->childItems().constLast(); last != &item)
        item.stackAfter(last);
}

SceneObject* SceneObject::FindChild(std::string_view pName) const {
    const auto found = std::ranges::find(_children, pName, &SceneObject::_name);
    return found == _children.end() ? nullptr : found->get();
}

// Tries the direct children, then searches each child's whole subtree in turn. With a/b/x and c/x
// it finds the x below a, although the other is nearer; Binding's search would find c/x.
SceneObject* SceneObject::FindDeepChild(std::string_view pName) const {
    SceneObject* found = FindChild(pName);
    for (auto child = _children.begin(); !found && child != _children.end(); ++child)
        found = (*child)->FindDeepChild(pName);
    return found;
}

bool SceneObject::IsWithin(const SceneObject& pAncestor) const {
    return this == &pAncestor || (_parent && _parent->IsWithin(pAncestor));
}

} // namespace Quillon
