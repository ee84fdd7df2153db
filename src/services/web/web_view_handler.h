#pragma once

#include "engine/desktop/web_view.h"
#include "engine/input/input.h"
#include "frame/bus/relay_mediator.h"
#include "services/sole_instance.h"

namespace Quillon::Kinetra {

/// Opens a page over the whole app, which is silent and out of reach until the page is closed or fails. A page that
/// fails leaves a card over the screen that it was opened on, which goes with that screen.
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

    /// Null for an empty address. It goes over any view that is open, and becomes the active one.
    WebView* OpenURL(const std::string& pUrl);
    bool IsOpen() const { return static_cast<bool>(_activeWebView); }
    /// Closes the active view; the one beneath, if any, becomes active.
    void Close();

private:
    void OnCreated() override;
    class Window;

    void Relay(Window& pWindow);
    void ShowFailure(Window& pWindow);
    void Close(Window& pWindow);
    void Mute(bool pMute);

    /// The open views, the active one last.
    std::vector<Handle<Window>> _windows;
    std::shared_ptr<RelayMediator> _mediator;
    Handle<WebView> _activeWebView;
};

} // namespace Quillon::Kinetra
