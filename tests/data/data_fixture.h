/*
 * Gives the data tests an engine made on first use, a store file filled with sample records, and
 * short forms of the notifications they send. Start writes the file and restarts the engine, which
 * then loads it. Results can be seen from two sides: Stored and StoreText read the file, while
 * Player, Teacher and Parent ask the running proxies.
 */
#pragma once

#include "data/data_manager.h"
#include "data/initialize_parent_data_command.h"
#include "data/parent_proxy.h"
#include "data/sync/remote_data_manager.h"
#include "data/teacher_proxy.h"
#include "data/user_proxy.h"
#include "engine/io/files.h"
#include "frame/bus/mediator.h"
#include "support/app.h"

namespace Quillon::Kinetra {

/// Runs the data manager, the sync client and the proxies on a bare engine, with no screens.
class DataFixture : public testing::Test {
protected:
    static inline const QDateTime NOW{QDate(2026, 3, 10), QTime(15, 0), Qt::UTC};

    class DataDriver final : public Driver {
    public:
        explicit DataDriver(const Settings::Values& pSettings) : Driver({.settings = pSettings}, false) {}

    private:
        void OnStarted() override {
            Scene::Root().CreateChild("DataManager").AddComponent<DataManager>();
            Scene::Root().CreateChild("RemoteDataManager").AddComponent<RemoteDataManager>();
            Facade::RegisterProxy(std::make_shared<UserProxy>());
            std::make_shared<InitializeParentDataCommand>()->Execute({});
        }
    };

    // The engine takes the settings as they are at the first call. Folder and Start come through
    // here too, so a test must change the settings before it uses any of them.
    Driver& Rig() { return _driver ? *_driver : _driver.emplace(settings); }
    const std::filesystem::path& Folder() { return Rig().DataFolder(); }
    void Start(const Sample::Store& pStore = {}) {
        Sample::Seed(Folder(), pStore);
        // Asking for the folder has already started the engine, so the restart is what makes it
        // read the seeded file.
        Rig().Restart();
    }

    // Throws when the file cannot be read, which fails the test.
    std::string StoreText() { return Files::Read(Folder() / StoreFile::NAME).value(); }
    Sample::Store Stored() { return Sample::Stored(Folder()); }
    long Logged(std::string_view pText) {
        return std::ranges::count_if(Rig().logged,
                                     [&](const std::string& pLine) { return pLine.find(pText) != std::string::npos; });
    }

    static UserProxy& Player() { return *Mediator::GetUserProxy(); }
    static TeacherProxy& Teacher() { return *Mediator::GetTeacherProxy(); }
    // Returns a copy: changes to it do not reach the proxy, and a copy kept from before a request
    // does not show its effect.
    static ParentDataModel Parent() { return *Mediator::GetParentProxy()->ParentData(); }
    static RemoteDataManager& Remote() { return *Scene::FindComponent<RemoteDataManager>(); }

    // The position counts loaded profiles and is not the slot: if slot 2 holds the only profile,
    // its position is 0. A position past the end throws.
    static void Play(int pPosition) { Player().SetUser(DataManager::Instance().LoadUsers().at(pPosition)); }
    static void AddActivity(int pSlot, const QDateTime& pTime, int pSeconds = 60) {
        SendNotification(Notifications::DATA_MANAGER_ADD_CHILD_ACTIVITY,
                         DataManager::AddActivityBody{pSlot, {pTime, pSeconds, Defines::Workouts::Squats}});
    }
    static void Link(int pSlot, const std::string& pCode) {
        SendNotification(Notifications::DATA_MANAGER_ADD_GROUP_TO_USER, DataManager::AddGroupToUserBody{pSlot, pCode});
    }

    Settings::Values settings;

private:
    std::optional<DataDriver> _driver;
};

} // namespace Quillon::Kinetra
