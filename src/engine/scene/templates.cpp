/*
 * Turns a QML template into scene objects and gives them their registered components. Instantiate
 * makes the native object, wraps the root and, for UI, the named items inside it, then adds
 * components from the inner parts outwards. A factory has to be registered before a template that
 * needs it is instantiated; a listed name without one is logged and passed over.
 */
#include "engine/core/per_run.h"
#include "engine/quick/convert.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene.h"

#include <QQuick3DObject>

#include <fmt/format.h>

namespace Quillon::Templates {
namespace {

PerRun<std::map<std::string, Factory, std::less<>>> s_Factories;

void WrapParts(const QQuickItem& pItem, SceneObject& pParent, std::vector<Handle<SceneObject>>& pMade) {
    for (QQuickItem* child : pItem.childItems()) {
        // An unnamed item gets no object, but named items within it join the nearest named one
        // above: an Icon in an unnamed row of Panel becomes a child of Panel.
        if (child->objectName().isEmpty()) {
            WrapParts(*child, pParent, pMade);
            continue;
        }
        SceneObject& part = pParent.Adopt(std::make_unique<SceneObject>(child->objectName().toStdString(),
                                                                        std::make_unique<UiPlacement>(child, false)));
        WrapParts(*child, part, pMade);
        // Added after its own parts, so that their components exist before its own are made.
        pMade.emplace_back(part);
    }
}

void AddListedComponents(SceneObject& pObject) {
    for (const auto& name : FromVariant<std::vector<std::string>>(pObject.Place().Native().property("components"))) {
        if (const auto factory = s_Factories->find(name); factory != s_Factories->end())
            pObject.AddComponent(factory->second());
        else
            Log::Error(fmt::format("'{}' lists the component {}, which is not registered", pObject.Name(), name));
    }
}

} // namespace

void Register(std::string pName, Factory pFactory) {
    (*s_Factories)[std::move(pName)] = std::move(pFactory);
}

SceneObject* Instantiate(std::string_view pPath, const ObjectRef& pParent) {
    SceneObject& parent = *pParent;
    QObject* made = Host::Get().CreateFromFile(pPath, &parent.Place().Native());
    if (!made)
        return nullptr;

    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string name(pPath.substr(pPath.rfind('/') + 1));
    auto* item = qobject_cast<QQuickItem*>(made);
    std::unique_ptr<Placement> placement;
    if (item)
        placement = std::make_unique<UiPlacement>(item, true);
    else
        placement = std::make_unique<NodePlacement>(qobject_cast<QQuick3DObject*>(made), true);
    SceneObject& root = parent.Adopt(std::make_unique<SceneObject>(name, std::move(placement)));

    std::vector<Handle<SceneObject>> objects;
    if (item) {
        // The layout is settled first, so that components find sizes and places.
        Host::Polish(*item);
        WrapParts(*item, root, objects);
    }
    objects.emplace_back(root);
    for (const auto& object : objects)
        if (object)
            AddListedComponents(*object);
    // The component named like the template comes last, when the parts have theirs. One made
    // earlier may have destroyed the root by now.
    if (const auto factory = s_Factories->find(name); factory != s_Factories->end() && root.IsAlive())
        root.AddComponent(factory->second());
    return root.IsAlive() ? &root : nullptr;
}

} // namespace Quillon::Templates
