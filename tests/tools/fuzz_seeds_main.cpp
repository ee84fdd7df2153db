/*
 * Writes seed files for the fuzz targets into subfolders of the folder given. Store documents and
 * transfers come from sample data, group answers are fetched over HTTP from a running
 * StandinService, and step answers are literal JSON. Write puts each on disk. Outside the store
 * folder, a leading byte tells the target which of its two kinds of input follows.
 */
#include "data/record_json.h"
#include "data/store/store_format.h"
#include "data/store/transfer.h"
#include "data/sync/wire.h"
#include "support/sample_data.h"
#include "support/standin_service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <fstream>
#include <iostream>

using namespace Quillon::Kinetra;

namespace {

/// The targets of fuzz/ whose first byte chooses between two kinds of input.
constexpr char FIRST_KIND = '\0', SECOND_KIND = '\1';

void Write(const std::filesystem::path& pFolder, const std::string& pName, std::string_view pBytes) {
    std::filesystem::create_directories(pFolder);
    // Binary mode keeps the bytes as given, and the string_view carries its length, so a leading
    // zero byte is written like any other. A file of the same name is replaced.
    std::ofstream(pFolder / pName, std::ios::binary) << pBytes;
}

/// What the stand-in of the group service answers to the calls of a teacher's group and of a session in it.
std::map<std::string, std::string> ServiceAnswers(const QDateTime& pNow) {
    StandinService service;
    // A fixed time, an hour before pNow, keeps the stamps the same on every run. The group code is
    // still random, so these seeds differ in that.
    service.SetTime(pNow.addSecs(-3600).toSecsSinceEpoch());
    // The client takes scheme, host and port alone, so "/app" is cut off here and put back in each
    // path.
    httplib::Client client(service.Url().substr(0, service.Url().rfind("/app")));
    const httplib::Headers authorised = {{"Authorization", "Bearer " + service.Token()}};
    const auto post = [&](const std::string& pPath, const std::string& pBody) {
        return client.Post("/app/" + pPath, authorised, pBody, "application/json")->body;
    };

    std::map<std::string, std::string> answers;
    answers["created"] = post("group", CreateGroupRequest(QDate(2026, 3, 5)));
    // The code is the service's own choice, so the calls below can only be made once this answer
    // has been read.
    const std::string code = ReadCreateGroupResponse(answers["created"])->group.group_id;
    answers["empty-group"] = client.Get("/app/group/" + code, authorised)->body;
    CachedSessionData session{.CachedActivities = {{.id = "squats", .amount = 2.5, .unit = "minutes"},
                                                   {.id = "plank", .amount = 0.33, .unit = "minutes"}}};
    post("group/" + code + "/session", AddGroupSessionRequest(session));
    post("group/" + code + "/activity", AddActivityRequest({.id = "lunges", .amount = 1, .unit = "minutes"}));
    // By now the group holds squats, plank and lunges, in that order; the replies to the two posts
    // are not kept.
    answers["group"] = client.Get("/app/group/" + code, authorised)->body;
    return answers;
}

} // namespace

/// Writes the fuzz targets' first inputs from the sample data and the stand-ins' real answers: fuzz_seeds FOLDER.
int main(int pArgumentCount, char** pArguments) {
    if (pArgumentCount != 2) {
        std::cerr << "Usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = pArguments[1];
    // A fixed noon in place of the system's clock keeps the sample data the same from run to run.
    const QDateTime now(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);

    StoreDocument full;
    full.Put(Sample::Teacher());
    full.Put(Sample::Parent(now));
    full.Put(Sample::SixPlayers(now));
    StoreDocument first;
    // The smaller document: default data for each of the MAX_PLAYERS children, and a list with a
    // single new player.
    first.Put(ParentDataModel{.ChildData = std::vector<ChildDataModel>(MAX_PLAYERS)});
    first.Put(UserList{Sample::NewPlayer(3)});
    for (const auto& [name, document] : {std::pair{"full", full}, {"first-player", first}}) {
        Write(folder / "store", fmt::format("{}.json", name), document.Text());
        // Each document gives two transfer seeds: the whole of it encoded, as the second kind, and
        // its "Users" part as plain JSON, as the first.
        Write(folder / "transfer", fmt::format("{}.hex", name), SECOND_KIND + Transfer::Encode(document));
        Write(folder / "transfer", fmt::format("{}.json", name), FIRST_KIND + document.Only("Users").Text());
    }
    Write(folder / "store", "empty.json", "{}");

    // Only "created" has the success wrapper around its group, so it goes in as the other kind
    // than the two downloads.
    for (const auto& [name, answer] : ServiceAnswers(now))
        Write(folder / "service_answers", name + ".json", (name == "created" ? SECOND_KIND : FIRST_KIND) + answer);

    // As the health-data web API gives them.
    Write(folder / "step_answers", "token.json",
          SECOND_KIND + std::string(R"({"access_token":"a1b2","expires_in":3599,"scope":"fitness","token_type":)"
                                    R"("Bearer","id_token":"x.y.z"})"));
    // The std::string is needed: a char added to a bare literal would move its pointer instead of
    // putting the byte in front.
    Write(folder / "step_answers", "refused.json", SECOND_KIND + std::string(R"({"error":"invalid_grant"})"));
    // The first bucket spans one day and holds a single point of 1200 steps; the second has an
    // empty data set, so the seed also covers a bucket without points.
    Write(folder / "step_answers", "steps.json",
          FIRST_KIND + std::string(R"({"bucket":[{"startTimeMillis":"1772668800000","endTimeMillis":"1772755200000",)"
                                   R"("dataset":[{"dataSourceId":"derived:steps","point":[{"startTimeNanos":"1",)"
                                   R"("endTimeNanos":"2","dataTypeName":"com.google.step_count.delta",)"
                                   R"("originDataSourceId":"raw","value":[{"intVal":1200,"mapVal":[]}]}]}]},)"
                                   R"({"dataset":[{}]}]})"));
    return 0;
}
