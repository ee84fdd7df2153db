/*
 * Checks step counting from sign-in to the daily claim, for both the web service and the health
 * store. WebSteps connects three sides: StandinStepService plays the web API on a local port,
 * Redirect() plays the browser, and the provider under test sits between them. A sign-in opens a
 * URL, the redirect brings back a code, the code is exchanged for a token, and the token is sent
 * with each read. Tests compare the recorded requests as well as the results.
 */
#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "services/steps/apple_health_kit_manager.h"
#include "services/steps/fitness_test.h"
#include "services/steps/google_fitness_manager.h"
#include "services/steps/pocket_rewards_data.h"
#include "services/steps/step_answers.h"
#include "support/app.h"

#include <QUrlQuery>
#include <httplib.h>

#include <mutex>
#include <thread>

namespace Quillon::Kinetra::Fitness {

namespace {

using namespace testing;

// Adds up to 4600: 1200 in the first bucket, nothing in the second, whose data set has no points,
// and 3000 + 400 in the third.
constexpr auto TWO_DAYS = R"({"bucket":[{"dataset":[{"point":[{"value":[{"intVal":1200}]}]}]},{"dataset":[{}]},
                                        {"dataset":[{"point":[{"value":[{"intVal":3000},{"intVal":400}]}]}]}]})";

/// The health-data web API: a code is good for one token, and the steps need a token.
class StandinStepService {
public:
    StandinStepService() {
        _server.Post("/oauth2/v4/token", [this](const httplib::Request& pRequest, httplib::Response& pResponse) {
            // The handlers run on the server's threads while the test reads and changes the same
            // members on its own, so each access takes the lock.
            const std::lock_guard lock(_mutex);
            _requests.push_back(pRequest.body);
            const std::string code = pRequest.get_param_value("code");
            // insert() reports false for a code seen before, so using one again gets status 400.
            // The token repeats the code, which lets later requests show which sign-in they came
            // from.
            const bool fresh = _usedCodes.insert(code).second;
            pResponse.status = fresh ? 200 : 400;
            pResponse.body = code == "garbled" ? "<html>"
                             : fresh
                                 ? R"({"token_type":"Bearer","expires_in":3600,"access_token":"token-)" + code + "\"}"
                                 : R"({"error":"invalid_grant"})";
        });
        _server.Post("/fitness/v1/users/me/dataset:aggregate", [this](const auto& pRequest, auto& pResponse) {
            const std::lock_guard lock(_mutex);
            const std::string authorization = pRequest.get_header_value("Authorization");
            _requests.push_back(authorization + " " + pRequest.body);
            const bool allowed = authorization.starts_with("Bearer token-");
            pResponse.status = allowed ? 200 : 401;
            pResponse.body = allowed ? _steps : R"({"error":{"code":401}})";
        });
        _server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
        // The port is bound before the thread starts, so host is complete by the time the Driver's
        // settings copy it.
        host = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        // Returns only when the server is running, so that the stop() in the destructor has a
        // running server to end.
        while (!_server.is_running())
            std::this_thread::yield();
    }
    ~StandinStepService() { _server.stop(); }

    std::vector<std::string> TakeRequests() {
        // Hands over the requests recorded so far and empties the list, so the next call returns
        // only what came after this one.
        const std::lock_guard lock(_mutex);
        return std::exchange(_requests, {});
    }
    void AnswerWith(std::string pSteps) {
        const std::lock_guard lock(_mutex);
        _steps = std::move(pSteps);
    }

    std::string host;

private:
    std::mutex _mutex;
    std::vector<std::string> _requests;
    std::set<std::string> _usedCodes;
    std::string _steps = TWO_DAYS;
    httplib::Server _server;
    // Declared last and so destroyed first: the thread is joined while the server it uses still
    // exists. The stop() in the destructor comes before that and makes the listening call return.
    std::jthread _thread;
};

class WebSteps : public Test {
protected:
    void BeginSignIn(bool pSilent = false) {
        // Clears the previous answer, or Outcome() would return at once with the old one.
        signedIn.reset();
        provider->SignIn(
            caller, [this](bool pSuccess) { signedIn = pSuccess; }, pSilent);
    }
    bool Outcome(float pSeconds = 1) {
        driver.AdvanceUntil([this] { return signedIn.has_value(); }, pSeconds);
        // Reads the answer without a check, so pSeconds must be long enough for it to arrive.
        return *signedIn;
    }
    std::string Asked(const char* pKey) const {
        // Looks at the last URL opened, so a sign-in must have reached the browser before this is
        // called.
        const QUrlQuery query(QUrl(QString::fromStdString(driver.openedUrls.back())));
        return query.queryItemValue(pKey, QUrl::FullyDecoded).toStdString();
    }
    /// Does what the browser does when the user has answered. Returns the status.
    int Redirect(const std::string& pQuery) {
        std::optional<int> status;
        Http::Send(caller, {.url = Asked("redirect_uri") + "?" + pQuery},
                   [&](const auto& pAnswer) { status = pAnswer.status; });
        driver.AdvanceUntil([&] { return status.has_value(); });
        return *status;
    }
    void SignInAs(const std::string& pCode) {
        BeginSignIn();
        // Sends back the state taken from the opened URL, since a redirect with a different one is
        // turned away.
        EXPECT_EQ(Redirect("code=" + pCode + "&state=" + Asked("state")), 200);
        EXPECT_TRUE(Outcome());
    }
    double Read(int pDays = 1) {
        std::optional<double> steps;
        provider->GetStepData(
            caller, [&](double pSteps) { steps = pSteps; }, pDays);
        // Asks again while the first read is still under way. This second request must be dropped
        // without ever calling back.
        provider->GetStepData(
            caller, [](double) { ADD_FAILURE() << "a second read was served"; }, pDays);
        driver.AdvanceUntil([&] { return steps.has_value(); });
        return *steps;
    }

    StandinStepService service;
    // Built after service, whose host goes into the settings, and before provider, which needs the
    // scene. Reordering these members breaks the setup.
    Driver driver{{.zone = "America/New_York",
                   .settings = {{"steps_api_host", service.host},
                                {"steps_sign_in_url", "https://accounts.invalid/auth"},
                                {"steps_home_page", "https://accounts.invalid"},
                                {"steps_client_id", "kinetra"},
                                {"steps_client_secret", "s3cr&t"}}}};
    IFitnessManager* provider = &Scene::Root().CreateChild("Steps").AddComponent<PocketRewardsData>().FitnessManager();
    Scope caller;
    std::optional<bool> signedIn;
};

TEST_F(WebSteps, SignsInThroughTheBrowserAndAddsUpTheDaysBeforeToday) {
    // A silent sign-in without a token must fail and leave the browser closed.
    BeginSignIn(true);
    EXPECT_FALSE(Outcome());
    EXPECT_THAT(driver.openedUrls, IsEmpty());
    SignInAs("c0de");
    EXPECT_EQ(Asked("scope"), service.host + "/auth/fitness.activity.read");

    EXPECT_EQ(Read(2), 4600);
    // The code is exchanged first and the token used second. The & in the secret is sent as %26,
    // as it would otherwise end the form field. The time range ends at local midnight of 10 March
    // and starts two lengths of 86,400,000 ms earlier: 1773115200000 - 172800000 = 1772942400000.
    EXPECT_THAT(
        service.TakeRequests(),
        ElementsAre(
            StartsWith("code=c0de&client_id=kinetra&client_secret=s3cr%26t&redirect_url=https%3A%2F%2Faccounts.invalid"
                       "&grant_type=authorization_code&redirect_uri=http%3A%2F%2F127.0.0.1"),
            R"(Bearer token-c0de {"aggregateBy":[{"dataSourceId":"derived:com.google.step_count.delta:)"
            R"(com.google.android.gms:estimated_steps"}],"bucketByTime":{"durationMillis":86400000},)"
            R"("startTimeMillis":1772942400000,"endTimeMillis":1773115200000})"));
    EXPECT_THAT(driver.logged, Each(Not(AnyOf(HasSubstr("c0de"), HasSubstr("s3cr")))));
}

TEST_F(WebSteps, ATokenServesUntilItExpiresOrAnotherAccountSignsIn) {
    SignInAs("mia");
    Read();
    // Drops the requests of the first sign-in and read, so the match below proves that the second
    // read used the token again without another exchange.
    service.TakeRequests();
    BeginSignIn(true);
    EXPECT_TRUE(Outcome());
    Read();
    EXPECT_THAT(service.TakeRequests(), ElementsAre(StartsWith("Bearer token-mia")));

    SignInAs("leo");
    Read();
    EXPECT_THAT(service.TakeRequests(), ElementsAre(StartsWith("code=leo"), StartsWith("Bearer token-leo")));

    // The token was granted for 3600 seconds, so 3700 seconds later it has expired.
    driver.SetNow(Time::Now().addSecs(3700));
    EXPECT_EQ(Read(), FAILED_READ);
    BeginSignIn(true);
    EXPECT_FALSE(Outcome()) << "a spent code must lead back to the browser";
}

TEST_F(WebSteps, OnlyTheRightStateSignsInAndEverySignInIsAnswered) {
    BeginSignIn();
    EXPECT_EQ(Redirect("code=forged&state=guess"), 400);
    EXPECT_EQ(Redirect("code=forged"), 400);
    // The two refused redirects leave the sign-in open, so a stray request cannot end it for the
    // real user.
    EXPECT_FALSE(signedIn.has_value());
    Redirect("error=access_denied&state=" + Asked("state"));
    EXPECT_FALSE(Outcome());
    // Status 0 means that no connection was made, as the port closes with the answer.
    EXPECT_EQ(Redirect("code=late&state=" + Asked("state")), 0) << "the port is closed again";

    BeginSignIn();
    // Waits one second past the limit, by which time an unanswered sign-in must have reported
    // failure. When the browser cannot be opened, the answer has to come within the default
    // second.
    EXPECT_FALSE(Outcome(BrowserSignIn::TIMEOUT_SECONDS + 1));
    driver.urlsOpen = false;
    BeginSignIn();
    EXPECT_FALSE(Outcome());
}

TEST_F(WebSteps, AnswersThatCannotBeReadFailAndTheNextReadIsServed) {
    // Signing in succeeds with the code alone; the unreadable token answer first shows when steps
    // are read.
    SignInAs("garbled");
    EXPECT_EQ(Read(), FAILED_READ);
    SignInAs("mia");
    const auto counts = [](std::string_view pCounts) {
        return fmt::format(R"({{"bucket":[{{"dataset":[{{"point":[{{"value":[{}]}}]}}]}}]}})", pCounts);
    };
    // A failed read differs from 0: "{}" is a readable answer without steps, while a count that is
    // fractional, reaches 4294967296 or overflows when added makes the whole read fail. A value
    // without intVal adds nothing. Each round also proves that the failure before it did not block
    // the next read.
    for (const auto& [answer, steps] :
         std::map<std::string, double>{{"", FAILED_READ},
                                       {"[]", FAILED_READ},
                                       {R"({"bucket":[7]})", FAILED_READ},
                                       {counts(R"({"intVal":1e308},{"intVal":1e308})"), FAILED_READ},
                                       {counts(R"({"intVal":4294967296})"), FAILED_READ},
                                       {counts(R"({"intVal":2.5})"), FAILED_READ},
                                       {counts(R"({},{"intVal":5})"), 5},
                                       {"{}", 0},
                                       {TWO_DAYS, 4600}}) {
        service.AnswerWith(answer);
        EXPECT_EQ(Read(), steps) << answer;
    }
}

TEST_F(WebSteps, TheCheckSceneReportsEachAnswerAndItsCheckButtonDoesNothing) {
    Templates::Instantiate<FitnessTest>("UI/Scenes/FitnessTest", Scene::Root());
    driver.Press("Sign in silently");
    driver.WaitFor("Response: False");
    driver.Press("Check");
    driver.Advance(1);
    EXPECT_TRUE(driver.Shows("Response: False"));
    EXPECT_THAT(service.TakeRequests(), IsEmpty());
}

TEST(Steps, ATokenLastsNoLongerThanTheClockCanCount) {
    const auto lifetime = [](std::string_view pExpiry) {
        const auto token = StepAnswers::ReadToken(fmt::format(R"({{"access_token":"t","expires_in":{}}})", pExpiry));
        return token ? std::optional(token->expiresInSeconds) : std::nullopt;
    };
    // Lifetimes are cut to whole seconds and held between 0 and the largest int: 3599.9 becomes
    // 3599, 3599e9 the maximum and -1e300 becomes 0. A lifetime given as a string makes the token
    // unreadable.
    const std::optional<std::int64_t> forever = std::numeric_limits<int>::max();
    EXPECT_EQ(lifetime("3599"), 3599);
    EXPECT_EQ(lifetime("3599.9"), 3599);
    EXPECT_EQ(lifetime("3599e9"), forever);
    EXPECT_EQ(lifetime("9223372036854775807"), forever);
    EXPECT_EQ(lifetime("-1e300"), 0);
    EXPECT_EQ(lifetime(R"("3599")"), std::nullopt);
}

TEST(Steps, WithNothingSetSignInFailsAtOnceAndTheHealthStoreAnswers) {
    for (const bool healthStore : {false, true}) {
        Driver driver({.settings = {{"steps_provider", healthStore ? "health-store" : ""}}});
        auto& data = Scene::Root().CreateChild("Steps").AddComponent<PocketRewardsData>();
        std::optional<bool> signedIn;
        std::optional<double> steps;
        data.FitnessManager().SignIn(
            data, [&](bool pSuccess) { signedIn = pSuccess; }, false);
        data.FitnessManager().GetStepData(
            data, [&](double pSteps) { steps = pSteps; }, 1);
        driver.Advance(0.05f);
        // An empty optional is unequal to false, so this also demands that the callback ran. The
        // read differs: with no provider set, its callback is not called at all.
        EXPECT_EQ(signedIn, healthStore);
        EXPECT_EQ(steps, healthStore ? std::optional(0.0) : std::nullopt);
        EXPECT_THAT(driver.openedUrls, IsEmpty());
    }
}

TEST(Steps, TheHealthStoreIsAskedForWholeDays) {
    struct Store : HealthStore {
        bool IsHealthDataAvailable() const override { return true; }
        void ReadStepSamples(const QDateTime& pFrom, const QDateTime& pTo, SamplesReceived pOnReceived) override {
            // Two days means 8 and 9 March, as the range stops where today, the 10th, begins. If
            // the store were never asked, steps would stay 0 and the last check would fail.
            EXPECT_EQ(pFrom, QDate(2026, 3, 8).startOfDay());
            EXPECT_EQ(pTo, QDate(2026, 3, 10).startOfDay());
            pOnReceived({1200, 3400});
        }
    };
    Driver driver;
    AppleHealthKitManager provider(std::make_unique<Store>());
    double steps = 0;
    provider.GetStepData(
        provider, [&](double pSteps) { steps = pSteps; }, 2);
    EXPECT_EQ(steps, 4600);
}

TEST(Steps, AClaimCountsForTheLocalDayOnWhichItWasMade) {
    const QDate day(2026, 3, 10);
    // Both hours fall on another day in UTC: 21:00 in New York is 01:00 on the 11th, and 07:00 in
    // Tokyo is 22:00 on the 9th. At 00:01 the next day New York is still on the UTC day of the
    // claim, so comparing UTC dates would wrongly keep it checked.
    for (const auto& [zone, hour] : {std::pair("America/New_York", 21), {"Asia/Tokyo", 7}}) {
        App app({.users = {Sample::NewPlayer()}}, {.now = {day, QTime(hour, 0)}, .zone = zone});
        app.Become(0);
        const auto& provider = Scene::FindComponent<PocketRewardsData>()->FitnessManager();
        EXPECT_FALSE(provider.HasCheckedToday(app.Player()));
        provider.MarkCheckedToday(app.Player());
        EXPECT_EQ(app.Stored().users[0]->PocketRewardsTimeStamp, Time::UtcNow().toSecsSinceEpoch());
        EXPECT_TRUE(provider.HasCheckedToday(app.Player())) << zone;
        app.SetNow({day.addDays(1), QTime(0, 1)});
        EXPECT_FALSE(provider.HasCheckedToday(app.Player())) << zone;
    }
}

} // namespace

} // namespace Quillon::Kinetra::Fitness
