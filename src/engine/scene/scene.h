#pragma once

#include "engine/scene/component.h"

namespace Quillon {

/// UI templates are the QML files below content/ui. Paths have no extension and their first folder is "UI":
/// "UI/Views/ViewHome". The root and every item with an objectName become scene objects.
namespace Templates {

using Factory = std::function<std::unique_ptr<Component>()>;

/// Gives a component class a name. A template whose file has this name gets the component on its root, and so does
/// any named item that lists it:  property var components: ["MoveToUICanvasFront"]
void Register(std::string pName, Factory pFactory);
template <class T>
void Register(std::string pName) {
    Register(std::move(pName), [] { return std::make_unique<T>(); });
}

/// Makes the template as the parent's last child. Null, with the reason logged, if it is missing or faulty.
SceneObject* Instantiate(std::string_view pPath, const ObjectRef& pParent);

/// Makes the template with a T on its root, registered or not. Throws if the template cannot be made.
template <class T>
T& Instantiate(std::string_view pPath, const ObjectRef& pParent) {
    return ObjectRef(Instantiate(pPath, pParent))->GetOrAddComponent<T>();
}

} // namespace Templates

namespace Scene {

/// The top of the tree: a UI object the size of the canvas.
SceneObject& Root();
SceneObject* Find(std::string_view pName);
template <class T>
T* FindComponent() {
    return Root().GetComponentInChildren<T>();
}

/// Makes the template "UI/Scenes/<name>" beneath everything else. Destroying the object unloads the scene.
SceneObject* LoadAdditive(std::string_view pName);

/// Brings rows, columns and grids up to date now, instead of before the next picture is drawn.
void UpdateLayout();

/// Keeps something alive until the end of the frame, because one of its own calls may still be running.
void KeepUntilEndOfFrame(std::shared_ptr<void> pObject);

} // namespace Scene
} // namespace Quillon
