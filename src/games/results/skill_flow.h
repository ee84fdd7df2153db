#pragma once

#include "games/results/skill_progression.h"
#include "shared/skills/skill_meter.h"

namespace Quillon::Kinetra {

/// The results screen's second half: raises the three skills, and shows their meters one after the other. It shares
/// the screen's root, and its header.
class SkillFlow final : public Component {
public:
    static constexpr std::string_view TWEEN_ID_HEADER = "TWEEN_ID_HEADER";

    /// Adds what the score has earned to the profile. Levels follow when each meter plays.
    void Setup(const GameInfo* pGame, int pScore);
    void Play(Action pOnFinished);
    void Hide() { _skillFlowObject->SetActive(false); }
    void ShowHeader(std::string_view pText);

private:
    void OnCreated() override;
    void PlayMeter(size_t pIndex);
    void CheckLevel(const SkillTrack& pSkill);
    void ShowNotificationPanel();
    void HideHeaderText();
    void SkillBarsFinished();

    Bound<SceneObject> _skillFlowObject{this, "skillFlow"};
    BoundList<SkillMeter> _meters{this, "skillMeter"};
    Bound<SceneObject> _spotlight{this, "meterSpotlight"};
    Bound<SceneObject> _notificationPanel{this, "danceNotice"};
    Property<std::string> _notificationName{this, "danceNotice.spokenName"};
    Bound<SceneObject> _header{this, "header"};
    Property<std::string> _headerText{this, "header.text"};
    Action _onFinished;
};

} // namespace Quillon::Kinetra
