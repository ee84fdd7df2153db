#pragma once

#include "data/user_proxy.h"
#include "engine/ui/particles.h"
#include "engine/ui/widgets.h"
#include "frame/bus/mediator.h"

#include <deque>

namespace Quillon::Kinetra {

/// The meter towards the next costume, through which every reward is paid. An award is stored in full before anything
/// moves; then the bar fills run by run, with a loot box for each full one. Goes on Parts/ProgressBar.
class ProgressBarControl final : public Component {
public:
    /// The points that fill the bar of a tier. The first bar takes nine tenths of the award that fills it.
    static int GetTargetFromTier(int pTier, int pAward);

    /// Shows the player's progress. For a temporary player the bar hides.
    void Initialize(UserProxy& pUser = *Mediator::GetUserProxy());
    /// Pays the points, doubled on a double-points day, into the bar and the lifetime total, and saves. Returns what
    /// was paid. With nothing to pay, or a temporary player, it completes at once.
    int AwardPoints(int pPoints, std::string_view pSource);
    bool IsProgressRunning() const { return _progressRunning; }
    void EnableScreenReader(bool pEnable) { _accessibleLabel->SetReadable(pEnable); }
    /// Draws the bar, where it stands, as part of another object, such as a popup. Null takes it back.
    void LendTo(SceneObject* pBorrower);

    Event<> OnProgressComplete;
    /// A loot box is about to open.
    Event<> OnItemBeingAwarded;
    Event<> OnAwardedItemComplete;

private:
    /// What the award still had to show, and the answer of an open loot box, go with the bar.
    void OnDestroyed() override { _animation.Reset(); }
    int Target(int pTier) const { return GetTargetFromTier(pTier, _award); }
    float ShareOfBar(int pScore, int pTier) const;
    void SpeakOf(float pShare);
    void UnlockAndSave(std::string_view pSource);

    void AnimateBar(float pDelay, bool pFirst);
    void BarFillComplete();
    void ContinueUpdatingPoints(float pDelay);
    void HidePointsPanel();
    void Complete();

    Bound<SceneObject> _meter{this, "meter"};
    Bound<Accessible> _accessibleLabel{this, "meterLabel"};
    Bound<Image> _progressFill{this, "progressFill"};
    Bound<SceneObject> _scorePanel{this, "scorePanel"};
    Bound<Label> _progressText{this, "progressText"};
    Bound<ParticleEffect> _barSparkle{this, "barSparkle"};
    Bound<SceneObject> _multiplierIcon{this, "multiplierIcon"};
    Property<float> _panelTravel{this, "panelTravel"};

    UserProxy* _userProxy = nullptr;
    /// Owns the animation of one award.
    Scope _animation;
    int _award = 0;
    /// What is already in the bar that is being animated, and what is still to be poured.
    int _baseScore = 0;
    int _earnedScore = 0;
    int _currentTier = 0;
    /// A costume, or NO_COSTUME, for each bar that is still to fill.
    std::deque<int> _unlockedOutfits;
    bool _progressRunning = false;
};

} // namespace Quillon::Kinetra
