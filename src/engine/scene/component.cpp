/*
 * Runs the life of components and resolves the names in their bindings. After creation, changes of
 * state go through RefreshActivity, which compares the wanted state with _running and calls a hook
 * only when they differ. Names are looked up below the component's object when it is added, and
 * what is missing is logged. Property values then pass through Qt's property system on the target
 * found at that time.
 */
#include "engine/scene/component.h"

#include "engine/core/text.h"
#include "engine/quick/convert.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene_runner.h"

namespace Quillon {
namespace {

/// The name of the template or model that an object came from, for messages.
std::string Origin(const SceneObject& pObject) {
    const SceneObject* root = &pObject;
    // Parts of a template are not owned, so the climb ends at the first owned object or at the top
    // of the tree.
    while (root->Parent() && !root->Place().IsOwned())
        root = root->Parent();
    return root == &pObject ? root->Name() : fmt::format("{} (in {})", pObject.Name(), root->Name());
}

void ReportMissing(const SceneObject& pRoot, std::string_view pKind, std::string_view pName) {
    Log::Error(fmt::format("the template {} has no {} '{}'", Origin(pRoot), pKind, pName));
}

// Searches breadth first, so a shallow match wins over a deeper one that comes earlier in the
// template. The loop goes by index because the queue grows while it is read.
SceneObject* Nearest(SceneObject& pRoot, std::string_view pName) {
    std::vector<SceneObject*> queue = pRoot.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == pName)
            return queue[i];
        std::ranges::copy(queue[i]->Children(), std::back_inserter(queue));
    }
    return nullptr;
}

// Takes the nearest match at each step and does not go back: if the nearest "header" has no
// "title", "header/title" fails even if another header has one. Empty steps are skipped, so an
// empty path gives the root itself.
SceneObject* Follow(SceneObject& pRoot, std::string_view pPath) {
    SceneObject* part = &pRoot;
    for (const std::string& step : Text::Split(pPath, '/'))
        if (part && !step.empty())
            part = Nearest(*part, step);
    return part;
}

// Goes depth first to keep the template's order. It does not look inside a match, so a part of the
// same name nested in another is left out.
void CollectNamed(SceneObject& pRoot, std::string_view pName, std::vector<SceneObject*>& pFound) {
    for (SceneObject* child : pRoot.Children()) {
        if (child->Name() == pName)
            pFound.push_back(child);
        else
            CollectNamed(*child, pName, pFound);
    }
}

} // namespace

void Component::SetEnabled(bool pEnabled) {
    _enabled = pEnabled;
    RefreshActivity();
}

void Component::RefreshActivity() {
    const bool running = _created && _enabled && !_tearingDown && _object->ActiveInHierarchy();
    // The new state is stored before the hook runs. An OnEnabled that calls SetEnabled(false)
    // therefore gets its OnDisabled at once, not a second OnEnabled.
    if (std::exchange(_running, running) != running)
        Log::Guarded([&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::TearDown() {
    if (std::exchange(_tearingDown, true))
        return;
    // With _tearingDown set this can only switch off, so a running component gets OnDisabled
    // before OnDestroyed.
    RefreshActivity();
    Log::Guarded([this] { OnDestroyed(); });
    EndLife();
}

void Component::Remove() {
    TearDown();
    auto& components = _object->_components;
    // Looked up after TearDown, because OnDestroyed may itself have called Remove and emptied the
    // slot.
    const auto own = std::ranges::find(components, this, &std::unique_ptr<Component>::get);
    if (own == components.end())
        return;
    SceneRunner::Get().Keep(std::move(*own));
    components.erase(own);
}

SceneObject* Binding::FindPart(SceneObject& pRoot, bool pRequired) const {
    SceneObject* part = Follow(pRoot, _name);
    if (!part && pRequired)
        ReportMissing(pRoot, "part", _name);
    return part;
}

std::vector<SceneObject*> Binding::FindParts(SceneObject& pRoot) const {
    // "list/row" gives 5, so the path is "list/" and the name "row". Without a slash, npos + 1
    // wraps to 0: the path is empty and the search starts at the root.
    const size_t nameStart = _name.rfind('/') + 1;
    std::vector<SceneObject*> parts;
    if (SceneObject* within = Follow(pRoot, _name.substr(0, nameStart)))
        CollectNamed(*within, _name.substr(nameStart), parts);
    if (parts.empty())
        ReportMissing(pRoot, "part", _name);
    return parts;
}

void PropertyBinding::Bind(SceneObject& pRoot) {
    const size_t dot = _name.rfind('.');
    _property = _name.substr(dot + 1);
    SceneObject* target = dot == std::string::npos ? &pRoot : Follow(pRoot, _name.substr(0, dot));
    // Checked at binding because QObject::property would later give just an invalid value for a
    // misspelt name.
    if (target && target->Place().Native().metaObject()->indexOfProperty(_property.c_str()) >= 0)
        _target = target;
    else
        ReportMissing(pRoot, "property", _name);
}

void PropertyBinding::Read(PropertyValue& pValue) const {
    const QVariant value = _target->Place().Native().property(_property.c_str());
    // Property::Get makes the variant with T already in it, so the visit picks T and the std::get
    // that follows matches.
    std::visit([&]<class T>(T& pResult) { pResult = FromVariant<T>(value); }, pValue);
}

void PropertyBinding::Write(const PropertyValue& pValue) {
    std::visit([&](const auto& pNew) { WriteProperty(_target->Place().Native(), _property.c_str(), pNew); }, pValue);
}

} // namespace Quillon
