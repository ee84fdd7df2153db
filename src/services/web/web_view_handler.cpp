#include "services/web/web_view_handler.h"

#include "engine/input/screen_reader.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "frame/popups/popup_manager.h"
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

bool IsPopupOpen() {
    const auto* popups = Scene::FindComponent<PopupManager>();
    return popups && !popups->ActivePopups().empty();
}

} // namespace

/// The page with its close button. It covers the screen and so blocks the app behind, until it fails and gives way
/// to a card with a close button of its own.
class WebViewHandler::Window final : public Component {
public:
    Bound<WebView> page{this, "page"};
    Bound<Button> closeButton{this, "closeButton"};
    Bound<Label> failureText{this, "failureText"};
    Bound<Button> failureCloseButton{this, "failureCloseButton"};
    Property<bool> failed{this, "failed"};
    /// A page that is still open lies beneath, so the card keeps the keys, as the page did.
    Property<bool> overAnotherPage{this, "overAnotherPage"};
};

WebViewHandler::Events& WebViewHandler::Relays() {
    return *s_Relays;
}

void WebViewHandler::OnCreated() {
    if (!BecomeInstance())
        return;
    _mediator = std::make_shared<RelayMediator>("WebViewHandlerMediator", *this);
    // As the screen goes, so do the cards over it; a page that is still open covers the app and stays.
    _mediator->Listen(Notifications::VIEW_MANAGER_LOAD_VIEW, [this] {
        for (const Handle<Window>& window : std::vector(_windows))
            if (window && window->failed)
                Close(*window);
    });
    Facade::RegisterMediator(_mediator);
}

WebView* WebViewHandler::OpenURL(const std::string& pUrl) {
    if (pUrl.empty()) {
        Log::Warning("WebViewHandler::openURL(string url) - url is empty!");
        return nullptr;
    }
    auto& window = Templates::Instantiate<Window>("UI/Web/WebWindow", Scene::Root());
    _windows.emplace_back(window);
    for (Button* close : {window.closeButton.Get(), window.failureCloseButton.Get()})
        close->OnClick.Add(window, [this, &window] { Close(window); });
    window.closeButton->Select();
    _activeWebView = window.page.Get();
    Relay(window);
    Mute(true);
    _activeWebView->Load(pUrl, USER_AGENT);
    return _activeWebView.Get();
}

void WebViewHandler::Relay(Window& pWindow) {
    WebView& view = *pWindow.page;
    view.OnPageStarted.Add(*this, [&view](const std::string& pUrl) { Relays().OnPageStarted(view, pUrl); });
    view.OnPageFinished.Add(
        *this, [&view](int pStatus, const std::string& pUrl) { Relays().OnPageFinished(view, pStatus, pUrl); });
    view.OnPageErrorReceived.Add(*this, [this, &pWindow, &view](int pCode, const std::string& pMessage) {
        ShowFailure(pWindow);
        Relays().OnPageErrorReceived(view, pCode, pMessage);
    });
    view.OnWebContentProcessTerminated.Add(*this, [this, &pWindow, &view] {
        ShowFailure(pWindow);
        Relays().OnWebContentProcessTerminated(view);
    });
    view.OnMessageReceived.Add(*this, [this, &pWindow, &view](const WebView::Message& pMessage) {
        Relays().OnMessageReceived(view, pMessage);
        if (AsksToClose(view, pMessage))
            Close(pWindow);
    });
    view.OnCloseRequested.Add(*this, [this, &pWindow] { Close(pWindow); });
    Input::OnKeyDown().Add(view, [this, &pWindow, &view](KeyCode pKey) {
        Relays().OnKeyCodeReceived(view, pKey);
        // A modal page or card takes Escape for itself; a card over the app takes it unless a popup is in front.
        if (pKey == KeyCode::Escape && pWindow.failed && !pWindow.overAnotherPage && !IsPopupOpen())
            Close(pWindow);
    });
}

/// The page gives way to a card that says what went wrong, and the app behind is usable again, its sound and all.
void WebViewHandler::ShowFailure(Window& pWindow) {
    if (pWindow.failed)
        return;
    Mute(false);
    // A card from before says the same, and would lie under this one.
    for (const Handle<Window>& other : std::vector(_windows))
        if (other && other.Get() != &pWindow && other->failed)
            Close(*other);
    pWindow.overAnotherPage = std::ranges::any_of(
        _windows, [&](const Handle<Window>& pOther) { return pOther && pOther.Get() != &pWindow && !pOther->failed; });
    pWindow.failed = true;
    pWindow.failureCloseButton->Select();
    ScreenReader::Say(pWindow.failureText->GetText());
}

void WebViewHandler::Close() {
    if (IsOpen())
        Close(*_windows.back());
}

void WebViewHandler::Close(Window& pWindow) {
    if (std::ranges::none_of(_windows, [&](const Handle<Window>& pOpen) { return pOpen.Get() == &pWindow; }))
        return;
    WebView& view = *pWindow.page;
    if (&view == _activeWebView.Get())
        _activeWebView = nullptr;
    Relays().OnShouldClose(view);
    Mute(false);
    pWindow.Object().Destroy();
    std::erase_if(_windows, [&](const Handle<Window>& pOpen) { return !pOpen || pOpen.Get() == &pWindow; });
    if (!_activeWebView && !_windows.empty())
        _activeWebView = _windows.back()->page.Get();
}

void WebViewHandler::Mute(bool pMute) {
    AudioManager::BGM().TempMute(pMute);
    AudioManager::SFX().TempMute(pMute);
}

} // namespace Quillon::Kinetra
