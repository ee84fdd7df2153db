/*
 * Builds a row for each resource link and opens or closes the blind that holds them. The show
 * button and the touch blocker both toggle it through ShowLinksButtonClicked, whereas Hide and an
 * opened page close it without animation. The tweens and timers started here carry one id, so a
 * single kill clears them, and _isAnimating turns presses away while a change is under way.
 */
#include "frontend/top_bar/links_dropdown.h"

#include "frame/bus/mediator.h"
#include "frame/orientation.h"
#include "frame/widgets/buttons.h"
#include "services/web/links.h"

namespace Quillon::Kinetra {

namespace {

constexpr float OPEN_HEIGHT_LANDSCAPE = 1500;
constexpr float OPEN_HEIGHT_PORTRAIT = 2400;
constexpr Vec3 ARROW_OPEN{0, 0, 180};

constexpr float OPEN_SECONDS = 0.3f;
constexpr float CLOSE_SECONDS = 0.25f;
constexpr float TURN_SECONDS = 0.2f;
// Covers a whole closing: 0.25 s of delay and 0.25 s of movement.
constexpr float BUSY_SECONDS = 0.5f;
constexpr float FIRST_ROW_DELAY = 0.2f;
constexpr float ROW_STAGGER = 0.05f;

float OpenHeight() {
    return OrientationManager::IsPortrait() ? OPEN_HEIGHT_PORTRAIT : OPEN_HEIGHT_LANDSCAPE;
}

} // namespace

void PersistentHUDLinksDropdown::OnCreated() {
    WireButton(*this, _showLinksButton, "Links", [this] { ShowLinksButtonClicked(); });
    _touchBlocker->OnPointerUp.Add(*this, [this](Vec2) { ShowLinksButtonClicked(); });
    OrientationManager::OrientationChanged().Add(*this, [this](DeviceOrientation) { OnOrientationChanged(); });
    for (const auto& link : ResourceLinks()) {
        auto& row = CorvaneLinkContainer::Create(_flowGroup, link);
        // The page covers the list, and a page that fails gives the app behind back without it.
        row.OnPageOpened.Add(*this, [this] { CloseAtOnce(); });
        _corvaneLinkContainers.emplace_back(row);
    }
    SetListShown(false);
}

void PersistentHUDLinksDropdown::Hide() {
    CloseAtOnce();
    SetActive(false);
}

void PersistentHUDLinksDropdown::CloseAtOnce() {
    TweenFactory::Kill(TWEEN_ID);
    // The stored navigation is valid only while the list is down; restoring it at other times
    // could overwrite the button's own with an outdated one.
    if (_isDown)
        _showLinksButton->SetNavigation(_closedNavigation);
    // The kill above also drops the timer that would have cleared _isAnimating. Left set, it would
    // block the button for good.
    _isDown = _isAnimating = false;
    _dropdownArrow->SetLocalEuler({});
    _dropdownBody->SetHeight(0);
    for (const auto& row : _corvaneLinkContainers)
        row->AnimateOut(0);
    SetListShown(false);
}

void PersistentHUDLinksDropdown::ShowLinksButtonClicked() {
    if (_isAnimating)
        return;
    // Comes before HoldToggleFor, whose timer has the same id and would be killed with the rest.
    TweenFactory::Kill(TWEEN_ID);
    _isDown = !_isDown;
    HoldToggleFor(BUSY_SECONDS);
    if (_isDown)
        DropListDown();
    else
        BringListUp();
}

void PersistentHUDLinksDropdown::OnOrientationChanged() {
    // A closed list needs no resizing, as the height is worked out anew when it opens.
    if (!_isDown)
        return;
    HoldToggleFor(TURN_SECONDS);
    Resize(OpenHeight(), TURN_SECONDS).Ease(Ease::OutBack);
}

void PersistentHUDLinksDropdown::DropListDown() {
    Mediator::TrackEvent(AnalyticsToken(Analytics::CORVANE_RESOURCES_OPEN));
    SetListShown(true);
    for (size_t i = 0; i < _corvaneLinkContainers.size(); ++i)
        _corvaneLinkContainers[i]->AnimateIn(FIRST_ROW_DELAY + ROW_STAGGER * i);
    Tweens().Rotate(_dropdownArrow, ARROW_OPEN, OPEN_SECONDS).Id(TWEEN_ID);
    Resize(OpenHeight(), OPEN_SECONDS).Ease(Ease::OutBack);
    // Kept before LinkRows replaces it, so that closing can give the button its old neighbours
    // back.
    _closedNavigation = _showLinksButton->GetNavigation();
    LinkRows();
    // A screen reader goes into the list at its first link, and so hears the list as it opens.
    if (!_corvaneLinkContainers.empty())
        ScreenReader::Focus(_corvaneLinkContainers.front()->LinkButton());
}

void PersistentHUDLinksDropdown::BringListUp() {
    _showLinksButton->SetNavigation(_closedNavigation);
    _showLinksButton->Select();
    Tweens().Rotate(_dropdownArrow, {}, CLOSE_SECONDS).Delay(CLOSE_SECONDS).Id(TWEEN_ID);
    // The blind waits 0.25 s so that the rows can start to leave first, and is switched off only
    // once it has reached height 0.
    Resize(0, CLOSE_SECONDS).Ease(Ease::InBack).Delay(CLOSE_SECONDS).OnComplete([this] { SetListShown(false); });
    const size_t count = _corvaneLinkContainers.size();
    // The last row leaves first: with four rows the delays are 0.15, 0.1, 0.05 and 0 s.
    for (size_t i = 0; i < count; ++i)
        _corvaneLinkContainers[i]->AnimateOut(ROW_STAGGER * (count - 1 - i));
}

// Up and down go round the show button and the rows. Without rows the show button keeps its own way.
void PersistentHUDLinksDropdown::LinkRows() {
    if (_corvaneLinkContainers.empty())
        return;
    std::vector<Handle<Selectable>> ring{_showLinksButton};
    for (const auto& row : _corvaneLinkContainers)
        ring.emplace_back(row->LinkButton());
    // With two rows the ring has three places. From the button at 0, up gives (0 + 3 - 1) % 3 = 2,
    // the last row, and down from there gives 3 % 3 = 0. Adding the size before taking 1 away
    // keeps the unsigned index from wrapping.
    for (size_t i = 0; i < ring.size(); ++i)
        SetExplicitNavigation(ring[i], ring[(i + ring.size() - 1) % ring.size()], ring[(i + 1) % ring.size()], {}, {});
}

void PersistentHUDLinksDropdown::SetListShown(bool pShown) {
    // These three change together, so that a closed list leaves neither the blocker nor the modal
    // state behind.
    _dropdownBody->SetActive(pShown);
    _touchBlocker->SetActive(pShown);
    Object().SetModal(pShown);
}

Tween PersistentHUDLinksDropdown::Resize(float pHeight, float pSeconds) {
    // One resize replaces another and starts from the height reached so far, so a turn of the
    // device during the opening causes no jump.
    _resize.Kill();
    _resize = Tweens().To([this] { return _dropdownBody->Size().y; },
                          [this](float pValue) { _dropdownBody->SetHeight(std::max(pValue, 0.f)); }, pHeight, pSeconds);
    return _resize.Id(TWEEN_ID);
}

void PersistentHUDLinksDropdown::HoldToggleFor(float pSeconds) {
    _isAnimating = true;
    Tweens().DelayedCall(pSeconds, [this] { _isAnimating = false; }).Id(TWEEN_ID);
}

} // namespace Quillon::Kinetra
