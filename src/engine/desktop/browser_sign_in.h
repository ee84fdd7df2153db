#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

#include <optional>
#include <string>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace Quillon {

/// Gets an OAuth authorization code: the user signs in with the system's browser, which is then sent back to a
/// port on this machine that is open only meanwhile.
class BrowserSignIn {
public:
    struct Configuration {
        std::string signInUrl;
        std::string clientId;
        std::vector<std::string> scopes;
    };
    struct User {
        std::string authCode;
        /// The address the code was delivered to, which the exchange has to repeat.
        std::string redirectUri;
    };
    enum class Outcome { Success, Failed, Cancelled };
    using Callback = std::function<void(Outcome, std::optional<User>)>;

    /// A browser tab that was closed never answers.
    static constexpr float TIMEOUT_SECONDS = 120;

    explicit BrowserSignIn(Configuration pConfiguration);
    ~BrowserSignIn();

    /// Calls back once, in a later frame. A silent sign-in opens nothing and finds only the user of this run.
    /// A sign-in that is still waiting is cancelled by the next.
    void SignIn(bool pSilent, Callback pOnDone);
    void SignOut() { _user.reset(); }
    /// Logs the steps, never a code.
    void SetDebugLogging(bool pOn) { _debugLogging = pOn; }

private:
    bool OpenBrowser();
    void Serve(QTcpSocket& pSocket);
    Routine AwaitOutcome();
    void Finish(Outcome pOutcome);
    void Trace(std::string_view pStep) const;

    Configuration _configuration;
    std::optional<User> _user;
    bool _debugLogging = false;

    // The attempt under way.
    Scope _attempt;
    Callback _onDone;
    std::optional<Outcome> _outcome;
    std::string _state;
    std::string _redirectUri;
    std::unique_ptr<QTcpServer> _server;
};

} // namespace Quillon
