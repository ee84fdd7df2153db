#pragma once

#include "engine/io/asset_bundle.h"
#include "frame/bus/command_sequence.h"
#include "frame/constants.h"
#include "frame/framework_enums.h"

namespace Quillon::Kinetra {

/// The request for one bundle, and its result.
struct LoadAssetBundleToken : Payload {
    explicit LoadAssetBundleToken(BundleType pBundleType) : BundleName(pBundleType) {}

    const BundleType BundleName;
    /// From 0 to 1; it only grows.
    float loadedProgress = 0;
    /// Null after a failure.
    std::shared_ptr<AssetBundle> loadedBundle;
};

/// Loads one bundle from the streaming folder. It reports progress, then completion, also after a failure.
class LoadAssetBundleCommand final : public Command {
public:
    /// The token is the body of the notification.
    LoadAssetBundleCommand() = default;
    LoadAssetBundleCommand(std::shared_ptr<LoadAssetBundleToken> pToken, float pReportingProgressMin,
                           float pReportingProgressMax);

    static std::filesystem::path BundleFile(Constants::Platform pPlatform, BundleType pBundle);

    void Execute(const Notification& pNotification) override;

private:
    void LoadFromStreaming();
    void RecordProgress(float pProgress);

    std::shared_ptr<LoadAssetBundleToken> _token;
    float _reportingProgressMin = 0;
    float _reportingProgressMax = 1;
};

/// Loads the default bundle, then the bundle map's initial bundles from the last to the first.
class LoadAssetBundleCommandSequence final : public CommandSequence {
    void Initialize() override;
};

} // namespace Quillon::Kinetra
