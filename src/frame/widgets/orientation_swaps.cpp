/*
 * Adapts an object's layout and its arrow-key targets to the screen's orientation. Both components
 * find other objects by name through FindNear and report names that lead nowhere when they are
 * created. The layout swap then compares the screen's ratio on each update, while the navigation
 * swap applies the current orientation on start and afterwards follows the change event.
 */
#include "frame/widgets/orientation_swaps.h"

#include "engine/input/input.h"
#include "frame/widgets/buttons.h"
#include "frame/widgets/template_parts.h"

namespace Quillon::Kinetra {

namespace {

constexpr size_t DIRECTIONS = 4;

/// Searches ever wider around an object.
SceneObject* FindNear(const SceneObject& pObject, std::string_view pName) {
    // The climb starts at the parent, so the closest ancestor whose search finds the name decides
    // between duplicates. An empty name skips the loop and gives null.
    for (const SceneObject* around = pObject.Parent(); around && !pName.empty(); around = around->Parent())
        if (SceneObject* found = around->FindDeepChild(pName))
            return found;
    return nullptr;
}

} // namespace

// The whole template is there before its components are made.
void OrientationLayoutSwap::OnCreated() {
    _portraitTrans = FindReference(_portraitName);
    _landscapeTrans = FindReference(_landscapeName);
    if (!_portraitTrans || !_landscapeTrans)
        SetEnabled(false);
}

Handle<SceneObject> OrientationLayoutSwap::FindReference(const Property<std::string>& pName) const {
    SceneObject* reference = FindNear(Object(), pName.Get());
    if (!reference)
        ReportMissingPart(Object(), pName.Get().empty() ? "(none)" : pName.Get(), "OrientationLayoutSwap");
    return reference;
}

void OrientationLayoutSwap::OnUpdate(float) {
    // The cast avoids integer division: 1080 high by 1920 wide gives 0.5625, so landscape, and
    // 1920 by 1080 gives about 1.78, so portrait.
    const float ratio = static_cast<float>(Screen::Height()) / Screen::Width();
    const Handle<SceneObject>& reference = ratio > 1 ? _portraitTrans : _landscapeTrans;
    // The exchange stores the new ratio before comparing, so the layout is redone only when the
    // proportions change. As the stored ratio starts at 0, the first update on a real screen
    // always lays out.
    if (std::exchange(_lastRatio, ratio) == ratio || !reference)
        return;
    Object().SetSize(reference->Size());
    Object().DockTo(reference.Get());
}

void OrientationNavigationSwap::OnCreated() {
    Check(_portraitNavigation);
    Check(_landscapeNavigation);
}

void OrientationNavigationSwap::Check(const Property<std::vector<std::string>>& pNavigation) const {
    const std::vector<std::string> names = pNavigation;
    if (!names.empty() && names.size() != DIRECTIONS)
        ReportTemplateFault(Object(), fmt::format("gives '{}' {} names for navigation, where it takes {}: up, down, "
                                                  "left and right",
                                                  Object().Name(), names.size(), DIRECTIONS));
    // Runs even after a wrong count, so both kinds of mistake show up in one load. An empty name
    // is allowed, as it stands for no target.
    for (const std::string& name : names)
        if (!name.empty() && !FindNear(Object(), name))
            ReportMissingPart(Object(), name, "OrientationNavigationSwap");
}

void OrientationNavigationSwap::OnStart() {
    // Applied by hand first, since the event only tells of later changes.
    SetOrientationNavigation(OrientationManager::Orientation());
    OrientationManager::OrientationChanged().Add(*this, [this](auto pNew) { SetOrientationNavigation(pNew); });
}

void OrientationNavigationSwap::SetOrientationNavigation(DeviceOrientation pOrientation) {
    // Any orientation other than Portrait takes the landscape names.
    const auto names =
        pOrientation == DeviceOrientation::Portrait ? _portraitNavigation.Get() : _landscapeNavigation.Get();
    // Called only in the branch with exactly four names, which keeps at() in range. A name that
    // finds nothing gives null, so that direction leads nowhere; an object without a Selectable is
    // given one.
    const auto target = [&](size_t pDirection) -> Selectable* {
        SceneObject* object = FindNear(Object(), names.at(pDirection));
        return object ? &object->GetOrAddComponent<Selectable>() : nullptr;
    };
    // A wrong number of names has been reported.
    if (names.size() != DIRECTIONS)
        SetAutomaticNavigation(_selectable);
    else
        SetExplicitNavigation(_selectable, target(0), target(1), target(2), target(3));
}

} // namespace Quillon::Kinetra
