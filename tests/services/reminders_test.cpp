/*
 * Follows reminders from scheduling through the saved file to being shown, both inside the running
 * app and by the separate --remind process. Tests with an App move its clock and read the file
 * back through Pending(). The tests that reach the desktop use StandinNotifications, which runs a
 * private D-Bus daemon and answers in this process, so the event loop here has to keep turning
 * while a caller waits.
 */
#include "data/defines.h"
#include "engine/core/clock.h"
#include "engine/desktop/reminders.h"
#include "engine/io/files.h"
#include "frame/constants.h"
#include "frame/notifications.h"
#include "services/reminders/local_notification_manager.h"
#include "support/app.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace Quillon::Kinetra {

namespace {

using testing::ElementsAre;
constexpr int ASSESSMENT = Constants::FITNESS_ASSESSMENT_NOTIFICATION_ID;

// Reads the file through a new ReminderFile, so it shows what was saved and not what the app holds
// in memory. An entry reads "0 03-11 18:00": the id, then month, day and time without the year.
std::vector<std::string> Pending(const App& pApp) {
    std::vector<std::string> pending;
    for (const Reminder& reminder : ReminderFile(pApp.DataFolder()).Pending())
        pending.push_back(fmt::format("{} {}", reminder.id, reminder.time.toString("MM-dd HH:mm").toStdString()));
    return pending;
}

TEST(Reminders, AStartRenewsTheSeriesAndKeepsTheAssessmentUntilTheDataIsDeleted) {
    // The clocks go forward on 29 March.
    App app({}, {.now = {QDate(2026, 3, 9), QTime(23, 30)}, .zone = "Europe/Berlin"});
    app.Advance(0.1f);
    LocalNotificationManager::Instance()->ScheduleNotification(ASSESSMENT, "Mia", {QDate(2026, 9, 9), QTime(18, 0)});
    // The two starts, at 23:30 on the 9th and 19:00 on the 10th, lie on either side of 18:00 on
    // the 10th. Nothing may be shown for that missed time; the series begins afresh on the 11th.
    app.SetNow({QDate(2026, 3, 10), QTime(19, 0)});
    app.Restart();
    app.Become(0);

    // Ids 0 to 6 run daily up to 17 March, then 10 to 13 weekly from the 24th. The time stays
    // 18:00 on the wall clock across the change on the 29th.
    EXPECT_THAT(Pending(app), ElementsAre("0 03-11 18:00", "1 03-12 18:00", "2 03-13 18:00", "3 03-14 18:00",
                                          "4 03-15 18:00", "5 03-16 18:00", "6 03-17 18:00", "10 03-24 18:00",
                                          "11 03-31 18:00", "12 04-07 18:00", "13 04-14 18:00", "50 09-09 18:00"));
    EXPECT_THAT(app.reminded, testing::IsEmpty());
    SendNotification(Notifications::DATA_MANAGER_DELETE_ALL_USER_DATA);
    // The assessment was the last entry, so the last of the weekly series must now take its place.
    EXPECT_EQ(Pending(app).back(), "13 04-14 18:00");
}

TEST(Reminders, OneThatFallsDueWhileTheAppRunsIsShownOnce) {
    App app({}, {.framesPerSecond = 10});
    app.Advance(1);
    app.SetNow({Time::Today().addDays(1), QTime(17, 59)});
    // Reaches 17:59:50, ten seconds early. The next 100 seconds lead to 18:01:30, far enough past
    // 18:00 for a repeat to show up as a second element.
    app.Advance(50);
    EXPECT_THAT(app.reminded, testing::IsEmpty());
    app.Advance(100);
    EXPECT_THAT(app.reminded, ElementsAre(testing::AnyOfArray(Defines::Local_Notifications)));
}

TEST(Reminders, ADamagedFileLosesOnlyWhatIsDamaged) {
    Driver driver;
    const ReminderFile file(driver.DataFolder());
    // The last case puts this entry behind one whose id is a string and behind a null, and it
    // alone must survive. Text that is no complete array yields nothing.
    const std::string good = R"({"id":1,"title":"t","text":"x","time":"2026-03-11T18:00:00"})";
    for (const auto& [text, count] :
         std::map<std::string, size_t>{{"", 0}, {"[{", 0}, {"7", 0}, {R"([{"id":"1"},null,)" + good + "]", 1}}) {
        ASSERT_TRUE(Files::Write(driver.DataFolder() / "reminders.json", text));
        EXPECT_EQ(file.Pending().size(), count) << text;
    }
}

/// The desktop's notification service on a session bus of its own; a hung one takes each call and never answers.
class StandinNotifications final : public QDBusVirtualObject {
public:
    // The daemon prints its address once it listens, so waiting for that line also waits until the
    // bus can be used. Nobody owns the notification name until Offer() is called, which lets a
    // test run with a bus but no service.
    explicit StandinNotifications(bool pAnswers = true) : _answers(pAnswers) {
        _daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        EXPECT_TRUE(_daemon.waitForReadyRead());
        address = _daemon.readLine().trimmed();
    }
    ~StandinNotifications() override {
        QDBusConnection::disconnectFromBus("desktop");
        _daemon.terminate();
        _daemon.waitForFinished();
    }

    void Offer() {
        auto bus = QDBusConnection::connectToBus(address, "desktop");
        ASSERT_TRUE(bus.registerVirtualObject("/org/freedesktop/Notifications", this));
        ASSERT_TRUE(bus.registerService("org.freedesktop.Notifications"));
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& pCall, const QDBusConnection& pBus) override {
        // Takes a call only with the argument types of the desktop notification standard, where
        // arguments 3 and 4 are the summary and the body.
        if (pCall.member() != "Notify" || pCall.signature() != "susssasa{sv}i")
            return false;
        shown.push_back((pCall.arguments()[3].toString() + ": " + pCall.arguments()[4].toString()).toStdString());
        // Returning true without a reply tells Qt that the call was handled, which leaves the
        // caller waiting until its own time limit.
        return !_answers || pBus.send(pCall.createReply(1u));
    }

    QString address;
    std::vector<std::string> shown;

private:
    bool _answers;
    QProcess _daemon;
};

TEST(Reminders, ANotificationServiceThatNeverAnswersHoldsUpNoFrameAndTheReminderWaits) {
    StandinNotifications desktop(false);
    desktop.Offer();
    // Must come before the first sessionBus() call in this process, because Qt opens that
    // connection once and keeps it. If an earlier test has opened it, the address has no effect
    // and the test is skipped.
    qputenv("DBUS_SESSION_BUS_ADDRESS", desktop.address.toUtf8());
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "This process opened its session bus before the test";
    App app({}, {.framesPerSecond = 10, .desktopServices = true});
    app.Advance(1);
    app.SetNow({Time::Today().addDays(1), QTime(18, 1)});
    // Until past the bus's time limit, in real time.
    qint64 longest = 0;
    QElapsedTimer wall;
    // The wall clock starts once the reminder has gone out, and the loop then runs 2.5 real
    // seconds more. With 20 ms of sleep per frame that is at most 125 frames, or 12.5 seconds of
    // app time. The sleep lies outside the measured frame.
    while (!wall.isValid() || wall.elapsed() < 2500) {
        ASSERT_LT(Time::SinceStart(), 100) << "the reminder never went out";
        QElapsedTimer frame;
        frame.start();
        app.Step();
        longest = std::max(longest, frame.elapsed());
        if (!desktop.shown.empty() && !wall.isValid())
            wall.start();
        // Slowly once it has gone out, so that the next check does not come yet.
        if (wall.isValid())
            QThread::msleep(20);
    }
    EXPECT_LT(longest, 500);
    EXPECT_EQ(desktop.shown.size(), 1u);
    // An unanswered call does not count as shown, so reminder 0 stays in the file.
    EXPECT_THAT(Pending(app), testing::Contains(testing::StartsWith("0 ")));
}

TEST(Reminders, TheTimerShowsThoseDueOnTheDesktopOnceEach) {
    const QTemporaryDir home;
    const std::filesystem::path folder = home.filePath("kinetra").toStdString();
    std::filesystem::create_directory(folder);
    const QDateTime now = QDateTime::currentDateTime();
    ReminderFile(folder).Schedule({{0, "App", "Come back", now.addDays(-3)},
                                   {1, "App", "Come back", now.addDays(-2)},
                                   {ASSESSMENT, "App", "<b>Mia</b> & co", now.addDays(-1)},
                                   {2, "App", "Not yet", now.addDays(1)}});

    StandinNotifications desktop;
    const QString& address = desktop.address;
    const auto runTimer = [&](const QString& pBus) {
        QProcess timer;
        timer.start("env", {"-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", "XDG_DATA_HOME=" + home.path(),
                            "DBUS_SESSION_BUS_ADDRESS=" + pBus, QCoreApplication::applicationDirPath() + "/kinetra",
                            "--remind"});
        // The child's call is answered by StandinNotifications in this process, so events are
        // processed between short waits. One long wait would leave the child without a reply.
        while (timer.state() != QProcess::NotRunning && !timer.waitForFinished(10))
            QCoreApplication::processEvents();
        EXPECT_EQ(timer.exitCode(), 0) << timer.readAllStandardError().toStdString();
    };

    runTimer("disabled:");
    EXPECT_EQ(ReminderFile(folder).Pending().size(), 4u) << "what could not be shown waits";

    desktop.Offer();
    runTimer(address);
    runTimer(address);
    // Reminders 0 and 1 are both overdue with the same text and appear as one notification. Markup
    // characters in the body arrive escaped, and the second run adds nothing.
    EXPECT_THAT(desktop.shown, ElementsAre("App: Come back", "App: &lt;b&gt;Mia&lt;/b&gt; &amp; co"));
    EXPECT_EQ(ReminderFile(folder).Pending().size(), 1u);
}

} // namespace

} // namespace Quillon::Kinetra
