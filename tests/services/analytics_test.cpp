/*
 * Tracks events through the running app or straight into the file, then reads the file back and
 * compares the events' names, values and order of parameters.
 */
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/io/files.h"
#include "frame/application_proxy.h"
#include "frame/bus/mediator.h"
#include "services/analytics/analytics_file.h"
#include "support/app.h"

#include <nlohmann/json.hpp>

namespace Quillon::Kinetra {

namespace {

/// Each event as its name and its parameters' JSON.
std::vector<std::string> Events() {
    std::vector<std::string> events;
    // The last newline is trimmed off, as parse would throw on an empty line. ordered_json keeps
    // the parameters as written, where plain json would sort them by name.
    for (const std::string& line : Text::Split(Text::Trim(*Files::Read(AnalyticsFile::Path())), '\n')) {
        const auto event = nlohmann::ordered_json::parse(line);
        events.push_back(event.at("event").get<std::string>() + " " + event.at("parameters").dump());
    }
    return events;
}

TEST(Analytics, EventsReachTheFileUnderTheirCleanedNames) {
    App app;
    app.AdvanceUntil(
        [] { return Mediator::GetApplicationProxy() && Mediator::GetApplicationProxy()->GetAppLaunchCount() == 1; });
    Mediator::TrackEvent(Analytics::CATCH_PLAYED);
    Mediator::TrackEvent(
        AnalyticsToken(Analytics::WORKOUT_COMPLETED, {{"Balance On One Leg", true}, {"n", 3}, {"é", "\"\n"}}));
    // Both names clean to a_b, so the event is refused as a whole and is not in the list below.
    app.ExpectError("two parameters named a_b");
    Mediator::TrackEvent(AnalyticsToken("Twins", {{"a b", 1}, {"a-b", 2}}));

    Mediator::TrackTimedEventEnd("NeverStarted");
    Mediator::TrackTimedEventStart("Tour");
    app.Advance(1);
    // Starting again restarts the count: 125.9 s from here is cut to 125, where the first start
    // would give 126. The second end, under a name that cleans to Tour, still finds this start,
    // and its own time is replaced.
    Mediator::TrackTimedEventStart("Tour");
    app.SetNow(Time::Now().addMSecs(125'900));
    Mediator::TrackTimedEventEnd("Tour");
    Mediator::TrackTimedEventEnd(AnalyticsToken("To_ur", {{"time", 1}, {"page", 2}}));

    EXPECT_THAT(Events(),
                testing::ElementsAre(R"(AppStart {"firstTime":"False","accessibility":false})", "Game_CatchPlayed {}",
                                     R"(WorkoutCompleted {"Balance_On_One_Leg":true,"n":3,"_":"\"\n"})",
                                     R"(Tour {"time":125})", R"(Tour {"page":2,"time":125})"));
}

TEST(Analytics, TheFileStaysSmallAndPrivateAndKeepsTheNewestEvents) {
    Driver driver;
    const std::string padding(1000, 'x');
    for (int number = 0; number < 600; ++number)
        AnalyticsFile::CustomEvent(std::to_string(number), {{"padding", padding}});
    Files::Settle();
    EXPECT_LE(std::filesystem::file_size(AnalyticsFile::Path()), AnalyticsFile::MAX_BYTES);
    // Each line that is left is also parsed, so trimming has to cut between events.
    EXPECT_GT(Events().size(), 100u);
    EXPECT_THAT(Events().back(), testing::StartsWith("599 "));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(AnalyticsFile::Path()).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Analytics, ATokenPrintsItsValuesByKind) {
    // L marks a whole number and D a fraction; the name loses its underscore.
    EXPECT_EQ(AnalyticsToken("A_b", {{"time", 12}, {"share", 0.5}, {"who", "me"}, {"on", true}}).ToString(),
              R"("Ab" [time: 12L, share: 0.5D, who: 'me', on: 'True'])");
}

} // namespace

} // namespace Quillon::Kinetra
