/*
 * Decides how the home screen greets the player. Registration works out whether a child is due an
 * assessment nudge; once the view is in, either the tour starts or a delayed greeting is set,
 * which tries the nudge first, then a question, then a coach moment. A pending nudge blocks the
 * settings button, so giving up the greeting has to clear the nudge as well.
 */
#include "data/parent_proxy.h"
#include "data/store/edits.h"
#include "data/user_proxy.h"
#include "frame/popups/ftux_token.h"
#include "frame/widgets/accessibility.h"
#include "frontend/home/view_home.h"
#include "shared/workouts/assessment_nudge.h"

namespace Quillon::Kinetra {

namespace {

constexpr float GREETING_DELAY = 1;
/// The draw that brings a question in place of the greeting.
constexpr int QUESTION_DRAW = 1;

} // namespace

ViewHomeMediator::ViewHomeMediator(View& pView) : ViewMediatorOf(pView) {
    Listen(Notifications::INTERSTITIAL_ANIMATE_OUT_COMPLETE, [this] { GetView().AnimateIn(); });
    OnHUDButton(HUDButton::AvatarRoom, [] { RequestLoadView(ViewName::ViewMyProfile); });
    OnHUDButton(HUDButton::Settings, [this] {
        if (!AssessmentNotificationPending())
            RequestPopup(PopupName::PopupSettings);
    });
    // Whatever leads away, no greeting, question or nudge may follow the player onto the next screen.
    Listen(Notifications::VIEW_MANAGER_LOAD_VIEW, [this] { DropGreeting(); });
}

// The child is copied, so the nudge does not depend on the parent's data later. A temporary user,
// or an index without a child record, leaves it empty.
void ViewHomeMediator::OnRegister() {
    const UserProxy& user = *GetUserProxy();
    const ChildDataModel* child = Edits::FindChild(*GetParentProxy()->ParentData(), user.GetIndex());
    if (child && !user.IsTempUser() && AssessmentNudge::ShouldShowForUser(*child, user.HadCompletedAssessment()))
        _childToNudge = *child;
}

void ViewHomeMediator::NavigateToGameLobby(GameID pGame) {
    // Keyboard use is tested first, so it takes the popup even when the screen reader is on; the
    // game goes along in all three cases.
    if (AccessibilityHighlightControl::UsingKeyboard())
        RequestPopup(PopupName::PopupTutorialAccessibility, {}, pGame);
    else
        RequestLoadView(ScreenReader::IsEnabled() ? ViewName::ViewTutorial : ViewName::ViewGameLobbies, pGame);
}

void ViewHomeMediator::LoadInEffect() {
    if (!GetUserProxy()->HasSeenFtux()) {
        // The tour takes the greeting's place, so no nudge comes that would keep the settings shut once it stops.
        DropGreeting();
        return RequestPopup(std::make_shared<PopupFTUX_Token>(PopupName::PopupFtux_ViewHome,
                                                              [] { RequestLoadView(ViewName::ViewMyProfile); }));
    }
    SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
    Tweens().DelayedCall(GREETING_DELAY, [this] { InitialGreeting(); }).Id(TWEEN_ID_HOMEBUTTONS);
}

void ViewHomeMediator::DropGreeting() {
    // The id is the one LoadInEffect gives its delayed call, so a greeting still waiting out the
    // delay does not run.
    TweenFactory::Kill(TWEEN_ID_HOMEBUTTONS);
    _childToNudge.reset();
}

void ViewHomeMediator::InitialGreeting() {
    // A waiting notification goes first, and the greeting runs once it is closed.
    if (GetUserProxy()->HasNotificationAvailable())
        TopBar::Get().OnNotificationClosed.AddOnce(GetView().Use(), [this] { Greeting(); });
    else
        Greeting();
}

void ViewHomeMediator::Greeting() {
    // The exchange empties the member before the popup is requested, so the settings button works
    // again from here on.
    if (const auto child = std::exchange(_childToNudge, std::nullopt)) {
        RequestPopup(PopupName::PopupChildAssessmentNotification, {}, *child);
    } else if (Random::Range(0, QUESTION_CHANCE) == QUESTION_DRAW) {
        // A temporary user who draws the question gets nothing, not even the coach moment.
        if (!GetUserProxy()->IsTempUser())
            _questionPopupToken = RequestPopup(PopupName::PopupQuestion);
    } else if (!ScreenReader::IsSpeaking()) {
        SendNotification(Notifications::PERSISTENT_HUD_COACH_MOMENT, "Greeting");
    }
}

void ViewHomeMediator::CloseQuestion() {
    if (_questionPopupToken)
        SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUP, _questionPopupToken);
}

} // namespace Quillon::Kinetra
