/*
 * Covers the screen with a sunrise and later clears it away, reporting each end on the bus with
 * the token last given to Show. Covering is done when the background is full, even if the sun is
 * still rising. Leaving first rushes the sunrise to its end, then CleanUpSequence empties the
 * background and shrinks the logo, and the logo's end hides the overlay. Two tween ids keep the
 * cover's tweens apart from those of the leave, so that either can be stopped as a group.
 */
#include "frame/views/interstitial_overlay.h"

#include "engine/bus/facade.h"
#include "engine/scene/scene.h"
#include "frame/notifications.h"
#include "frame/rdebug.h"

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_LOADINGTWEENS = "TWEEN_ID_LOADINGTWEENS";
constexpr std::string_view TWEEN_ID_CLEANUPTWEENS = "TWEEN_ID_CLEANUPTWEENS";

constexpr float COVER_SPEED_FACTOR = 1.8f;
constexpr float LEAVE_SPEED_FACTOR = 32;
constexpr float SUN_SPEED = 2.5f;
constexpr float CLOUD_SPEED = 2;
constexpr float WASH_FADE_RATE = 0.15f;
constexpr float LOGO_FADE_RATE = 12;
constexpr float LOGO_SCALE = 1.4f;
constexpr float LOGO_GROW_SECONDS = 0.5f;
constexpr float FILL_SECONDS = 0.5f;
constexpr float MOVE_SECONDS = 0.35f;
constexpr float LATEST_CLEAN_UP_SECONDS = 0.25f;

} // namespace

void InterstitialOverlay::OnCreated() {
    if (SceneObject* front = Scene::Find("UICanvasFront"))
        Object().SetParent(front);
    _background->SetFillAmount(0);
    SetActive(false);
}

void InterstitialOverlay::Show(bool pShow, ViewTokenPtr pToken, bool pTween) {
    if (_debug)
        RDebug::LogFormat("({0}, {1})", pShow, pTween);
    // Stored before anything else, since without a tween the report that carries it goes out
    // within this call.
    _viewToken = std::move(pToken);
    if (pShow) {
        SetActive(true);
        Object().SetAsLastSibling();
        pTween ? AnimateIn() : OnAnimateInComplete();
    } else {
        pTween ? AnimateOut() : OnAnimateOutComplete();
    }
}

void InterstitialOverlay::AnimateIn() {
    _ending = false;
    // Both groups are stopped, because a leave that is still running would end by hiding the
    // overlay that is now covering again.
    TweenFactory::Kill(TWEEN_ID_LOADINGTWEENS);
    TweenFactory::Kill(TWEEN_ID_CLEANUPTWEENS);
    // Undoes what the last SunRise did to the sun and clouds. The mountains are moved back by
    // CleanUpSequence instead.
    for (SceneObject* part : {_sun.Get(), _cloud1.Get(), _cloud2.Get()}) {
        part->DockTo(nullptr);
        part->SetOffset({});
    }
    _logo->SetLocalScale(0);
    _colourWash->SetAlpha(0);

    _background->SetFillAmount(0);
    _background->SetFillOrigin(1);
    Tweens().Fill(_background, 1, FILL_SECONDS).Id(TWEEN_ID_LOADINGTWEENS).OnComplete([this] {
        OnAnimateInComplete();
    });
    SunRise(COVER_SPEED_FACTOR, TWEEN_ID_LOADINGTWEENS);
}

void InterstitialOverlay::AnimateOut() {
    _ending = true;
    TweenFactory::Kill(TWEEN_ID_LOADINGTWEENS);
    SunRise(LEAVE_SPEED_FACTOR, TWEEN_ID_CLEANUPTWEENS);
    // Whichever comes first, the sun's arrival or this call after 0.25 seconds, starts the
    // clean-up, so a long way for the sun cannot hold up the leave.
    Tweens().DelayedCall(LATEST_CLEAN_UP_SECONDS, [this] { CleanUpSequence(); }).Id(TWEEN_ID_CLEANUPTWEENS);
}

// The factor scales the speed-based tweens, whose number is a rate and not a duration. The colour
// wash fades at 0.15 * 1.8 = 0.27 per second while covering, and at 0.15 * 32 = 4.8 while leaving.
// The mountains and the logo's growth take the same time in both.
void InterstitialOverlay::SunRise(float pSpeedFactor, std::string_view pTweenId) {
    const TweenFactory tweens = Tweens();
    tweens.MoveTo(_sun, _sunTarget, SUN_SPEED * pSpeedFactor).SpeedBased().Id(pTweenId).OnComplete([this] {
        CleanUpSequence();
    });
    tweens.Fade(_colourWash, 1, WASH_FADE_RATE * pSpeedFactor).SpeedBased().Id(pTweenId);
    tweens.MoveTo(_mountains, _mountainsTarget, MOVE_SECONDS).Id(pTweenId);
    tweens.MoveTo(_cloud1, _cloud1Target, CLOUD_SPEED * pSpeedFactor).SpeedBased().Id(pTweenId);
    tweens.MoveTo(_cloud2, _cloud2Target, CLOUD_SPEED * pSpeedFactor).SpeedBased().Id(pTweenId);
    tweens.Fade(_logo, 1, LOGO_FADE_RATE * pSpeedFactor).SpeedBased().Id(pTweenId);
    tweens.Scale(_logo, LOGO_SCALE, LOGO_GROW_SECONDS).Ease(Ease::OutBack).Id(pTweenId);
}

void InterstitialOverlay::CleanUpSequence() {
    // The sun's arrival also calls this during a cover, when the flag is false and nothing may be
    // cleared. Taking the flag down at once lets the second of the two callers of a leave pass
    // without effect.
    if (!std::exchange(_ending, false))
        return;
    // The leave may have stopped the fill halfway, so it is made full first. The origin changes
    // from 1 to 0, which makes the background empty towards the end opposite to the one it grew
    // from.
    _background->SetFillAmount(1);
    _background->SetFillOrigin(0);
    const TweenFactory tweens = Tweens();
    tweens.Fill(_background, 0, FILL_SECONDS).Id(TWEEN_ID_CLEANUPTWEENS);
    tweens.MoveTo(_mountains, nullptr, MOVE_SECONDS).Id(TWEEN_ID_CLEANUPTWEENS);
    tweens.Fade(_logo, 0, MOVE_SECONDS).Id(TWEEN_ID_CLEANUPTWEENS);
    tweens.Scale(_logo, 0, MOVE_SECONDS).Ease(Ease::InBack).Id(TWEEN_ID_CLEANUPTWEENS).OnComplete([this] {
        OnAnimateOutComplete();
    });
}

void InterstitialOverlay::OnAnimateInComplete() {
    SendNotification(Notifications::INTERSTITIAL_ANIMATE_IN_COMPLETE, _viewToken);
}

void InterstitialOverlay::OnAnimateOutComplete() {
    TweenFactory::Kill(TWEEN_ID_CLEANUPTWEENS);
    // Hidden first: whoever hears the report may ask for the next view at once.
    SetActive(false);
    SendNotification(Notifications::INTERSTITIAL_ANIMATE_OUT_COMPLETE, _viewToken);
}

} // namespace Quillon::Kinetra
