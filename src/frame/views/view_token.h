#pragma once

#include "engine/bus/body.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// The request for a view, and the body of every view notification. Derive from it to carry more.
class ViewToken : public Payload {
public:
    /// Whether the view is destroyed or kept for reuse when it leaves.
    QUILLON_NESTED_ENUM(LoadOption, LoadAndChange, LoadAndChangeAndPool);
    QUILLON_NESTED_ENUM(TransitionOption, AnimateInOutSimultaneous, AnimateInOutSequential, InterstitialOverlay);

    explicit ViewToken(ViewName pName, Quillon::Body pBody = {}) : Body(std::move(pBody)), _viewName(pName) {}

    ViewName GetViewName() const { return _viewName; }

    // Each option can be set once.
    LoadOption GetLoadOption() const { return _loadOption.value_or(LoadOption::LoadAndChange); }
    void SetLoadOption(LoadOption pOption);
    TransitionOption GetTransitionOption() const {
        return _transitionOption.value_or(TransitionOption::InterstitialOverlay);
    }
    void SetTransitionOption(TransitionOption pOption);

    /// A free argument for the view.
    Quillon::Body Body;

private:
    ViewName _viewName;
    std::optional<LoadOption> _loadOption;
    std::optional<TransitionOption> _transitionOption;
};

using ViewTokenPtr = std::shared_ptr<ViewToken>;

} // namespace Quillon::Kinetra
