/*
 * Keeps one component per class behind Instance, which looks under the scene root first and adds a
 * child there only if the search is empty. The handle and the quitting flag sit together in one
 * State for each T, so derived classes do not affect one another. Callers must be ready for null.
 */
#pragma once

#include "engine/bus/facade.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

/// Base of a component of which the scene holds one, made when it is first asked for.
template <class T>
class Singleton : public Component {
public:
    /// Null once one has been destroyed.
    static T* Instance() {
        // Tested before the search: with the old instance gone, a late call would otherwise build
        // a new object.
        if (s_State->applicationIsQuitting) {
            RDebug::LogWarningFormat("[Singleton] Instance '{0}' already destroyed on application quit. Won't create "
                                     "again - returning null.",
                                     TypeName(typeid(T)));
            return nullptr;
        }
        if (!s_State->instance)
            s_State->instance = FindOrCreate();
        return s_State->instance.Get();
    }

protected:
    // Runs for whichever T is destroyed. A subclass that overrides this must call it too, or the
    // flag stays unset.
    void OnDestroyed() override { s_State->applicationIsQuitting = true; }

private:
    struct State {
        Handle<T> instance;
        bool applicationIsQuitting = false;
    };

    static T* FindOrCreate() {
        const auto found = Scene::Root().GetComponentsInChildren<T>();
        if (found.empty()) {
            const std::string name = TypeName(typeid(T));
            RDebug::LogFormat("[Singleton] An instance of {0} is needed in the scene, so one was created.", name);
            return &Scene::Root().CreateChild("(singleton) " + name).AddComponent<T>();
        }
        // The first one found is still returned.
        if (found.size() > 1)
            RDebug::LogError("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                             "Reopening the scene might fix it.");
        else
            RDebug::Log("[Singleton] Using instance already created: " + found.front()->Object().Name());
        return found.front();
    }

    static inline PerRun<State> s_State;
};

} // namespace Quillon::Kinetra
