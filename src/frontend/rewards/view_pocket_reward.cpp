/*
 * Finds the day's step reward, shows it and pays it into the progress bar. Once the panels are
 * coming in, the view asks the mediator to gather; sign-in, step reading and award then follow one
 * another through callbacks and short delays. Each failure on the way ends in AwardStepPoints
 * without steps, which draws a random reward. The mediator calls back into the view, first to show
 * the points and then to pay them, and the view leaves for self-reporting once the bar is done.
 */
#include "frontend/rewards/view_pocket_reward.h"

#include "engine/core/clock.h"
#include "engine/io/preferences.h"
#include "frame/rdebug.h"
#include "services/steps/pocket_rewards_data.h"

#include <QLocale>

namespace Quillon::Kinetra {

namespace {

constexpr std::string_view TWEEN_ID_POCKETTWEENS = "TWEEN_ID_POCKETTWEENS";
constexpr std::string_view RAW_STEP_DATE_KEY = "Raw_step_time_stamp";
constexpr int MIN_PASSIVE_POINTS = 500;
constexpr int MAX_PASSIVE_POINTS = 2000;
constexpr float POINTS_PER_STEP = 1;
constexpr int POINTS_MULTIPLE = 10;
/// Far beyond any day's walking. It keeps a faulty answer from overflowing the totals.
constexpr double MAX_STEPS = 1'000'000;

constexpr float PANEL_SECONDS = 0.45f;
constexpr float LEFT_PANEL_AT = 0.2f;
constexpr float RIGHT_PANEL_AT = 0.6f;
constexpr float GATHER_AT = 0.75f;
constexpr float STAR_SHAKE = 0.1f;
constexpr int STAR_VIBRATO = 5;
constexpr float SECONDS_AFTER_SIGN_IN = 0.25f;
constexpr float SECONDS_AFTER_STEPS = 0.5f;
constexpr float SECONDS_BEFORE_AWARD = 0.5f;
constexpr float SECONDS_BEFORE_LEAVING = 2;

void NoteFirstTrackedRewardOfTheDay() {
    // Writes only when the stored time falls on another day, so later rewards on the same day keep
    // the first one's time.
    if (QDateTime::fromSecsSinceEpoch(Preferences::GetInt(RAW_STEP_DATE_KEY)).date() != Time::Today())
        Preferences::SetInt(RAW_STEP_DATE_KEY, static_cast<int>(Time::UtcNow().toSecsSinceEpoch()));
}

// Groups digits the English way whatever the device's language: 1234 gives "1,234 steps" and 1
// gives "1 step".
std::string Counted(int pNumber, std::string_view pWhat) {
    return fmt::format("{} {}{}", QLocale(QLocale::English).toString(pNumber).toStdString(), pWhat,
                       pNumber == 1 ? "" : "s");
}

} // namespace

// The scene must already hold a PocketRewardsData. Its manager is kept by reference, so it has to
// outlive this mediator.
ViewPocketRewardMediator::ViewPocketRewardMediator(View& pView)
    : ViewMediatorOf(pView), _fitnessManager(Scene::FindComponent<PocketRewardsData>()->FitnessManager()) {}

void ViewPocketRewardMediator::GatherStepData() {
    // A player who is not of age never reaches the sign-in and gets the random reward.
    if (!GetUserProxy()->IsOfAge()) {
        Tweens().DelayedCall(SECONDS_AFTER_SIGN_IN, [this] { AwardStepPoints({}); });
        return;
    }
    try {
        _fitnessManager.SignIn(
            *this, [this](bool pSuccess) { OnSignInComplete(pSuccess); }, _silentSignInAttempt);
    } catch (const std::exception& error) {
        // An exception counts as a failed sign-in, so the retry and the random reward still
        // follow.
        RDebug::LogFormat("[ViewPocketRewardMediator] Sign in failed with exception: {0}", error.what());
        OnSignInComplete(false);
    }
}

// The first failure clears the silent flag and gathers again, now with a sign-in that is not
// silent. A second failure finds the flag cleared and settles for the random reward, so there are
// at most two attempts.
void ViewPocketRewardMediator::OnSignInComplete(bool pSuccess) {
    if (pSuccess)
        _fitnessManager.GetStepData(
            *this, [this](double pSteps) { OnStepData(pSteps); }, 1);
    else if (std::exchange(_silentSignInAttempt, false))
        Tweens().DelayedCall(SECONDS_AFTER_SIGN_IN, [this] { GatherStepData(); });
    else
        Tweens().DelayedCall(SECONDS_AFTER_SIGN_IN, [this] { AwardStepPoints({}); });
}

void ViewPocketRewardMediator::OnStepData(double pSteps) {
    // Zero, negative and NaN all fail the comparison and count as no steps. The cap is applied
    // before the cast, as converting a double too large for int is undefined.
    const auto steps = pSteps > 0 ? std::optional(static_cast<int>(std::min(pSteps, MAX_STEPS))) : std::nullopt;
    Tweens().DelayedCall(SECONDS_AFTER_STEPS, [this, steps] { AwardStepPoints(steps); });
}

// The day is claimed before the points are shown, so that leaving at once and coming back draws no new reward.
void ViewPocketRewardMediator::AwardStepPoints(std::optional<int> pSteps) {
    UserProxy& user = *GetUserProxy();
    AnalyticsToken visit(Analytics::STEPS_VISIT, {{"trackedData", pSteps ? "true" : "false"}});
    if (pSteps) {
        visit.AddParameter({"trackedSteps", std::to_string(*pSteps)});
        NoteFirstTrackedRewardOfTheDay();
        user.SetTotalStepsAllTime(user.TotalStepsAllTime() + *pSteps);
    }
    TrackEvent(std::move(visit));
    const float exact = pSteps ? *pSteps * POINTS_PER_STEP : Random::Range(MIN_PASSIVE_POINTS, MAX_PASSIVE_POINTS);
    // Rounds to a multiple of ten: 1234 steps give 123.4, then 123, then 1230 points.
    const int points = POINTS_MULTIPLE * RoundToInt(exact / POINTS_MULTIPLE);
    _fitnessManager.MarkCheckedToday(user);
    // What the bar will pay, which is twice as much on a double-points day.
    GetView().ShowReward(points * (user.IsPointMultiplierActive() ? Constants::POINT_MULTIPLIER : 1), pSteps);
    // Passes the points without the multiplier, since the bar applies it itself; on a
    // double-points day 1230 is shown as 2460 but handed over as 1230.
    Tweens().DelayedCall(SECONDS_BEFORE_AWARD, [this, points] { GetView().AwardPoints(points); });
}

void ViewPocketReward::OnEnterUse() {
    const TweenFactory tweens = Tweens();
    const auto leave = [] { Mediator::RequestLoadView(ViewName::ViewSelfReporting); };
    _progressBar->Initialize();
    // The delay carries the id so that Close can cancel it; otherwise the next view would be
    // requested twice.
    _progressBar->OnProgressComplete.Add(
        Use(), [=] { tweens.DelayedCall(SECONDS_BEFORE_LEAVING, leave).Id(TWEEN_ID_POCKETTWEENS); });
    Wire(_closeBtn, "Close", [=, this] {
        // The view lasts until the overlay covers it. No reward may start, and no loot box open, in that time.
        GetMediator().RemoveFromFacade();
        // Reaches only tweens with this id. The mediator's delays carry none.
        TweenFactory::Kill(TWEEN_ID_POCKETTWEENS);
        _progressBar->Object().DestroyImmediate();
        leave();
    });

    _leftPanel->SetLocalScale(0);
    _rightPanel->SetLocalScale(0);
    // The left panel grows from 0.2 to 0.65 seconds and the right one from 0.6 to 1.05, so
    // gathering starts while the right one is still growing.
    tweens.Sequence()
        .Insert(LEFT_PANEL_AT, tweens.Scale(_leftPanel, 1, PANEL_SECONDS).Ease(Ease::OutBack))
        .Insert(RIGHT_PANEL_AT, tweens.Scale(_rightPanel, 1, PANEL_SECONDS).Ease(Ease::OutBack))
        .InsertCallback(GATHER_AT, [this] { GetMediator().GatherStepData(); })
        .Id(TWEEN_ID_POCKETTWEENS);
    tweens.PunchScale(_star, Vec3::All(STAR_SHAKE), 1, STAR_VIBRATO).Loops(Tween::FOREVER).Id(TWEEN_ID_POCKETTWEENS);
}

void ViewPocketReward::ShowReward(int pPoints, std::optional<int> pSteps) {
    _stepsText->SetText(pSteps ? Counted(*pSteps, "step") + " yesterday" : "Thanks for moving!");
    _pointsText->SetText(Counted(pPoints, "point"));
}

void ViewPocketReward::AwardPoints(int pPoints) {
    SendNotification(Notifications::PERSISTENT_HUD_COACH_MOMENT, "PocketHigh");
    // Stored before the bar is paid, so that it is in place if the payment opens a loot box.
    Preferences::SetString(Constants::PLAYERPREF_LOOTBOX_METHOD_EARNED, "DailyRewards");
    _progressBar->AwardPoints(pPoints, "steps");
}

} // namespace Quillon::Kinetra
