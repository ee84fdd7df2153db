/*
 * Drives the whole app with random but repeatable input and stops at the first failure, such as a
 * screen with no way on or progress missing from the store. Each turn of Play takes one action,
 * lets some time pass and compares the stored players with those read before. The choices come
 * from one seeded generator, so the order of the draws matters: one draw more shifts whatever
 * follows it.
 */
#include "engine/core/clock.h"
#include "support/app.h"
#include "support/standin_service.h"

#include <fmt/ranges.h>

#include <deque>

// A seeded player who does anything at all. For a long run:
//     KINETRA_PLAYER_SEED=100 KINETRA_PLAYER_ACTIONS=50000 build/check/journeys_tests --gtest_filter='*RandomPlayer*/0'
namespace Quillon::Kinetra {
namespace {

constexpr int DEFAULT_ACTIONS = 700;
/// Longer than anything that a child has to sit through.
constexpr float WAY_ON_SECONDS = 60;
// Also the span in which a loss is forgiven: CheckProgress looks for the delete and transfer
// popups in these same lines.
constexpr size_t REMEMBERED_ACTIONS = 25;

/// What a child has earned, which only deleting or importing may take away.
constexpr int UserData::*PROGRESS[] = {
    &UserData::Game1,          &UserData::Game2,
    &UserData::Game3,          &UserData::HighScoreGame1,
    &UserData::HighScoreGame2, &UserData::HighScoreGame3,
    &UserData::SpeedLevel,     &UserData::BalanceLevel,
    &UserData::StrengthLevel,  &UserData::Total_Jumps,
    &UserData::Total_Coins,    &UserData::Total_Workouts_Completed,
    &UserData::Total_Steps,    &UserData::Total_PlayPoints_Earned,
};

const std::string TEXTS[] = {Sample::PASSCODE,
                             Sample::PASSCODE,
                             Sample::PASSCODE,
                             Sample::ZIPCODE,
                             "",
                             " ",
                             "7",
                             "12",
                             "..",
                             "-1",
                             "99999999999",
                             "Zoë",
                             "<b>{0}</b>&%20",
                             "pat@example.org",
                             "7E7B",
                             std::string(90, 'W')};
constexpr KeyCode KEYS[] = {KeyCode::Escape,  KeyCode::Space,     KeyCode::Return,    KeyCode::Tab,
                            KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow, KeyCode::RightArrow};

const bool s_OnDisplay = qEnvironmentVariableIsSet("KINETRA_TEST_DISPLAY");

class RandomPlayer : public testing::TestWithParam<int> {
protected:
    void Play(int pActions) {
        for (int action = 0; action < pActions && !HasFailure(); ++action) {
            Act();
            _app.Advance(Pick(std::array{0.f, 0.f, 0.1f, 0.1f, 0.4f, 1.f}));
            // On a display each action's outcome is also drawn, which some faults need in order to show.
            if (s_OnDisplay)
                _app.Draw();
            CheckProgress();
        }
        if (HasFailure())
            ADD_FAILURE() << "The last actions:\n" << fmt::format("{}", fmt::join(_history, "\n"));
        if (qEnvironmentVariableIsSet("KINETRA_PLAYER_ACTIONS"))
            fmt::print("Visited {}: {}\n", _screens.size(), fmt::join(_screens, " "));
    }

private:
    int Below(size_t pLimit) { return static_cast<int>(_random() % pLimit); }
    float Share() { return Below(1000) / 1000.f; }
    template <class List>
    std::ranges::range_value_t<List> Pick(const List& pList) {
        return pList[Below(std::size(pList))];
    }

    std::string Screen() const {
        return _app.TopPopup() == PopupName::NONE ? EnumName(_app.CurrentView()) : EnumName(_app.TopPopup());
    }

    // Has to come before the action it tells of, so that the line names the screen on which the
    // action was taken and not the one it led to.
    void Note(const std::string& pAction) {
        _screens.insert(Screen());
        _history.push_back(fmt::format("  {:.2f} s, {}: {}", Time::SinceStart(), Screen(), pAction));
        if (_history.size() > REMEMBERED_ACTIONS)
            _history.pop_front();
    }

    void Act() {
        // In thousandths: 640 for a press, 140 for a key, down to 5 for a restart. In 700 actions
        // that is about 448 presses and three or four restarts.
        const int roll = Below(1000);
        if (roll < 640) {
            PressSomething();
        } else if (roll < 780) {
            const KeyCode key = Pick(KEYS);
            Note("key " + EnumName(key));
            _app.Key(key);
        } else if (roll < 860) {
            Note("tap or drag");
            const Vec2 from{Share(), Share()};
            Below(2) ? _app.Tap(from) : _app.Drag(from, {Share(), Share()}, 0.1f);
        } else if (roll < 910) {
            Note("tilt");
            _app.Tilt({Share() * 2 - 1, Share() * 2 - 1, -1});
        } else if (roll < 945) {
            Note("turn");
            _app.Turn();
        } else if (roll < 975) {
            Note("wait");
            _app.Advance(Share() * 30);
        } else if (roll < 985) {
            Note("change the date");
            // Moves the clock by whole hours from its present reading, from 48 back to 4751 ahead,
            // just under 198 days. Going back lets a day come round twice.
            _app.SetNow(Time::Now().addSecs(Below(200 * 24) * 3600 - 48 * 3600));
        } else if (roll < 995) {
            Note("change the service");
            Below(2) ? _service.FailAll() : _service.Intercept({});
        } else {
            Note("restart");
            _app.SetHand(Below(3) == 0 ? Hand::ScreenReader : Hand::Pointer);
            _app.Restart();
        }
    }

    std::vector<Driver::Element> Controls() const {
        auto controls = _app.Elements();
        std::erase_if(controls, [](const auto& pElement) { return !pElement.isControl || !pElement.usable; });
        return controls;
    }

    // Of a few controls, the one it has pressed least: that way it gets to the deep screens too.
    void PressSomething() {
        auto controls = Controls();
        // An empty screen may be in the middle of a change, so it gets 60 seconds before it counts
        // as a dead end. The assertion also keeps Pick from an empty list, where Below would
        // divide by zero.
        for (float waited = 0; controls.empty() && waited < WAY_ON_SECONDS; waited += 0.25f) {
            _app.Advance(0.25f);
            controls = Controls();
        }
        ASSERT_FALSE(controls.empty()) << "There is no way on from " << Screen() << ":\n" << _app.Describe();
        // Counts by screen and name together, so Back on one screen is apart from Back on another.
        // A control not met before starts at 0, as the map adds it on being asked.
        const auto presses = [&](const Driver::Element& pControl) -> int& {
            return _presses[Screen() + pControl.name];
        };
        // The three draws may hit the same control; counts of 4, 0 and 2 give the second. The
        // count goes up before the touch, since the touch may change the screen that is part of
        // the key.
        const auto control = std::ranges::min({Pick(controls), Pick(controls), Pick(controls)}, {}, presses);
        ++presses(control);
        Note("press " + control.name);
        _app.Touch(control.name);
        if (control.role == "Field") {
            for (size_t letter = 0; letter < control.value.size(); ++letter)
                _app.SetKey(KeyCode::Backspace, true);
            _app.SetKey(KeyCode::Backspace, false);
            _app.Type(Pick(TEXTS));
        }
    }

    void CheckProgress() {
        // A line holds the popup's name if it was in front when an action was noted, so the excuse
        // lasts until that line drops out of the history.
        const bool mayLose = std::ranges::any_of(_history, [](const std::string& pLine) {
            return pLine.find("PopupDeleteData") != std::string::npos ||
                   pLine.find("PopupTransferData") != std::string::npos;
        });
        // With an error code a missing file gives the smallest time there is instead of an
        // exception.
        std::error_code absent;
        const auto written = std::filesystem::last_write_time(_app.DataFolder() / "store.json", absent);
        if (std::exchange(_lastWritten, written) == written)
            return;
        const UserList now = _app.Stored().users;
        // The new list becomes the baseline before the comparison, so a loss that was permitted is
        // not reported again at the next write.
        for (const UserDataPtr& before : std::exchange(_stored, now)) {
            // Players are matched by Index, not by place. One who is gone counts as lost progress;
            // equal values pass, so 40 coins may stay 40 but not become 39.
            const auto after = std::ranges::find(now, before->Index, &UserData::Index);
            for (size_t i = 0; i < std::size(PROGRESS) && !mayLose; ++i)
                ASSERT_TRUE(after != now.end() && (**after).*PROGRESS[i] >= (*before).*PROGRESS[i])
                    << "Player " << before->Index << " lost progress (number " << i << " in the list).";
        }
    }

    static Sample::Store StoreFor(unsigned pSeed) {
        if (pSeed % 4 == 3)
            return {};
        return {
            {Sample::FullPlayer(0, App::StartTime()), Sample::NewPlayer(1), Sample::FullPlayer(3, App::StartTime())},
            Sample::Parent(),
            Sample::Teacher()};
    }

    // Members are set up in this order and the later need the earlier: the seed feeds the
    // generator and the app, and the app's settings ask the service for its address.
    unsigned _seed = GetParam() + qEnvironmentVariableIntValue("KINETRA_PLAYER_SEED");
    std::mt19937 _random{_seed};
    StandinService _service;
    // The seed's remainders pick the surroundings: 1 gives Los Angeles, a pointer and no
    // accelerometer, 2 gives Tokyo, a screen reader and an accelerometer.
    App _app{StoreFor(_seed),
             {.zone = _seed % 2 ? "America/Los_Angeles" : "Asia/Tokyo",
              .seed = _seed,
              .hand = _seed % 3 == 2 ? Hand::ScreenReader : Hand::Pointer,
              .accelerometer = _seed % 2 == 0,
              .framesPerSecond = 30,
              .settings = {{"service_url", _service.Url()}, {"service_token", _service.Token()}},
              // A child who leaves the team choice has a player without a team, whose figure says so.
              .allowedErrors = {"HTTP status", "timed out", "team passed to the outfit is null"}}};
    std::deque<std::string> _history;
    std::map<std::string, int> _presses;
    std::set<std::string> _screens;
    UserList _stored;
    std::filesystem::file_time_type _lastWritten;
};

TEST_P(RandomPlayer, FindsNoErrorNoDeadEndAndNoLostProgress) {
    const int actions = qEnvironmentVariableIntValue("KINETRA_PLAYER_ACTIONS");
    Play(actions > 0 ? actions : DEFAULT_ACTIONS);
}

// Four seeds in a row cover each remainder by 4, so just one of them starts with the empty store,
// whatever the base seed.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(0, 4));

} // namespace
} // namespace Quillon::Kinetra
