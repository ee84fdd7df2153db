/*
 * Answers a request to close by opening the update address in a form that suits the platform; the
 * base class's RequestClose is not called, so the popup stays.
 */
#include "frame/startup/popup_forced_update.h"

#include "engine/io/links.h"
#include "frame/application_proxy.h"

namespace Quillon::Kinetra {

void PopupForcedUpdate::RequestClose() {
    const ApplicationProxy& application = *Mediator::GetApplicationProxy();
    const std::string& address = application.GetForcedUpdateURL();
    // Android gets the address as it is stored. The other branches put a scheme in front, so there
    // it must be stored without one.
    switch (application.GetPlatform()) {
    case Constants::Platform::Android: Links::Open(address); break;
    case Constants::Platform::iOS: Links::Open("itms-apps://" + address); break;
    default: Links::Open("http://" + address);
    }
}

} // namespace Quillon::Kinetra
