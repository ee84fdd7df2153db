/*
 * Checks the ways into the parent area: registration, the passcode popup and the recovery of a
 * forgotten passcode. Registration starts from Unregistered(), a parent record that already holds
 * children but is not initialized, so a test can tell whether registering keeps them. A field is
 * checked when the focus leaves it, and the whole form again on Register, so the order of filling
 * and leaving fields matters. Results are read from the screen and from app.Stored(), since a
 * message alone does not show what was saved.
 */
#include "data/parent_proxy.h"
#include "data/user_proxy.h"
#include "frame/bus/mediator.h"
#include "support/app.h"
#include "support/full_disk.h"

namespace Quillon::Kinetra {
namespace {

/// A family with players and a child linked to a group, whose parent has not registered yet.
Sample::Store Unregistered() {
    ParentDataModel parent = Sample::Parent(App::StartTime());
    // Only the parent's own details are cleared. The child entries stay, and entry 2 belongs to
    // the player in slot 2.
    parent.Initialized = false;
    parent.ParentEmail = parent.Zipcode = parent.Passcode = "";
    parent.ChildData.at(2).Nickname = "Zoë";
    parent.ChildData.at(2).Groups = {"K7PQ01"};
    return {.users = {Sample::NewPlayer(0), Sample::NewPlayer(2)}, .parent = parent};
}

class Gates : public testing::Test {
protected:
    /// Fills the four fields in order; each is checked as it is left.
    void FillIn(const std::array<std::string, 4>& pEntries) {
        for (size_t index = 0; index < pEntries.size(); ++index)
            app.Fill(FIELDS[index], pEntries[index]);
        // Going to the next field is what leaves the one before, so the last field needs a Tab to
        // be checked too.
        app.Key(KeyCode::Tab);
    }

    static constexpr std::array<const char*, 4> FIELDS = {"Email", "ZIP code", "Passcode", "Confirm passcode"};
    App app{Unregistered()};
};

TEST_F(Gates, RegistrationRefusesEachBadFieldWithTheFirstMessageEvenOnRegisterAndStoresNothing) {
    struct Case {
        std::array<std::string, 4> entries;
        const char* message;
        const char* emptied; ///< The field in the error look, or none.
    };
    // Where two fields are wrong, the first in form order gives the message: ana@example with 1234
    // reports the email and not the ZIP code. The passcodes lie just outside the limits, with 3
    // and 9 digits against 4 to 8. Mismatched passcodes are reported on the confirming field, so
    // that is the one emptied.
    const Case cases[] = {
        {{"", "", "", ""}, "Please fill in all the fields", nullptr},
        {{"ana@example.org", "", "2468", "2468"}, "Please fill in all the fields", nullptr},
        {{"ana@example.o", "12345", "2468", "2468"}, "Please enter a valid email", "Email"},
        {{"ana@example", "12345", "2468", "2468"}, "Please enter a valid email", "Email"},
        {{"ana.@example.org", "12345", "2468", "2468"}, "Please enter a valid email", "Email"},
        {{"ana@example", "1234", "2468", "2468"}, "Please enter a valid email", "Email"},
        {{"ana@example.org", "1234", "2468", "2468"}, "Please enter a valid ZIP code", "ZIP code"},
        {{"ana@example.org", "123456", "2468", "2468"}, "Please enter a valid ZIP code", "ZIP code"},
        {{"ana@example.org", "12345", "123", "123"}, "Pass codes must be numeric and between 4-8 numbers", "Passcode"},
        {{"ana@example.org", "12345", "123456789", "123456789"},
         "Pass codes must be numeric and between 4-8 numbers",
         "Passcode"},
        {{"ana@example.org", "12345", "24680", "24681"}, "Pass codes do not match", "Confirm passcode"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.message);
        app.Open(ViewName::ViewParentDashboardRegistration);
        FillIn(given.entries);
        // The cases with a field left empty name no single field, and their message is expected
        // only after Register.
        if (given.emptied) {
            EXPECT_TRUE(app.Find(given.message));
            EXPECT_EQ(app.Find(given.emptied)->value, "");
            // The field itself says why, after its name.
            EXPECT_EQ(app.Find(given.emptied)->description, given.message);
        }
        // A field emptied for its error is not taken for one left empty.
        app.Press("Register");
        EXPECT_TRUE(app.Find(given.message));
        // Exactly the cases without an emptied field may show this message. A field that was
        // cleared for its error keeps its own message.
        EXPECT_EQ(app.Shows("Please fill in all the fields"), !given.emptied);
        // The error stands in place of the privacy statement, which the untouched form shows.
        EXPECT_FALSE(app.Shows("privacy statement"));
        EXPECT_EQ(app.CurrentView(), ViewName::ViewParentDashboardRegistration);
        EXPECT_FALSE(app.Stored().parent->Initialized);
    }
}

TEST_F(Gates, ARegistrationThatCannotBeSavedSaysSoAndKeepsWhatWasTyped) {
    app.Open(ViewName::ViewParentDashboardRegistration);
    FillIn({"ana@example.org", "12345", "2468", "2468"});
    // The expected error is announced to the App before the save that brings it about.
    app.ExpectError("could not be saved");
    {
        // The disk is full only inside this block, so the Register further down can save.
        const FullDisk fullDisk;
        app.Press("Register");
    }
    EXPECT_TRUE(app.Shows("Your details could not be saved"));
    EXPECT_EQ(app.CurrentView(), ViewName::ViewParentDashboardRegistration);
    EXPECT_EQ(app.Find("Email")->value, "ana@example.org");
    // Memory and storage are both checked. A parent marked as registered in memory alone would
    // seem registered until the next start.
    EXPECT_FALSE(Mediator::GetParentProxy()->ParentData()->Initialized);
    EXPECT_FALSE(app.Stored().parent->Initialized);

    // Nothing is typed again, so success here shows that all four fields kept their contents.
    app.Press("Register");
    app.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_TRUE(app.Stored().parent->Initialized);
}

TEST(Registration, KeepsTheChildrenAndThePasscodeMustBeTypedAsChosenByEveryHand) {
    for (const Hand hand : {Hand::Pointer, Hand::Keyboard, Hand::ScreenReader}) {
        SCOPED_TRACE(static_cast<int>(hand));
        App app(Unregistered(), {.hand = hand});
        app.WaitForView(ViewName::ViewUserSelect);
        app.Press("Settings");
        app.Press("Parent Dashboard");
        app.Press("Register");
        app.WaitForView(ViewName::ViewParentDashboardRegistration);
        EXPECT_TRUE(app.Shows("privacy statement"));
        // For the keyboard and the screen reader the statement is also an element of its own,
        // while the pointer finds it only within the shown text.
        EXPECT_EQ(app.Find("Privacy statement").has_value(), hand != Hand::Pointer);
        // The leading zeros are deliberate: these values must be kept as text, as a number would
        // turn 00000 into 0 and 01234567 into 1234567.
        for (const auto& [field, text] : {std::pair{"Email", "o'neil+kids@mail.example.co"},
                                          {"ZIP code", "00000"},
                                          {"Passcode", "01234567"},
                                          {"Confirm passcode", "01234567"}})
            app.Fill(field, text);
        app.Press("Register");
        app.WaitForView(ViewName::ViewParentDashboard);
        const ParentDataModel stored = *app.Stored().parent;
        EXPECT_TRUE(stored.Initialized);
        EXPECT_EQ(stored.ParentEmail, "o'neil+kids@mail.example.co");
        EXPECT_EQ(stored.Zipcode, "00000");
        EXPECT_EQ(stored.Passcode, "01234567");
        // The name and the group link were there before registering, and must come through it
        // unchanged.
        EXPECT_EQ(stored.ChildData.at(2).Nickname, "Zoë");
        EXPECT_THAT(stored.ChildData.at(2).Groups, testing::ElementsAre("K7PQ01"));

        app.Open(PopupName::PopupParentPasscode);
        // The passcode without its leading zero. A comparison by number would let it in.
        app.Fill("Passcode", "1234567");
        app.Press("Sign in");
        EXPECT_TRUE(app.Shows("INCORRECT, PLEASE TRY AGAIN"));
        EXPECT_EQ(app.Find("Passcode")->value, "");
        app.Fill("Passcode", "01234567");
        app.Press("Sign in");
        app.WaitForView(ViewName::ViewParentDashboard);
        EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    }
}

TEST_F(Gates, AWrongEmailStaysTheOnlyMessageShownUntilItIsMendedAndEachFieldTellsItsOwn) {
    app.Open(ViewName::ViewParentDashboardRegistration);
    app.Fill("Email", "ana@example");
    app.Fill("ZIP code", "12");
    // An empty entry changes nothing in the passcode; it moves the focus there, so that the ZIP
    // code is left and checked.
    app.Fill("Passcode", "");
    EXPECT_TRUE(app.Find("Please enter a valid email"));
    // The ZIP code is wrong as well, but the form shows one message at a time and the email comes
    // first. The descriptions below still carry both errors, each on its own field.
    EXPECT_FALSE(app.Find("Please enter a valid ZIP code"));
    // Each field says its own error after its name.
    EXPECT_EQ(app.Find("Email")->description, "Please enter a valid email");
    EXPECT_EQ(app.Find("ZIP code")->description, "Please enter a valid ZIP code");
    EXPECT_NE(app.Find("Passcode")->description, "Please enter a valid email");

    app.Fill("Email", "ana@example.org");
    app.Fill("Passcode", "");
    // With the email mended, the message that was waiting behind it comes forward.
    EXPECT_TRUE(app.Find("Please enter a valid ZIP code"));
    EXPECT_NE(app.Find("Email")->description, "Please enter a valid email");
    app.Fill("ZIP code", "12345");
    app.Fill("Passcode", "");
    EXPECT_NE(app.Find("ZIP code")->description, "Please enter a valid ZIP code");
    // This beginning is shared by the email and ZIP code messages, so it rules out both.
    EXPECT_FALSE(app.Shows("Please enter a valid"));
}

TEST(Registration, SaysEachRefusalOnRegisterAndThatItIsDone) {
    App app(Unregistered(), {.hand = Hand::ScreenReader});
    app.Open(ViewName::ViewParentDashboardRegistration);
    for (const auto& [field, text] : {std::pair{"Email", "ana@example.org"},
                                      {"ZIP code", "1234"},
                                      {"Passcode", "2468"},
                                      {"Confirm passcode", "2468"}})
        app.Fill(field, text);
    // Passing through the emptied field leaves it holding what was refused.
    app.TabTo("ZIP code");
    app.Key(KeyCode::Tab);
    EXPECT_TRUE(app.Find("Please enter a valid ZIP code"));
    // Leaving the field may have spoken the same refusal already. Clearing the list makes sure
    // that what is found below came from Register.
    app.spoken.clear();
    app.Press("Register");
    EXPECT_THAT(app.spoken, testing::Contains("Please enter a valid ZIP code"));
    EXPECT_THAT(app.spoken, testing::Not(testing::Contains("Please fill in all the fields")));
    app.Fill("ZIP code", "12345");
    app.Press("Register");
    app.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_THAT(app.spoken, testing::Contains("You are registered. Welcome to the parent area."));
}

TEST(ForgottenPasscode, ThePostalCodeShowsItAndLeadsIn) {
    App registered({.users = {Sample::NewPlayer()}, .parent = Sample::Parent(App::StartTime())});
    registered.Open(PopupName::PopupParentPasscode);
    registered.Press("Forgot it?");
    registered.WaitForPopup(PopupName::PopupParentForgotPasscode);
    EXPECT_TRUE(registered.Shows("This will be used to retrieve your passcode if lost."));
    // A wrong ZIP code keeps the popup open, so another can be tried at once.
    registered.Fill("ZIP code", "54321");
    registered.Press("Okay");
    EXPECT_TRUE(registered.Shows("That doesn't match the zip code entered at registration. Please try again."));
    registered.Fill("ZIP code", Sample::ZIPCODE);
    registered.Press("Okay");
    registered.WaitForPopup(PopupName::PopupParentPasscodeRecovered);
    EXPECT_TRUE(registered.Shows(Sample::PASSCODE));
    // Recovery is also a way in: Continue leads to the dashboard without the passcode being typed.
    registered.Press("Continue");
    registered.WaitForView(ViewName::ViewParentDashboard);
    EXPECT_EQ(registered.TopPopup(), PopupName::NONE);
}

TEST_F(Gates, CancelAndCloseLeaveWithNobodyPlaying) {
    // Somebody is made the player first, as otherwise the last check would hold without Cancel
    // doing anything.
    app.Become(0).Open(PopupName::PopupParentRegistration);
    app.Press("Close");
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    app.Open(PopupName::PopupParentRegistration);
    app.Press("Register");
    app.WaitForView(ViewName::ViewParentDashboardRegistration);
    app.Press("Cancel");
    app.WaitForView(ViewName::ViewUserSelect);
    EXPECT_FALSE(app.Player().GetUser());
}

} // namespace
} // namespace Quillon::Kinetra
