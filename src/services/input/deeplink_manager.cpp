/*
 * Receives the links that open the app, remembers the latest for DeeplinkURL and checks whether a
 * data transfer link carries anything after its question mark. The link the app was launched with
 * and those that arrive later go through the same handler.
 */
#include "services/input/deeplink_manager.h"

#include "engine/core/text.h"
#include "engine/io/links.h"

namespace Quillon::Kinetra {

namespace {

PerRun<std::string> s_DeeplinkURL;

} // namespace

const std::string& DeeplinkManager::DeeplinkURL() {
    return *s_DeeplinkURL;
}

void DeeplinkManager::OnCreated() {
    // A component that doesn't become the instance never listens, so it can't handle a link a
    // second time.
    if (!BecomeInstance())
        return;
    Links::OnActivated().Add(*this, [this](const std::string& pURL) { OnDeeplinkActivated(pURL); });
    if (!Links::LaunchLink().empty()) {
        Log::Info("Link received while app closed");
        OnDeeplinkActivated(Links::LaunchLink());
    }
}

void DeeplinkManager::OnDeeplinkActivated(const std::string& pURL) {
    if (pURL.empty())
        return;
    // A transfer code holds the children's names, birthdays and weights, so no query reaches the log.
    Log::Info("Deeplink opened " + pURL.substr(0, pURL.find('?')));
    // Empty links have returned by now, so they don't wipe the remembered one.
    s_DeeplinkURL = pURL;
    if (pURL.find(fmt::format("{}://{}", DEEPLINK_SCHEME, DATA_TRANSER_DEEPLINK)) == std::string::npos)
        return;
    const auto pieces = Text::Split(pURL, '?');
    if (pieces.size() < 2)
        Log::Error("Transfer link contains no data!");
    else
        Log::Info(fmt::format("Transfer link code: ({} characters)", pieces[1].size()));
}

} // namespace Quillon::Kinetra
