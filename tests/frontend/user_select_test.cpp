/*
 * Covers player selection from the first start on an empty device to damaged data, unfinished
 * profiles, group play and the popup that picks players for another task. Cards are found by the
 * names they give to a screen reader, which tell a free slot ("New player, player 4") from a taken
 * one ("Continue as player 5"). These numbers start at 1, whereas the stored Index starts at 0.
 * Some tests prepare the store, the preferences or the speech service before the app gets to the
 * screen, since the screen has to react to what it finds there.
 */
#include "data/store/store_file.h"
#include "data/user_proxy.h"
#include "engine/input/screen_reader.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "frame/bus/mediator.h"
#include "frame/constants.h"
#include "shared/user_selection_tokens.h"
#include "support/app.h"
#include "support/standin_speech.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <fstream>

namespace Quillon::Kinetra {
namespace {

TEST(UserSelect, AnEmptyDeviceGetsTheTourOnceAndNoSettings) {
    App app;
    app.WaitForPopup(PopupName::PopupFtux_ViewUserSelect);
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Continue");
    app.Advance(1);
    // As when the web service's client looks at the profiles.
    SendNotification(Notifications::DATA_MANAGER_GET_USER_DATA);
    app.Advance(1);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_FALSE(app.Find("Settings"));

    app.Press("New player, player 4");
    app.WaitForView(ViewName::ViewTeamSelect);
    // Player 4 is index 3. The slot is chosen, but nothing is stored, because a new profile is
    // saved only once its team is confirmed.
    EXPECT_EQ(app.Player().GetIndex(), 3);
    EXPECT_TRUE(app.Stored().users.empty());
}

TEST(UserSelect, AfterDamageTheGrownUpsAreToldWhereTheDamagedCopyIsKept) {
    App app({.users = {Sample::NewPlayer(0), Sample::NewPlayer(1)}, .parent = Sample::Parent()});
    const std::filesystem::path store = app.DataFolder() / StoreFile::NAME;
    // Read while the app is still running, so the text is a store the app wrote itself and only
    // the one value below is spoilt.
    std::string text = Files::Read(store).value();
    // The 9 characters of "Index":0 are replaced by a value of the wrong type. The file remains
    // valid JSON, so only this one profile is unreadable, and the other player and the parent can
    // still be recovered.
    text.replace(text.find("\"Index\":0"), 9, "\"Index\":[]");
    // Closed first, so that no save still on its way to the disk lands over the damage.
    app.Quit();
    std::ofstream(store) << text;
    // The store is read during the restart, so the error has to be announced before it.
    app.ExpectError("damaged");
    app.Restart();

    app.WaitForView(ViewName::ViewUserSelect);
    app.WaitForPopup(PopupName::PopupModal);
    EXPECT_TRUE(app.Shows("SOME SAVED DATA COULD NOT BE READ"));
    EXPECT_TRUE(app.Shows(fmt::format("kept as store.damaged-1.json in {}", app.DataFolder().string())));
    app.Press("Okay");
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    // The damaged profile leaves its slot free, and its neighbour stays player 2 instead of moving
    // up.
    EXPECT_TRUE(app.Find("New player, player 1"));
    EXPECT_TRUE(app.Find("Continue as player 2"));
    EXPECT_TRUE(app.Stored().parent->Initialized);

    // Once told, not again.
    app.Open(ViewName::ViewUserSelect);
    app.Advance(1);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
}

TEST(UserSelect, SavedProfilesKeepTheirSlotsAndLeadOnFromWhereTheyStopped) {
    // A profile whose player stopped before choosing an outfit. It is stored, but its card still
    // reads as that of a new player.
    const UserDataPtr unfinished = Sample::NewPlayer(2);
    unfinished->Outfit.clear();
    unfinished->HasSeenFtux = false;
    App app({.users = {Sample::NewPlayer(4), unfinished}});
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_TRUE(app.Find("New player, player 1"));

    app.Press("New player, player 3");
    app.WaitForView(ViewName::ViewTeamSelect);
    // The team is known on arrival, which shows that the stored profile was taken up again and no
    // blank one put in its place.
    EXPECT_TRUE(app.Player().Team());
    app.Press("Continue");
    app.Press("Back");
    app.WaitForView(ViewName::ViewUserSelect);
    // The screen reader hears whose card it is as well as its number.
    EXPECT_EQ(app.Find("Continue as player 5")->description, Sample::NewPlayer(4)->Nickname);
    app.Press("Continue as player 5");
    app.WaitForView(ViewName::ViewHome);
    EXPECT_EQ(app.Player().GetIndex(), 4);
}

TEST(UserSelect, ASpeechServiceThatNeverAnswersHoldsNothingUpAndTheScreenReaderReadsInstead) {
    // Declared before the app, so the silent service is there when the app starts and is taken
    // down only after the app has gone.
    StandinSpeech speech(StandinSpeech::Manner::Mute);
    App app({.users = {Sample::NewPlayer()}}, {.hand = Hand::ScreenReader, .desktopServices = true});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Press("Continue as player 1");
    // Home has to be reached although the service has not answered yet.
    app.WaitForView(ViewName::ViewHome);

    // The service is given up on in real time, once.
    const auto givenUp = [&] {
        return std::ranges::count_if(app.logged, [](const std::string& pLine) {
            return pLine.find("speech service does not answer") != std::string::npos;
        });
    };
    // Waits by the real clock, as advancing the app's time would not make the service time out.
    // Each round steps the app so that it can notice the timeout; the loop gives up after ten
    // seconds, and the count at the end then fails the test.
    for (QDeadlineTimer limit(10000); givenUp() == 0 && !limit.hasExpired(); QThread::msleep(10))
        app.Step();
    ScreenReader::Say("Over to the screen reader");
    app.Step();
    QAccessibleInterface* window = QGuiApplication::topLevelWindows().front()->accessibleRoot();
    std::vector<std::string> notices;
    // Spoken text that goes to the screen reader appears as a child of the window with the
    // Notification role, so those children are gathered by name.
    for (int child = 0; child < window->childCount(); ++child)
        if (window->child(child)->role() == QAccessible::Notification)
            notices.push_back(window->child(child)->text(QAccessible::Name).toStdString());
    EXPECT_THAT(notices, testing::Contains("Over to the screen reader"));
    EXPECT_EQ(givenUp(), 1);
}

TEST(UserSelect, GroupPlayOffersSixUnlockedPlayersWhoAreNeverSaved) {
    App app({.users = {Sample::FullPlayer(0, App::StartTime())}});
    // The temporary user and the age answer are set before the view opens, because group play
    // takes both from there.
    app.Become(0).Player().SetTempUser(true);
    Preferences::SetInt(Constants::TEMP_USER_AGE_GATE_PREF, 1);
    app.Open(std::make_shared<ViewUserSelectToken>(true));
    EXPECT_TRUE(app.Shows("CHOOSE YOUR FAN"));
    // Only one player is stored, so the sixth card shows that group play brings its own players.
    EXPECT_TRUE(app.Find("Continue as player 6"));

    app.Press("Continue as player 1");
    app.WaitForView(ViewName::ViewHome);
    UserProxy& player = app.Player();
    EXPECT_TRUE(player.IsTempUser() && player.IsOfAge() && player.Team());
    EXPECT_EQ(player.GetPlayerOwnedOutfits().size(), Defines::Outfits.size());
    EXPECT_EQ(player.GetGameLevel(GameID::Catch), Constants::CHALLENGE_DIFFICULTY);

    app.played.clear();
    // Long enough for a greeting or a popup to appear, and neither may do so for a temporary
    // player.
    app.Advance(3);
    EXPECT_THAT(app.played, testing::IsEmpty());
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_TRUE(app.Find("Group Quickplay"));
    EXPECT_FALSE(app.Find("Avatar Room") || app.Find("Activity Plan"));
    app.played.clear();
    app.Press("Group Play");
    EXPECT_THAT(app.logged,
                testing::Contains(testing::HasSubstr("DO NOTHING FOR NOW, STUBBED HERE IF FUNCTIONALITY IS NEEDED")));
    EXPECT_THAT(app.played, testing::IsEmpty());
    EXPECT_EQ(app.CurrentView(), ViewName::ViewHome);
    // Save is called outright and must leave the stored player alone: the outfit is still the one
    // of a freshly made FullPlayer.
    player.Save();
    EXPECT_EQ(app.Stored().users.at(0)->Outfit, Sample::FullPlayer(0, App::StartTime())->Outfit);
}

TEST(UserChooser, AnswersWithOnePlayerSeveralOrNone) {
    App app({.users = {Sample::NewPlayer(1), Sample::NewPlayer(3), Sample::NewPlayer(4)}});
    // Opens the popup, makes the presses and returns what it answered: "cancelled", or the numbers
    // of the chosen players in the order given. The callback appends to the answer, so a popup
    // that answered twice would show up as a doubled text.
    const auto choose = [&](bool pMultiple, std::vector<std::string> pPresses) {
        std::string answer;
        const auto token = std::make_shared<PopupToken>(PopupName::PopupUserSelection, [&](const PopupToken& pToken) {
            const auto& response = *pToken.ResponseBody.As<PopupUserSelectionResponse>();
            answer += response.wasCanceled ? "cancelled" : "";
            for (const UserDataPtr& user : response.selectedUsers)
                answer += std::to_string(user->Index + 1);
        });
        token->RequestBody = PopupUserSelectionRequestBody{pMultiple, "WHO?", "", "Link", app.Profiles()};
        app.Open(token);
        EXPECT_FALSE(app.Find("Continue as player 1") || app.Find("New player"));
        // The button that confirms exists only where several may be chosen; with a single choice
        // the press on a card is the answer.
        EXPECT_EQ(app.Find("Link").has_value(), pMultiple);
        for (const std::string& press : pPresses)
            app.Press(press.size() == 1 ? "Continue as player " + press : press);
        EXPECT_EQ(app.TopPopup(), PopupName::NONE);
        return answer;
    };
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_EQ(choose(false, {"4"}), "4");
    // The second press on 4 takes the choice back, so the first Link finds nobody chosen and must
    // leave the popup open. Then 5 and 2 are chosen, and the answer "52" keeps the order of the
    // presses.
    EXPECT_EQ(choose(true, {"4", "4", "Link", "5", "2", "Link"}), "52");
    EXPECT_EQ(choose(true, {"2", "Cancel"}), "cancelled");
}

} // namespace
} // namespace Quillon::Kinetra
