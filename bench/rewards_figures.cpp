/*
 * Opens the loot box popup over the achievements view and checks the frame rate over the 330
 * frames that follow the request.
 */
#include "frame/bus/mediator.h"
#include "support/figures.h"

namespace Quillon::Kinetra {

namespace {

TEST(Figures, LootBox) {
    constexpr int FRAMES = 330;
    App app({.users = {Sample::NewPlayer()}});
    app.Become(0).Open(ViewName::ViewAchievements);
    Mediator::RequestPopup(PopupName::PopupLootBox, {}, 1);
    Figure::AtLeast("Rewards: the loot box", Figure::Play(app, FRAMES).perSecond, 60, "frames/s");
}

} // namespace

} // namespace Quillon::Kinetra
