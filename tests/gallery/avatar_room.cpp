/*
 * Takes pictures of the avatar room and of avatar creation, one after each step that changes what
 * is shown. The app is advanced before most shots so that movements have settled, or by a short
 * time where the movement itself is the subject. The art sheet is built from a template of its own
 * and does not belong to any view.
 */
#include "avatar/widgets/component_avatar_button.h"
#include "data/defines.h"
#include "data/user_proxy.h"
#include "support/gallery.h"

namespace Quillon::Kinetra {

TEST(Gallery, AvatarRoom) {
    const UserDataPtr user = Sample::FullPlayer(0, App::StartTime());
    user->NewOutfitsString = "43:46";
    App app({.users = {user}});
    app.Become(0).Open(ViewName::ViewAvatarRoom);
    const auto shoot = [&](std::string_view pName) {
        app.Advance(2);
        Shoot(app, pName);
    };
    shoot("ViewAvatarRoom");
    app.Press("Rooms");
    app.Press("Winter Village");
    shoot("ViewAvatarRoom-backgrounds");
    app.Press("Dances");
    shoot("ViewAvatarRoom-celebrations");
    app.Press("My Look");
    shoot("ViewAvatarRoom-gender");
    app.Press("Boy");
    shoot("ViewAvatarRoom-colours");
}

TEST(Gallery, AvatarRoomOfANewPlayer) {
    App app({.users = {Sample::NewPlayer(1)}}, {.hand = Hand::Keyboard});
    app.Become(1).Open(ViewName::ViewAvatarRoom);
    app.Advance(1);
    app.Press("Jubilo Costume");
    // Short on purpose: the puff that comes with a change of costume is over soon, and a longer
    // wait would miss it.
    app.Advance(0.15f);
    Shoot(app, "ViewAvatarRoom-puff");
    app.Key(KeyCode::RightArrow);
    app.Advance(2);
    Shoot(app, "ViewAvatarRoom-locked");
}

TEST(Gallery, AvatarRoomArt) {
    // The sheet is only for looking at, so an ordinary test run passes it over.
    if (qEnvironmentVariableIsEmpty("KINETRA_GALLERY"))
        GTEST_SKIP() << "a contact sheet";
    struct Sheet final : Component {
        BoundList<Image> backgrounds{this, "background"};
        BoundList<ComponentAvatarButton> portraits{this, "portrait"};
    };
    App app({.users = Sample::SixPlayers(App::StartTime())});
    app.Become(0).Open(ViewName::ViewAvatarRoom);
    const auto& sheet = Templates::Instantiate<Sheet>("UI/Room/ArtSheet", Scene::Root());
    // The value of the enum is the position on the sheet. With at(), a template that has too few
    // places fails at once.
    for (const auto& [background, name] : Defines::BackgroundPaths)
        sheet.backgrounds.at(static_cast<size_t>(background))->SetSprite("AvatarRoom/" + name);
    // Become switches the current player before the portrait reads it, so each portrait takes the
    // next of the six players.
    for (int slot = 0; const auto& portrait : sheet.portraits)
        portrait->InitializeAvatar(app.Become(slot++).Player());
    app.Advance(0.5f);
    Shoot(app, "Backgrounds");
}

TEST(Gallery, AvatarCreation) {
    const UserDataPtr user = Sample::NewPlayer();
    user->HasSeenAvatarFtux = false;
    App app({.users = {user}});
    app.Become(0).Open(ViewName::ViewGenderSelect);
    Shoot(app, "ViewGenderSelect");
    app.Press("Girl");
    app.Advance(2.5f);
    Shoot(app, "ViewGenderSelect-colours");
}

} // namespace Quillon::Kinetra
