#pragma once

#include "engine/core/lifetime.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillon::Http {

struct Request {
    std::string method = "GET";
    /// Already percent-encoded. HTTPS with a verified certificate, or plain HTTP to loopback; all else fails.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::string body = {};
    /// Counted on the app's clock.
    float timeoutSeconds = 30;
};

struct Response {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Empty for an answer below 400.
    std::string error;
    bool timedOut = false;
};

/// Calls back once, in a later frame, unless the owner has ended. Redirects are followed within one origin only.
void Send(const Owner& pOwner, const Request& pRequest, std::function<void(const Response&)> pOnDone);

/// Requests that are still under way.
int PendingCount();

} // namespace Quillon::Http
