/*
 * Builds a modal menu from two templates, in which each option button runs the action it was added
 * with. The unlock option is there from the start, and more can be added later.
 */
#include "services/debug/debug_menu.h"

#include "data/user_proxy.h"
#include "engine/scene/scene.h"

namespace Quillon::Kinetra {

namespace {

constexpr auto DEBUG_MENU_PATH = "UI/Debug/DebugMenu";
constexpr auto DEBUG_OPTION_PATH = "UI/Debug/DebugOption";

} // namespace

DebugMenu& DebugMenu::CreateMenu(const ObjectRef& pParent, UserProxy& pUserProxy) {
    auto& menu = Templates::Instantiate<DebugMenu>(DEBUG_MENU_PATH, pParent);
    // The unlock action reads this pointer when it is clicked, not when it is added, so the button
    // may exist before the proxy is set.
    menu._userProxy = &pUserProxy;
    return menu;
}

void DebugMenu::OnCreated() {
    Object().SetModal(true);
    _closeButton->OnClick.Add(*this, [this] { CloseMenu(); });
    AddDebugOption("Unlock all", [this] { UnlockEverything(); });
}

void DebugMenu::AddDebugOption(std::string_view pTitle, Action pAction) {
    auto& button = Templates::Instantiate<Button>(DEBUG_OPTION_PATH, _debugOptionsParent);
    button.SetText(pTitle);
    button.OnClick.Add(*this, std::move(pAction));
}

void DebugMenu::UnlockEverything() {
    _userProxy->AddAllUnlockables();
}

} // namespace Quillon::Kinetra
