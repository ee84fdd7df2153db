/*
 * Turns a store's profiles into hexadecimal text and back. Encode puts the marker before the
 * reduced document and writes the bytes as digits. Decode undoes these steps in reverse order and
 * gives up at the first one that fails, so a caller gets a mended list or none.
 */
#include "data/store/transfer.h"

#include "data/record_json.h"
#include "data/store/profile_check.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cctype>

namespace Quillon::Kinetra::Transfer {
namespace {

constexpr char MARKER = '~';

std::optional<std::string> FromHex(std::string_view pText) {
    QString text = QString::fromUtf8(pText.data(), std::ssize(pText));
    text.removeIf([](QChar pChar) { return pChar.isSpace(); });
    text.chop(text.size() % 2);
    const QByteArray digits = text.toLatin1();
    // QByteArray::fromHex skips characters that are not hexadecimal digits, so without this test a
    // damaged text would decode to shifted bytes instead of being refused.
    if (!std::ranges::all_of(digits, [](unsigned char pDigit) { return std::isxdigit(pDigit); }))
        return std::nullopt;
    return QByteArray::fromHex(digits).toStdString();
}

} // namespace

std::string Encode(const StoreDocument& pStore) {
    if (!pStore.Has(StoreDocument::USERS))
        return {};
    return QByteArray::fromStdString(MARKER + pStore.Only(StoreDocument::USERS).Text()).toHex().toUpper().toStdString();
}

std::optional<UserList> Decode(std::string_view pText) {
    const std::optional<std::string> bytes = FromHex(pText);
    if (!bytes || !bytes->starts_with(MARKER))
        return std::nullopt;
    const StoreDocument document = StoreDocument::Parse(std::string_view(*bytes).substr(1));
    // A document with another key beside the one that Encode writes is refused.
    if (!document.IsWhole() || document.Keys().size() != 1)
        return std::nullopt;
    try {
        // Mended as a load would mend them, since the export sent them as they were stored.
        UserList users = document.Users();
        MendLoadedProfiles(users);
        return users.empty() ? std::nullopt : std::optional(std::move(users));
    } catch (const RecordJson::FormatError&) {
        return std::nullopt;
    }
}

} // namespace Quillon::Kinetra::Transfer
