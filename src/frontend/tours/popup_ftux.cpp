/*
 * Runs a paged tour in a popup. Entering shows page 0; a press on the overlay fades the page out,
 * and the end of that fade either shows the next page or finishes and closes. Both steps share the
 * page counter _currentScreen, and _turning lets one press through per turn. Meanwhile the frame
 * update keeps the spotlight on the targets that PreparePage gave. The derived tours replace the
 * targets, the lines or the ending and leave this cycle alone.
 */
#include "frontend/tours/popup_ftux.h"

#include "data/user_proxy.h"
#include "frame/popups/ftux_token.h"
#include "frontend/home/view_home.h"

namespace Quillon::Kinetra {

namespace {

constexpr float PAGE_FADE_SECONDS = 0.25f;

// Pages count from 0, so these are the third, fourth and fifth. The home tour's lines must keep
// this order, or the list scrolls to a control that the line is not about.
enum HomePage { WORKOUTS_PAGE = 2, CHECK_IN_PAGE, GAMES_PAGE };

// Gives one rectangle around the visible targets, or an empty list if none is visible. Positions
// count from the middle of the canvas with y upwards, the result from the top left with y
// downwards. On a 1000 by 600 canvas, a 200 by 100 object centred at (50, 100) gives left 450, top
// 150, right 650 and bottom 250.
std::vector<float> BoundsOnScreen(const std::vector<Handle<SceneObject>>& pObjects) {
    std::vector<float> bounds;
    const Vec2 canvas = Screen::CanvasSize();
    for (const auto& object : pObjects) {
        if (!object || !object->ActiveInHierarchy())
            continue;
        const Vec3 centre = object->Position() * SceneObject::CANVAS_UNITS_PER_WORLD_UNIT;
        const Vec2 size = object->Size();
        const float left = (canvas.x - size.x) / 2 + centre.x;
        const float top = (canvas.y - size.y) / 2 - centre.y;
        if (bounds.empty())
            bounds = {left, top, left, top};
        bounds = {std::min(bounds[0], left), std::min(bounds[1], top), std::max(bounds[2], left + size.x),
                  std::max(bounds[3], top + size.y)};
    }
    return bounds;
}

} // namespace

void PopupFtux::OnEnterUse() {
    // The tour dims the screen itself, around its spotlight.
    _unusedBlackout = Blackout();
    _unusedBlackout->SetActive(false);
    _buttonOverlay->OnClick.Add(Use(), [this] { OnProgressButton(); });
    _pageCount = static_cast<int>(Lines().size());
    OnScreenFadeout();
}

void PopupFtux::OnLeaveUse() {
    if (_unusedBlackout)
        _unusedBlackout->SetActive(true);
}

// Every frame, because the targets move when the screen turns or their list scrolls.
void PopupFtux::OnLateUpdate(float) {
    if (auto bounds = BoundsOnScreen(_targets); bounds != _litBounds)
        _spotlight = _litBounds = std::move(bounds);
}

std::vector<std::string> PopupFtux::Lines() const {
    return Defines::FTUX_VO_Callouts.at(EnumFromName<Defines::FTUX_View>(_ftuxView.Get()).value());
}

std::vector<SceneObject*> PopupFtux::PreparePage(int pPage) {
    const std::vector<std::string> names = _targetNames;
    // A template may name fewer targets than there are lines, or leave a name empty; such a page
    // has no spotlight.
    if (pPage >= std::ssize(names) || names[pPage].empty())
        return {};
    return {Scene::Find(names[pPage])};
}

void PopupFtux::OnProgressButton() {
    // Stays true until the next page is shown, so a second press during the fade cannot skip a
    // page. After the last page it is not cleared again.
    if (std::exchange(_turning, true))
        return;
    Mediator::PlaySound("ButtonClick");
    ++_currentScreen;
    // The page may still be fading in, since _turning is cleared as that fade starts. Left
    // running, it would pull the alpha the other way.
    TweenFactory::Kill(TWEEN_ID_FTUXTWEENS);
    Tweens().Fade(_page, 0, PAGE_FADE_SECONDS).Id(TWEEN_ID_FTUXTWEENS).OnComplete([this] { OnScreenFadeout(); });
}

void PopupFtux::OnScreenFadeout() {
    const std::vector<std::string> lines = Lines();
    if (_currentScreen >= std::ssize(lines)) {
        Finish();
        return RequestClose();
    }
    const std::vector<SceneObject*> targets = PreparePage(_currentScreen);
    _targets.assign(targets.begin(), targets.end());
    _pageIndex = _currentScreen;
    _line = lines[_currentScreen];
    _page->SetAlpha(0);
    Tweens().Fade(_page, 1, PAGE_FADE_SECONDS).Id(TWEEN_ID_FTUXTWEENS);
    _turning = false;
    _buttonOverlay->Select();
    // After the name of the screen that it shows the way around.
    ScreenReader::Say(lines[_currentScreen], ScreenReader::Manner::Queue);
    if (lines.size() > 1)
        ScreenReader::Say(fmt::format("Page {} of {}", _currentScreen + 1, lines.size()), ScreenReader::Manner::Queue);
}

void PopupFtux::Finish() {
    // The callback is emptied before it runs, so the same token cannot run it twice.
    if (const auto token = TokenAs<PopupFTUX_Token>(); token && token->Callback)
        std::exchange(token->Callback, {})();
}

std::vector<SceneObject*> PopupFTUXViewHome::PreparePage(int pPage) {
    ViewHome* home = Scene::FindComponent<ViewHome>();
    if (!home)
        return {};
    switch (pPage) {
    case WORKOUTS_PAGE: return {&home->ScrollTo(home->GetWorkoutsButton())};
    case CHECK_IN_PAGE: return {&home->ScrollTo(home->GetSelfReportingButton())};
    case GAMES_PAGE: return home->ScrollToGames();
    default: return PopupFtux::PreparePage(pPage);
    }
}

std::vector<std::string> PopupFtuxOLD::Lines() const {
    using namespace Constants;
    return {std::string(CALLOUT_FTUX_1), std::string(CALLOUT_FTUX_2), std::string(CALLOUT_FTUX_3),
            std::string(CALLOUT_FTUX_4)};
}

// Does not go on to the base version, so this tour runs no callback from its token.
void PopupFtuxOLD::Finish() {
    SendNotification(Notifications::PERSISTENT_HUD_COACH_APPEAR);
    Mediator::GetUserProxy()->SetHasSeenFtux(true);
    Mediator::GetUserProxy()->Save();
}

} // namespace Quillon::Kinetra
