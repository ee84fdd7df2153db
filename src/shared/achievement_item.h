#pragma once

#include "data/user_proxy.h"
#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// One achievement: its icon, name, count and medals. It stands complete unless it is reset for its entrance. Goes on
/// Parts/AchievementItem.
class AchievementItem final : public Component {
public:
    /// Showing a new rank uses up its badge, except on My Profile, where the tile also has no title.
    void SetAchievement(Defines::Achievements pId, UserProxy& pUser, bool pIsProfileRoom);
    void SetTraversalOrder(int pOrder) { _accessibleLabel->SetReadingOrder(pOrder); }

    void ResetAnimation();
    void StartAnimation();
    Event<> OnAnimationComplete;

private:
    Bound<Accessible> _accessibleLabel{this, ""};
    Bound<SceneObject> _newRankBadge{this, "newRankBadge"};
    Bound<Image> _achievementIcon{this, "achievementIcon"};
    Bound<Image> _achievementHex{this, "achievementHex"};
    /// Bronze, silver, gold.
    BoundList<SceneObject> _medals{this, "medal"};
    BoundList<SceneObject> _sockets{this, "medalSocket"};
    Bound<SceneObject> _achievementBanner{this, "achievementBanner"};
    Bound<Label> _achievementTitle{this, "achievementTitle"};
    Bound<Label> _text{this, "achievementValue"};
};

} // namespace Quillon::Kinetra
