#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Goes on a Parts/GameCountdown, and shows the ticks of BaseGame::OnCountdownTick.
class GameCountdown final : public Component {
public:
    /// Shows the backdrop, still without a number.
    void Prepare();
    /// 0 is "Go"; a negative count hides it all.
    void Show(int pCount);

private:
    Bound<SceneObject> _digit{this, "digit"};
    Property<int> _count{this, "count"};
};

/// Goes on a Parts/GameHearts.
class GameHearts final : public Component {
public:
    /// The first call makes a heart for each life; later ones fade those that are lost, from the right.
    void SetLives(int pLives);

private:
    Bound<SceneObject> _row{this, "row"};
    Bound<Accessible> _label{this, ""};
    std::vector<Handle<SceneObject>> _hearts;
};

/// Goes on a Parts/PointsPopup, and adds up the points that come in quick succession.
class PointsPopup final : public Component {
public:
    static constexpr std::string_view TWEEN_ID_POINT_POPUP = "TWEEN_ID_POINT_POPUP";

    void Add(int pPoints);
    /// Also starts the sum afresh.
    void Hide();

private:
    void OnCreated() override { Object().SetAlpha(0); }
    void Animate(bool pIsVisible);

    Bound<Label> _text{this, "points"};
    int _total = 0;
    bool _isVisible = false;
};

} // namespace Quillon::Kinetra
