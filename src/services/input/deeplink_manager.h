#pragma once

#include "services/sole_instance.h"

namespace Quillon::Kinetra {

/// Receives the links that open the app with its own scheme, and remembers the last one, whatever it is. Only a
/// transfer link is looked into.
class DeeplinkManager final : public SoleInstance<DeeplinkManager> {
public:
    static constexpr std::string_view DEEPLINK_SCHEME = "kinetra";
    static constexpr std::string_view DATA_TRANSER_DEEPLINK = "transfer";

    /// Empty until a link has come.
    static const std::string& DeeplinkURL();
    void OnDeeplinkActivated(const std::string& pURL);

private:
    void OnCreated() override;
};

} // namespace Quillon::Kinetra
