/*
 * Sends HTTP requests through one shared network manager and polls for their answers instead of
 * connecting to signals. Send checks the address, starts the request and appends an exchange to a
 * list. DeliverResponses walks that list, drops exchanges whose owner has ended and calls back for
 * those that have an outcome. A refused address takes the same path with a null reply, so its
 * callback never runs inside Send.
 */
#include "engine/io/http.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/frame_steps.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <fmt/format.h>

#include <list>

namespace Quillon {
namespace {

using namespace Http;

constexpr int FIRST_FAILURE_STATUS = 400;

struct Exchange {
    Lifetime owner;
    std::function<void(const Response&)> onDone;
    // On the scale of Time::SinceStart: sent at 12 with a timeout of 30, it is 42.
    double deadline;
    /// Null for an address that was refused.
    std::unique_ptr<QNetworkReply> reply;
};

struct Client {
    /// Made on first use, because loading the TLS library takes a moment.
    std::unique_ptr<QNetworkAccessManager> network;
    // Declared after the manager so that it is destroyed first: the replies are the manager's
    // children, and would otherwise be deleted twice. A list, because a callback may append to it
    // while DeliverResponses holds an iterator.
    std::list<Exchange> exchanges;
};

PerRun<Client> s_Client;

// A host name that is no IP literal makes a null QHostAddress, which is not loopback, so no name
// is resolved here.
bool IsAllowed(const QUrl& pUrl) {
    const bool loopback = pUrl.host() == "localhost" || QHostAddress(pUrl.host()).isLoopback();
    return pUrl.isValid() && (pUrl.scheme() == "https" || (pUrl.scheme() == "http" && loopback));
}

QNetworkReply* Start(const QUrl& pUrl, const Request& pRequest) {
    if (!s_Client->network)
        s_Client->network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(pUrl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : pRequest.headers)
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    // The request's body is ignored for GET; any other method sends it, even when empty.
    if (pRequest.method == "GET")
        return s_Client->network->get(request);
    return s_Client->network->sendCustomRequest(request, QByteArray::fromStdString(pRequest.method),
                                                QByteArray::fromStdString(pRequest.body));
}

// Empty while the answer is still awaited. Whether the reply has finished is asked before the
// deadline, so an answer that is already there counts even if it is late.
std::optional<Response> Outcome(const Exchange& pExchange) {
    QNetworkReply* reply = pExchange.reply.get();
    if (!reply)
        return Response{.error = "the address is neither HTTPS nor on this machine"};
    if (!reply->isFinished()) {
        if (Time::SinceStart() < pExchange.deadline)
            return std::nullopt;
        return Response{.error = "the request timed out", .timedOut = true};
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Comes before the check of error(), because Qt reports such statuses as errors too and the
    // body would be lost: a 404 keeps its status and body. Without an answer the status is 0.
    if (status >= FIRST_FAILURE_STATUS)
        return Response{status, reply->readAll().toStdString(), fmt::format("HTTP status {}", status)};
    // An answer that broke off counts as none, whatever its first line said.
    if (reply->error() != QNetworkReply::NoError)
        return Response{.error = reply->errorString().toStdString()};
    return Response{status, reply->readAll().toStdString()};
}

} // namespace

void Http::Send(const Owner& pOwner, const Request& pRequest, std::function<void(const Response&)> pOnDone) {
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(pRequest.url), QUrl::StrictMode);
    s_Client->exchanges.push_back({pOwner.Life(), std::move(pOnDone), Time::SinceStart() + pRequest.timeoutSeconds,
                                   std::unique_ptr<QNetworkReply>(IsAllowed(url) ? Start(url, pRequest) : nullptr)});
}

int Http::PendingCount() {
    return static_cast<int>(s_Client->exchanges.size());
}

void FrameSteps::DeliverResponses() {
    auto& exchanges = s_Client->exchanges;
    auto next = exchanges.begin();
    // The count is taken beforehand, so a request sent from a callback waits for the next call.
    for (size_t left = exchanges.size(); left > 0; --left) {
        const auto exchange = next++;
        if (!exchange->owner.IsAlive()) {
            exchanges.erase(exchange);
        } else if (const auto response = Outcome(*exchange)) {
            // Moved out first, since erasing destroys the exchange; by the time of the call
            // PendingCount no longer includes it.
            const auto onDone = std::move(exchange->onDone);
            exchanges.erase(exchange);
            Log::Guarded([&] { onDone(*response); });
        }
    }
}

} // namespace Quillon
