/*
 * Brings on the coach's image, speech and button one after another. The parts are shrunk to
 * nothing on entering use, the end of the interstitial starts the view's own animation, and its
 * completion starts the three grow tweens. The button leads to the home view.
 */
#include "frontend/coach/view_coach.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_COACHTWEENS = "TWEEN_ID_COACHTWEENS";
constexpr float GROW_SECONDS = 0.35f;
constexpr float IMAGE_AT = 0.3f;
constexpr float SPEECH_AT = 0.5f;
constexpr float BUTTON_AT = 1.5f;

} // namespace

ViewCoachMediator::ViewCoachMediator(View& pView) : ViewMediator(pView) {
    OnHUDButton(HUDButton::Back, [] { RequestLoadView(ViewName::ViewGenderSelect); });
    Listen(Notifications::INTERSTITIAL_ANIMATE_OUT_COMPLETE, [this] { GetView().AnimateIn(); });
}

void ViewCoach::OnEnterUse() {
    _coachImage->SetLocalScale(0);
    _coachSpeech->SetLocalScale(0);
    _coachButton->Object().SetLocalScale(0);
    _coachButton->OnClick.Add(Use(), [] {
        Mediator::PlaySound("ConfirmCoachAppear");
        Mediator::RequestLoadView(ViewName::ViewHome);
    });
}

void ViewCoach::OnAnimateInComplete() {
    View::OnAnimateInComplete();
    const auto grow = [this](const ObjectRef& pPart, float pAt) {
        Tweens().Scale(pPart, 1, GROW_SECONDS).Ease(Ease::OutBack).Delay(pAt).Id(TWEEN_ID_COACHTWEENS);
    };
    // The starts are staggered: the image is full size at 0.3 + 0.35 = 0.65 seconds, the button at
    // 1.85.
    grow(_coachImage, IMAGE_AT);
    grow(_coachSpeech, SPEECH_AT);
    grow(_coachButton, BUTTON_AT);
}

} // namespace Quillon::Kinetra
