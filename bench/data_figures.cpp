#include "data/data_manager.h"
#include "data/user_proxy.h"
#include "engine/core/random.h"
#include "frame/notifications.h"
#include "support/figures.h"
#include "support/standin_service.h"

namespace Quillon::Kinetra {
namespace {

constexpr int ROUNDS = 50;

Sample::Store FullStore(int pOutboxRecords) {
    ParentDataModel parent = Sample::Parent(App::StartTime());
    // Deals the records out in turn by the remainder, so the numbers given to two children differ
    // by one at most.
    for (int record = 0; record < pOutboxRecords; ++record)
        parent.ChildData[record % MAX_PLAYERS].CachedActivities.push_back(
            {Random::Uuid(), "jumping-jacks", 1.67, "minutes"});
    return {.users = Sample::SixPlayers(App::StartTime()), .parent = parent};
}

// Times all 50 calls in one go and divides, since a single save may be too short to measure well.
double CpuOfEach(const Action& pSave) {
    const auto saveOften = [&] {
        for (int round = 0; round < ROUNDS; ++round)
            pSave();
    };
    return Figure::CpuMilliseconds(saveOften) / ROUNDS;
}

TEST(Figures, DataProfileSave) {
    App app(FullStore(0));
    app.Become(0);
    Figure::Under("Data: CPU for a save with six full profiles", CpuOfEach([&] { app.Player().Save(); }), 2, "ms");
}

// The dearest request: it decodes and writes both the profiles and the outboxes.
TEST(Figures, DataOutboxSave) {
    for (const int records : {2500, 5000, 10000}) {
        App app(FullStore(records));
        app.Become(0);
        const double time = CpuOfEach([] {
            SendNotification(Notifications::DATA_MANAGER_ADD_CHILD_ACTIVITY,
                             DataManager::AddActivityBody{0, {App::StartTime(), 60}});
        });
        // The limit grows in step with the outbox: 2500 records allow 8 ms, 5000 allow 16 and
        // 10000 allow 32. The 16.0 makes this a floating-point division.
        Figure::Under(fmt::format("Data: CPU for a save with {} outbox records", records), time, 16.0 * records / 5000,
                      "ms");
    }
}

TEST(Figures, DataSilentService) {
    StandinService service;
    // Set before the app is made, so that its first requests already meet the silence.
    service.FailAll(StandinService::Reply::HANG);
    App app(FullStore(100), {.settings = service.AppSettings()});
    app.WaitForView(ViewName::ViewUserSelect);
    app.Advance(2);
    // The longest step is kept, not the mean, because one blocking wait would vanish among 1500
    // steps.
    double longest = 0;
    for (int frame = 0; frame < 1500; ++frame)
        longest = std::max(longest, Figure::Milliseconds([&] { app.Step(); }));
    Figure::Under("Data: longest step while the service does not answer", longest, 16, "ms");
}

} // namespace
} // namespace Quillon::Kinetra
