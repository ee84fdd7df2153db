/*
 * Places objects relative to something other than their own template position. Two components
 * change their object's parent once, on start; the third shrinks its object to fit inside margins
 * whenever it is called.
 */
#include "frame/widgets/layout_widgets.h"

#include "frame/rdebug.h"
#include "frame/screen_base.h"

namespace Quillon::Kinetra {

void MoveToSceneObject::OnStart() {
    SceneObject* target = Scene::Find(_sceneObjectName.Get());
    if (!target) {
        RDebug::LogErrorFormat("Can not find scene object with name '{0}' to set as parent.", _sceneObjectName.Get());
        return;
    }
    // Looked up before the move, because afterwards the search would climb from the new parent and
    // miss the screen the object came from.
    ScreenBase* screen = Object().GetComponentInParent<ScreenBase>();
    if (!screen) {
        RDebug::LogWarning("Will not move the scene object as there is no view associated with it.");
        return;
    }
    screen->OnEnterStasis.AddOnce(*this, [this] { Object().DestroyImmediate(); });
    Object().SetParent(target);
    if (_moveAsFirstChild)
        Object().SetAsFirstSibling();
}

void MoveToUICanvasFront::OnStart() {
    if (SceneObject* front = Scene::Find("UICanvasFront"))
        Object().SetParent(front, true);
}

void RoundedCornersAdjuster::AdjustLayout(RectOffset pMargins) {
    if (!_initial)
        _initial = Frame{Object().LocalPosition().XY(), Object().Size()};
    const auto margin = [](bool pTaken, int pMargin) { return pTaken ? static_cast<float>(pMargin) : 0; };
    const Vec2 lowerLeft{margin(marginOffsetLeft, pMargins.left), margin(marginOffsetBottom, pMargins.bottom)};
    const Vec2 upperRight{margin(marginOffsetRight, pMargins.right), margin(marginOffsetTop, pMargins.top)};
    // For a 1000 by 500 object with margins of 40 left and 20 bottom, the size becomes 960 by 480
    // and the centre moves by (20, 10), which leaves the right and top edges where they were.
    Object().SetSize(_initial->size - lowerLeft - upperRight);
    Object().SetLocalPosition(_initial->centre + (lowerLeft - upperRight) * 0.5f);
}

} // namespace Quillon::Kinetra
