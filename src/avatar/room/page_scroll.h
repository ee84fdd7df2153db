#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// Lets a row follow the finger, turns a quick drag into a swipe, and otherwise snaps the row back.
class PageScroll final : public Component {
public:
    /// A press on this control can become a drag.
    void Watch(Selectable& pControl);
    /// The press that is held, or has just ended, moved the row: it is no click.
    bool WasDragged() const { return _dragged; }

    /// Towards the earlier page, and the later.
    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;

    /// The row's offset at rest.
    float restPosition = 0;
    /// Set while somebody else moves the row.
    bool exteriorMovement = false;
    float PageWidth = 0;

private:
    void OnCreated() override;
    void OnUpdate(float pDeltaTime) override;
    void Drag(float pPointerX, float pDeltaTime);
    void EndDrag();
    void ThresholdHit();
    float ScrollDistance() const;

    Bound<SceneObject> _scrollContent{this, "row"};
    Bound<Selectable> _dragArea{this, "dragArea"};
    Property<float> _swipeTime{this, "swipeTime"};
    Tween _snapBack;
    float _lastPointerX = 0;
    float _swipeTimer = 0;
    bool _pressed = false;
    bool _dragged = false;
};

} // namespace Quillon::Kinetra
