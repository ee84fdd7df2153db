/*
 * Keeps the store file and the records in memory in step. Each change goes through InOneSave,
 * which reads the file into a draft, lets the requests edit it, writes it once and then publishes
 * the result to the proxies. Requests sent while a draft is open join it, so several changes can
 * share one write. A failed write raises a counter, by which SetUserData and Saves notice the
 * failure. Profiles that could not be stored wait in a list that later saves, a timer and the
 * closing of the component try again.
 */
#include "data/data_manager.h"

#include "data/data_manager_mediator.h"
#include "data/parent_proxy.h"
#include "data/store/edits.h"
#include "data/store/profile_check.h"
#include "data/store/transfer.h"
#include "data/teacher_proxy.h"
#include "data/user_proxy.h"
#include "engine/core/per_run.h"
#include "engine/io/files.h"

#include <QScopeGuard>

namespace Quillon::Kinetra {
namespace {

PerRun<Handle<DataManager>> s_Instance;
/// How often what could not be saved is tried again while the app is open.
constexpr float RETRY_SECONDS = 30;

// Each decoding of the profiles goes through here, so the mending is done for loads and for
// changes alike.
UserList DecodeUsers(const StoreDocument& pDocument) {
    UserList users = pDocument.Users();
    MendLoadedProfiles(users);
    return users;
}

void ClearActivePlayer() {
    if (UserProxy* proxy = Facade::RetrieveProxy<UserProxy>())
        proxy->SetUser(nullptr);
}

} // namespace

/// The file as it was read, and the keys that have been decoded in order to change them.
struct DataManager::Draft {
    StoreDocument document;
    // Empty here, or null for the two below, means that the key was not changed and stays in the
    // file as it was read.
    std::optional<UserList> users = {};
    ParentDataModelPtr parent = {};
    TeacherDataModelPtr teacher = {};
    bool deleted = false;
};

DataManager::DataManager() : _store(Files::DataFolder()), _teams(Files::DataFolder()) {}

DataManager::~DataManager() = default;

DataManager& DataManager::Instance() {
    return **s_Instance;
}

void DataManager::OnCreated() {
    s_Instance = this;
    _mediator = MakeMediator<DataManagerMediator>(*this);
    _teams.Check();
    // A save that returned and then did not reach the disk is written again by the files themselves, and read back
    // meanwhile; the child is told of it as of one that failed at once.
    Files::OnLost().Add(*this, [this](const std::filesystem::path& pPath, const Files::WriteResult& pFailure) {
        // Losses are reported by path, and only those of the store's own file concern the player.
        if (pPath == _store.Path())
            if (auto* proxy = Facade::RetrieveProxy<UserProxy>())
                proxy->TellOfFailedSave(pFailure);
    });
}

void DataManager::OnUpdate(float pDeltaTime) {
    if (_unsavedUsers.empty())
        return;
    if ((_secondsSinceUnsaved += pDeltaTime) >= RETRY_SECONDS)
        SaveUnsaved();
}

void DataManager::OnDestroyed() {
    // The app is closing: this is the last chance.
    SaveUnsaved();
}

void DataManager::SaveUnsaved() {
    _secondsSinceUnsaved = 0;
    // An empty request is enough, because InOneSave adds the waiting profiles by itself.
    if (!_unsavedUsers.empty())
        InOneSave([] {});
}

TeamDataPtr DataManager::GetTeamByAbbreviation(std::string_view pAbbreviation) {
    const TeamList& teams = GetCachedTeams();
    const auto found = std::ranges::find(teams, pAbbreviation, &TeamData::Abbreviation);
    return found != teams.end() ? *found : nullptr;
}

bool DataManager::InOneSave(const Action& pRequests) {
    // A nested call only adds to the open draft. Its true means that the requests ran, not that
    // they are on the disk; that is known when the outermost call returns.
    if (_draft) {
        pRequests();
        return true;
    }

    std::optional<StoreDocument> document = _store.Read();
    if (!document) {
        ++_failedSaves;
        return false;
    }
    _draft = std::make_unique<Draft>(Draft{std::move(*document)});
    // The draft must go on each way out, including an exception. One left behind would make later
    // calls join it and never write.
    const auto endDraft = qScopeGuard([this] { _draft.reset(); });
    // What earlier saves could not store goes with this one. The requests come after it and have the last word.
    if (!_unsavedUsers.empty()) {
        _draft->users = DecodeUsers(_draft->document);
        for (const UserDataPtr& user : _unsavedUsers)
            Edits::PutUser(*_draft->users, user);
    }
    pRequests();

    // Requests that touched nothing cost no write, and do not count as a save.
    if (!_draft->users && !_draft->parent && !_draft->teacher && !_draft->deleted)
        return true;
    // An empty list is not put, so it cannot wipe the profiles key. Deleting the profiles is a
    // request of its own.
    if (_draft->users && !_draft->users->empty())
        _draft->document.Put(*_draft->users);
    if (_draft->parent)
        _draft->document.Put(*_draft->parent);
    if (_draft->teacher)
        _draft->document.Put(*_draft->teacher);
    if (!_store.Write(_draft->document)) {
        ++_failedSaves;
        return false;
    }
    // Cleared only after the write has worked; until then the waiting profiles are the only copy
    // of their changes.
    _unsavedUsers.clear();
    ++_savesDone;
    Publish(*_draft);
    return true;
}

// Compares the count of failures before and after, since requests travel as notifications and
// return nothing. The handle is checked again because the requests may end the manager. Without a
// manager the answer is true.
bool DataManager::Saves(const Action& pRequests) {
    const Handle<DataManager> manager = *s_Instance;
    const int failed = manager ? manager->_failedSaves : 0;
    pRequests();
    return !manager || manager->_failedSaves == failed;
}

void DataManager::Publish(const Draft& pSaved) {
    if (auto* proxy = Facade::RetrieveProxy<ParentProxy>(); proxy && pSaved.parent)
        proxy->SetParentData(pSaved.parent);
    if (auto* proxy = Facade::RetrieveProxy<TeacherProxy>(); proxy && pSaved.teacher)
        proxy->SetTeacherData(pSaved.teacher);

    // The active player may be in mid-game with unsaved counters, so only the store's own fields are taken over.
    const auto* proxy = Facade::RetrieveProxy<UserProxy>();
    // A temporary player is left alone, as is one whose slot is not in the saved list.
    const UserDataPtr active = proxy ? proxy->GetUser() : nullptr;
    if (active && !active->IsTempUser && pSaved.users) {
        if (const UserDataPtr stored = Edits::FindUser(*pSaved.users, active->Index))
            Edits::TakeStoreOwnedFields(*active, *stored);
    }
}

UserList DataManager::LoadUsers() {
    UserList users = DecodeUsers(_store.Read().value_or(StoreDocument()));
    // Copies, because the caller owns what it gets and may change it, while the waiting profile
    // must stay as it was when its save failed.
    for (const UserDataPtr& unsaved : _unsavedUsers)
        Edits::PutUser(users, std::make_shared<UserData>(*unsaved));
    // The team is looked up anew from its abbreviation, and is null when the database has no such
    // team.
    for (const UserDataPtr& user : users)
        user->Team = GetTeamByAbbreviation(user->TeamAbbreviation);
    return users;
}

ParentDataModelPtr DataManager::LoadParentData() {
    return std::make_shared<ParentDataModel>(_store.Read().value_or(StoreDocument()).ParentData());
}

TeacherDataModelPtr DataManager::LoadTeacherData() {
    return std::make_shared<TeacherDataModel>(_store.Read().value_or(StoreDocument()).TeacherData());
}

void DataManager::SetUserData(const UserDataPtr& pUser) {
    // ChangeUsers returns nothing, so a risen count is the sign that this save failed.
    const int failed = _failedSaves;
    ChangeUsers([&](UserList& pUsers) { Edits::PutUser(pUsers, pUser); });
    if (_failedSaves == failed)
        return;
    // Kept to go with the next save that works, and read back meanwhile.
    std::erase_if(_unsavedUsers, [&](const UserDataPtr& pUnsaved) { return pUnsaved->Index == pUser->Index; });
    _unsavedUsers.push_back(pUser);
}

void DataManager::SetParentData(const ParentDataModelPtr& pParent) {
    InOneSave([&] { _draft->parent = pParent; });
}

void DataManager::SetTeacherData(const TeacherDataModelPtr& pTeacher) {
    InOneSave([&] { _draft->teacher = pTeacher; });
}

bool DataManager::DeleteAllUserData() {
    const bool saved = InOneSave([this] {
        if (!_draft->document.Has(StoreDocument::USERS))
            return;
        // Waiting profiles may already have been merged into the draft. Without this they would be
        // put back into the document after the key was deleted.
        _draft->users.reset();
        _draft->document.Delete(StoreDocument::USERS);
        _draft->deleted = true;
    });
    if (saved)
        ClearActivePlayer();
    return saved;
}

void DataManager::ChangeUsers(const std::function<void(UserList&)>& pChange) {
    InOneSave([&] {
        // Decoded once for each draft, so that a second change in the same save builds on the
        // first instead of starting again from the file.
        if (!_draft->users)
            _draft->users = DecodeUsers(_draft->document);
        pChange(*_draft->users);
    });
}

void DataManager::ChangeParent(const std::function<void(ParentDataModel&)>& pChange) {
    InOneSave([&] {
        if (!_draft->parent)
            _draft->parent = std::make_shared<ParentDataModel>(_draft->document.ParentData());
        pChange(*_draft->parent);
    });
}

void DataManager::ChangeTeacher(const std::function<void(TeacherDataModel&)>& pChange) {
    InOneSave([&] {
        if (!_draft->teacher)
            _draft->teacher = std::make_shared<TeacherDataModel>(_draft->document.TeacherData());
        pChange(*_draft->teacher);
    });
}

std::string DataManager::GetExportData() {
    return Transfer::Encode(_store.Read().value_or(StoreDocument()));
}

bool DataManager::SetImportData(std::string_view pText) {
    std::optional<UserList> users = Transfer::Decode(pText);
    // The text is decoded before a save is begun, so a bad one never reaches the store. The new
    // list takes the place of the whole draft list, including waiting profiles merged into it.
    if (!users || !InOneSave([&] { _draft->users = std::move(users); }))
        return false;
    // The active player belongs to the profiles that were just replaced.
    ClearActivePlayer();
    return true;
}

} // namespace Quillon::Kinetra
