// The store file's reader: what it salvages can be decoded, and what it writes reads back as it was.
#include "data/record_json.h"
#include "data/store/profile_check.h"
#include "data/store/store_format.h"
#include "fuzz_check.h"

using namespace Quillon::Kinetra;

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    StoreDocument document = StoreDocument::Parse(Fuzz::Text(pData, pSize));

    // What was split off is kept as it was.
    const StoreDocument again = StoreDocument::Parse(document.Text());
    FUZZ_CHECK(again.IsWhole() && again.Keys() == document.Keys() && again.Text() == document.Text());

    document.DropUnreadable();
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

    // As the data manager loads them.
    for (const UserDataPtr& user : users) {
        MendProfile(*user);
        FUZZ_CHECK(!MendProfile(*user));
    }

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
