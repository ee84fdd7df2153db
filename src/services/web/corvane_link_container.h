#pragma once

#include "data/defines.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// One row of the resource links, on a button. It starts hidden, and opens its page for a player who is of age.
class CorvaneLinkContainer final : public Component {
public:
    /// Makes a row from the usual template.
    static CorvaneLinkContainer& Create(const ObjectRef& pParent, Defines::CorvaneLinkData pData);

    Button& LinkButton() const { return *_linkButton; }
    void SetLinkData(Defines::CorvaneLinkData pData);
    void AnimateIn(float pDelay);
    void AnimateOut(float pDelay);

    /// Its page has been opened.
    Event<> OnPageOpened;

private:
    void OnCreated() override;
    void OnLinkClicked();
    void OpenLinkAfterAgeGate();
    void OpenLink();

    Bound<Button> _linkButton{this, ""};
    Defines::CorvaneLinkData _data;
    Tween _scaling;
};

} // namespace Quillon::Kinetra
