/*
 * Follows the app from its splash to its first view and checks what can hold it up: bundle loading
 * and a forced update. The configuration test runs a small local web server, points the app's
 * settings at it and executes the load command once per answer. The server, the command and the
 * test meet in two shared values, the answer to send and the application's forced-update flag.
 */
#include "probes.h"

#include "engine/core/clock.h"
#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/startup/load_external_config_command.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace Quillon::Kinetra {

namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(StartUp, LoadsBundlesBehindTheSplashAndMovesOnAfterItsMinimumTime) {
    App app;
    // Comes after the app exists and before time advances, so the first view after the splash is
    // already a probe.
    SubstituteViews();
    std::vector<std::string> progress;
    // The condition also samples the label at each check and stores it when it differs from the
    // last one.
    app.AdvanceUntil([&] {
        if (const auto label = app.Find("Loading..."); label && (progress.empty() || progress.back() != label->name))
            progress.push_back(label->name);
        return app.CurrentView() == ViewName::ViewUserSelect;
    });
    EXPECT_NEAR(Time::SinceStart(), 1.6, 0.1);
    // Two of the three bundles are in: 2 / 3 rounds to 67%.
    EXPECT_THAT(progress, Contains("Loading... 67%"));
    EXPECT_EQ(progress.back(), "Loading... 100%");
    EXPECT_THAT(AssetManager::Instance().GetKeys(),
                ElementsAre(BundleType::Common, BundleType::Team, BundleType::Home));
    EXPECT_EQ(Mediator::GetApplicationProxy()->GetAppLaunchCount(), 1);
    EXPECT_FALSE(Mediator::GetApplicationProxy()->GetAppSettings());
}

TEST(StartUp, AForcedUpdateIsTheEndOfTheRoad) {
    App app;
    Mediator::GetApplicationProxy()->SetForcedUpdateRequired(true);
    Mediator::GetApplicationProxy()->SetForcedUpdateURL("https://store.example/kinetra");
    app.Press("OK");
    app.Key(KeyCode::Escape);
    app.Advance(3);
    // The button and Escape each open the store once, and neither closes the popup.
    EXPECT_THAT(app.openedUrls, ElementsAre("https://store.example/kinetra", "https://store.example/kinetra"));
    EXPECT_EQ(app.TopPopup(), PopupName::PopupForcedUpdate);
    EXPECT_EQ(app.CurrentView(), ViewName::ViewSplash);
}

TEST_F(FrameTest, OnlyASoundConfigurationWithANewerVersionForcesAnUpdate) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // Both are shared with the socket handlers by reference. An empty answer makes the server stay
    // silent.
    std::string answer, request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        // The socket pointer is captured by value because the local variable is gone when data
        // arrives.
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            request = socket->readAll().toStdString();
            if (!answer.empty())
                socket->write(
                    fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", answer.size(), answer).c_str());
        });
    });
    ApplicationProxy& application = *Mediator::GetApplicationProxy();
    AppSettings settings = AppSettings::RetrieveAppSettings().value();
    settings.Configure(AppSettings::BuildType::Dev, fmt::format("http://127.0.0.1:{}/", server.serverPort()), 1, 1);
    application.SetAppSettings(settings);

    // Just the first case forces an update. The others have an older version, one that is not a
    // number, another platform's entry, no JSON at all, or no reply.
    const std::pair<std::string, bool> cases[] = {
        {R"({"android": {"min-required-version": "99.0", "url": "market://kinetra"}})", true},
        {R"({"android": {"min-required-version": "0.9", "url": "market://kinetra"}})", false},
        {R"({"android": {"min-required-version": "99.x", "url": "market://kinetra"}})", false},
        {R"({"ios": {"min-required-version": "99.0", "url": "x"}})", false},
        {"<html>", false},
        {"", false},
    };
    for (const auto& [text, required] : cases) {
        // The assignment is intended: it hands the text to the server and labels failures with it.
        SCOPED_TRACE(answer = text);
        // Starts from the opposite value, so the wait below ends only when the command has written
        // the expected one.
        application.SetForcedUpdateRequired(!required);
        std::make_shared<LoadExternalConfigCommand>()->Execute({});
        app.AdvanceUntil(
            [&] {
                // With no reply to wait for, the app's time is pushed on by an extra 0.1 seconds
                // per check towards the command's timeout. The limit is one second longer, so that
                // timeout comes first.
                if (answer.empty())
                    app.Step(0.1f);
                return application.GetForcedUpdateRequired() == required;
            },
            LoadExternalConfigCommand::TIMEOUT_SECONDS + 1);
    }
    EXPECT_THAT(request, testing::ContainsRegex("GET /config.json\\?cacheBuster=[0-9]{21} "));
    EXPECT_EQ(application.GetForcedUpdateURL(), "market://kinetra");
}

TEST(StartUp, VersionsAreComparedAsNumbersAsFarAsBothGo) {
    // Compared as numbers, 10 is above 9, though as text "1.10" would sort first.
    EXPECT_TRUE(LoadExternalConfigCommand::IsForcedUpdateRequired("1.9.3", "1.10"));
    EXPECT_FALSE(LoadExternalConfigCommand::IsForcedUpdateRequired("1.9.3", "1.9"));
    // Only the first two parts exist on both sides and they are equal, so the extra 5 does not
    // count.
    EXPECT_FALSE(LoadExternalConfigCommand::IsForcedUpdateRequired("1.2", "1.2.5"));
    EXPECT_FALSE(LoadExternalConfigCommand::IsForcedUpdateRequired("2.0", "1.9"));
}

} // namespace

} // namespace Quillon::Kinetra
