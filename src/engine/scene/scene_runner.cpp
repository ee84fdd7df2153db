/*
 * Gives components their start and updates, and destroys doomed objects when swept. FrameSteps and
 * Scene are thin fronts for the one SceneRunner in s_Runner. Components are held by Handle and
 * tested before use, because a callback may destroy others in the middle of a pass.
 */
#include "engine/scene/scene_runner.h"

#include "engine/core/per_run.h"
#include "engine/frame_steps.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"
#include "engine/scene/scene.h"

namespace Quillon {
namespace {

PerRun<SceneRunner> s_Runner;

SceneObject& Wrap(std::unique_ptr<SceneObject>& pObject, const char* pName, QQuickItem& pItem) {
    // Made on first request. The false leaves the item to the host when the wrapper goes.
    if (!pObject)
        pObject = std::make_unique<SceneObject>(pName, std::make_unique<UiPlacement>(&pItem, false));
    return *pObject;
}

} // namespace

SceneRunner& SceneRunner::Get() {
    return s_Runner;
}

SceneObject& SceneRunner::Root() {
    return Wrap(_root, "Root", Host::Get().Canvas());
}

SceneObject& SceneRunner::Limbo() {
    return Wrap(_limbo, "Limbo", Host::Get().Limbo());
}

void SceneRunner::Start() {
    // By index, so that what is made meanwhile starts in the same pass.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* component = _components[i].Get();
        // The mark is set before OnStart runs, and only for a running component, so a disabled one
        // gets its OnStart in a later pass.
        if (component && component->_running && !std::exchange(component->_started, true))
            Log::Guarded([&] { component->OnStart(); });
    }
}

void SceneRunner::Update(float pSeconds, bool pLate) {
    // The count is taken beforehand: components made during the pass wait until Start has seen
    // them.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        Component* component = _components[i].Get();
        if (component && component->_running && component->_started)
            Log::Guarded([&] { pLate ? component->OnLateUpdate(pSeconds) : component->OnUpdate(pSeconds); });
    }
}

void SceneRunner::Sweep() {
    // Destroying can doom or keep more, hence the loop. Each list is swapped for an empty one
    // first, so that additions do not disturb the walk.
    while (!_doomed.empty() || !_kept.empty()) {
        for (const auto& object : std::exchange(_doomed, {}))
            if (object)
                object->DestroyImmediate();
        // In the order they ended, so that a child goes before the template that holds it.
        for (auto& kept : std::exchange(_kept, {}))
            kept.reset();
    }
    // Start and Update walk by index, so emptied handles are taken out here and not during their
    // passes.
    std::erase(_components, nullptr);
}

void SceneRunner::Stop() {
    // Children go while both roots still exist; a call to Root after the reset would wrap the
    // canvas anew.
    Root().DestroyChildren();
    Limbo().DestroyChildren();
    Sweep();
    _root.reset();
    _limbo.reset();
}

void FrameSteps::StartComponents() {
    s_Runner->Start();
}

void FrameSteps::UpdateComponents(float pSeconds) {
    s_Runner->Update(pSeconds, false);
}

void FrameSteps::LateUpdateComponents(float pSeconds) {
    s_Runner->Update(pSeconds, true);
}

void FrameSteps::DestroyObjects() {
    s_Runner->Sweep();
}

void FrameSteps::DestroyScene() {
    s_Runner->Stop();
}

SceneObject& Scene::Root() {
    return s_Runner->Root();
}

SceneObject* Scene::Find(std::string_view pName) {
    return Root().FindDeepChild(pName);
}

SceneObject* Scene::LoadAdditive(std::string_view pName) {
    // The new scene goes beneath what Root already shows.
    SceneObject* scene = Templates::Instantiate("UI/Scenes/" + std::string(pName), Root());
    if (scene)
        scene->SetAsFirstSibling();
    return scene;
}

void Scene::UpdateLayout() {
    Host::Polish(Host::Get().Canvas());
}

void Scene::KeepUntilEndOfFrame(std::shared_ptr<void> pObject) {
    s_Runner->Keep(std::move(pObject));
}

} // namespace Quillon
