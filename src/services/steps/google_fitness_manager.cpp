#include "services/steps/google_fitness_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/settings.h"
#include "frame/popups/popup_token.h"
#include "services/steps/step_answers.h"

#include <nlohmann/json.hpp>

namespace Quillon::Kinetra::Fitness {

namespace {

using Json = nlohmann::ordered_json;

constexpr auto READ_SCOPE_PATH = "/auth/fitness.activity.read";
constexpr auto TOKEN_PATH = "/oauth2/v4/token";
constexpr auto AGGREGATE_PATH = "/fitness/v1/users/me/dataset:aggregate";
constexpr auto STEP_SOURCE = "derived:com.google.step_count.delta:com.google.android.gms:estimated_steps";
constexpr std::int64_t MILLIS_PER_DAY = 86'400'000;
constexpr int HTTP_UNAUTHORIZED = 401;

} // namespace

GoogleFitnessManager::Configuration GoogleFitnessManager::Configuration::FromSettings() {
    return {Settings::Get("steps_api_host"), Settings::Get("steps_sign_in_url"), Settings::Get("steps_home_page"),
            Settings::Get("steps_client_id"), Settings::Get("steps_client_secret")};
}

GoogleFitnessManager::GoogleFitnessManager(Configuration pConfiguration)
    : _configuration(std::move(pConfiguration)),
      _signIn({_configuration.signInUrl, _configuration.webClientId, {_configuration.apiHost + READ_SCOPE_PATH}}) {}

void GoogleFitnessManager::SignIn(const Owner& pCaller, FitnessSignInComplete pOnComplete, bool pSilent) {
    Log::Info("GoogleFitnessManager::SignIn()");
    SetDebugLogging(true);
    _signIn.SignIn(pSilent, [this, answer = WhileAlive(pCaller, std::move(pOnComplete))](auto pOutcome, auto pUser) {
        answer(OnAuthenticationFinished(pOutcome, std::move(pUser)));
    });
}

bool GoogleFitnessManager::OnAuthenticationFinished(BrowserSignIn::Outcome pOutcome,
                                                    std::optional<BrowserSignIn::User> pUser) {
    Log::Info("GoogleFitnessManager::OnAuthenticationFinished()");
    if (!pUser) {
        Log::Info(pOutcome == BrowserSignIn::Outcome::Cancelled ? "Signin Cancelled" : "Signin Failed");
        return false;
    }
    Log::Info("Signin Success");
    // A new code may be another account's, whose steps the old token would not read.
    if (_user && _user->authCode != pUser->authCode) {
        _authToken.reset();
        FailRead();
    }
    _user = std::move(pUser);
    return true;
}

void GoogleFitnessManager::SignOut() {
    if (_user)
        Disconnect();
}

void GoogleFitnessManager::Disconnect() {
    _authToken.reset();
    _user.reset();
    _signIn.SignOut();
    FailRead();
}

void GoogleFitnessManager::GetStepData(const Owner& pCaller, FitnessStepDataComplete pOnComplete, int pDays) {
    if (!_user || _onFitnessDelegate)
        return;
    _dayCount = pDays;
    _onFitnessDelegate = WhileAlive(pCaller, std::move(pOnComplete));
    if (_authToken && Time::UtcNow().toSecsSinceEpoch() <= _authToken->expiresAtSecond)
        RequestSteps(_authToken->authorization);
    else
        RequestToken();
}

void GoogleFitnessManager::RequestToken() {
    using Text::PercentEncode;
    const auto form = fmt::format(
        "code={}&client_id={}&client_secret={}&redirect_url={}&grant_type=authorization_code&redirect_uri={}",
        PercentEncode(_user->authCode), PercentEncode(_configuration.webClientId),
        PercentEncode(_configuration.webClientSecret), PercentEncode(_configuration.homePage),
        PercentEncode(_user->redirectUri));
    Http::Send(
        _read,
        {"POST", _configuration.apiHost + TOKEN_PATH, {{"Content-Type", "application/x-www-form-urlencoded"}}, form},
        [this](const Http::Response& pResponse) { OnTokenReceived(pResponse); });
}

void GoogleFitnessManager::OnTokenReceived(const Http::Response& pResponse) {
    const std::optional<StepAnswers::Token> token = StepAnswers::ReadToken(pResponse.body);
    if (!token)
        return FailRead();
    if (!token->accessToken.empty())
        _authToken = {token->authorization, Time::UtcNow().toSecsSinceEpoch() + token->expiresInSeconds};
    RequestSteps(token->authorization);
}

void GoogleFitnessManager::RequestSteps(const std::string& pAuthorization) {
    const std::int64_t end = Time::Today().startOfDay().toMSecsSinceEpoch();
    const Json body = {{"aggregateBy", Json::array({{{"dataSourceId", STEP_SOURCE}}})},
                       {"bucketByTime", {{"durationMillis", MILLIS_PER_DAY}}},
                       {"startTimeMillis", end - _dayCount * MILLIS_PER_DAY},
                       {"endTimeMillis", end}};
    Http::Send(_read,
               {"POST",
                _configuration.apiHost + AGGREGATE_PATH,
                {{"Content-Type", "application/json"}, {"Authorization", pAuthorization}},
                body.dump()},
               [this](const Http::Response& pResponse) { OnStepsReceived(pResponse); });
}

void GoogleFitnessManager::OnStepsReceived(const Http::Response& pResponse) {
    // A code is good for one exchange, so after a refusal only the browser can sign the user in again.
    if (pResponse.status == HTTP_UNAUTHORIZED)
        _signIn.SignOut();
    const std::optional<double> steps =
        pResponse.error.empty() ? StepAnswers::ReadStepCount(pResponse.body) : std::nullopt;
    if (!steps)
        return FailRead();
    Log::Info(fmt::format("Steps taken over {0} day(s): {1}", _dayCount, *steps));
    std::exchange(_onFitnessDelegate, {})(*steps);
}

void GoogleFitnessManager::FailRead() {
    if (!_onFitnessDelegate)
        return;
    _read.Reset();
    Log::Info("FAILED retrieving step count from Google Fit");
    std::exchange(_onFitnessDelegate, {})(FAILED_READ);
}

} // namespace Quillon::Kinetra::Fitness
