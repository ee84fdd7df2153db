/*
 * Checks the parent's profile manager: linking players to a class by code, renaming, deleting all
 * players, and moving data by a transfer code. The Profiles fixture opens the manager before each
 * test, with players in slots 0 and 3 unless a derived fixture passes others. Most results are
 * read back through app.Stored(), so a change that reached only the screen does not pass. FullDisk
 * makes a save fail for as long as it lives, and those tests look at both the message and what was
 * left untouched.
 */
#include "data/user_proxy.h"
#include "support/app.h"
#include "support/full_disk.h"

#include <QUrl>
#include <QUrlQuery>

namespace Quillon::Kinetra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Sample::Store Family(UserList pUsers) {
    return {.users = std::move(pUsers), .parent = Sample::Parent(App::StartTime()), .teacher = Sample::Teacher(1)};
}

class Profiles : public testing::Test {
protected:
    // The default players are shown as Player 1 and Player 4. A derived fixture can pass its own
    // list, as EmptyProfiles does.
    explicit Profiles(UserList pUsers = {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(3)})
        : app(Family(std::move(pUsers))) {
        // Without players a first popup comes up, and it has to be closed before the manager is
        // opened.
        if (app.Stored().users.empty()) {
            app.WaitForPopup(PopupName::PopupFtux_ViewUserSelect);
            app.Press("Continue");
        }
        app.Open(ViewName::ViewParentProfileManager);
        app.WaitForView(ViewName::ViewParentProfileManager);
    }

    // Reads the stored links each time, so it gives what was saved and not what the screen holds.
    // Slots without a player have entries of their own rules, so at() throws for a slot outside
    // the list.
    std::vector<std::string> Groups(int pSlot) const { return app.Stored().parent->ChildData.at(pSlot).Groups; }
    /// Enters a code and links it to the players of those slots.
    void Link(std::string_view pCode, const std::vector<int>& pSlots) {
        // Must be called with the profile manager on screen. The button names count from 1, so
        // slot 3 is pressed as player 4. A refused code opens no popup, and the wait below would
        // then not be met.
        app.Fill("Teacher link code", pCode);
        app.Press("Submit");
        app.WaitForPopup(PopupName::PopupUserSelection);
        for (const int slot : pSlots)
            app.Press(fmt::format("Continue as player {}", slot + 1));
        app.Press("CONNECT");
    }

    App app;
};

TEST_F(Profiles, ALinkCodeIsTrimmedAndABlankOrAPathIsRefused) {
    // Nothing at all, blanks, and the two names that mean a directory in a path. The last has
    // blanks around it, so trimming must come before the check.
    for (const char* refused : {"", "   ", ".", " .. "}) {
        SCOPED_TRACE(refused);
        app.Fill("Teacher link code", refused);
        app.Press("Submit");
        EXPECT_EQ(app.TopPopup(), PopupName::NONE);
        EXPECT_TRUE(app.Shows("Enter the teacher's code."));
    }
    // Space, tab and newline around the code must not reach the stored link. The slots are pressed
    // out of order, which makes no difference to the result.
    Link(" \tK7PQ01 \n", {3, 0});
    EXPECT_THAT(Groups(0), ElementsAre("K7PQ01"));
    EXPECT_THAT(Groups(3), ElementsAre("K7PQ01"));
    EXPECT_TRUE(app.Find("Player 1, linked to a class"));
    EXPECT_TRUE(app.Find("Player 4, linked to a class"));
    // The same code again changes nothing.
    Link("K7PQ01", {0});
    EXPECT_THAT(Groups(0), ElementsAre("K7PQ01"));
}

TEST_F(Profiles, ACancelledChoiceOrATurnForgetsTheCode) {
    app.Fill("Teacher link code", "K7PQ02");
    app.Press("Submit");
    app.WaitForPopup(PopupName::PopupUserSelection);
    app.Press("Cancel");
    EXPECT_THAT(Groups(0), IsEmpty());
    EXPECT_EQ(app.Find("Teacher link code")->value, "");
    // The field looks empty already. Submitting it shows that the code is not still held
    // elsewhere, as that would open the choice again.
    app.Press("Submit");
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);

    app.Fill("Teacher link code", "K7PQ02");
    // Turning the device empties the field too, even though no choice was open.
    app.Turn();
    app.Advance(0.5f);
    EXPECT_EQ(app.Find("Teacher link code")->value, "");
    app.Press("Submit");
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
}

TEST_F(Profiles, TheChildPageRenamesOnSaveOnlyAndRemovesLinks) {
    Link("K7PQ01", {0});
    app.Press("Player 1");
    app.WaitForView(ViewName::ViewChildProfileManager);
    app.Fill("Nickname", "<b>Zoë</b> & Co");
    // Leaving by Back drops the typed name, which is why it is filled in again below.
    app.Press("Back");
    app.WaitForView(ViewName::ViewParentProfileManager);
    EXPECT_NE(app.Stored().users.at(0)->Nickname, "<b>Zoë</b> & Co");

    app.Press("Player 1");
    app.WaitForView(ViewName::ViewChildProfileManager);
    app.Fill("Nickname", "<b>Zoë</b> & Co");
    app.Press("Remove teacher link");
    app.Press("Keep it");
    EXPECT_THAT(Groups(0), ElementsAre("K7PQ01"));
    app.Press("Remove teacher link");
    app.Press("Remove");
    // The link is gone from storage before Save is pressed: removal takes effect once confirmed,
    // while the name waits for Save.
    EXPECT_THAT(Groups(0), IsEmpty());
    EXPECT_FALSE(app.Find("Remove teacher link"));
    // The hand changes before Save, so that the confirmation is spoken.
    app.SetHand(Hand::ScreenReader);
    app.Press("Save");
    app.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_THAT(app.spoken, testing::Contains("Player profile saved"));
    // The name is stored twice, with the player and in the parent's entry for that child, and the
    // two must agree.
    EXPECT_EQ(app.Stored().users.at(0)->Nickname, "<b>Zoë</b> & Co");
    EXPECT_EQ(app.Stored().parent->ChildData.at(0).Nickname, "<b>Zoë</b> & Co");
    // Shown as typed, as plain text.
    EXPECT_TRUE(app.Shows("<b>Zoë</b> & Co"));
}

TEST_F(Profiles, DeletingAllForgetsThePlayersButKeepsTheParentTheClassLinksAndTheTeacher) {
    Link("K7PQ01", {0});
    app.Press("Delete data");
    app.Press("Keep them");
    // Keep them must leave both players stored.
    EXPECT_EQ(app.Stored().users.size(), 2u);
    app.Press("Delete data");
    app.Press("Delete all");
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_FALSE(app.Player().GetUser());
    const Sample::Store stored = app.Stored();
    EXPECT_THAT(stored.users, IsEmpty());
    // The class links belong to the parent's entry for the slot and not to the player, so they
    // outlast the deletion.
    EXPECT_THAT(stored.parent->ChildData.at(0).Groups, ElementsAre("K7PQ01"));
    EXPECT_EQ(stored.teacher->Groups.size(), 1u);

    app.WaitForPopup(PopupName::PopupFtux_ViewUserSelect);
    app.Press("Continue");
    // The passcode still opens the parent area, which shows that the parent's registration was
    // kept in use and not just in storage.
    app.Open(PopupName::PopupParentPasscode);
    app.Fill("Passcode", Sample::PASSCODE);
    app.Press("Sign in");
    app.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_TRUE(app.Shows("No players yet"));
}

TEST_F(Profiles, ADeletionThatCannotBeSavedSaysSoAndKeepsThePopup) {
    app.Press("Delete data");
    app.ExpectError("could not be saved");
    {
        // The failure ends with this block, so the second Delete all can succeed.
        const FullDisk fullDisk;
        app.Press("Delete all");
    }
    EXPECT_EQ(app.TopPopup(), PopupName::PopupDeleteData);
    EXPECT_TRUE(app.Shows("Nothing was deleted"));
    EXPECT_EQ(app.Stored().users.size(), 2u);
    // The popup stayed open, so the deletion can be tried again from it directly.
    app.Press("Delete all");
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_THAT(app.Stored().users, IsEmpty());
}

TEST_F(Profiles, ALinkOrANameThatCannotBeSavedSaysSoAndKeepsWhatWasTyped) {
    app.ExpectError("could not be saved");
    {
        const FullDisk fullDisk;
        Link("K7PQ01", {0});
    }
    EXPECT_TRUE(app.Shows("The code could not be saved"));
    // A failed save keeps the code for another try, unlike Cancel, which empties the field.
    EXPECT_EQ(app.Find("Teacher link code")->value, "K7PQ01");
    EXPECT_THAT(Groups(0), IsEmpty());
    // The mark on the player must not appear either, as nothing was linked.
    EXPECT_FALSE(app.Find("Player 1, linked to a class"));

    app.Press("Player 1");
    app.WaitForView(ViewName::ViewChildProfileManager);
    app.Fill("Nickname", "Ada");
    {
        const FullDisk fullDisk;
        app.Press("Save");
    }
    EXPECT_TRUE(app.Shows("The name could not be saved"));
    EXPECT_EQ(app.CurrentView(), ViewName::ViewChildProfileManager);
    EXPECT_EQ(app.Find("Nickname")->value, "Ada");
    // The typed name stays on the page, but storage still has the old one.
    EXPECT_NE(app.Stored().users.at(0)->Nickname, "Ada");
}

TEST_F(Profiles, TheTransferStringIsMailedAndCanBeCopied) {
    app.Press("Transfer data");
    app.Press("Email code");
    const std::string code = app.Find("Transfer code")->value;
    // A lower bound alone, enough to tell a full export from an empty or cut one without fixing
    // its exact length.
    EXPECT_GT(code.size(), 1000u);
    // Stops the test when no mail was started, as back() below needs an entry.
    ASSERT_EQ(app.openedUrls.size(), 1u);
    const QUrl url(QString::fromStdString(app.openedUrls.back()));
    EXPECT_EQ(url.scheme(), "mailto");
    // An empty path means no address is filled in, so the parent chooses who receives it.
    EXPECT_EQ(url.path(), "");
    const QUrlQuery query(url);
    // The link carries its text percent-encoded. Full decoding undoes this, so the body can be
    // compared with the code in the field character by character.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Garvo Kinetra Data Transfer");
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(), code);
    app.Press("Continue");
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
}

TEST_F(Profiles, AFailedImportSaysSoAndChangesNothing) {
    const Sample::Store before = app.Stored();
    app.Press("Transfer data");
    app.Press("Import data");
    // Import with nothing pasted has a message of its own, apart from the one for a code that
    // cannot be read.
    app.Press("Import");
    // The field carries its refusal as its description, which is read after its name.
    EXPECT_EQ(app.Find("Transfer code")->description, "Paste the transfer code");
    // All of these get the same refusal, and the popup stays open for another try.
    for (const char* bad : {"7E7B7D", "not a code", "7E"}) {
        SCOPED_TRACE(bad);
        app.Fill("Transfer code", bad);
        app.Press("Import");
        EXPECT_EQ(app.TopPopup(), PopupName::PopupTransferData);
        EXPECT_EQ(app.Find("Transfer code")->description,
                  "That code could not be imported, and nothing was changed. Copy all of it and try again.");
    }
    // Compared with the copy taken before the first attempt, so a partial import of players would
    // show.
    EXPECT_EQ(app.Stored().users.size(), before.users.size());
    EXPECT_EQ(app.Stored().users.at(0)->Nickname, before.users.at(0)->Nickname);
}

class EmptyProfiles : public Profiles {
protected:
    // An empty list sends the fixture's constructor through the first popup before it opens the
    // manager.
    EmptyProfiles() : Profiles({}) {}
};

TEST_F(EmptyProfiles, NoPlayersMeansNothingToLinkOrSend) {
    EXPECT_TRUE(app.Shows("No players yet"));
    app.Fill("Teacher link code", "K7PQ01");
    app.Press("Submit");
    // The same code opens the choice of players in other tests. Here there is nobody to choose, so
    // no popup comes.
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    app.Press("Transfer data");
    app.Press("Email code");
    EXPECT_TRUE(app.Shows("There are no players on this device"));
    // A mail is started all the same, with an empty body and the reason shown on the popup.
    EXPECT_EQ(QUrlQuery(QUrl(QString::fromStdString(app.openedUrls.back()))).queryItemValue("body"), "");
}

} // namespace
} // namespace Quillon::Kinetra
