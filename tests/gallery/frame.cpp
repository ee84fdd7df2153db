/*
 * Takes the app through its opening views, two popups and the loading spinner, and has Shoot
 * record the states under separate names. The first test keeps one App, so a step starts from what
 * the step before left on screen. The second breaks the store file between two runs.
 */
#include "support/gallery.h"

#include "data/store/store_file.h"
#include "frame/popups/popup_modal.h"
#include "frame/widgets/loading_spinner.h"

#include <fstream>

namespace Quillon::Kinetra {

namespace {

TEST(Gallery, Frame) {
    App app({.users = Sample::SixPlayers(App::StartTime())});
    app.Advance(1.5f);
    Shoot(app, "ViewSplash");

    app.WaitForView(ViewName::ViewUserSelect);
    // Requests the view that is already showing, so the overlay can be caught 1.5 seconds into the
    // load.
    Mediator::RequestLoadView(ViewName::ViewUserSelect);
    app.Advance(1.5f);
    Shoot(app, "InterstitialOverlay");
    app.WaitForView(ViewName::ViewUserSelect);

    app.Open(std::make_shared<PopupModalToken>(PopupName::PopupModal, nullptr, true, "Leave this workout?",
                                               "Your stars so far will not be saved.", "Leave", "Keep going"));
    Shoot(app, "PopupModal");
    app.Press("Keep going");

    auto& spinner = Templates::Instantiate<LoadingSpinner>("UI/Parts/LoadingSpinner", Scene::Root());
    spinner.FadeIn();
    app.Advance(1);
    Shoot(app, "LoadingSpinner");
    spinner.Object().Destroy();

    app.Open(std::make_shared<PopupModalToken>(PopupName::PopupForcedUpdate, nullptr, false,
                                               "Please update the app to keep playing", "", "OK"));
    Shoot(app, "PopupForcedUpdate");
}

TEST(Gallery, DamagedData) {
    App app({.users = Sample::SixPlayers(App::StartTime()), .parent = Sample::Parent()});
    app.Quit();
    // Written between Quit and Restart, so the next start reads it. The text stops after a colon
    // and is not valid JSON. The temporary stream closes at the end of this statement, which
    // flushes it.
    std::ofstream(app.DataFolder() / StoreFile::NAME) << "{\"Users\":";
    app.ExpectError("damaged");
    app.Restart();
    app.WaitForPopup(PopupName::PopupModal);
    Shoot(app, "PopupModal-damaged-data");
}

} // namespace

} // namespace Quillon::Kinetra
