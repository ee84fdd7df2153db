#include "avatar/room/room_tray.h"
#include "engine/quick/host.h"
#include "engine/quick/window.h"
#include "support/figures.h"

namespace Quillon::Kinetra {

TEST(Figures, AvatarRoom) {
    constexpr int FRAMES = 600;
    App app({.users = {Sample::FullPlayer(0, App::StartTime())}});
    app.Become(0).Open(ViewName::ViewAvatarRoom);
    app.Advance(2);
    Figure::AtLeast("avatar room", Figure::Play(app, FRAMES).perSecond, 60, "frames/s");

    // Coming back from another tab finds every page without its pictures.
    const RoomTray& tray = *Scene::FindComponent<RoomTray>();
    const auto page = [&tray]() -> GenericPage& { return *tray.Pages()[tray.CurrentPage()]; };
    app.Press("Rooms");
    app.Press("Outfits");
    app.AdvanceUntil([&] { return page().Loading(); });
    // Frame by frame as the app makes them, each stepped and drawn once, with the window drawing as the app's is, so
    // that a picture asked for in a step comes with that frame's drawing instead of a drawing of the window of its own.
    Window& window = Host::Get().GetWindow();
    const double milliseconds = Figure::Milliseconds([&] {
        while (!page().Loaded()) {
            window.SetDrawing(true);
            app.Step();
            app.Draw();
        }
    });
    Figure::Under("a page of thumbnails", milliseconds, 300, "ms");
}

} // namespace Quillon::Kinetra
