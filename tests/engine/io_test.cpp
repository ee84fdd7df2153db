/*
 * Tests the parts that touch the real system: files, preferences, settings, screen reader
 * detection and HTTP. Files::Write can return before the bytes have their final place, so the file
 * tests compare what Files reports with what OnTheDisk finds, also when the disk fails or the
 * process is killed. Preferences are stored through the same files and share the retry after half
 * a minute. The HTTP test talks to servers of its own on the local machine.
 */
#include "engine/desktop/desktop_platform.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "support/driver.h"
#include "support/failing_disk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Quillon {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(Files, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    Driver driver;
    const fs::path file = driver.DataFolder() / "file";
    ASSERT_TRUE(Files::Write(file, "old"));
    Files::Settle();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{8, limit.rlim_max};
    // Going over the size limit raises SIGXFSZ, which would end the test process; ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = bool(Files::Write(file, "more than there is room for"));
    // Just the soft limit was lowered, so it can be raised again. That has to happen before
    // anything else writes a file of more than 8 bytes.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(file), "old");
    // The old file is the single entry in the folder, so the failed write left no half-written one
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(driver.DataFolder()), {}), 1);
}

// Reads past Files, which would answer with bytes that are still on their way. A missing file
// gives an empty string.
std::string OnTheDisk(const fs::path& pFile) {
    std::ifstream file(pFile);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::set<std::string> Names(const fs::path& pFolder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(pFolder))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(Files, WritesLandInTheOrderGivenAreReadAsGivenAndAreAllOnTheDiskWhenTheRunEnds) {
    Driver driver;
    const fs::path folder = driver.DataFolder();
    // What a killed run left on the way goes, and nothing else.
    for (const char* leftover : {"a.new", "a.new1", "a.new12", "a.newer"})
        std::ofstream(folder / leftover) << "left";
    // A large file first keeps the disk busy while the others are given.
    ASSERT_TRUE(Files::Write(folder / "large", std::string(size_t(16) << 20, 'x')));
    ASSERT_TRUE(Files::Write(folder / "new", "given"));
    EXPECT_TRUE(Files::Exists(folder / "new"));
    EXPECT_EQ(Files::Read(folder / "new"), "given");

    std::vector<int> landed;
    for (int count = 1; count <= 200; ++count) {
        ASSERT_TRUE(Files::Write(folder / "a", std::to_string(count)));
        ASSERT_TRUE(Files::Write(folder / "b", std::to_string(-count)));
        ASSERT_EQ(Files::Read(folder / "a"), std::to_string(count));
        // The file may not have landed yet, and an empty text is no number. The disk may skip
        // counts that were quickly replaced, but the ones seen must never go back.
        if (const std::string there = OnTheDisk(folder / "a"); !there.empty())
            landed.push_back(std::stoi(there));
    }
    EXPECT_TRUE(std::ranges::is_sorted(landed)) << testing::PrintToString(landed);

    driver.Quit();
    EXPECT_EQ(OnTheDisk(folder / "a"), "200");
    EXPECT_EQ(OnTheDisk(folder / "b"), "-200");
    EXPECT_EQ(OnTheDisk(folder / "new"), "given");
    // "a.new", "a.new1" and "a.new12" are gone. "a.newer" has no number after the ending and "new"
    // has no such ending, so both stay.
    EXPECT_EQ(Names(folder), (std::set<std::string>{"a", "a.newer", "b", "large", "new"}));
}

TEST(Files, AWriteThatHasReturnedOutlivesTheProcessKilledAtAnyMoment) {
    Driver driver;
    const fs::path file = driver.DataFolder() / "counted";
    // Large enough that a write takes a while, with its number at the start.
    const auto bytes = [](int pCount) { return std::to_string(pCount) + " " + std::string(size_t(1) << 20, 'x'); };
    // A fixed seed gives the same series of delays in each run.
    std::mt19937 random(2);
    for (int round = 0; round < 30; ++round) {
        int returned[2];
        ASSERT_EQ(pipe(returned), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(returned[0]);
            // The child never leaves this loop, so it cannot run on into the rest of the test; the
            // kill ends it. It reports a count only after the write of that count has returned.
            for (int count = 1;; ++count)
                if (Files::Write(file, bytes(count)))
                    static_cast<void>(write(returned[1], &count, sizeof count));
        }
        // With the parent's copy of the writing end closed, the reading below ends once the child
        // is dead. Otherwise it would wait forever.
        close(returned[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int last = 0;
        // Counts sent before the kill stay in the pipe, so the last one read is the last write
        // that was reported.
        for (int count = 0; read(returned[0], &count, sizeof count) == sizeof count;)
            last = count;
        close(returned[0]);
        const std::string there = OnTheDisk(file);
        // Killed before the first write was done: there is nothing to compare. A file without a
        // report is still checked, and must then hold count 1.
        if (last == 0 && there.empty())
            continue;
        const int onDisk = std::stoi(there.substr(0, there.find(' ')));
        // The one that returned last, or the one after it, which was under way.
        EXPECT_THAT(onDisk, testing::AnyOf(last, last + 1)) << "round " << round;
        EXPECT_EQ(there.size(), bytes(onDisk).size());
        // The next child counts from 1 again, and an old file would be taken for its own.
        fs::remove(file);
    }
}

TEST(Files, AFileThatCannotBeReplacedIsToldByItsOwnWriteAndKeepsTheOldFile) {
    Driver driver;
    // A folder in the file's place: the bytes can be written beside it but cannot take its place.
    const fs::path file = driver.DataFolder() / "taken";
    // The folder has something in it, so it cannot be swept aside as an empty one either.
    fs::create_directories(file / "kept");
    const auto written = Files::Write(file, "new");
    EXPECT_FALSE(written);
    EXPECT_THAT(written.error, testing::HasSubstr("taken: Is a directory"));
    EXPECT_FALSE(written.NoRoom());
    // The caller has already been told of the failure, so the bytes are not kept for another try,
    // not even when the driver quits.
    EXPECT_FALSE(Files::Pending(file));
    EXPECT_FALSE(Files::WriteNow(file, "now"));
    driver.Quit();
    EXPECT_TRUE(fs::is_directory(file / "kept"));
    EXPECT_EQ(Names(driver.DataFolder()), std::set<std::string>{"taken"});
}

TEST(Files, AFlushThatFailsIsToldOnceKeepsItsBytesAndIsWrittenAgainUnlessALaterWriteCame) {
    Driver driver;
    const fs::path folder = driver.DataFolder();
    const Scope listening;
    std::vector<std::string> lost;
    Files::OnLost().Add(listening, [&](const fs::path& pPath, const Files::WriteResult& pFailure) {
        lost.push_back(pPath.filename().string() + ": " + pFailure.error);
    });
    driver.ExpectError("A file did not reach the disk and is kept to be written again");
    // The flushes are the writer thread's, which may take its time. Its results are taken as they come, on a clock that
    // stands still, so that no half-minute try of the app's own comes in between.
    const auto waitFor = [](const std::function<bool()>& pDone) {
        for (QDeadlineTimer limit(10'000); !pDone() && !limit.hasExpired(); std::this_thread::sleep_for(1ms))
            QCoreApplication::processEvents();
    };
    {
        const FailingDisk failing(FailingDisk::Call::Flush, EIO, FailingDisk::ALWAYS);
        // The write itself succeeds, since the flush comes later on the writer thread. Its failure
        // can therefore be told only through OnLost.
        ASSERT_TRUE(Files::Write(folder / "a", "first"));
        waitFor([&] { return !lost.empty(); });
        EXPECT_THAT(lost, testing::ElementsAre(testing::HasSubstr("a: could not write")));
        EXPECT_TRUE(Files::Pending(folder / "a"));
        EXPECT_EQ(Files::Read(folder / "a"), "first");
        // Tried again while the disk still fails, it is kept to be tried again and not told again.
        Files::Retry();
        // Waits for a second failed flush and for its result to be back, so that the count of lost
        // files is checked after the second failure and not before it.
        waitFor([&] { return FailingDisk::Failed(FailingDisk::Call::Flush) >= 2 && Files::Pending(folder / "a"); });
        EXPECT_GE(FailingDisk::Failed(FailingDisk::Call::Flush), 2);
        EXPECT_TRUE(Files::Pending(folder / "a"));
        EXPECT_EQ(Files::Read(folder / "a"), "first");
        EXPECT_EQ(lost.size(), 1);

        ASSERT_TRUE(Files::Write(folder / "b", "lost, then replaced"));
        waitFor([&] { return lost.size() >= 2; });
        ASSERT_EQ(lost.size(), 2);
    }
    // The disk mends. A later write of "b" takes the place of the one that was lost; "a" is written again within
    // half a minute.
    ASSERT_TRUE(Files::Write(folder / "b", "later"));
    EXPECT_FALSE(Files::Pending(folder / "b"));
    EXPECT_TRUE(Files::Pending(folder / "a"));
    // The kept file is tried again after 30 seconds, so 31 are enough. This moves the driver's
    // clock and takes no half minute of real time.
    driver.Step(31);
    EXPECT_FALSE(Files::Pending(folder / "a"));
    EXPECT_EQ(OnTheDisk(folder / "a"), "first");
    EXPECT_EQ(OnTheDisk(folder / "b"), "later");
    // Nothing is left to retry. If the lost bytes of "b" had been kept beside the later ones, they
    // would now overwrite them.
    Files::Retry();
    driver.Quit();
    EXPECT_EQ(OnTheDisk(folder / "b"), "later");
    EXPECT_EQ(lost.size(), 2);
    EXPECT_EQ(Names(folder), (std::set<std::string>{"a", "b"}));
}

TEST(Preferences, OutliveTheRunAndADamagedFile) {
    Driver driver;
    // The text breaks off inside an array. It counts as no preferences, and the first value set
    // replaces it.
    ASSERT_TRUE(Files::Write(driver.DataFolder() / "preferences.json", "[1,"));
    Preferences::SetInt("count", 3);
    driver.Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    // The value is a number, so asking for it as text gives the default.
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
}

TEST(Preferences, OnesThatCouldNotBeWrittenAreWrittenWithinHalfAMinuteOrAsTheAppStops) {
    for (const bool stopping : {false, true}) {
        Driver driver;
        driver.ExpectError("preferences.json: Operation not permitted");
        {
            // Both values fail to reach the disk while renaming is refused. When this object goes,
            // the disk works again, and the one write that follows must carry the newer value, 2.
            const FailingDisk refusing(FailingDisk::Call::Rename, EPERM, FailingDisk::ALWAYS);
            Preferences::SetInt("count", 1);
            Preferences::SetInt("count", 2);
        }
        if (stopping)
            driver.Quit();
        else
            driver.Step(31);
        EXPECT_THAT(OnTheDisk(driver.DataFolder() / "preferences.json"), testing::HasSubstr(R"("count": 2)"));
    }
}

TEST(Settings, AVariableOverridesTheFile) {
    Driver driver;
    ASSERT_TRUE(Files::Write(driver.DataFolder() / "conf", "# note = 1\nurl = http://a/?b=c\ntoken = file\n"));
    // The prefix is taken off and the rest is matched in lower case, so TRIAL_TOKEN replaces
    // "token". In the file, the line with # is skipped and a value starts after the first equals
    // sign, which keeps the one inside the address.
    qputenv("TRIAL_TOKEN", "variable");
    EXPECT_EQ(Settings::Load(driver.DataFolder() / "conf", "TRIAL_"),
              (Settings::Values{{"url", "http://a/?b=c"}, {"token", "variable"}}));
}

TEST(Settings, TheScreenReaderSettingOverridesTheDesktopsSwitch) {
    Driver driver;
    for (const auto& [value, on] : {std::pair{"1", true}, {"0", false}}) {
        DesktopPlatform platform(Settings::Values{{"screen_reader", value}});
        EXPECT_EQ(platform.IsScreenReaderOn(), on) << value;
    }
}

TEST(Settings, WithoutTheSettingTheScreenReaderIsOnWhileOneRunsEvenIfStartedByHand) {
    Driver driver;
    DesktopPlatform platform({});
    // With a real reader running, the wait for it to be off could never succeed.
    if (platform.IsScreenReaderOn())
        GTEST_SKIP() << "A screen reader runs on this desktop already";
    // A screen reader started by hand leaves the desktop's switch off.
    const QTemporaryDir folder;
    const QString reader = folder.filePath("orca");
    // A copy of sleep under the reader's name is enough, because it is found by the name of its
    // process.
    ASSERT_TRUE(QFile::copy("/bin/sleep", reader));
    QProcess orca;
    orca.start(reader, {"60"});
    ASSERT_TRUE(orca.waitForStarted());
    // The change is noticed with some delay, so the driver steps until it shows, for at most 10
    // seconds of real time.
    const auto becomes = [&](bool pOn) {
        for (QDeadlineTimer limit(10000); platform.IsScreenReaderOn() != pOn && !limit.hasExpired();)
            driver.Step();
        return platform.IsScreenReaderOn() == pOn;
    };
    EXPECT_TRUE(becomes(true));
    orca.kill();
    orca.waitForFinished();
    EXPECT_TRUE(becomes(false));
}

TEST(Http, OnlyAWholeAnswerFromAnAllowedAddressCounts) {
    Driver driver;
    QTcpServer server, elsewhere;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost) && elsewhere.listen(QHostAddress::LocalHost));
    std::string answer;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&answer, socket] {
            // An empty answer means saying nothing and keeping the connection open, which leaves
            // the client to its timeout.
            if (!answer.empty() && socket->write(answer.c_str()) > 0)
                socket->disconnectFromHost();
        });
    });
    const std::string url = fmt::format("http://127.0.0.1:{}/", server.serverPort());
    const auto ask = [&](std::string pUrl, std::string pAnswer) {
        answer = std::move(pAnswer);
        Scope scope;
        std::optional<Http::Response> response;
        // The argument has been moved from by now, so the timeout goes by the stored answer: 1
        // second where silence is expected, 25 where a slow machine may need them.
        Http::Send(scope, {.url = std::move(pUrl), .timeoutSeconds = answer.empty() ? 1.f : 25.f},
                   [&](const Http::Response& pResponse) { response = pResponse; });
        driver.AdvanceUntil([&] { return response.has_value(); });
        return *response;
    };

    EXPECT_EQ(ask(url, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi").body, "hi");
    EXPECT_EQ(ask(url, "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\nConnection: close\r\n\r\n").status, 500);
    // 99 bytes are announced and 4 come before the connection closes, so the status 200 already
    // received does not count.
    EXPECT_EQ(ask(url, "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf").status, 0);
    EXPECT_TRUE(ask(url, "").timedOut);
    EXPECT_THAT(ask("http://service.invalid/", "").error, testing::HasSubstr("neither HTTPS"));
    const auto redirect = fmt::format(
        "HTTP/1.1 307 Moved\r\nLocation: http://127.0.0.1:{}/\r\nContent-Length: 0\r\n\r\n", elsewhere.serverPort());
    EXPECT_NE(ask(url, redirect).error, "");
    // The redirect ends as an error, and the second server never saw a connection, so the client
    // did not follow it even to try.
    EXPECT_FALSE(elsewhere.hasPendingConnections());
}

} // namespace
} // namespace Quillon
