#include "services/web/web_view_handler.h"

#include "engine/input/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "services/audio/audio_manager.h"

namespace Quillon::Kinetra {

namespace {

constexpr auto USER_AGENT = "Mozilla/5.0 (iPhone; CPU iPhone OS 12_0 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like "
                            "Gecko) CriOS/80.0.3987.95 Mobile/15E148 Safari/604.1";

PerRun<WebViewHandler::Events> s_Relays;

bool AsksToClose(const WebView& pView, const WebView::Message& pMessage) {
    const auto has = [](const std::string& pText, const char* pWord) { return pText.find(pWord) != std::string::npos; };
    return pMessage.scheme == WebView::MESSAGE_SCHEME && (has(pView.Url(), "close") || has(pView.Url(), "continue") ||
                                                          has(pView.Url(), "home") || has(pMessage.path, "close"));
}

} // namespace

/// The page with its close button. It covers the screen and so blocks the app behind.
class WebViewHandler::Window final : public Component {
public:
    Bound<WebView> page{this, "page"};
    Bound<Button> closeButton{this, "closeButton"};
    Bound<Label> failureText{this, "failureText"};
    Property<bool> failed{this, "failed"};
};

WebViewHandler::Events& WebViewHandler::Relays() {
    return *s_Relays;
}

void WebViewHandler::OnCreated() {
    BecomeInstance();
}

WebView* WebViewHandler::OpenURL(const std::string& pUrl) {
    if (pUrl.empty()) {
        Log::Warning("WebViewHandler::openURL(string url) - url is empty!");
        return nullptr;
    }
    Close();
    _window = Templates::Instantiate<Window>("UI/Web/WebWindow", Scene::Root());
    _window->closeButton->OnClick.Add(*this, [this] { Close(); });
    _window->closeButton->Select();
    _activeWebView = _window->page.Get();
    Relay(*_activeWebView);
    Mute(true);
    _activeWebView->Load(pUrl, USER_AGENT);
    return _activeWebView.Get();
}

void WebViewHandler::Relay(WebView& pView) {
    pView.OnPageStarted.Add(*this, [&pView](const std::string& pUrl) { Relays().OnPageStarted(pView, pUrl); });
    pView.OnPageFinished.Add(
        *this, [&pView](int pStatus, const std::string& pUrl) { Relays().OnPageFinished(pView, pStatus, pUrl); });
    pView.OnPageErrorReceived.Add(*this, [this, &pView](int pCode, const std::string& pMessage) {
        ShowFailure();
        Relays().OnPageErrorReceived(pView, pCode, pMessage);
    });
    pView.OnWebContentProcessTerminated.Add(*this, [this, &pView] {
        ShowFailure();
        Relays().OnWebContentProcessTerminated(pView);
    });
    pView.OnMessageReceived.Add(*this, [this, &pView](const WebView::Message& pMessage) {
        Relays().OnMessageReceived(pView, pMessage);
        if (AsksToClose(pView, pMessage))
            Close();
    });
    pView.OnCloseRequested.Add(*this, [this] { Close(); });
    Input::OnKeyDown().Add(pView, [&pView](KeyCode pKey) { Relays().OnKeyCodeReceived(pView, pKey); });
}

void WebViewHandler::ShowFailure() {
    Mute(false);
    if (!IsOpen())
        return;
    _window->failed = true;
    ScreenReader::Say(_window->failureText->GetText());
}

void WebViewHandler::Close() {
    if (!IsOpen())
        return;
    Relays().OnShouldClose(*std::exchange(_activeWebView, nullptr));
    Mute(false);
    _window->Object().Destroy();
}

void WebViewHandler::Mute(bool pMute) {
    AudioManager::BGM().TempMute(pMute);
    AudioManager::SFX().TempMute(pMute);
}

} // namespace Quillon::Kinetra
