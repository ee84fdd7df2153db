/*
 * Drives the making of an avatar through the whole app, pressing buttons by name and reading the
 * result back from the store. The tests open the gender view for a stored player and either go
 * back or finish through Confirm, whose one-line summary is compared as text.
 */
#include "avatar/creation/view_gender_select.h"
#include "support/app.h"

namespace Quillon::Kinetra {
namespace {

UserDataPtr Unmade() {
    const UserDataPtr user = Sample::NewPlayer();
    user->Gender = user->Outfit = user->SkinTone = user->HairColor = "";
    user->HasSeenAvatarFtux = false;
    return user;
}

/// Gender, skin, hair and outfit as they are stored once Confirm has led home.
std::string Confirm(App& pApp) {
    pApp.Press("Confirm");
    pApp.WaitForView(ViewName::ViewHome);
    const UserDataPtr user = pApp.Stored().users.at(0);
    EXPECT_TRUE(user->HasSeenAvatarFtux);
    return fmt::format("{} {} {} {}", user->Gender, user->SkinTone, user->HairColor, user->Outfit);
}

TEST(AvatarCreation, BackForgetsTheColoursAndTheOtherFanStartsWithItsOwn) {
    for (const Hand hand : {Hand::Pointer, Hand::Keyboard}) {
        App app({.users = {Unmade()}}, {.hand = hand});
        app.Become(0).Open(ViewName::ViewGenderSelect);
        EXPECT_TRUE(app.Shows("SELECT A FAN"));
        app.Press("Boy");
        app.Advance(2.5f);
        EXPECT_TRUE(app.Shows("Customize your Fan"));
        app.Press("Fair Skin");
        app.Press("Back");
        // A skin colour had been picked for the Boy, yet going back has to take Confirm away.
        EXPECT_FALSE(app.Find("Confirm"));
        EXPECT_TRUE(app.Shows("SELECT A FAN")) << "the header is spelt as on the way in";

        app.Advance(1.5f);
        app.Press("Girl");
        app.Advance(2.5f);
        // The Fair Skin picked for the Boy must not carry over. The Girl starts with a swatch of
        // her own checked, so the test presses a hair colour alone and still expects a stored skin
        // tone.
        EXPECT_TRUE(app.Find("Rosy Tan Skin")->checked);
        app.Press("Silver Hair");
        EXPECT_EQ(Confirm(app), "Girl D2856B E7E7E7 Kinetra");
    }
}

TEST(AvatarCreation, WithTheScreenReaderConfirmWaitsForBothColours) {
    App app({.users = {Unmade()}}, {.hand = Hand::ScreenReader});
    app.Become(0).Open(ViewName::ViewGenderSelect);
    app.Press("Boy");
    app.Advance(2.5f);
    app.Press("Honey Skin");
    EXPECT_THAT(app.spoken, testing::Contains("Honey Skin Button Pressed"));
    // Choosing the skin moves the focus on to a hair swatch, and Confirm stays absent until the
    // hair is chosen too.
    EXPECT_TRUE(app.Find("Light Blond Hair")->focused);
    EXPECT_FALSE(app.Find("Confirm"));
    app.Press("Red Hair");
    EXPECT_EQ(Confirm(app), "Boy E7AB6D B43405 Kinetra");
}

// No colour is pressed here, so Confirm has to store the profile's own values and not replace them
// with those of a swatch.
TEST(AvatarCreation, ColoursThatNoSwatchHasAreSavedAsShown) {
    const UserDataPtr user = Sample::NewPlayer();
    user->SkinTone = "AA8866";
    user->HairColor = "224466";
    App app({.users = {user}});
    app.Become(0).Open(ViewName::ViewGenderSelect);
    app.Press("Boy");
    EXPECT_EQ(Confirm(app), "Boy AA8866 224466 Kinetra");
}

TEST(AvatarCreation, BackLeadsToWhereThePlayerCameFrom) {
    App app({.users = {Sample::NewPlayer()}});
    // The origin is not simply the target: from the avatar room Back returns there, but from home
    // it leads to the team choice.
    for (const auto& [origin, target] : {std::pair{ViewName::ViewAvatarRoom, ViewName::ViewAvatarRoom},
                                         std::pair{ViewName::ViewHome, ViewName::ViewTeamSelect}}) {
        app.Become(0).Open(ViewName::ViewGenderSelect, origin);
        app.Press("Back");
        app.WaitForView(target);
    }
}

} // namespace
} // namespace Quillon::Kinetra
