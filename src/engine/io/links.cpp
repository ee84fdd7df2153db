/*
 * Opens links through Engine::Outside, and gives out the launch link and the event for links that
 * arrive later.
 */
#include "engine/io/links.h"

#include "engine/core/per_run.h"
#include "engine/engine.h"

namespace Quillon::Links {
namespace {

PerRun<Event<const std::string&>> s_OnActivated;

} // namespace

bool Open(const std::string& pUrl) {
    return Engine::Outside().OpenUrl(pUrl);
}

const std::string& LaunchLink() {
    return Engine::Given().launchLink;
}

Event<const std::string&>& OnActivated() {
    return s_OnActivated;
}

} // namespace Quillon::Links
