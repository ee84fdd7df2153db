/*
 * Keeps the reminders still to be shown in one JSON file, and hands single ones to the
 * notification service over D-Bus. Change is the one way to write: it locks, reads through
 * Pending, lets its caller edit the list and saves it whole. Pending and Due read without the
 * lock. Due takes nothing out; Shown or Cancel has to do that.
 */
#include "engine/desktop/reminders.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QLockFile>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quillon {

namespace {

using Json = nlohmann::ordered_json;

constexpr int NOTIFY_TIMEOUT_MS = 2000;
constexpr int LOCK_TIMEOUT_MS = 3000;

// Times are kept without a zone, so that six in the evening stays six in the evening after a journey.
constexpr auto TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss";

std::string ToJson(const std::vector<Reminder>& pReminders) {
    Json list = Json::array();
    for (const auto& [id, title, text, time] : pReminders)
        list.push_back({{"id", id},
                        {"title", title},
                        {"text", text},
                        {"time", time.toLocalTime().toString(TIME_FORMAT).toStdString()}});
    // Invalid UTF-8 is written as replacement characters; the default handler would throw instead.
    return list.dump(1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

ReminderFile::ReminderFile(const std::filesystem::path& pDataFolder) : _path(pDataFolder / "reminders.json") {}

std::vector<Reminder> ReminderFile::Pending() const {
    std::vector<Reminder> reminders;
    // Text that is no JSON gives a discarded value, not an exception. The loop visits it as one
    // entry, whose at() throws, so it costs one warning and yields nothing.
    for (const Json& entry : Json::parse(Files::Read(_path).value_or("[]"), nullptr, false)) {
        try {
            const auto time = QDateTime::fromString(QString::fromStdString(entry.at("time")), TIME_FORMAT);
            if (time.isValid())
                reminders.push_back({entry.at("id"), entry.at("title"), entry.at("text"), time});
        } catch (const Json::exception&) {
            Log::Warning("A damaged reminder was dropped");
        }
    }
    // Due relies on this order to keep the earliest of equal texts.
    std::ranges::stable_sort(reminders, std::less(), &Reminder::time);
    return reminders;
}

void ReminderFile::Change(const std::function<void(std::vector<Reminder>&)>& pChange) const {
    // Held until the function returns, so that reading and writing are one step. Otherwise two
    // processes could start from the same list, and the later write would undo the earlier one.
    QLockFile lock(QString::fromStdString(_path.string() + ".lock"));
    if (!lock.tryLock(LOCK_TIMEOUT_MS)) {
        Log::Warning("The reminders could not be changed: their file cannot be locked");
        return;
    }
    auto reminders = Pending();
    // Compared with the list as it was read, so a change that alters nothing leaves the file as it
    // is, damaged entries included.
    const std::string before = ToJson(reminders);
    pChange(reminders);
    if (const std::string after = ToJson(reminders); after != before)
        if (const auto written = Files::WriteNow(_path, after); !written)
            Log::Warning("The reminders could not be saved: " + written.error);
}

void ReminderFile::Schedule(const std::vector<Reminder>& pReminders) const {
    Change([&](auto& pPending) {
        for (const Reminder& reminder : pReminders) {
            // This also settles repeats within one call: of two new reminders with id 7, the later
            // stays.
            std::erase_if(pPending, [&](const Reminder& pOld) { return pOld.id == reminder.id; });
            pPending.push_back(reminder);
        }
    });
}

void ReminderFile::Cancel(const std::function<bool(const Reminder&)>& pWhich) const {
    Change([&](auto& pPending) { std::erase_if(pPending, pWhich); });
}

std::vector<Reminder> ReminderFile::Due(const QDateTime& pNow) const {
    std::vector<Reminder> due;
    for (const Reminder& reminder : Pending())
        if (reminder.time <= pNow && std::ranges::count(due, reminder.text, &Reminder::text) == 0)
            due.push_back(reminder);
    return due;
}

// Pass the time that was given to Due. With a later one, a reminder of the same text that came due
// in between would go too.
void ReminderFile::Shown(const Reminder& pReminder, const QDateTime& pNow) const {
    Change([&](auto& pPending) {
        std::erase_if(pPending, [&](const Reminder& pOld) {
            return pOld.id == pReminder.id || (pOld.text == pReminder.text && pOld.time <= pNow);
        });
    });
}

void ShowOnDesktop(const Reminder& pReminder, ReminderAnswer pAnswer) {
    const QString service = "org.freedesktop.Notifications";
    const QString desktopEntry = "kinetra";
    const uint replacesNothing = 0;
    const int usualDuration = -1;
    // The body is read as markup, and may hold a child's name.
    const QString body =
        QString::fromStdString(pReminder.text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");

    auto call = QDBusMessage::createMethodCall(service, "/org/freedesktop/Notifications", service, "Notify");
    call << QString("Kinetra") << replacesNothing << desktopEntry << QString::fromStdString(pReminder.title) << body
         << QStringList() << QVariantMap{{"desktop-entry", desktopEntry}} << usualDuration;
    const QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, NOTIFY_TIMEOUT_MS);
    // Without a bus the call has failed already, and no watcher would ever hear of it.
    if (pending.isFinished()) {
        // Queued, so that the answer never runs before this function has returned, just as with a
        // watcher.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [answer = std::move(pAnswer), shown = !pending.isError()] { answer(shown); },
            Qt::QueuedConnection);
        return;
    }
    // It has no parent and frees itself. deleteLater waits for the event loop, so isError can
    // still be asked after it.
    auto* watcher = new QDBusPendingCallWatcher(pending);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [watcher, answer = std::move(pAnswer)] {
        watcher->deleteLater();
        answer(!watcher->isError());
    });
}

} // namespace Quillon
