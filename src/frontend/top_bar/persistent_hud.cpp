/*
 * Runs the top bar that stays in place while views come and go. It finds the buttons in the
 * template, passes their presses on as notifications that carry the button's id, and takes
 * requests for buttons, header and coach through its mediator. When a view has been added,
 * OnViewLoaded clears the bar and then applies the layout for that view, so what an earlier view
 * had put on it does not carry over.
 */
#include "frontend/top_bar/persistent_hud.h"

#include "data/user_proxy.h"
#include "engine/input/screen_reader.h"
#include "frame/helpers/helpers.h"
#include "frame/rdebug.h"
#include "frame/screen_base.h"
#include "frame/widgets/buttons.h"
#include "frontend/top_bar/bar_layouts.h"

namespace Quillon::Kinetra {

namespace {

// Ties a button's id to the name of its object in the template. Showing, hiding and selecting go
// through the map built from this table, so a button without an entry here can't be reached by its
// id.
struct ButtonPart {
    HUDButton id;
    std::string_view part;
    /// What is said when it is pressed.
    std::string_view spokenWord;
};

/// The template may leave any of them out.
constexpr ButtonPart BUTTON_PARTS[] = {
    {HUDButton::Back, "buttonBack", "Back"},
    {HUDButton::AvatarRoom, "avatarRoomButton", "Avatar"},
    {HUDButton::Menu, "buttonMenu", ""},
    {HUDButton::Confirm, "buttonConfirm", "Confirm"},
    {HUDButton::AvatarCustom, "buttonAvatarCustom", "Edit Avatar"},
    {HUDButton::Settings, "buttonSettings", "Settings"},
    {HUDButton::GroupQuickplay, "groupQuickplayButton", ""},
    {HUDButton::ParentSettings, "buttonParentSettings", ""},
};

/// Group play's mark in the bar answers a press with this alone.
constexpr std::string_view GROUP_QUICKPLAY_PRESSED = "DO NOTHING FOR NOW, STUBBED HERE IF FUNCTIONALITY IS NEEDED";

// With no user at all this is false, so the bar is laid out as for a lasting profile.
bool IsTempUser() {
    const UserProxy* user = Mediator::GetUserProxy();
    return user && user->IsTempUser();
}

} // namespace

void PersistentHUD::OnCreated() {
    // The buttons come before the mediator, because its notifications look them up in the map.
    CreateButtons();
    CreateMediator();
    // NONE has no layout, so this starts with the bar out of sight, the buttons off and the coach
    // reset.
    OnViewLoaded(ViewName::NONE);
}

void PersistentHUD::CreateButtons() {
    for (const auto& [id, part, spokenWord] : BUTTON_PARTS) {
        SceneObject* object = Object().FindDeepChild(part);
        if (!object)
            continue;
        // A part that was found is entered even if it has no Button yet; one is added to it below.
        _buttons[id] = object;
        Button& button = object->GetOrAddComponent<Button>();
        if (id == HUDButton::GroupQuickplay)
            button.OnClick.Set(*this, [] { Log::Info(GROUP_QUICKPLAY_PRESSED); });
        else
            WireButton(*this, button, std::string(spokenWord),
                       [id = id] { SendNotification(Notifications::PERSISTENT_HUD_BUTTON_CLICKED, id); });
    }

    const auto button = [this](HUDButton pId) { return _buttons.at(pId)->GetComponent<Button>(); };
    // Shares the buttons beyond this class. The spoken names of the back and avatar buttons are
    // set through here as well.
    TopBar& shared = TopBar::Get();
    shared.BackButton = button(HUDButton::Back);
    shared.AvatarRoomButton = button(HUDButton::AvatarRoom);
    shared.SettingsButton = button(HUDButton::Settings);
    shared.ParentSettingsButton = button(HUDButton::ParentSettings);
    shared.GroupQuickplayButton = button(HUDButton::GroupQuickplay);
    shared.LinksDropdownButton = _linksDropdown->ShowLinksButton();
}

void PersistentHUD::CreateMediator() {
    using namespace Notifications;
    _mediator = std::make_shared<PersistentHUDMediator>("Quillon.Kinetra.PersistentHUDMediator", *this);
    // From here until the next view is added the buttons take no presses, so a second press can't
    // ask for another view in the meantime. OnViewLoaded lifts this again.
    _mediator->Listen(VIEW_MANAGER_LOAD_VIEW, [this] {
        _coach->HideCoach();
        _buttonGroup->SetInteractable(false);
    });
    _mediator->Listen<ViewToken>(VIEW_MANAGER_VIEW_ADDED, [this](auto pToken) { OnViewLoaded(pToken->GetViewName()); });

    // A header changed this way takes the standard colour, even where the layout had given it
    // another, as it does for a temporary user on the user select.
    _mediator->Listen<std::string>(PERSISTENT_HUD_CHANGE_HEADER,
                                   [this](const std::string& pText) { SetHeaderText(pText, HEADER_COLOUR); });
    _mediator->Listen<HUDButtons>(PERSISTENT_HUD_SHOW_ELEMENTS, [this](const auto& pList) { ShowButtons(pList); });
    _mediator->Listen<HUDButtons>(PERSISTENT_HUD_HIDE_ELEMENTS, [this](const auto& pList) { HideElements(pList); });
    _mediator->Listen(PERSISTENT_HUD_HIDE_ALL_ELEMENTS, [this] { HideAllElements(); });
    _mediator->Listen<HUDButton>(PERSISTENT_HUD_SELECT_ELEMENT, [this](HUDButton pId) { SelectElement(pId); });

    // A temporary user gets no coach through these requests. Hiding him needs no such check.
    _mediator->Listen<std::string>(PERSISTENT_HUD_COACH_MOMENT, [this](const std::string& pKey) {
        if (!IsTempUser())
            _coach->CoachMoment(pKey);
    });
    _mediator->Listen(PERSISTENT_HUD_COACH_APPEAR, [this] {
        if (!IsTempUser())
            _coach->ShowCoach();
    });
    _mediator->Listen(PERSISTENT_HUD_COACH_HIDE, [this] { _coach->HideCoach(); });
    Facade::RegisterMediator(_mediator);
}

void PersistentHUD::OnViewLoaded(ViewName pView) {
    // Clearing comes first, as the layout switches on what it needs and turns nothing off.
    HideAllElements();
    _linksDropdown->Hide();
    _buttonGroup->SetInteractable(true);
    _readingOrder = 0;
    // Leaves before a layout is looked up: the coach comes in, and the bar keeps the alpha and the
    // input state of the view before.
    if (pView == ViewName::ViewPocketReward)
        return _coach->ShowCoach();

    const auto layout = BarLayoutFor(pView, IsTempUser());
    _bar->SetAlpha(layout ? 1 : 0);
    _bar->SetInteractable(layout.has_value());
    if (!layout)
        return;
    if (!layout->backText.empty())
        SetBackButtonScreenReaderCallout(layout->backText);
    SetHeaderText(layout->header, layout->headerColour);
    ShowButtons(layout->buttons);
    if (layout->links)
        _linksDropdown->Show();
    // A higher priority has to give a lower order: the parent dashboard's 5 becomes -5, and views
    // without a priority stay at 0.
    _readingOrder = -layout->readingPriority;
    if (pView == ViewName::ViewHome)
        ShowHomeElements();
    CheckForAchievementNotice(pView);
}

void PersistentHUD::ShowHomeElements() {
    const UserProxy& user = *Mediator::GetUserProxy();
    // Outfits and celebrations count together: one new outfit gives the singular name, two outfits
    // and a celebration make 3 and give the plural.
    const size_t newItems = user.GetNewOutfits().size() + user.GetNewCelebrations().size();
    _newNotification->SetActive(newItems > 0);
    TopBar::Get().AvatarRoomButton->SetSpokenName(newItems == 0   ? "Avatar Room"
                                                  : newItems == 1 ? "Avatar Room, new item available"
                                                                  : "Avatar Room, new items available");
    // Without an outfit there is nothing to dress the thumbnail in, so it is left as it was.
    if (!user.Outfit().empty())
        _avatarThumbnail->InitializeAvatar(user);
}

void PersistentHUD::CheckForAchievementNotice(ViewName pView) {
    UserProxy* user = Mediator::GetUserProxy();
    // One notice at a time, and only on the views that allow it; elsewhere it stays pending in the
    // profile until a later view.
    if (TopBar::Get().isNotificationActive || !Defines::AllowedAchievementPopupViews.contains(pView) ||
        !user->HasNotificationAvailable())
        return;
    // The flag is cleared and saved in the popup's callback, not with the request, so a notice
    // whose callback has not run is still pending in the saved profile.
    Mediator::RequestPopup(PopupName::PopupNotification, [user](const PopupToken&) {
        user->SetHasNotificationAvailable(false);
        user->Save();
        TopBar::Get().OnNotificationClosed();
    });
}

void PersistentHUD::LendCoachTo(ScreenBase& pPopup) {
    _coach->Object().SetParent(&pPopup.Object());
    // If popup A borrows the coach and B takes him over, A's stasis finds him outside A and leaves
    // him there; B's own handler then brings him back to the bar. Each loan is good for one
    // return.
    pPopup.OnEnterStasis.AddOnce(*this, [this, &pPopup] {
        // A later popup may have him by now.
        if (!_coach->Object().IsWithin(pPopup.Object()))
            return;
        _coach->Object().SetParent(_bar.Get());
        _coach->Object().SetAsFirstSibling();
    });
}

void PersistentHUD::HideAllElements() {
    SetHeaderText("", HEADER_COLOUR);
    for (const auto& [id, button] : _buttons)
        button->SetActive(false);
    // Also cuts off a running moment, since the reset kills its timer.
    _coach->CoachReset();
}

void PersistentHUD::SelectElement(HUDButton pButton) {
    // The header is a label and has no entry among the buttons, so it is dealt with before the
    // lookup.
    if (pButton == HUDButton::Header)
        return ScreenReader::Focus(_textHeader);
    // Shown first, so that the selection lands on an active button. An id that the bar lacks is
    // logged there and then not selected.
    ShowButtons({pButton});
    if (const auto found = _buttons.find(pButton); found != _buttons.end())
        if (Button* button = found->second->GetComponent<Button>())
            button->Select();
}

void PersistentHUD::SetBackButtonScreenReaderCallout(std::string_view pText) {
    TopBar::Get().BackButton->SetSpokenName(pText);
}

void PersistentHUD::SetHeaderText(std::string_view pText, std::string_view pHexColour) {
    _textHeader->SetText(pText);
    // An empty text takes the label away altogether, which is how a layout without a header clears
    // the one before.
    _textHeader->SetActive(!pText.empty());
    _headerColour = Helpers::ColorHelper::HexToColor(pHexColour);
}

void PersistentHUD::SetShown(const HUDButtons& pButtons, bool pShown) {
    // An id that the template lacks is logged and passed over, and the rest of the list still
    // takes effect.
    for (const HUDButton id : pButtons) {
        if (const auto found = _buttons.find(id); found != _buttons.end())
            found->second->SetActive(pShown);
        else
            RDebug::LogError(fmt::format("The button '{}' can not be found on the HUD and will not be {}.",
                                         EnumName(id), pShown ? "shown" : "hidden"));
    }
}

} // namespace Quillon::Kinetra
