#pragma once

#include "engine/scene/scene.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// Makes views or popups from their templates, and keeps those that are to be used again.
template <class TScreen>
class ScreenPool {
public:
    explicit ScreenPool(std::string pPathToTemplates) : _pathToTemplates(std::move(pPathToTemplates)) {}

    /// The screen of that name that was kept last, or a new one. Null if it cannot be made.
    TScreen* Take(auto pName, SceneObject& pParent) {
        for (auto kept = _kept.end(); kept != _kept.begin();) {
            TScreen* screen = (--kept)->Get();
            if (screen && screen->Name() == pName) {
                _kept.erase(kept);
                screen->Object().SetParent(&pParent);
                screen->SetActive(true);
                return screen;
            }
        }
        SceneObject* root = Templates::Instantiate(_pathToTemplates + EnumName(pName), pParent);
        TScreen* screen = root ? root->GetComponent<TScreen>() : nullptr;
        if (root && !screen)
            root->DestroyImmediate();
        return screen;
    }

    /// Takes the screen out of use and out of sight.
    void Retire(TScreen& pScreen, bool pKeep) {
        pScreen.EnterStasis();
        pScreen.SetActive(false);
        pScreen.Object().SetParent(nullptr);
        if (pKeep)
            _kept.emplace_back(pScreen);
        else
            pScreen.Object().Destroy();
    }

private:
    std::string _pathToTemplates;
    std::vector<Handle<TScreen>> _kept;
};

} // namespace Quillon::Kinetra
