/*
 * Opens popups in a running app and checks how they stack, close and answer. A popup is described
 * by a token; the request goes to the popup manager, and when the popup closes the token's handler
 * is called with whatever response was set. The fixture records those calls in order and reads the
 * manager's own list of open popups. Tests therefore check two things together: what is still
 * open, and how often and with what each asker was answered.
 */
#include "probes.h"

#include "frame/popups/ftux_token.h"
#include "frame/popups/popup_modal.h"

namespace Quillon::Kinetra {

namespace {

using Response = PopupModalToken::Response;
using testing::ElementsAre;

/// Takes its time to leave, and answers from any button.
class SlowPopup final : public Popup {
    void OnEnterUse() override {
        Wire(_okay, "Okay", [this] { Answer(Response::Positive); });
    }
    // Stays open for a second after its answer, which leaves time for further attempts to close
    // it.
    void AnimateOut() override {
        Tweens().DelayedCall(1, [this] { OnAnimateOutComplete(); });
    }

    // Bound by object name, so the substituted template must contain a button called "okay".
    Bound<Button> _okay{this, "okay"};
};

class Popups : public FrameTest {
protected:
    // An empty negative text asks a question with "Yes" alone.
    PopupTokenPtr Ask(std::string pQuestion, bool pCloseButton = false, std::string pNegative = {}) {
        return std::make_shared<PopupModalToken>(PopupName::PopupModal, Note(), pCloseButton, pQuestion, "", "Yes",
                                                 pNegative);
    }
    // A popup closed without a response is noted as -1, so it still counts as a call.
    PopupToken::OnResponse Note() {
        return [this](const PopupToken& pToken) { answers.push_back(pToken.ResponseBody.ValueOr(Response{-1})); };
    }

    // A reference to the manager's live list, not a copy: its size and indices change as popups
    // come and go. The base class has already brought the app up, so the manager can be found
    // here.
    const std::vector<Handle<Popup>>& open = Scene::FindComponent<PopupManager>()->ActivePopups();
    std::vector<Response> answers;
};

TEST_F(Popups, OnlyTheNewestBlackoutDimsAndTheFocusReturns) {
    const Tap allGone(Notifications::POPUP_MANAGER_REMOVED_ALL);
    Scene::Find("play")->AddComponent<Button>();
    app.TabTo("Play");
    app.SetHand(Hand::Keyboard);
    app.Open(Ask("First?"));
    app.Open(Ask("Second?", false, "No"));
    EXPECT_FLOAT_EQ(open.at(0)->Blackout()->Object().Alpha(), 0);
    EXPECT_FLOAT_EQ(open.at(1)->Blackout()->Object().Alpha(), 0.85f);
    EXPECT_FALSE(app.Shows("First?") || app.Shows("Play"));

    app.Press("No");
    app.Advance(0.5f);
    // With the second popup gone, the first takes over the dimming that it had handed on.
    EXPECT_FLOAT_EQ(open.at(0)->Blackout()->Object().Alpha(), 0.85f);
    // The notice is for the last popup to leave, so it must not have been sent yet.
    EXPECT_TRUE(allGone.bodies.empty());
    app.Press("Yes");
    EXPECT_THAT(answers, ElementsAre(Response::Negative, Response::Positive));
    EXPECT_EQ(allGone.bodies.size(), 1u);
    EXPECT_TRUE(app.Find("Play")->focused);
}

TEST_F(Popups, EscapeClosesAQuestionWithoutAnAnswerWhateverItsButtons) {
    // Covers a close button, a negative button, and neither of them.
    for (const auto& token : {Ask("?", true, "No"), Ask("?", false, "No"), Ask("?")}) {
        app.Open(token);
        app.Key(KeyCode::Escape);
        EXPECT_TRUE(open.empty());
        EXPECT_FALSE(token->ResponseBody.HasValue());
    }
    EXPECT_THAT(answers, ElementsAre(Response{-1}, Response{-1}, Response{-1}));

    // It reaches every open popup.
    app.Open(Ask("First?"));
    app.Open(Ask("Second?", false, "No"));
    app.Key(KeyCode::Escape);
    app.AdvanceUntil([&] { return open.empty(); });
    // Three from the loop and two from the single Escape.
    EXPECT_EQ(answers.size(), 5u);
}

TEST_F(Popups, APopupAnswersOnceHoweverSlowlyItLeaves) {
    Substitute("UI/Popups/PopupPause",
               R"(PopupFrame { closable: false; Button { objectName: "okay"; text: "Okay" } })");
    Templates::Register<SlowPopup>("PopupPause");
    app.Open(std::make_shared<PopupToken>(PopupName::PopupPause, Note()));
    app.Press("Okay");
    // Popup and handler are still there during the one-second exit, so Escape, a direct answer and
    // a request to close everything all reach it. The first answer stands and the handler is not
    // called again.
    app.Key(KeyCode::Escape);
    open.at(0)->Answer(Response::Close);
    SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL);
    app.AdvanceUntil([&] { return open.empty(); });
    EXPECT_THAT(answers, ElementsAre(Response::Positive));
}

TEST_F(Popups, ATouchOutsideClosesOnlyWhereAllowed) {
    app.Open(Ask("Stays?"));
    const auto token = Ask("Goes?");
    token->AllowDismissOutside = true;
    app.Open(token);
    // This point lies on the popup itself, so it does not count as outside.
    app.Tap({0.5f, 0.45f});
    EXPECT_EQ(open.size(), 2u);
    app.Tap({0.02f, 0.5f});
    // The first touch at the edge closes the upper popup; the second meets the lower one, which
    // does not allow it and stays.
    app.Tap({0.02f, 0.5f});
    EXPECT_TRUE(app.Shows("Stays?"));
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(token->ResponseBody.HasValue());
}

TEST_F(Popups, AMissingTemplateLeavesNoBlackout) {
    bool pressed = false;
    Scope scope;
    Scene::Find("play")->AddComponent<Button>().OnClick.Add(scope, [&] { pressed = true; });
    app.ExpectError("could not instantiate popup: NONE");
    app.ExpectError("NONE.qml");
    Mediator::RequestPopup(PopupName::NONE);
    app.Advance(0.1f);
    // A blackout left behind would catch this tap before it reached the button.
    app.Tap({0.5f, 0.5f});
    EXPECT_TRUE(pressed);
}

TEST_F(Popups, AfterTheNoticeTheLastRequestOpensAndThoseThatWaitForAnAnswer) {
    // Passes no response handler, so nobody waits for the answer.
    const auto untold = [](std::string pQuestion) {
        return PopupTokenPtr(
            std::make_shared<PopupModalToken>(PopupName::PopupModal, nullptr, false, pQuestion, "", "Yes"));
    };
    // While a notice is showing, requests are held back rather than opened.
    TopBar::Get().isNotificationActive = true;
    const std::vector tokens{Ask("1"), PopupTokenPtr(std::make_shared<PopupFTUX_Token>(PopupName::PopupFtux, [] {})),
                             untold("2"), Ask("3"), untold("4")};
    for (const auto& token : tokens)
        Mediator::RequestPopup(token);
    app.Advance(1);
    EXPECT_TRUE(open.empty());
    // The flag is cleared before the call, so whatever the call sets going finds no notice active.
    TopBar::Get().isNotificationActive = false;
    TopBar::Get().OnNotificationClosed();
    app.Advance(0.1f);
    std::vector<PopupTokenPtr> opened;
    for (const auto& popup : open)
        opened.push_back(popup->Token());
    // "2" is dropped: it has no handler and is not the last request. "4" has none either, but is
    // the last.
    EXPECT_THAT(opened, ElementsAre(tokens[0], tokens[1], tokens[3], tokens[4]));

    SendNotification(Notifications::POPUP_MANAGER_REQUEST_CLOSE_POPUPS_ALL_EXCEPT_TOP);
    ASSERT_EQ(open.size(), 1u);
    // What stays is the first in the list, the earliest opened, not the newest.
    EXPECT_EQ(open[0]->Token(), tokens[0]);
}

TEST_F(Popups, APreloadedPopupIsNotSeenAndIsThenReused) {
    const auto token = Ask("Hidden?");
    token->SetLoadOption(PopupToken::LoadOption::PreloadOnly);
    Mediator::RequestPopup(token);
    app.AdvanceUntil([&] { return !open.empty(); });
    // The preloaded popup is in the list for a short time without being shown. The handle is kept
    // to prove that the next request gets the same object.
    const Handle<Popup> preloaded = open[0];
    EXPECT_FALSE(app.Shows("Hidden?"));
    app.AdvanceUntil([&] { return open.empty(); });
    app.Open(Ask("Shown?"));
    EXPECT_EQ(open.at(0), preloaded);
    app.Press("Yes");
    // The preload ended without calling its own handler.
    EXPECT_THAT(answers, ElementsAre(Response::Positive));
}

} // namespace

} // namespace Quillon::Kinetra
