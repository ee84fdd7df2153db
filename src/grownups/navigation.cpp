/*
 * Both functions change the user proxy first and request the view second, so the request is made
 * with the new state already set.
 */
#include "grownups/navigation.h"

#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "shared/user_selection_tokens.h"

namespace Quillon::Kinetra {

void ReturnToPlayerSelection() {
    Mediator::GetUserProxy()->SetUser(nullptr);
    Mediator::RequestLoadView(ViewName::ViewUserSelect);
}

void OpenGroupPlayerSelection() {
    Mediator::GetUserProxy()->SetTempUser(true);
    Mediator::RequestLoadView(std::make_shared<ViewUserSelectToken>(true));
}

} // namespace Quillon::Kinetra
