/*
 * Plays through the avatar room in the whole app: the tray with its outfits, rooms and dances, the
 * look editor and the avatar that shows the choices. Room signs in one player, opens the view and
 * waits, after which the tests press, drag or type and compare the tray, the avatar and the stored
 * profile. The page arithmetic is tested without a room, and the thumbnails are compared pixel by
 * pixel where there is a display.
 */
#include "avatar/room/view_avatar_room.h"
#include "data/defines.h"
#include "data/user_proxy.h"
#include "engine/quick/sprites.h"
#include "games/results/view_game_over.h"
#include "support/app.h"

namespace Quillon::Kinetra {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The name is not checked, so a test can also dress the player in an outfit that does not exist.
UserDataPtr Wearing(std::string pOutfit) {
    const UserDataPtr user = Sample::FullPlayer(0, App::StartTime());
    user->Outfit = std::move(pOutfit);
    return user;
}

/// The app in the room of its one player, with the thumbnails loaded.
struct Room {
    explicit Room(const UserDataPtr& pUser, Driver::Options pOptions = {}) : app({.users = {pUser}}, pOptions) {
        app.Become(0).Open(ViewName::ViewAvatarRoom);
        Settle();
    }

    // Lets pages load and changes of tab or screen finish. A press on something that a new tab
    // brings needs this first.
    void Settle() { app.Advance(2); }
    UserDataPtr Saved() const { return app.Stored().users.at(0); }
    static RoomTray& Tray() { return *Scene::FindComponent<RoomTray>(); }

    // The ids come in the order of the tray's children, and the test of owned outfits relies on
    // that order.
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto* selector : Tray().Object().GetComponentsInChildren<GenericPageComponent>())
            ids.push_back(selector->ID());
        return ids;
    }
    static std::vector<int> LoadedPages() {
        std::vector<int> pages;
        for (int index = 0; const auto& page : Tray().Pages()) {
            // One loaded button is enough for a page to count, so a page that is still half loaded
            // is listed too.
            if (std::ranges::any_of(page->Buttons(), [](const auto& pSelector) { return pSelector->IsLoaded(); }))
                pages.push_back(index);
            ++index;
        }
        return pages;
    }
    // Two room avatars exist, and the first is taken if it is active, otherwise the second. Ask
    // again after each choice instead of keeping the reference, since the other one may be showing
    // by then.
    static AvatarRenderer& ShownAvatar() {
        const auto avatars = Scene::Root().GetComponentsInChildren<RoomAvatar>();
        return avatars.at(avatars.at(0)->Renderer().IsActiveAndEnabled() ? 0 : 1)->Renderer();
    }

    App app;
};

TEST(TrayLayout, CutsATabIntoPagesOfAtLeastOneItem) {
    const struct {
        TrayMetrics metrics;
        float width;
        bool portrait;
        int perPage;
        float pageWidth;
    } CASES[] = {{OUTFIT_METRICS, 2250, false, 4, 1240},
                 {OUTFIT_METRICS, 1500, true, 3, 990},
                 {WIDE_METRICS, 2667, false, 3, 1560},
                 {WIDE_METRICS, 1200, false, 1, 520},
                 {OUTFIT_METRICS, 700, false, 1, 330}};
    for (const auto& expected : CASES) {
        const auto layout = TrayLayout::For(expected.metrics, expected.width, expected.portrait);
        EXPECT_EQ(layout.perPage, expected.perPage) << expected.width;
        EXPECT_EQ(layout.PageWidth(), expected.pageWidth) << expected.width;
    }
    // Page 5 would begin at 5 * 3 * 500 = 7500. It holds one item out of three, so the row stops
    // two items earlier, at 6500, and no gap opens at the right.
    EXPECT_EQ((TrayLayout{3, 500}.RestPosition(5, 1)), -6500) << "a short last page ends at the right edge";
}

class RoomByHand : public testing::TestWithParam<Hand> {};
INSTANTIATE_TEST_SUITE_P(AvatarRoom, RoomByHand, testing::Values(Hand::Pointer, Hand::Keyboard, Hand::ScreenReader));

TEST_P(RoomByHand, EveryChoiceIsShownAndSavedAtOnce) {
    Room room(Wearing("Generic"), {.hand = GetParam()});
    room.app.Press("Chef Costume");
    EXPECT_EQ(room.Saved()->Outfit, "Chef");
    EXPECT_THAT(room.ShownAvatar().Outfit(), testing::StartsWith("Chef_"));
    if (GetParam() == Hand::ScreenReader) {
        EXPECT_THAT(room.app.spoken, Contains("Chef Costume equiped!"));
    }

    room.app.Press("Rooms");
    room.Settle();
    room.app.Press("Beach");
    EXPECT_EQ(room.Saved()->CurrentSelectedBackground, 2);

    room.app.Press("Dances");
    room.Settle();
    room.app.Press("PirateJig");
    // A short wait, so that the dance is caught while it is still playing.
    room.app.Advance(0.2f);
    EXPECT_EQ(room.Saved()->CurrentSelectedCelebration, 2);
    EXPECT_EQ(room.ShownAvatar().GetAnimator()->CurrentState(), "PirateJig");

    room.app.Press("My Look");
    // While the look editor is open, the room's own way back has to be gone.
    EXPECT_FALSE(room.app.Find("Back to my profile room"));
    room.app.Press("Boy");
    room.Settle();
    room.app.Press("Deep Brown Skin");
    room.app.Press("Silver Hair");
    room.app.Press("Done");
    room.Settle();
    // The costume was put on before the gender changed, so it has to be exchanged for the boy's
    // form of the same outfit.
    EXPECT_EQ(room.ShownAvatar().Outfit(), "Chef_Boy");
    EXPECT_EQ(room.Saved()->Gender, "Boy");
    EXPECT_EQ(room.Saved()->SkinTone, "4C322A");
    EXPECT_EQ(room.Saved()->HairColor, "E7E7E7");
    EXPECT_EQ(room.Ids().size(), Defines::AvatarCelebrations.size()) << "the rebuilt tab has each item once";
}

TEST(AvatarRoom, OwnedOutfitsComeFirstAndTheRestCannotBeWorn) {
    const UserDataPtr user = Sample::NewPlayer();
    user->NewOutfitsString = "40";
    Room room(user);
    // Ownership goes before number: 51 stands ahead of 50.
    EXPECT_THAT(std::span<const int>(room.Ids()).first(8), ElementsAre(0, 7, 10, 11, 36, 40, 51, 50));
    EXPECT_EQ(room.app.Find("Jubilo Costume")->description, "New");
    EXPECT_EQ(room.app.Find("Alligator Costume")->description, "Locked");
    room.app.Press("Jubilo Costume");
    room.Settle();
    // Wearing the outfit takes its New mark away.
    EXPECT_EQ(room.app.Find("Jubilo Costume")->description, "");
    room.app.Press("Alligator Costume");
    // The press on the locked costume must leave the stored outfit as the Jubilo press set it.
    EXPECT_EQ(room.Saved()->Outfit, "100");
}

TEST(AvatarRoom, ASecondPressWithinAMomentIsIgnored) {
    Room room(Wearing("Generic"));
    room.app.Press("Chef Costume");
    // There is no Settle between the two presses, so the second falls into the moment in which the
    // room takes no choice.
    room.app.Press("Dino Costume");
    EXPECT_EQ(room.Saved()->Outfit, "Chef");
}

TEST(AvatarRoom, FlicksTurnPagesAndOnlyTheNeighboursStayLoaded) {
    Room room(Wearing("Pirate"));
    // The tray opens at the page of the worn outfit and not at the first, so there is a neighbour
    // on both sides to load.
    ASSERT_EQ(room.Tray().CurrentPage(), 1);
    EXPECT_TRUE(room.app.Find("Pirate Costume")->checked);
    EXPECT_THAT(room.LoadedPages(), ElementsAre(0, 1, 2));

    // A fifth of the screen to the left in 0.15 seconds is a flick and turns one page: page 0 is
    // let go and page 3 is loaded.
    room.app.Drag({0.7f, 0.87f}, {0.5f, 0.87f}, 0.15f);
    room.Settle();
    EXPECT_THAT(room.LoadedPages(), ElementsAre(1, 2, 3));

    const QRectF rest = room.app.Find("Unicorn Costume")->rect;
    // This drag is short and takes two seconds, so it must not turn the page. The rectangle taken
    // before it shows whether the row came back to its place.
    room.app.Drag({0.6f, 0.87f}, {0.68f, 0.87f}, 2);
    room.Settle();
    EXPECT_NEAR(room.app.Find("Unicorn Costume")->rect.x(), rest.x(), 1) << "a slow drag snaps back";
    EXPECT_EQ(room.Saved()->Outfit, "Pirate") << "a drag is no press";
}

TEST(AvatarRoom, TheRowFollowsTheFocusAndTurningKeepsTheWornOutfit) {
    Room room(Wearing("Generic"), {.hand = Hand::Keyboard});
    room.app.TabTo("Fan Costume");
    // The arrow keys move the focus alone. The row has to follow it to page 2, while the outfit,
    // checked further down, stays unchanged because nothing was pressed.
    for (int step = 0; step < 11; ++step)
        room.app.Key(KeyCode::RightArrow);
    EXPECT_EQ(room.Tray().CurrentPage(), 2);

    // Turning changes how many items fit on a page, so the tray is cut anew. Afterwards the number
    // of items must equal the number of outfits, with none lost or doubled.
    room.app.Turn();
    room.Settle();
    EXPECT_EQ(room.Saved()->Outfit, "Generic");
    EXPECT_TRUE(room.app.Find("Fan Costume")->checked);
    EXPECT_EQ(room.Ids().size(), Defines::Outfits.size());
}

TEST(AvatarRoom, ArrowKeysPassOverThumbnailsThatLieUnderTheTabs) {
    Room room(Wearing("Pirate"), {.hand = Hand::Keyboard});
    room.app.TabTo("Outfits");
    room.Settle();
    for (const char* next : {"Rooms", "Dances"}) {
        // The arrow has to go along the row of tabs to the next one, even where a thumbnail lies
        // nearby.
        room.app.Key(KeyCode::RightArrow);
        EXPECT_TRUE(room.app.Find(next)->focused) << next;
    }
}

TEST(AvatarRoom, TheScreenReaderAlwaysComesBack) {
    const std::pair<const char*, std::function<void(App&)>> INTERRUPTIONS[] = {
        {"nothing", [](App&) {}},
        {"turning", [](App& pApp) { pApp.Turn(); }},
        {"leaving", [](App& pApp) { pApp.Open(ViewName::ViewGenderSelect); }},
    };
    for (const auto& [name, interrupt] : INTERRUPTIONS) {
        App app({.users = {Wearing("NoSuchOutfit")}}, {.hand = Hand::ScreenReader});
        app.Become(0);
        // The view is requested without waiting for it, so that the loop below can stop in the
        // middle of loading.
        Mediator::RequestLoadView(ViewName::ViewAvatarRoom);
        app.AdvanceUntil([] {
            const auto* tray = Scene::FindComponent<RoomTray>();
            return tray && std::ranges::any_of(tray->Pages(), &GenericPage::Loading);
        });
        // The reader is silent while pages load. The interruptions strike within this gap, and the
        // reader has to be active again after each of them, even when the view that silenced it is
        // turned or left.
        EXPECT_FALSE(ScreenReader::IsActive());
        interrupt(app);
        app.Advance(2);
        EXPECT_TRUE(ScreenReader::IsActive()) << name;
    }
}

TEST(AvatarRoom, EachPictureIsTakenOfItsOwnOutfit) {
    Room room(Sample::NewPlayer());
    auto& studio = *Scene::FindComponent<AvatarObject3D>();
    ThumbnailQueue queue(studio);
    Scope wanted, abandoned;
    // Notes what the studio wears at the moment a picture arrives. A queue that dressed it for the
    // next request too early would put the wrong name here.
    std::vector<std::string> pictures;
    for (const std::string outfit : {"Ninja", "Chef", "Yeti", "Robot"})
        queue.Render(
            outfit == "Ninja" || outfit == "Yeti" ? abandoned : wanted,
            [&room, outfit](AvatarObject3D& pAvatar) {
                AvatarAppearance look = room.app.Player().GetUserAppearance();
                look.Outfit = outfit;
                look.Gender = "Boy";
                pAvatar.SetAppearance(look);
            },
            [&](SnapshotPtr) { pictures.push_back(studio.Object().GetComponent<AvatarRenderer>()->Outfit()); });
    // Ending the scope withdraws Ninja and Yeti, the first and third requests. Chef and Robot must
    // still come, in the order in which they were asked for.
    abandoned.Reset();
    room.Settle();
    EXPECT_THAT(pictures, ElementsAre("Chef_Boy", "Robot_Boy"));
}

// A sprite that cannot be found gives a null image. Its size differs from that of a real picture,
// so Difference then answers 1, the greatest difference.
QImage PixelsOf(const Sprite& pSprite) {
    const auto source = Sprites::Find(QString::fromStdString(pSprite));
    return source ? source->Render(source->Size().toSize()) : QImage();
}

/// The share of pixels that differ visibly.
double Difference(const QImage& pLeft, const QImage& pRight) {
    if (pLeft.size() != pRight.size())
        return 1;
    constexpr int VISIBLE = 24;
    qsizetype differing = 0;
    for (int y = 0; y < pLeft.height(); ++y)
        for (int x = 0; x < pLeft.width(); ++x) {
            const QRgb left = pLeft.pixel(x, y), right = pRight.pixel(x, y);
            // A pixel counts once, however many of its channels differ. A channel may be off by up
            // to 24 of 255 without counting, which leaves room for slight differences in drawing.
            differing +=
                std::abs(qRed(left) - qRed(right)) > VISIBLE || std::abs(qGreen(left) - qGreen(right)) > VISIBLE ||
                std::abs(qBlue(left) - qBlue(right)) > VISIBLE || std::abs(qAlpha(left) - qAlpha(right)) > VISIBLE;
        }
    // For a picture of 200 by 200, the limit of 0.005 used below lets 199 of the 40000 pixels
    // differ, but not 200.
    return static_cast<double>(differing) / static_cast<double>(pLeft.width() * pLeft.height());
}

// Pictures are drawn only on a display.
TEST(AvatarRoomOnDisplay, EachThumbnailShowsItsCostumeAsItLooksDrawnAlone) {
    if (!qEnvironmentVariableIsSet("KINETRA_TEST_DISPLAY"))
        GTEST_SKIP() << "pictures are blank without a display";
    Room room(Sample::FullPlayer(0, App::StartTime()));
    auto& studio = *Scene::FindComponent<AvatarObject3D>();
    std::vector<std::pair<Handle<GenericPageComponent>, QImage>> thumbnails;
    for (const auto& page : room.Tray().Pages())
        for (const auto& selector : page->Buttons())
            if (selector->IsLoaded())
                thumbnails.emplace_back(selector, PixelsOf(selector->GetTexture()));
    // Without enough loaded thumbnails the loop below would pass while comparing little or
    // nothing.
    ASSERT_GE(thumbnails.size(), 8U);

    for (const auto& [selector, thumbnail] : thumbnails) {
        AvatarAppearance look = room.app.Player().GetUserAppearance();
        look.Outfit = Defines::Outfits.at(selector->ID());
        studio.SetAppearance(look);
        // The lone picture has to repeat what the thumbnail shows: raised arms for the selected
        // outfit, and no shadow for a locked one. Otherwise a correct thumbnail would count as
        // different.
        studio.SetPose(selector->IsSelected() ? Defines::AvatarPose::ArmsUp : Defines::AvatarPose::Idle);
        if (SceneObject* shadow = studio.Object().GetComponent<AvatarRenderer>()->Mount().FindDeepChild("Shadow"))
            shadow->SetActive(!selector->IsLocked());
        // The new look is stepped and drawn for a few frames before the picture is taken of it.
        for (int frame = 0; frame < 3; ++frame) {
            room.app.Step();
            room.app.Draw();
        }
        QImage alone;
        studio.Capture(studio, [&](SnapshotPtr pPicture) { alone = PixelsOf(pPicture->GetSprite()); });
        // The picture arrives through the callback, so the image stays null until then.
        room.app.AdvanceUntil([&] { return !alone.isNull(); });
        EXPECT_LT(Difference(thumbnail, alone), 0.005) << look.Outfit;
    }
}

TEST(AvatarRoom, AProfileFullOfNonsenseCanStillBeDressed) {
    const UserDataPtr user = Wearing("NoSuchOutfit");
    user->TeamAbbreviation = "???";
    user->Gender = user->SkinTone = user->HairColor = "nonsense";
    user->CurrentSelectedBackground = user->CurrentSelectedCelebration = 99;
    // Every screen that shows the player comes up, though the costume that names no template stays empty.
    App app({.users = {user}}, {.allowedErrors = {"There is no costume", "the animator is null"}});
    app.ExpectError("The team passed to the outfit is null.");
    app.WaitForView(ViewName::ViewUserSelect);
    app.Become(0);
    for (const ViewName view : {ViewName::ViewHome, ViewName::ViewMyProfile, ViewName::ViewAchievements,
                                ViewName::ViewTeamSelect, ViewName::ViewGenderSelect}) {
        app.Open(view);
        // Time passes on each screen, so that an error which comes late is still met there.
        app.Advance(3);
    }
    // With a loot target of 0 and a score of 300, the end of the game brings up the loot box as
    // well.
    app.Player().SetLootTarget(0);
    app.Player().SetScoreAwarded(300);
    app.Open(ViewName::ViewGameOver, ViewGameOverData{GameID::Tag, false, true});
    app.WaitForPopup(PopupName::PopupLootBox);
    app.Press("Close");

    app.Open(ViewName::ViewAvatarRoom);
    app.Advance(2);
    // The player must be able to replace the nonsense by hand: an ordinary choice is still taken
    // and stored.
    app.Press("Unicorn Costume");
    app.Press("Dances");
    app.Press("HulaDance");
    EXPECT_EQ(app.Stored().users[0]->Outfit, "Unicorn");
}

TEST(AvatarRoom, AFirstVisitEndsTheTourAndTheNewMarks) {
    const UserDataPtr user = Wearing("Kinetra");
    user->HasSeenFtux = false;
    user->NewOutfitsString = "39";
    user->NewCelebrationsString = "2";
    Room room(user);
    ASSERT_EQ(room.app.TopPopup(), PopupName::PopupFtux_ViewAvatarRoom);
    room.app.Tap({0.5f, 0.5f});
    room.Settle();
    EXPECT_TRUE(room.Saved()->HasSeenFtux);

    room.app.Press("Back");
    room.app.WaitForView(ViewName::ViewMyProfile);
    // Checked after the room has been left. The joined text is empty just when both lists are.
    EXPECT_EQ(room.Saved()->NewOutfitsString + room.Saved()->NewCelebrationsString, "");
}

TEST(AvatarRoom, ADragSpinsTheAvatarUntilItCoastsToAStop) {
    Room room(Sample::NewPlayer());
    const auto facing = [&] { return room.ShownAvatar().Mount().LocalRotation(); };
    const Quat front = facing();
    // Starts and ends near the top of the screen, so the avatar must not turn at all.
    room.app.Drag({0.3f, 0.1f}, {0.4f, 0.1f});
    EXPECT_EQ(facing(), front) << "the top of the screen is outside the band";

    room.app.Drag({0.2f, 0.5f}, {0.25f, 0.5f});
    // Long enough for the spin to run out. The rotation is then compared exactly across one more
    // step, so a spin that slowed down without ever stopping would fail.
    room.app.Advance(4);
    const Quat turned = facing();
    EXPECT_NE(turned, front);
    room.app.Step();
    EXPECT_EQ(facing(), turned);
}

} // namespace
} // namespace Quillon::Kinetra
