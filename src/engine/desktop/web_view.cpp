#include "engine/desktop/web_view.h"

#include "engine/engine.h"
#include "engine/quick/host.h"
#include "engine/scene/placement.h"

#include <QLoggingCategory>
#include <QQuickItem>
#include <QRegularExpression>

#include <unistd.h>

namespace Quillon {

namespace {

constexpr int ERROR_NOT_OPENED = -1;

/// Gives the browser's address for one of the app's pages, and any other address as it is.
QUrl Resolve(const std::string& pUrl) {
    const QUrl url(QString::fromStdString(pUrl));
    return url.scheme() == "page" ? QUrl("qrc:/data/pages/" + url.path() + ".html") : url;
}

bool CanOpen(const QUrl& pUrl) {
    static const QRegularExpression OWN_PAGE("^/data/pages/[a-z-]+\\.html$");
    if (pUrl.scheme() == "qrc")
        return OWN_PAGE.match(pUrl.path()).hasMatch();
    return (pUrl.scheme() == "http" || pUrl.scheme() == "https") && !pUrl.host().isEmpty();
}

void PrepareBrowserEngine() {
    // Its sandbox cannot be set up by root, and it would end the program.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The pages are plain, and drawing them in software also works where there is no GPU.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Neither its start-up report nor what a page prints belongs in the app's log.
    QLoggingCategory::setFilterRules("qt.webenginecontext=false\njs=false");
}

} // namespace

/// Hears the browser, and passes on what it heard within the next frame.
class BrowserClient : public QObject {
    Q_OBJECT

public:
    BrowserClient(WebView& pView, QObject* pParent) : QObject(pParent), _view(pView) {}

    Q_INVOKABLE bool allows(const QUrl& pUrl, bool pIsMainFrame) {
        if (pUrl.scheme().toStdString() == WebView::MESSAGE_SCHEME) {
            const WebView::Message message{pUrl.scheme().toStdString(), (pUrl.host() + pUrl.path()).toStdString()};
            Later([message](WebView& pView) { pView.OnMessageReceived(message); });
        }
        // Frames within a page start out blank or hold the page's own data.
        return CanOpen(pUrl) || (!pIsMainFrame && QStringList{"about", "data", "blob"}.contains(pUrl.scheme()));
    }

    Q_INVOKABLE void started(const QUrl& pUrl) {
        if (CanOpen(pUrl))
            Later([url = pUrl.toString().toStdString()](WebView& pView) { pView.OnPageStarted(pView._url = url); });
    }

    Q_INVOKABLE void finished(const QUrl& pUrl, int pStatus) {
        Later([pStatus, url = pUrl.toString().toStdString()](WebView& pView) {
            pView.OnPageFinished(pStatus, pView._url = url);
        });
    }

    /// A link that was refused leaves the page as it is, and is no failure of the page.
    Q_INVOKABLE void failed(const QUrl& pUrl, int pCode, const QString& pText) {
        if (CanOpen(pUrl))
            Fail(pCode, pText.toStdString());
    }

    /// The page's own window.close().
    Q_INVOKABLE void closeRequested() {
        Later([](WebView& pView) { pView.OnCloseRequested(); });
    }

    Q_INVOKABLE void terminated() {
        Later([](WebView& pView) { pView.OnWebContentProcessTerminated(); });
    }

    void Fail(int pCode, const std::string& pText) {
        Later([pCode, pText](WebView& pView) { pView.OnPageErrorReceived(pCode, pText); });
    }

private:
    void Later(std::function<void(WebView&)> pCall) {
        if (_view)
            _view->Tweens().DelayedCall(0, [view = _view, call = std::move(pCall)] { call(*view); });
    }

    Handle<WebView> _view;
};

void WebView::Load(const std::string& pUrl, std::string_view pUserAgent) {
    _url = pUrl;
    QQuickItem& item = UiPlacement::Of(Object()).Item();
    auto* client = new BrowserClient(*this, &item);
    const QUrl address = Resolve(pUrl);
    if (!CanOpen(address))
        return client->Fail(ERROR_NOT_OPENED, "only web addresses and the app's own pages can be opened");
    if (!Engine::Given().webBrowser)
        return;

    PrepareBrowserEngine();
    QObject* browser = Host::Get().CreateFromFile("UI/Web/Browser", &item);
    if (!browser)
        return client->Fail(ERROR_NOT_OPENED, "the browser engine is not installed");
    browser->setProperty("client", QVariant::fromValue<QObject*>(client));
    browser->setProperty("userAgent", QString::fromUtf8(pUserAgent));
    browser->setProperty("address", address);
}

} // namespace Quillon

#include "web_view.moc"
