#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Reports which link of a rich-text label was pressed. The label finds the link under the pointer itself.
class RichTextLinkHandler final : public Component {
public:
    /// The argument is the link's href.
    Event<const std::string&> OnLinkClicked;

private:
    void OnCreated() override {
        _text->OnLinkClicked.Add(*this, [this](const std::string& pLinkId) { OnLinkClicked(pLinkId); });
    }

    Bound<Label> _text{this, ""};
};

} // namespace Quillon::Kinetra
