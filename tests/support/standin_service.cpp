/*
 * Answers the group service's HTTP calls from maps in memory. The handler checks the token and
 * base path, then Answer records the call, offers it to the interceptor and otherwise passes it to
 * AnswerGroup or AnswerUser, which change the maps and reply in JSON. One mutex guards the
 * records, the time and the interceptor, and Answer holds it throughout, except while a reply
 * hangs. An interceptor that calls Calls, Groups, Intercept or another locking method would
 * therefore deadlock.
 */
#include "support/standin_service.h"

#include <QByteArray>
#include <fmt/format.h>
#include <httplib.h>

#include <random>

namespace Quillon::Kinetra {
namespace {

using Json = StandinService::Json;
using Reply = StandinService::Reply;

constexpr std::string_view BASE_PATH = "/app/";
constexpr int TOKEN_LENGTH = 42;
constexpr int CODE_LENGTH = 6;

std::string RandomText(int pLength) {
    // Leaves out I, O, 0 and 1, which are easily confused. The 32 characters that remain divide a
    // 32-bit random range evenly.
    constexpr std::string_view LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device random;
    std::string text;
    while (std::ssize(text) < pLength)
        text += LETTERS[random() % LETTERS.size()];
    return text;
}

// Splits before decoding, so that an escaped slash stays inside its segment: "group/a%2Fb" gives
// "group" and "a/b". Even an empty path gives one segment, so front() on the result is valid.
std::vector<std::string> Segments(const std::string& pPath) {
    std::vector<std::string> segments;
    for (const QByteArray& segment : QByteArray::fromStdString(pPath).split('/'))
        segments.push_back(QByteArray::fromPercentEncoding(segment).toStdString());
    return segments;
}

Reply Success(const char* pKey, const Json& pRecord) {
    return {200, Json{{"success", true}, {"message", "OK"}, {pKey, pRecord}}.dump()};
}

Reply Failure(int pStatus, const char* pMessage) {
    return {pStatus, Json{{"success", false}, {"message", pMessage}}.dump()};
}

} // namespace

StandinService::StandinService() : _token(RandomText(TOKEN_LENGTH)), _server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& pRequest, httplib::Response& pResponse) {
        Reply reply = Failure(404, "No such path");
        // A call with the wrong token or outside BASE_PATH gets its refusal here and does not
        // appear in Calls.
        if (pRequest.get_header_value("Authorization") != "Bearer " + _token)
            reply = Failure(401, "Wrong token");
        else if (pRequest.target.starts_with(BASE_PATH))
            reply = Answer({pRequest.method, pRequest.target.substr(BASE_PATH.size()),
                            pRequest.get_header_value("Content-Type"), pRequest.body});
        pResponse.status = reply.status;
        pResponse.set_content(reply.body, "application/json");
    };
    _server->Get(".*", handle).Post(".*", handle).Delete(".*", handle);
    // An idle connection would hold up the destructor.
    _server->set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);
    // Binding here, before the thread starts, makes the port known to Url as soon as the
    // constructor returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0)
        throw std::runtime_error("the stand-in service found no free port");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Waits for the loop to run, because stop() acts on a running server: a destructor that came
    // too early would wait in its join for ever.
    while (!_server->is_running())
        std::this_thread::yield();
}

StandinService::~StandinService() {
    // Wakes a hung Answer first; otherwise its worker would never finish, and the join below would
    // not return.
    Intercept({});
    _server->stop();
    _thread.join();
}

std::string StandinService::Url() const {
    return fmt::format("http://127.0.0.1:{}/app", _port);
}

void StandinService::Intercept(Interceptor pInterceptor) {
    const std::lock_guard lock(_mutex);
    _interceptor = std::move(pInterceptor);
    // Interceptors cannot be compared with each other, so a waiting Answer watches this count to
    // see that a new one was set.
    ++_interceptorCount;
    _interceptorChanged.notify_all();
}

void StandinService::FailAll(int pStatus) {
    Intercept([pStatus](const Call&) { return Failure(pStatus, "Told to fail"); });
}

void StandinService::SetTime(int64_t pSeconds) {
    const std::lock_guard lock(_mutex);
    _time = pSeconds;
}

void StandinService::PutGroup(const Json& pGroup) {
    const std::lock_guard lock(_mutex);
    _groups[pGroup.at("group_id")] = pGroup;
}

std::vector<StandinService::Call> StandinService::Calls() const {
    const std::lock_guard lock(_mutex);
    // The copy is made under the lock, so the caller can read it while the service's thread
    // records more calls.
    return _calls;
}

std::map<std::string, Json> StandinService::Groups() const {
    const std::lock_guard lock(_mutex);
    return _groups;
}

std::map<std::string, Json> StandinService::Users() const {
    const std::lock_guard lock(_mutex);
    return _users;
}

Reply StandinService::Answer(const Call& pCall) {
    std::unique_lock lock(_mutex);
    // Recorded before the interceptor has its say, so calls that are made to fail or hang are
    // listed too.
    _calls.push_back(pCall);
    if (const std::optional<Reply> reply = _interceptor ? _interceptor(pCall) : std::nullopt) {
        if (reply->status != Reply::HANG)
            return *reply;
        // Waiting releases the mutex, so Intercept can get in. Any later Intercept, FailAll
        // included, ends the wait, and the call gets 503 without touching groups or users.
        _interceptorChanged.wait(lock, [this, count = _interceptorCount] { return _interceptorCount != count; });
        return Failure(503, "Too late");
    }

    const bool isPost = pCall.method == "POST";
    if (isPost && pCall.contentType != "application/json")
        return Failure(415, "Not JSON");
    // A body that does not parse and a field that at() does not find both throw Json::exception,
    // and so end as 400.
    try {
        const std::vector<std::string> path = Segments(pCall.path);
        const Json body = isPost ? Json::parse(pCall.body) : Json();
        if (path.front() == "group")
            return AnswerGroup(pCall.method, path, body);
        return path.front() == "user" && isPost ? AnswerUser(path, body) : Failure(404, "No such path");
    } catch (const Json::exception&) {
        return Failure(400, "Malformed body");
    }
}

Reply StandinService::AnswerGroup(const std::string& pMethod, const std::vector<std::string>& pPath,
                                  const Json& pBody) {
    const bool isPost = pMethod == "POST";
    // A POST to "group" creates a group if its body has no group_id; with one, it updates the name
    // and type of that group further down.
    if (pPath.size() == 1 && isPost && !pBody.contains("group_id")) {
        const std::string code = RandomText(CODE_LENGTH);
        _groups[code] = {
            {"name", pBody.at("name")}, {"id", code}, {"type", ""}, {"group_id", code}, {"activities", Json::array()}};
        return Success("group", _groups[code]);
    }

    const std::string code = pPath.size() > 1 ? pPath[1] : pBody.at("group_id").get<std::string>();
    // Comes before the check that the group exists, so deleting an unknown code also gives 200
    // with "{}".
    if (pPath.size() == 2 && pMethod == "DELETE") {
        _groups.erase(code);
        return {};
    }
    if (!_groups.contains(code))
        return Failure(404, "No such group");
    Json& group = _groups[code];
    // A download is the bare group, without the success wrapper that the replies to changes have.
    if (pPath.size() == 2 && !isPost)
        return {200, group.dump()};

    if (pPath.size() == 1) {
        group["name"] = pBody.at("name");
        group["type"] = pBody.at("type");
    } else if (pPath.size() == 3 && pPath[2] == "activity" && isPost) {
        group["activities"].push_back(Stamped(pBody));
    } else if (pPath.size() == 3 && pPath[2] == "session" && isPost) {
        for (const Json& activity : pBody.at("activities"))
            group["activities"].push_back(Stamped(activity));
    } else {
        return Failure(404, "No such path");
    }
    return Success("group", group);
}

Reply StandinService::AnswerUser(const std::vector<std::string>& pPath, const Json& pBody) {
    if (pPath.size() == 1) {
        const Json fresh = {{"groups", Json::array()}, {"activities", Json::array()}, {"assessments", Json::array()}};
        // try_emplace keeps a user who is already known. The update then replaces just the
        // top-level fields that the body names, so lists gathered earlier stay unless the body
        // carries its own.
        Json& user = _users.try_emplace(pBody.at("user_id"), fresh).first->second;
        user.update(pBody);
        return Success("user", user);
    }
    if (pPath.size() != 3 || !_users.contains(pPath[1]))
        return Failure(404, "No such user");

    Json& user = _users[pPath[1]];
    if (pPath[2] == "activity")
        user["activities"].push_back(Stamped(pBody));
    else if (pPath[2] == "assessment")
        user["assessments"].push_back(Stamped(pBody));
    else if (pPath[2] == "group")
        user["groups"].push_back(pBody.at("group_id"));
    else
        return Failure(404, "No such path");
    return Success("user", user);
}

Json StandinService::Stamped(Json pRecord) const {
    // Replaces any timestamp the record brought. After SetTime(1000) it holds _seconds 1000 and
    // _nanoseconds 0.
    pRecord["timestamp"] = {{"_seconds", _time.value_or(std::time(nullptr))}, {"_nanoseconds", 0}};
    return pRecord;
}

} // namespace Quillon::Kinetra
