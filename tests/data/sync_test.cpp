#include "data/data_fixture.h"

#include "data/sync/wire.h"
#include "engine/core/text.h"
#include "support/standin_service.h"

namespace Quillon::Kinetra {
namespace {

using namespace Notifications;
using Call = StandinService::Call;
using Json = StandinService::Json;
using Reply = StandinService::Reply;
using Level = Defines::QuickplaySchoolLevel;
using Defines::Workouts;
using testing::ElementsAre;

class Sync : public DataFixture {
protected:
    void SetUp() override {
        settings = service.AppSettings();
        // The service shares the NOW from which Activity counts its hours back, so the age of an
        // activity does not depend on the day the test runs.
        service.SetTime(NOW.toSecsSinceEpoch());
        Offer({});
    }

    void Finish() {
        Rig().AdvanceUntil([&] { return !Remote().IsProcessing(); });
    }
    // The first Finish lets an exchange already under way end, so that the notification starts a
    // fresh one. The second waits for that one, so the checks after a Cycle see its final state.
    void Cycle() {
        Finish();
        SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
        Finish();
    }

    static Json Activity(const char* pId, double pMinutes, int pHoursAgo) {
        return {{"id", pId},
                {"amount", pMinutes},
                {"timestamp", {{"_seconds", NOW.toSecsSinceEpoch() - pHoursAgo * 3600}}}};
    }
    void Offer(const std::vector<Json>& pActivities) {
        service.PutGroup({{"group_id", CODE}, {"activities", pActivities}});
    }
    // The lambda is called long after this method has returned, so it copies the method and the
    // reply. A nullopt leaves the request to the service itself. A later call takes the place of
    // the earlier interceptor, which lets tests change the answer inside a loop.
    void AnswerWith(const std::string& pMethod, const Reply& pReply) {
        service.Intercept(
            [=](const Call& pCall) { return pCall.method == pMethod ? std::optional(pReply) : std::nullopt; });
    }

    /// Each request as one line, without the children's accounts, which go out in every cycle.
    std::vector<std::string> Sent() const {
        std::vector<std::string> lines;
        for (const Call& call : service.Calls()) {
            // Just the exact path "user" is left out; "user/kid/activity" stays in. Trim removes
            // the space that an empty body leaves at the end, as in "DELETE group/OLD".
            if (call.path != "user")
                lines.push_back(Text::Trim(fmt::format("{} {} {}", call.method, call.path, call.body)));
        }
        return lines;
    }

    static constexpr const char* CODE = "K7PQ01";
    StandinService service;
};

TEST_F(Sync, ACycleSendsEveryKindInOrderAndEmptiesTheOutboxes) {
    TeacherDataModel teacher = Sample::Teacher(1);
    teacher.Groups[0].Updated = true;
    teacher.Groups[0].CachedActivities = {{"a", "lunges", 0.5, "minutes"}};
    teacher.Groups[0].CachedSessions = {{"b", {{"c", "squats", 0.33, "minutes"}}}};
    teacher.GroupsToDelete = {"OLD"};
    ParentDataModel parent = Sample::Parent();
    parent.ChildData[1].UserId = "kid";
    // Child 1 is in the teacher's own group. What the teacher's part uploads therefore comes back
    // with the GET of the same cycle and goes out once more for "kid", which works only because
    // the uploads come before the download.
    parent.ChildData[1].Groups = {CODE};
    Start({.users = {Sample::NewPlayer(1)}, .parent = parent, .teacher = teacher});
    // The values go by position: 50 and 70 are sent as height and weight, 12, 100 and 9 as
    // push-ups, plank and jump, and 0, 1, 2 as the answers. The plank is held in seconds, so 100
    // goes out as 100 / 60 = 1.67 minutes.
    const FitnessAssessmentDataModel assessment{
        NOW, "Ada", "girl", QDateTime(QDate(2015, 3, 7), QTime(0, 0), Qt::UTC), 50, 70, 12, 100, 9, 0, 1, 2};
    SendNotification(DATA_MANAGER_ADD_FITNESS_ASSESSMENT, DataManager::AddFitnessAssessmentBody{1, assessment});
    Finish();

    EXPECT_THAT(
        Sent(),
        ElementsAre(
            R"(POST group {"group_id":"K7PQ01","name":"Room 12 Rockets","type":"elementary","start_date":"","end_date":""})",
            R"(POST group/K7PQ01/activity {"id":"lunges","amount":0.5,"unit":"minutes"})",
            R"(POST group/K7PQ01/session {"activities":[{"id":"squats","amount":0.33,"unit":"minutes"}]})",
            "DELETE group/OLD", "GET group/K7PQ01",
            R"(POST user/kid/activity {"id":"lunges","amount":0.5,"unit":"minutes"})",
            // The group's 0.33 minutes come down as 19 whole seconds.
            R"(POST user/kid/activity {"id":"squats","amount":0.32,"unit":"minutes"})",
            R"(POST user/kid/assessment {"weight":70,"height":50,"activities":[{"id":"push-ups","amount":12.0,"unit":"count"},)"
            R"({"id":"plank","amount":1.67,"unit":"minutes"},{"id":"vertical-jump","amount":9.0,"unit":"count"}],)"
            R"("answers":[{"id":"feel-about-excercising","answer":0},{"id":"exercise-time-per-day","answer":1},)"
            R"({"id":"exercise-goal-per-day","answer":2}]})"));
    // Call 3 is the DELETE, after the three POSTs for the group; having no body, it names no
    // content type. Call 5 is the account of "kid", whose birthdate is written without leading
    // zeros.
    EXPECT_EQ(service.Calls().at(3).contentType, "");
    EXPECT_EQ(service.Calls().at(5).body,
              R"({"user_id":"kid","birthdate":"2015-3-7","zipcode":"12345","gender":"girl"})");
    EXPECT_TRUE(service.Users().contains(Stored().parent->ChildData[5].UserId));
    // The whole saved text is searched, so an entry left behind in either the teacher's or the
    // parent's data would be found.
    EXPECT_THAT(StoreText(), testing::Not(testing::ContainsRegex(R"("guid"|OLD|"Updated":true)")));
    EXPECT_FALSE(Logged(service.Token()));
}

TEST_F(Sync, OnlyStatus200CountsAndTheNextCycleComesByItself) {
    Start({.teacher = TeacherDataModel{.GroupsToDelete = {"A", "B"}}});
    service.Intercept(
        [](const Call& pCall) { return pCall.path == "group/A" ? std::optional(Reply{201}) : std::nullopt; });
    // One cycle tries a failing request four times. The refused A does not hold up B, which goes
    // out between the first and second try of A and is not repeated, so the cycle makes five
    // requests.
    Cycle();
    EXPECT_THAT(Sent(),
                ElementsAre("DELETE group/A", "DELETE group/B", "DELETE group/A", "DELETE group/A", "DELETE group/A"));
    EXPECT_THAT(Stored().teacher->GroupsToDelete, ElementsAre("A"));
    // An answer without an error text is logged by its status.
    EXPECT_EQ(Logged("HTTP 201"), 4);
    EXPECT_EQ(std::ranges::count(Rig().logged, ""), 0);

    // A trigger takes the place of the timer that was running.
    Rig().Advance(10);
    Cycle();
    service.Intercept({});
    // Five requests in the first cycle and four for A in the second make 9. Had the first cycle's
    // timer kept running, it would have fired 10 seconds earlier, inside this wait, and the count
    // would be higher.
    Rig().Advance(RemoteDataManager::SECONDS_BETWEEN_CYCLES - 1);
    EXPECT_EQ(Sent().size(), 9);
    Rig().Advance(2);
    Finish();
    EXPECT_TRUE(Stored().teacher->GroupsToDelete.empty());
}

TEST_F(Sync, EveryRecordArrivesAfterErrorsTimeOutsGarbageAndARestart) {
    Start({.users = {Sample::NewPlayer(0)}, .parent = Sample::Parent(), .teacher = Sample::Teacher(1)});
    service.FailAll();
    Link(0, CODE);
    // Five activities of 60 to 300 seconds become 1 to 5 minutes. The group session of 360 seconds
    // is the sixth amount, and it reaches the child only by way of the group's download.
    for (int seconds = 60; seconds <= 300; seconds += 60)
        AddActivity(0, NOW, seconds);
    SendNotification(DATA_MANAGER_ADD_GROUP_SESSION,
                     DataManager::AddGroupSessionBody{CODE, {{NOW, 360, Workouts::Lunges}}});
    Finish();

    AnswerWith("POST", {Reply::HANG});
    const size_t calls = service.Calls().size();
    SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
    // The first POST is left hanging until it times out. The next one is then sent, and the
    // restart comes while that is still unanswered, so neither record may be dropped from its
    // outbox.
    Rig().AdvanceUntil([&] { return service.Calls().size() > calls; });
    Rig().Advance(RemoteDataManager::TIMEOUT_SECONDS + 1);
    Rig().AdvanceUntil([&] { return service.Calls().size() > calls + 1; });
    Rig().Restart();

    // The counter lives in the lambda between calls. Odd POSTs reach the service and even ones get
    // a 502 whose body is not valid UTF-8, while a GET gets status 200 with text that is not JSON.
    service.Intercept([count = 0](const Call& pCall) mutable -> std::optional<Reply> {
        if (pCall.method == "GET")
            return Reply{200, "<html>"};
        return ++count % 2 ? std::nullopt : std::optional(Reply{502, "\xFF"});
    });
    Cycle();
    EXPECT_TRUE(Logged("Error in processing request"));
    service.Intercept({});
    Cycle();

    std::vector<double> minutes;
    const Json user = service.Users().at(Parent().ChildData[0].UserId);
    for (const Json& activity : user["activities"])
        minutes.push_back(activity["amount"]);
    // The matcher wants exactly these six amounts, so a record sent twice fails here just as a
    // lost one does.
    EXPECT_THAT(minutes, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(Sync, LinkedChildrenGetEachRecentActivityOnce) {
    Start({.users = {Sample::NewPlayer(0), Sample::NewPlayer(1)}, .parent = Sample::Parent()});
    Link(0, CODE);
    Link(1, CODE);
    const std::vector<Json> all = {Activity("lunges", 0.83, 1), Activity("plank", 0.35, 2), Activity("squats", 0.99, 3),
                                   Activity("sit-ups", 1, 49)};
    Offer(all);
    Cycle();
    // Both children are in the same group, and one download serves them both.
    EXPECT_EQ(std::ranges::count(Sent(), "GET group/K7PQ01"), 1);

    // The activities vanish from the download, return, give way to the 49-hour-old one and return
    // again. One that has been counted must be remembered through the gaps, or the third or fifth
    // offer would add it anew.
    for (const auto& activities : {{}, all, {all[3]}, all}) {
        Offer(activities);
        Cycle();
    }
    for (const UserDataPtr& user : Stored().users) {
        using testing::_;
        // Minutes are cut to whole seconds, and a float's error does not cut 0.35 minutes to 20 s.
        EXPECT_THAT(user->ActivityData, ElementsAre(testing::FieldsAre(_, 49, Workouts::Lunges),
                                                    testing::FieldsAre(_, 21, Workouts::PushUpWorkout),
                                                    testing::FieldsAre(_, 59, Workouts::Squats)));
        EXPECT_EQ(service.Users().at(Parent().ChildData[user->Index].UserId)["activities"].size(), 3);
    }
}

TEST_F(Sync, DamagedDownloadsChangeNothing) {
    Start({.users = {Sample::NewPlayer(0)}, .parent = Sample::Parent()});
    Link(0, CODE);
    Cycle();
    // The snapshot is taken after a good cycle, so whatever a normal run stores is already in it
    // and a difference can come only from the damaged answer.
    const std::string before = StoreText();
    for (const char* body :
         {"", "null", "[]", R"({"group_id":7})", R"({"group_id":"K7PQ01","activities":[{"amount":1e300}]})",
          R"({"group_id":"K7PQ01","activities":[{"timestamp":{"_seconds":9223372036854775807}}]})"}) {
        AnswerWith("GET", {200, body});
        Cycle();
        EXPECT_EQ(StoreText(), before) << body;
    }
}

TEST_F(Sync, ADownloadCountsOnlyForTheGroupThatWasAskedFor) {
    Start({.users = {Sample::NewPlayer(0), Sample::NewPlayer(1)}, .parent = Sample::Parent()});
    Link(0, CODE);
    Link(1, "OTHER");
    service.PutGroup({{"group_id", "OTHER"}, {"activities", Json::array()}});
    // The answer to the request for CODE names the group of the other child. Going by the request
    // alone would give the squats to player 0, and going by the name in the answer would give them
    // to player 1; neither may get them.
    const Json answer = {{"group_id", "OTHER"}, {"activities", {Activity("squats", 1, 1)}}};
    service.Intercept([&](const Call& pCall) {
        return pCall.path == fmt::format("group/{}", CODE) ? std::optional<Reply>({200, answer.dump()}) : std::nullopt;
    });
    Cycle();
    for (const UserDataPtr& user : Stored().users)
        EXPECT_THAT(user->ActivityData, testing::IsEmpty());
}

TEST_F(Sync, ACodeCannotLeaveItsPathSegment) {
    Start({.users = {Sample::NewPlayer(0)}, .parent = Sample::Parent()});
    AnswerWith("GET", {});
    // An empty code, "." and ".." would change which path is meant, so no request is made for
    // them. In the last code the dots are part of a longer segment and may stay, while the slash
    // and the other reserved characters are percent-encoded, é as its two UTF-8 bytes.
    for (const char* code : {"", ".", "..", "../user?a=b#c é"})
        Link(0, code);
    Cycle();
    EXPECT_THAT(Sent(), ElementsAre("GET group/..%2Fuser%3Fa%3Db%23c%20%C3%A9"));
}

TEST_F(Sync, AnEditMadeWhileAnUpdateIsUnderWayIsSentToo) {
    Start({.teacher = Sample::Teacher(1)});
    EXPECT_TRUE(Teacher().SaveGroupData({.Name = "FIRST", .Code = CODE, .SchoolLevel = Level::Middle}));
    SendNotification(REMOTE_DATA_MANAGER_SEND_DATA);
    // These saves come while "middle" is on its way. If the end of that request simply cleared
    // Updated, "high" would never be sent. The second save changes nothing more and must not lose
    // the mark either.
    for (int save = 0; save < 2; ++save)
        EXPECT_TRUE(Teacher().SaveGroupData({.Name = "FIRST", .Code = CODE, .SchoolLevel = Level::High}));
    Cycle();
    EXPECT_EQ(service.Groups().at(CODE)["type"], "high");
    EXPECT_FALSE(Stored().teacher->Groups.at(0).Updated);
}

TEST_F(Sync, WorkOfDeletedPlayersIsStillSent) {
    Start({.users = {Sample::NewPlayer(0)}, .parent = Sample::Parent()});
    for (int count = 0; count < 5; ++count)
        AddActivity(0, NOW);
    // Waits until the first activity has left the outbox, so the deletion falls in the middle of
    // the sending. Exactly five requests then show that none was lost or repeated.
    Rig().AdvanceUntil([&] { return Parent().ChildData[0].CachedActivities.size() < 5; });
    SendNotification(DATA_MANAGER_DELETE_ALL_USER_DATA);
    Finish();
    EXPECT_EQ(Sent().size(), 5);
    EXPECT_THAT(Stored().parent->ChildData[0].CachedActivities, testing::IsEmpty());
}

class CreationListener final : public Mediator {
public:
    explicit CreationListener(const Owner& pOwner) : Mediator("CreationListener", pOwner) {
        Listen<std::string>(REMOTE_DATA_MANAGER_GROUP_CREATED, [this](const std::string& pCode) { answer = pCode; });
        Listen(REMOTE_DATA_MANAGER_GROUP_CREATE_FAILED, [this] { answer = "failed"; });
    }

    // Empty until one of the two notifications arrives, which is what the test waits for. It is
    // reset before each case, or the wait would end at once on the answer before.
    std::optional<std::string> answer;
};

TEST_F(Sync, CreatingAGroupNeedsAnAnswerOf200WithAGroupId) {
    Start();
    const auto listener = MakeMediator<CreationListener>(Remote());
    // Status 200 and a group_id decide the outcome; the "success" field and the message do not, as
    // the second and third cases show.
    const std::pair<Reply, const char*> cases[] = {
        {{200, R"({"group":{"group_id":"G"}})"}, "G"},
        {{200, R"({"success":false,"message":"failed","group":{"group_id":"G"}})"}, "G"},
        {{200, R"({"success":true,"group":{}})"}, "failed"},
        {{200, "oops"}, "failed"},
        {{201, R"({"group":{"group_id":"G"}})"}, "failed"},
    };
    for (const auto& [reply, expected] : cases) {
        AnswerWith("POST", reply);
        listener->answer.reset();
        SendNotification(REMOTE_DATA_MANAGER_CREATE_GROUP);
        Rig().AdvanceUntil([&] { return listener->answer.has_value(); });
        EXPECT_EQ(listener->answer, expected) << reply.body;
    }
    // One request for each case: a failed creation is not tried again, unlike the entries of the
    // outboxes.
    EXPECT_EQ(service.Calls().size(), std::size(cases));
    // The end date is a year after the start. As 2025 has no 29 February, it falls on the 28th.
    EXPECT_EQ(CreateGroupRequest(QDate(2024, 2, 29)), R"({"name":"","start_date":"2024-2-29","end_date":"2025-2-28"})");
}

TEST_F(Sync, WithNoServiceTheOutboxesWait) {
    // Start has not run yet, so the app comes up without an address for the service.
    settings.clear();
    Start({.users = {Sample::NewPlayer(0)}, .parent = Sample::Parent()});
    const auto listener = MakeMediator<CreationListener>(Remote());
    AddActivity(0, NOW);
    SendNotification(REMOTE_DATA_MANAGER_CREATE_GROUP);
    EXPECT_EQ(Http::PendingCount(), 0);
    Rig().Advance(1);
    EXPECT_EQ(listener->answer, "failed");
    EXPECT_EQ(Stored().parent->ChildData[0].CachedActivities.size(), 1);
    EXPECT_EQ(Logged("No group-data service"), 1);
}

} // namespace
} // namespace Quillon::Kinetra
