/*
 * Runs the browser part of an OAuth sign-in. SignIn opens a listening port and the sign-in page,
 * and starts a routine that looks for an outcome each frame. Serve reads the browser's call to
 * that port and sets the outcome; the routine then calls Finish, which closes the port and calls
 * back. One attempt runs at a time, and its fields are cleared before the callback.
 */
#include "engine/desktop/browser_sign_in.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/io/links.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace Quillon {

namespace {

constexpr int MAX_REQUEST_BYTES = 16 * 1024;

// Plain http passes only when the host is this machine itself; https passes for any host.
bool IsSecure(const QUrl& pUrl) {
    const bool isLoopback = pUrl.host() == "localhost" || QHostAddress(pUrl.host()).isLoopback();
    return pUrl.scheme() == "https" || (pUrl.scheme() == "http" && isLoopback);
}

void Answer(QTcpSocket& pSocket, std::string_view pStatus, std::string_view pMessage) {
    const auto page = fmt::format("<!doctype html><html lang=en><title>{0}</title>"
                                  "<h1 style='font-family:sans-serif;text-align:center;margin:20vh 1em'>{0}</h1>",
                                  pMessage);
    // The length is in bytes, which page.size() gives for a UTF-8 string.
    pSocket.write(QByteArray::fromStdString(fmt::format("HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\n"
                                                        "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                                        pStatus, page.size(), page)));
    pSocket.flush();
    pSocket.disconnectFromHost();
}

} // namespace

BrowserSignIn::BrowserSignIn(Configuration pConfiguration) : _configuration(std::move(pConfiguration)) {}

// Defined here because the header only declares QTcpServer, and destroying the unique_ptr needs
// the whole type.
BrowserSignIn::~BrowserSignIn() = default;

void BrowserSignIn::SignIn(bool pSilent, Callback pOnDone) {
    // A loop, because the cancelled callback may itself start a sign-in, which then has to be
    // cancelled too.
    while (_onDone)
        Finish(Outcome::Cancelled);
    _onDone = std::move(pOnDone);
    // The silent case hands out the user kept from an earlier success, until SignOut forgets it.
    if (pSilent)
        _outcome = _user ? Outcome::Success : Outcome::Failed;
    else if (!OpenBrowser())
        _outcome = Outcome::Failed;
    // Even an outcome known by now goes through the routine, so that the callback does not run
    // inside SignIn.
    StartRoutine(_attempt, AwaitOutcome());
}

bool BrowserSignIn::OpenBrowser() {
    const QUrl page(QString::fromStdString(_configuration.signInUrl));
    if (_configuration.clientId.empty() || !IsSecure(page)) {
        Trace("no secure sign-in page or no client id is set");
        return false;
    }
    _server = std::make_unique<QTcpServer>();
    // Without a port number the system picks a free one, which serverPort() tells below.
    if (!_server->listen(QHostAddress::LocalHost))
        return false;
    QObject::connect(_server.get(), &QTcpServer::newConnection, _server.get(), [this] {
        while (QTcpSocket* socket = _server->nextPendingConnection()) {
            socket->setReadBufferSize(MAX_REQUEST_BYTES);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });

    // A fresh state for each attempt, so that an answer to an earlier one no longer matches.
    _state = Random::Uuid();
    _redirectUri = fmt::format("http://127.0.0.1:{}/", _server->serverPort());
    Trace("opening the browser");
    // The page's address may already have a query, which is then continued with &. Scopes are
    // joined by spaces before encoding: "a" and "b" become a%20b.
    return Links::Open(fmt::format("{}{}response_type=code&client_id={}&redirect_uri={}&scope={}&state={}",
                                   _configuration.signInUrl, page.hasQuery() ? '&' : '?',
                                   Text::PercentEncode(_configuration.clientId), Text::PercentEncode(_redirectUri),
                                   Text::PercentEncode(fmt::to_string(fmt::join(_configuration.scopes, " "))), _state));
}

void BrowserSignIn::Serve(QTcpSocket& pSocket) {
    // A request may arrive in pieces. Peeking leaves the bytes in the socket until the blank line
    // that ends the headers is there; headers beyond the limit are not served.
    if (!pSocket.peek(MAX_REQUEST_BYTES).contains("\r\n\r\n"))
        return;
    // The second word of the request line is the path with its query, as in "GET /?code=x&state=y
    // HTTP/1.1". If it is missing, the state is empty and the call is refused.
    const QUrlQuery query(QUrl::fromEncoded(pSocket.readAll().split(' ').value(1)));
    const auto value = [&](const char* pKey) { return query.queryItemValue(pKey, QUrl::FullyDecoded).toStdString(); };

    // Any page or program can call this port. Only the state shows that the call answers our request.
    if (_outcome || value("state") != _state) {
        Trace("a call with the wrong state was refused");
        Answer(pSocket, "400 Bad Request", "This is not the sign-in that the app is waiting for.");
    } else if (value("code").empty()) {
        // access_denied is OAuth's word for a user who said no; other errors count as failures.
        _outcome = value("error") == "access_denied" ? Outcome::Cancelled : Outcome::Failed;
        Answer(pSocket, "200 OK", "You are not signed in. You can go back to the app.");
    } else {
        _user = User{value("code"), _redirectUri};
        _outcome = Outcome::Success;
        Answer(pSocket, "200 OK", "You are signed in. You can go back to the app.");
    }
}

Routine BrowserSignIn::AwaitOutcome() {
    const double deadline = Time::SinceStart() + TIMEOUT_SECONDS;
    // Waits at least one frame before the first look. At the deadline a missing outcome becomes
    // Cancelled.
    do
        co_await Wait::NextFrame();
    while (!_outcome && Time::SinceStart() < deadline);
    Finish(_outcome.value_or(Outcome::Cancelled));
}

void BrowserSignIn::Finish(Outcome pOutcome) {
    _attempt.Reset();
    _server.reset();
    _outcome.reset();
    // _onDone is emptied before the call, so the callback can start a new sign-in without
    // cancelling this one again.
    std::exchange(_onDone, {})(pOutcome, pOutcome == Outcome::Success ? _user : std::nullopt);
}

void BrowserSignIn::Trace(std::string_view pStep) const {
    if (_debugLogging)
        Log::Info(fmt::format("Sign-in: {}", pStep));
}

} // namespace Quillon
