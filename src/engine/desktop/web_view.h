#pragma once

#include "engine/scene/component.h"

namespace Quillon {

/// Shows web pages in its object. The browser engine is loaded only by Load, and keeps nothing on disk.
/// It opens http and https addresses and the app's own pages ("page:privacy" is content/data/pages/privacy.html).
class WebView final : public Component {
public:
    /// A page sends the app a message by going to an address of this scheme, such as "webview://close".
    static constexpr std::string_view MESSAGE_SCHEME = "webview";

    struct Message {
        std::string scheme;
        /// What follows the scheme, up to the query.
        std::string path;
    };

    /// Call it once. An address that cannot be opened is a page error. Events come in later frames.
    void Load(const std::string& pUrl, std::string_view pUserAgent);
    /// The address of the page that is shown.
    const std::string& Url() const { return _url; }

    Event<const std::string&> OnPageStarted;
    /// With the page's HTTP status (200 for the app's own pages) and its address. A page sent with an error status is
    /// shown, and finishes with that status.
    Event<int, const std::string&> OnPageFinished;
    /// With the error's code and text.
    Event<int, const std::string&> OnPageErrorReceived;
    Event<const Message&> OnMessageReceived;
    Event<> OnWebContentProcessTerminated;
    /// The page asks to be closed, as by its own window.close().
    Event<> OnCloseRequested;

private:
    friend class BrowserClient;

    std::string _url;
};

} // namespace Quillon
