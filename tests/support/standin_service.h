#pragma once

#include "engine/io/settings.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class Server;
}

namespace Quillon::Kinetra {

/// Stands in for the group-data service on loopback, from its own thread. It keeps everything in memory.
class StandinService {
public:
    using Json = nlohmann::ordered_json;

    struct Call {
        std::string method;
        std::string path; ///< As sent, after "/app/".
        std::string contentType;
        std::string body;
    };

    struct Reply {
        /// As a status: no answer comes until the next Intercept.
        static constexpr int HANG = 0;

        int status = 200;
        std::string body = "{}";
    };

    /// Returns a reply to give in place of the service's own, which then does nothing. Runs on the service's thread.
    using Interceptor = std::function<std::optional<Reply>(const Call&)>;

    /// Listens on a free port, with a token of its own making.
    StandinService();
    ~StandinService();

    std::string Url() const;
    const std::string& Token() const { return _token; }
    /// What points the app at it.
    Settings::Values AppSettings() const { return {{"service_url", Url()}, {"service_token", _token}}; }

    /// An empty interceptor restores the service.
    void Intercept(Interceptor pInterceptor);
    void FailAll(int pStatus = 500);
    /// Fixes the Unix time that activities are stamped with. Otherwise it is the system's.
    void SetTime(int64_t pSeconds);
    /// Adds or replaces a group, given as a download would show it.
    void PutGroup(const Json& pGroup);

    /// Every request that carried the token, in order.
    std::vector<Call> Calls() const;
    std::map<std::string, Json> Groups() const;
    std::map<std::string, Json> Users() const;

private:
    Reply Answer(const Call& pCall);
    Reply AnswerGroup(const std::string& pMethod, const std::vector<std::string>& pPath, const Json& pBody);
    Reply AnswerUser(const std::vector<std::string>& pPath, const Json& pBody);
    Json Stamped(Json pRecord) const;

    std::string _token;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;

    mutable std::mutex _mutex;
    std::condition_variable _interceptorChanged;
    Interceptor _interceptor;
    int _interceptorCount = 0;
    std::optional<int64_t> _time;
    std::vector<Call> _calls;
    std::map<std::string, Json> _groups;
    std::map<std::string, Json> _users;
};

} // namespace Quillon::Kinetra
