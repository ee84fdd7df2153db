#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace Quillon::Kinetra {

/// A scene service of which only the first one counts.
template <class T>
class SoleInstance : public Component {
public:
    /// Reads as none while there is no such service.
    static Handle<T> Instance() { return *s_Instance; }

protected:
    /// Call it when created. If another instance is live, this one's object goes and the answer is false.
    bool BecomeInstance() {
        if (Instance()) {
            Object().Destroy();
            SetEnabled(false);
            return false;
        }
        s_Instance = static_cast<T*>(this);
        return true;
    }

private:
    static inline PerRun<Handle<T>> s_Instance;
};

} // namespace Quillon::Kinetra
