#pragma once

#include "engine/bus/facade.h"
#include "frame/popups/popup_token.h"
#include "frame/views/view_token.h"
#include "support/driver.h"
#include "support/sample_data.h"

namespace Quillon::Kinetra {

class UserProxy;

/// The whole app under the driver, started on a store of sample records.
///     App app({.users = {Sample::NewPlayer()}});
///     app.Become(0).Open(ViewName::ViewHome);
///     app.Press("Workouts");
class App final : public Driver {
public:
    /// Returns on the splash's first frame.
    explicit App(const Sample::Store& pStore = {}, Options pOptions = {});
    /// The time at which an app starts unless its options say otherwise, for sample records.
    static QDateTime StartTime();

    /// Waits until the view is there and the overlay has gone.
    void WaitForView(ViewName pName);
    void WaitForPopup(PopupName pName);
    ViewName CurrentView() const;
    /// NONE if no popup is open.
    PopupName TopPopup() const;

    // Short cuts past the screens that lead there. Each first waits for the start-up to end.
    /// Makes the stored profile of a slot the active player.
    App& Become(int pSlot);
    void Open(ViewName pName, Body pBody = {});
    void Open(ViewTokenPtr pToken);
    void Open(PopupName pName);
    void Open(PopupTokenPtr pToken);

    UserProxy& Player() const;
    /// The stored profiles with their teams, as the screens get them.
    UserList Profiles() const;
    Sample::Store Stored() const { return Sample::Stored(DataFolder()); }

private:
    void OnStarted() override;
    void WaitForStartUp();

    /// Hears what the test needs to know of the app.
    Owner _watching;
    std::shared_ptr<MediatorBase> _watch;
};

} // namespace Quillon::Kinetra
