#pragma once

#include "engine/bus/body.h"
#include "engine/scene/scene_object.h"
#include "frame/framework_enums.h"

#include <functional>

namespace Quillon::Kinetra {

/// The request for a popup and its answer, and the body of every popup notification. Derive from it to carry more.
class PopupToken : public Payload {
public:
    /// Destroyed when removed; kept for reuse; or made for later use and not shown.
    QUILLON_NESTED_ENUM(LoadOption, LoadAndShow, LoadAndShowAndPool, PreloadOnly);
    /// A popup can outlive whoever asked for it: wrap a callback that captures `this` in WhileAlive.
    using OnResponse = std::function<void(const PopupToken&)>;

    explicit PopupToken(PopupName pName, OnResponse pOnResponse = {})
        : _popupName(pName), _responseCallback(std::move(pOnResponse)) {}

    PopupName GetPopupName() const { return _popupName; }
    const OnResponse& ResponseCallback() const { return _responseCallback; }

    LoadOption GetLoadOption() const { return _loadOption.value_or(LoadOption::LoadAndShow); }
    /// Can be set once.
    void SetLoadOption(LoadOption pOption);
    float DelayBeforeInstantiation() const { return _delayBeforeInstantiation; }
    void SetDelayBeforeInstantiation(float pSeconds) { _delayBeforeInstantiation = std::max(pSeconds, 0.f); }

    /// A touch outside the popup's content closes it.
    bool AllowDismissOutside = false;
    Body RequestBody;
    Body ResponseBody;
    /// Where the popup and its blackout go; with none, under the popup manager.
    Handle<SceneObject> ParentRect;

private:
    PopupName _popupName;
    OnResponse _responseCallback;
    std::optional<LoadOption> _loadOption;
    float _delayBeforeInstantiation = 0;
};

using PopupTokenPtr = std::shared_ptr<PopupToken>;

/// A callback that does nothing once the owner has ended:  WhileAlive(*this, [this](const PopupToken&) { ... })
template <class F>
auto WhileAlive(const Owner& pOwner, F pCallback) {
    return [life = pOwner.Life(), pCallback](auto&&... pArgs) {
        if (life.IsAlive())
            pCallback(std::forward<decltype(pArgs)>(pArgs)...);
    };
}

} // namespace Quillon::Kinetra
