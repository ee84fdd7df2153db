/*
 * Opens the age gate popup with a chosen today and preset date, works its date wheels by button
 * name, and checks the answer. That answer arrives through the token's callback and is also
 * stored, in the user's record or, for a temporary player, in the preferences.
 */
#include "data/user_proxy.h"
#include "engine/io/preferences.h"
#include "services/web/age_gate_tokens.h"
#include "support/app.h"

namespace Quillon::Kinetra {

namespace {

class AgeGate : public testing::Test {
protected:
    void Open(QDate pToday, QDate pPreset = {}) {
        app.Become(0).SetNow(QDateTime(pToday, QTime(12, 0)));
        // Emptied on each opening, so that no answer can be told from the answer false.
        answer.reset();
        const auto token = std::make_shared<PopupAgeGate_Token>();
        token->RequestBody = pPreset;
        token->Callback = [this](bool pIsOfAge) { answer = pIsOfAge; };
        app.Open(token);
    }

    App app{{.users = {Sample::NewPlayer()}}};
    std::optional<bool> answer;
};

TEST_F(AgeGate, JudgesTheDateShownAndStoresTheAnswer) {
    struct Case {
        QDate today, preset;
        std::vector<std::string> presses;
        bool isOfAge;
    };
    // The limit is thirteen years, counted to the day: born on 10 May 2011 passes on 10 May 2024,
    // and one day later does not. Without a preset the wheels start at today.
    const Case cases[] = {
        {{2024, 5, 10}, {}, {}, false},
        {{2024, 5, 10}, {2011, 5, 10}, {}, true},
        {{2024, 5, 10}, {2011, 5, 10}, {"Next day"}, false},
        {{2024, 2, 29}, {2011, 2, 28}, {}, true},
        {{2024, 2, 29}, {2011, 3, 1}, {}, false},
        // The wheels on a day that does not exist: the last real day stays chosen, 31 May 2024 and 31 March 2011.
        {{2024, 5, 31}, {}, {"Previous month", "Next year"}, false},
        {{2024, 5, 10}, {2011, 3, 31}, {"Next month", "Next year"}, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        Open(given.today, given.preset);
        for (const auto& name : given.presses)
            app.Press(name);
        app.Press("Okay");
        EXPECT_EQ(answer, given.isOfAge);
        EXPECT_EQ(app.Stored().users.at(0)->IsOfAge, given.isOfAge);
    }
}

TEST_F(AgeGate, ADayThatDoesNotExistIsNotSpoken) {
    app.SetHand(Hand::ScreenReader);
    Open({2024, 5, 10}, {2010, 1, 31});
    // This leads to 31 February, which must stay unspoken; the next press reaches 31 March.
    app.Press("Next month");
    app.Advance(0.5f);
    EXPECT_THAT(app.spoken, testing::Not(testing::Contains(testing::HasSubstr("Feb 2010"))));
    app.spoken.clear();
    app.Press("Next month");
    EXPECT_THAT(app.spoken, testing::Contains(testing::HasSubstr("31 Mar 2010")));
}

TEST_F(AgeGate, ClosingAnswersNothingAndATemporaryPlayersAnswerIsAPreference) {
    app.SetHand(Hand::Keyboard);
    Open({2024, 5, 10}, {1990, 1, 1});
    app.Key(KeyCode::Escape);
    EXPECT_EQ(app.TopPopup(), PopupName::NONE);
    EXPECT_FALSE(answer);

    Open({2024, 5, 10}, {1990, 1, 1});
    // Set after Open, which selects the player again. The stored record must then stay untouched.
    app.Player().GetUser()->IsTempUser = true;
    app.Press("Okay");
    EXPECT_EQ(Preferences::GetInt("tempuserisofage"), 1);
    EXPECT_FALSE(app.Stored().users.at(0)->IsOfAge);
}

} // namespace

} // namespace Quillon::Kinetra
