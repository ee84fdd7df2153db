#pragma once

#include "engine/scene/component.h"

namespace Quillon {

/// Holds the scene tree and gives its components their frames.
class SceneRunner {
public:
    static SceneRunner& Get();

    SceneObject& Root();
    /// Where objects without a parent wait, out of sight.
    SceneObject& Limbo();

    void Enlist(Component& pComponent) { _components.emplace_back(pComponent); }
    void Doom(SceneObject& pObject) { _doomed.emplace_back(pObject); }
    void Keep(std::shared_ptr<void> pObject) { _kept.push_back(std::move(pObject)); }

    void Start();
    void Update(float pSeconds, bool pLate);
    void Sweep();
    void Stop();

private:
    std::unique_ptr<SceneObject> _root;
    std::unique_ptr<SceneObject> _limbo;
    /// In order of creation.
    std::vector<Handle<Component>> _components;
    std::vector<Handle<SceneObject>> _doomed;
    std::vector<std::shared_ptr<void>> _kept;
};

} // namespace Quillon
