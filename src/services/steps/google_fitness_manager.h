#pragma once

#include "engine/desktop/browser_sign_in.h"
#include "engine/io/http.h"
#include "services/steps/fitness_manager.h"

namespace Quillon::Kinetra::Fitness {

/// Reads steps from the health-data web API. Codes and tokens stay in memory and are never logged.
class GoogleFitnessManager final : public IFitnessManager {
public:
    struct Configuration {
        /// Scheme and host, such as "https://api.example.org".
        std::string apiHost;
        std::string signInUrl;
        std::string homePage;
        std::string webClientId;
        std::string webClientSecret;

        static Configuration FromSettings();
    };

    explicit GoogleFitnessManager(Configuration pConfiguration);

    void SignIn(const Owner& pCaller, FitnessSignInComplete pOnComplete, bool pSilent) override;
    void SignOut() override;
    /// Ignored, with no answer, while signed out or while another read runs.
    void GetStepData(const Owner& pCaller, FitnessStepDataComplete pOnComplete, int pDays) override;

    const std::optional<BrowserSignIn::User>& GetUser() const { return _user; }
    void Disconnect();
    void SetDebugLogging(bool pOn) { _signIn.SetDebugLogging(pOn); }

private:
    struct AuthToken {
        std::string authorization;
        /// In wall time, which also runs while the computer sleeps.
        std::int64_t expiresAtSecond;
    };

    bool OnAuthenticationFinished(BrowserSignIn::Outcome pOutcome, std::optional<BrowserSignIn::User> pUser);
    void RequestToken();
    void OnTokenReceived(const Http::Response& pResponse);
    void RequestSteps(const std::string& pAuthorization);
    void OnStepsReceived(const Http::Response& pResponse);
    void FailRead();

    Configuration _configuration;
    BrowserSignIn _signIn;
    std::optional<BrowserSignIn::User> _user;
    std::optional<AuthToken> _authToken;

    // The read under way, if there is a callback.
    Scope _read;
    FitnessStepDataComplete _onFitnessDelegate;
    int _dayCount = 0;
};

} // namespace Quillon::Kinetra::Fitness
