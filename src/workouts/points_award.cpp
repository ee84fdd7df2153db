/*
 * Holds the points from Award until the bar takes them. AwardProgress fades the heading and grows
 * the bar, Pay hands the points over once it has grown, and the bar's completion event calls
 * HideBar, which brings the heading back. Entering stasis also calls Pay, so points still waiting
 * are paid then.
 */
#include "workouts/points_award.h"

#include "data/user_proxy.h"

namespace Quillon::Kinetra {
namespace {

constexpr float BAR_SCALE_SECONDS = 0.75f;
constexpr float HEADING_FADE_SECONDS = 0.2f;

} // namespace

void PointsAward::Initialize(View& pView) {
    _view = pView;
    _progressBar->Initialize(*Mediator::GetUserProxy());
    _progressBar->EnableScreenReader(false);
    _progressBar->Object().SetLocalScale(0);
    _progressBar->OnProgressComplete.Add(pView.Use(), [this] { HideBar(); });
    pView.OnEnterStasis.AddOnce(*this, [this] { Pay(); });
}

void PointsAward::Award(int pPoints, When pWhen) {
    // A group's temporary players have no bar to fill.
    if (pPoints <= 0 || Mediator::GetUserProxy()->IsTempUser())
        return;
    _unpaidPoints = pPoints;
    if (pWhen == When::AfterNotice)
        TopBar::Get().OnNotificationClosed.AddOnce(_view->Use(), [this] { AwardProgress(); });
    else
        AwardProgress();
}

void PointsAward::AwardProgress() {
    SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
    _view->Tweens().Fade(_heading, 0, HEADING_FADE_SECONDS);
    _view->Tweens().Scale(_progressBar, 1, BAR_SCALE_SECONDS).Ease(Ease::OutBack).OnComplete([this] { Pay(); });
}

// Reached from the end of the tween and from stasis; the exchange to 0 makes whichever comes
// second do nothing.
void PointsAward::Pay() {
    if (_unpaidPoints > 0)
        _progressBar->AwardPoints(std::exchange(_unpaidPoints, 0), "workout");
}

void PointsAward::HideBar() {
    _view->Tweens().Scale(_progressBar, 0, BAR_SCALE_SECONDS).Ease(Ease::InBack);
    // The delay equals the bar's shrinking time, so the heading returns once its place is empty.
    _view->Tweens().Fade(_heading, 1, HEADING_FADE_SECONDS).Delay(BAR_SCALE_SECONDS);
    SendNotification(Notifications::PERSISTENT_HUD_COACH_HIDE);
}

} // namespace Quillon::Kinetra
