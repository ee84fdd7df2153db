// The transfer import: only one to six sound profiles are taken, and what is taken goes out again the same.
#include "data/store/transfer.h"
#include "data/record_json.h"
#include "data/store/profile_check.h"
#include "data/store/stored_keys.h"
#include "fuzz_check.h"

#include <QByteArray>

#include <set>

using namespace Quillon::Kinetra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    if (pSize == 0)
        return 0;
    // The first byte chooses whether the rest is the pasted text itself or the text that it spells in hexadecimal,
    // which lets the fuzzer reach the profiles without having to learn the digits.
    const std::string_view rest = Fuzz::Text(pData + 1, pSize - 1);
    const std::string text =
        pData[0] % 2 ? std::string(rest) : QByteArray::fromStdString("~" + std::string(rest)).toHex().toStdString();

    const std::optional<UserList> users = Transfer::Decode(text);
    if (!users)
        return 0;

    FUZZ_CHECK(!users->empty() && users->size() <= MAX_PLAYERS);
    std::set<int> slots;
    for (const UserDataPtr& user : *users) {
        FUZZ_CHECK(user->Index >= 0 && user->Index < MAX_PLAYERS && slots.insert(user->Index).second);
        UserData copy = *user;
        FUZZ_CHECK(!MendProfile(copy));
    }

    // Saved on this device and sent on to the next, the profiles arrive as they were. The second save is the one
    // that writes the starting celebrations, which the first gives the profiles.
    StoreDocument store;
    store.Put(*users);
    store.Put(*users);
    const std::string sent = RecordJson::ToJson(*users);
    const std::optional<UserList> arrived = Transfer::Decode(Transfer::Encode(store));
    FUZZ_CHECK(arrived && RecordJson::ToJson(*arrived) == sent);
    return 0;
}
