// The store file's reader: it keeps a damaged file whole under another name, what it salvages can be decoded, and
// what is saved reads back as it was.
#include "data/record_json.h"
#include "data/store/profile_check.h"
#include "data/store/store_file.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "fuzz_check.h"

#include <set>

#include <unistd.h>

using namespace Quillon;
using namespace Quillon::Kinetra;

namespace {

/// The data folder of this run.
std::filesystem::path s_Folder;

/// The document holding the three values, saved twice so that the first save's own changes are behind it.
StoreDocument Saved(const UserList& pUsers, const ParentDataModel& pParent, const TeacherDataModel& pTeacher) {
    StoreDocument document;
    for (int save = 0; save < 2; ++save) {
        document.Put(pTeacher);
        document.Put(pParent);
        if (!pUsers.empty())
            document.Put(pUsers);
    }
    return document;
}

std::optional<StoreDocument> ReadFile(std::string_view pBytes) {
    // The last run's saves land before their folder goes, and the file is on the disk as if found at start.
    Files::Settle();
    std::filesystem::remove_all(s_Folder);
    std::filesystem::create_directory(s_Folder);
    FUZZ_CHECK(Files::WriteNow(s_Folder / StoreFile::NAME, pBytes));
    std::optional<StoreDocument> document = StoreFile(s_Folder).Read();
    FUZZ_CHECK(document);

    // Nothing is lost: a file that is not kept as it is lies beside it, byte for byte.
    const auto kept = Files::Read(s_Folder / StoreFile::NAME);
    if (kept != pBytes)
        FUZZ_CHECK(Files::Read(s_Folder / "store.damaged-1.json") == pBytes && kept == document->Text());
    // And the file is sound now.
    const std::optional<StoreDocument> again = StoreFile(s_Folder).Read();
    FUZZ_CHECK(again && again->Text() == document->Text() &&
               !std::filesystem::exists(s_Folder / "store.damaged-2.json"));
    return document;
}

} // namespace

// What reaches the disk, and when, is the durability tests' to check, and a disk that other work shares would take most
// of each run to flush: here a flush is taken as done.
extern "C" int fsync(int) {
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    s_Folder = std::filesystem::temp_directory_path() / fmt::format("kinetra-fuzz-store-{}", ::getpid());
    std::atexit([] { std::filesystem::remove_all(s_Folder); });
    Log::SetSink([](Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    const std::string_view bytes = Fuzz::Text(pData, pSize);
    // What was split off is kept as it was.
    const StoreDocument parsed = StoreDocument::Parse(bytes);
    const StoreDocument reparsed = StoreDocument::Parse(parsed.Text());
    FUZZ_CHECK(reparsed.IsWhole() && reparsed.Keys() == parsed.Keys() && reparsed.Text() == parsed.Text());

    const StoreDocument document = *ReadFile(bytes);
    UserList users;
    ParentDataModel parent;
    TeacherDataModel teacher;
    try {
        users = document.Users();
        parent = document.ParentData();
        teacher = document.TeacherData();
    } catch (const RecordJson::FormatError&) {
        FUZZ_CHECK(!"a key that was kept cannot be read");
    }

    // As the data manager loads them: each in a slot of its own, and with nothing left to mend.
    MendLoadedProfiles(users);
    std::set<int> slots;
    for (const UserDataPtr& user : users)
        FUZZ_CHECK(user->Index >= 0 && user->Index < MAX_PLAYERS && slots.insert(user->Index).second &&
                   !MendProfile(*user));

    const StoreDocument saved = Saved(users, parent, teacher);
    const StoreDocument read = StoreDocument::Parse(saved.Text());
    FUZZ_CHECK(read.IsWhole());
    try {
        const UserList readUsers = read.Users();
        for (const UserDataPtr& user : readUsers)
            FUZZ_CHECK(!MendProfile(*user));
        FUZZ_CHECK(Saved(readUsers, read.ParentData(), read.TeacherData()).Text() == saved.Text());
    } catch (const RecordJson::FormatError&) {
        FUZZ_CHECK(!"what was saved cannot be read");
    }
    return 0;
}
