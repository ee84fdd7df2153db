#pragma once

#include "engine/desktop/web_view.h"
#include "engine/input/input.h"
#include "services/sole_instance.h"

namespace Quillon::Kinetra {

/// Opens a page over the whole app, which is silent and out of reach until the page is closed.
class WebViewHandler final : public SoleInstance<WebViewHandler> {
public:
    /// The events of whichever view is open.
    struct Events {
        Event<WebView&, const std::string&> OnPageStarted;
        Event<WebView&, int, const std::string&> OnPageFinished;
        Event<WebView&, int, const std::string&> OnPageErrorReceived;
        Event<WebView&, const WebView::Message&> OnMessageReceived;
        Event<WebView&> OnShouldClose;
        Event<WebView&, KeyCode> OnKeyCodeReceived;
        Event<WebView&> OnWebContentProcessTerminated;
    };
    static Events& Relays();

    /// Null for an empty address. It takes the place of a view that is open.
    WebView* OpenURL(const std::string& pUrl);
    bool IsOpen() const { return static_cast<bool>(_activeWebView); }
    void Close();

private:
    void OnCreated() override;
    void Relay(WebView& pView);
    void ShowFailure();
    void Mute(bool pMute);

    class Window;
    Handle<Window> _window;
    Handle<WebView> _activeWebView;
};

} // namespace Quillon::Kinetra
