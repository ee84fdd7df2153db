#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// A points bar that keeps no player data and fills at most one bar for each award, with a coach of its own. Its host
/// pays OverflowPoints into the next bar. Goes on Parts/ProgressBarPopUp.
class ProgressBarPopUp final : public Component {
public:
    void Initialize(int pScore, int pTier);
    void AwardPoints(int pPoints);
    /// The host's loot box has closed.
    void CompleteLootBox();

    /// The target of the first bar.
    int InitialLootAmount = 10;
    int OverflowPoints = 0;

    Event<> OnLootBoxAwarded;
    Event<> OnLootBoxComplete;
    Event<> OnProgressComplete;

private:
    void OnStart() override;
    int Target() const;
    void AccentAfter(float pSeconds);
    void OnFilled();

    Bound<Image> _progressFill{this, "progressFill"};
    Bound<SceneObject> _counter{this, "counter"};
    Property<std::string> _counterText{this, "counter.text"};
    Property<std::string> _coachTrigger{this, "coach.trigger"};
    int _score = 0;
    int _tier = 0;
};

} // namespace Quillon::Kinetra
