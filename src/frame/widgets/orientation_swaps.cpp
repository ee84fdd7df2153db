#include "frame/widgets/orientation_swaps.h"

#include "engine/input/input.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

namespace {

/// Searches ever wider around an object.
SceneObject* FindNear(const SceneObject& pObject, std::string_view pName) {
    for (const SceneObject* around = pObject.Parent(); around && !pName.empty(); around = around->Parent())
        if (SceneObject* found = around->FindDeepChild(pName))
            return found;
    return nullptr;
}

} // namespace

void OrientationLayoutSwap::OnStart() {
    _portraitTrans = FindNear(Object(), _portraitName.Get());
    _landscapeTrans = FindNear(Object(), _landscapeName.Get());
}

void OrientationLayoutSwap::OnUpdate(float) {
    const float ratio = static_cast<float>(Screen::Height()) / Screen::Width();
    if (std::exchange(_lastRatio, ratio) == ratio)
        return;
    const SceneObject& reference = ratio > 1 ? *_portraitTrans : *_landscapeTrans;
    Object().SetSize(reference.Size());
    Object().DockTo(&reference);
}

void OrientationNavigationSwap::OnStart() {
    SetOrientationNavigation(OrientationManager::Orientation());
    OrientationManager::OrientationChanged().Add(*this, [this](auto pNew) { SetOrientationNavigation(pNew); });
}

void OrientationNavigationSwap::SetOrientationNavigation(DeviceOrientation pOrientation) {
    const auto names =
        pOrientation == DeviceOrientation::Portrait ? _portraitNavigation.Get() : _landscapeNavigation.Get();
    const auto target = [&](size_t pDirection) -> Selectable* {
        SceneObject* object = FindNear(Object(), names.at(pDirection));
        return object ? &object->GetOrAddComponent<Selectable>() : nullptr;
    };
    if (names.empty())
        SetAutomaticNavigation(_selectable);
    else
        SetExplicitNavigation(_selectable, target(0), target(1), target(2), target(3));
}

} // namespace Quillon::Kinetra
