#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// A button that starts one level, unless it is locked. Goes on a Parts/DifficultyButton.
class DifficultyButtonComponent final : public Component {
public:
    int DifficultyLevel() const { return _level; }
    void SetDifficultyLevel(int pLevel) { _level = pLevel; }
    void SetLocked(bool pLocked);
    /// Opens it at once, and shows the lock bursting off.
    void UnlockSequence();

    Event<int> OnDifficultyClicked;

private:
    void OnCreated() override;

    Bound<Button> _button{this, ""};
    Bound<SceneObject> _cover{this, "cover"};
    Bound<SceneObject> _lockIcon{this, "lock"};
    Property<int> _level{this, "level"};
    Property<bool> _locked{this, "locked"};
};

} // namespace Quillon::Kinetra
