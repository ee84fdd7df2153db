/*
 * Adds the skill progress that a game earned, then plays one meter per skill in a chain. Setup
 * stores the gains and fills in the meters, and Play starts the first. Each meter's finished
 * event, wired in OnCreated, starts the next, until SkillBarsFinished lays them all out and
 * reports back. A level is raised only when its meter's turn comes, so Setup must come before
 * Play.
 */
#include "games/results/skill_flow.h"

#include "engine/core/text.h"
#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {

namespace {

constexpr float FILL_SECONDS = 0.75f;
constexpr float HEADER_IN_SECONDS = 0.5f;
constexpr float HEADER_OUT_SECONDS = 0.25f;
constexpr Vec2 NOTICE_OUT_OF_SIGHT{0, -900};
constexpr float NOTICE_SECONDS = 1;
constexpr float RETURN_SECONDS = 0.15f;
constexpr float SPREAD_AT = 0.2f;
constexpr float SPREAD_SECONDS = 1;
constexpr float FINISHED_AT = 0.7f;

} // namespace

void SkillFlow::OnCreated() {
    Hide();
    _notificationPanel->SetActive(false);
    _header->SetActive(false);
    for (size_t index = 0; index < _meters.size(); ++index) {
        _meters[index]->OnStartHideAnimation.Add(*this, [this] { HideHeaderText(); });
        _meters[index]->OnAnimationFinished.Add(*this, [this, index] {
            _meters[index]->SetActive(false);
            PlayMeter(index + 1);
        });
    }
}

void SkillFlow::Setup(const GameInfo* pGame, int pScore) {
    UserProxy& user = *Mediator::GetUserProxy();
    UserData& profile = *user.GetUser();
    for (size_t index = 0; index < SKILL_TRACKS.size(); ++index) {
        const SkillTrack& skill = SKILL_TRACKS[index];
        const int earned = pGame ? skill.Earned(*pGame, pScore) : 0;
        // The meter is given the progress from before the gain. With 40 stored and 20 earned it
        // gets 40 and 20, and only then does the profile go to 60; adding first would hand it the
        // gain twice.
        _meters.at(index)->SetInfo(profile.*skill.progress, skill.name, profile.*skill.level, earned, FILL_SECONDS,
                                   true);
        profile.*skill.progress += earned;
    }
    user.Save();
}

void SkillFlow::Play(Action pOnFinished) {
    _onFinished = std::move(pOnFinished);
    _skillFlowObject->SetActive(true);
    for (const auto& meter : _meters) {
        meter->SetActive(false);
        meter->Object().SetLocalScale(0);
        meter->Object().DockTo(_spotlight.Get());
    }
    PlayMeter(0);
}

void SkillFlow::PlayMeter(size_t pIndex) {
    if (pIndex == SKILL_TRACKS.size())
        return SkillBarsFinished();
    CheckLevel(SKILL_TRACKS[pIndex]);
    _meters[pIndex]->SetActive(true);
    _meters[pIndex]->StartAnimation(Vec3::All(1));
}

void SkillFlow::CheckLevel(const SkillTrack& pSkill) {
    UserProxy& user = *Mediator::GetUserProxy();
    // Without a level-up the profile has not changed since Setup saved it, so this path skips the
    // save.
    if (!pSkill.TryLevelUp(*user.GetUser()))
        return ShowHeader(Text::Upper(pSkill.name));
    // Read after TryLevelUp, so it is the new level. The unary * binds before .*, so the user is
    // dereferenced first and the member picked from it.
    const int level = *user.GetUser().*pSkill.level;
    ScreenReader::Say(fmt::format("{} leveled up to level {}", pSkill.name, level));
    ShowHeader(Text::Upper(pSkill.name) + " LEVELED UP!");
    // Levels beyond the last dance still get their header and are saved, but bring no dance.
    if (level <= SkillMeter::LAST_DANCE_LEVEL) {
        ShowNotificationPanel();
        UnlockNewDance(user);
    }
    user.Save();
}

void SkillFlow::ShowNotificationPanel() {
    // When a second skill levels up in the same run, the panel stays put and is not announced
    // again, though CheckLevel still asks for another dance.
    if (_notificationPanel->ActiveSelf())
        return;
    _notificationPanel->SetActive(true);
    _notificationPanel->SetOffset(NOTICE_OUT_OF_SIGHT);
    Tweens().Offset(_notificationPanel, {0, 0}, NOTICE_SECONDS).Ease(Ease::OutElastic);
    ScreenReader::Say(_notificationName.Get(), ScreenReader::Manner::Queue);
}

void SkillFlow::ShowHeader(std::string_view pText) {
    // A hide that is still running would switch the header off at its end, just as the new text is
    // growing.
    TweenFactory::Kill(TWEEN_ID_HEADER);
    _headerText = std::string(pText);
    _header->SetActive(true);
    _header->SetLocalScale(0);
    Tweens().Scale(_header, 1, HEADER_IN_SECONDS).Ease(Ease::OutBounce).Id(TWEEN_ID_HEADER);
}

void SkillFlow::HideHeaderText() {
    TweenFactory::Kill(TWEEN_ID_HEADER);
    Tweens().Scale(_header, 0, HEADER_OUT_SECONDS).Id(TWEEN_ID_HEADER).OnComplete([this] {
        _header->SetActive(false);
    });
}

// The meters go to their places in the layout, so turning the screen needs no part in this.
void SkillFlow::SkillBarsFinished() {
    // Each meter was switched off when its turn ended, so all of them have to be switched on
    // again.
    for (const auto& meter : _meters) {
        meter->SetActive(true);
        Tweens().Scale(meter, 1, RETURN_SECONDS);
        Tweens().MoveTo(meter, nullptr, SPREAD_SECONDS).Delay(SPREAD_AT);
    }
    // Reports back at 0.7 s, while the meters are still on their way: their move lasts from 0.2 s
    // to 1.2 s.
    Tweens().DelayedCall(FINISHED_AT, _onFinished);
}

} // namespace Quillon::Kinetra
