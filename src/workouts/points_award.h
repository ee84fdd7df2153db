#pragma once

#include "frame/views/view.h"
#include "shared/progress_bar_control.h"

namespace Quillon::Kinetra {

/// Pays the points that a workout brought back: the bar comes in, fills and goes again. Goes on Parts/PointsAward.
class PointsAward final : public Component {
public:
    enum class When { AtOnce, AfterNotice };

    /// For each use of the view, with or without points.
    void Initialize(View& pView);
    /// The points are paid once, even if the view is left before the bar has come in.
    void Award(int pPoints, When pWhen);

private:
    void AwardProgress();
    void Pay();
    void HideBar();

    Bound<ProgressBarControl> _progressBar{this, "progressBar"};
    Bound<SceneObject> _heading{this, "heading"};
    Handle<View> _view;
    int _unpaidPoints = 0;
};

} // namespace Quillon::Kinetra
