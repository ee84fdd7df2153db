#pragma once

#include "data/skills.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Shows one skill's level and progress, and plays its rise after a game. Goes on a Parts/SkillMeter.
class SkillMeter final : public Component {
public:
    static constexpr float ANIMATE_IN_SPEED = 0.75f;
    static constexpr int LEVEL_PROGRESS = SkillRules::LEVEL_PROGRESS;
    static constexpr int MAX_CARRIED_PROGRESS = SkillRules::MAX_CARRIED_PROGRESS;
    static constexpr int LAST_DANCE_LEVEL = SkillRules::LAST_DANCE_LEVEL;

    void SetInfo(int pSkillCurrentProgress, std::string_view pSkillName, int pSkillLevel, int pSkillIncreaseAmount,
                 float pFillTime, bool pAnimateBalls);
    /// Grows in, fills by the increase, and shrinks away again.
    void StartAnimation(Vec3 pTargetScale);

    Event<> OnFillFinished;
    Event<> OnStartHideAnimation;
    Event<> OnAnimationFinished;

private:
    void StartFillAnimation();
    void FillTo(int pProgress);
    void OnFillFinishedEvent();
    void LevelUp(int pLevel);
    void FillFinished(bool pNoProgress);
    float FillOf(int pProgress) const;

    Bound<Image> _fillImage{this, "fill"};
    Bound<Label> _skillLevel{this, "level"};
    Bound<SceneObject> _discoBall{this, "discoBall"};
    Bound<Accessible> _accessibleLabel{this, ""};
    /// The fill amount that stands for a whole level.
    Property<float> _fillMax{this, "fillMax"};
    Property<std::string> _skillName{this, "skillName"};

    int _targetProgress = 0;
    int _carriedProgress = 0;
    int _level = 0;
    float _fillTime = 0;
    bool _leveledUp = false;
};

} // namespace Quillon::Kinetra
