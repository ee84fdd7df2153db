/*
 * Loads bundle files one at a time and shares the result through a token. Execute only prepares
 * and schedules the work; LoadFromStreaming then runs from a delayed call, fills the token, sends
 * the notifications and reports to the owner. The sequence at the end queues one such command for
 * each start-up bundle.
 */
#include "frame/assets/load_asset_bundle_command.h"

#include "engine/io/files.h"
#include "engine/tween/tweens.h"
#include "frame/application_proxy.h"
#include "frame/assets/asset_manager.h"
#include "frame/notifications.h"
#include "frame/rdebug.h"

#include <ranges>

namespace Quillon::Kinetra {

// The upper bound is clamped against the lower one, so that member must stay declared first. A
// range of 0.8 to 0.5 becomes 0.8 to 0.8.
LoadAssetBundleCommand::LoadAssetBundleCommand(std::shared_ptr<LoadAssetBundleToken> pToken,
                                               float pReportingProgressMin, float pReportingProgressMax)
    : _token(std::move(pToken)), _reportingProgressMin(Clamp01(pReportingProgressMin)),
      _reportingProgressMax(std::clamp(pReportingProgressMax, _reportingProgressMin, 1.f)) {}

// Win64 and Tag give "win64/tag.rcc" below the streaming folder.
std::filesystem::path LoadAssetBundleCommand::BundleFile(Constants::Platform pPlatform, BundleType pBundle) {
    return Files::StreamingFolder() / Text::Lower(EnumName(pPlatform)) / (Text::Lower(EnumName(pBundle)) + ".rcc");
}

void LoadAssetBundleCommand::Execute(const Notification& pNotification) {
    if (!_token)
        _token = pNotification.body.AsShared<LoadAssetBundleToken>();
    if (!_token) {
        RDebug::LogError(" needs a LoadAssetBundleToken");
        // Reports success even so, and before Retain, as there is nothing left to wait for.
        NotifyOwner(true);
        return;
    }
    // The delayed call captures this, so the command has to be kept alive before it is scheduled.
    Retain();
    RecordProgress(0);
    // One bundle a frame keeps the splash and the overlay moving.
    TweenFactory(*this).DelayedCall(0, [this] { LoadFromStreaming(); });
}

void LoadAssetBundleCommand::LoadFromStreaming() {
    const ApplicationProxy* application = GetApplicationProxy();
    const auto platform = application ? application->GetPlatform() : Constants::Platform::Android;
    _token->loadedBundle = AssetBundle::Load(BundleFile(platform, _token->BundleName));
    if (!_token->loadedBundle)
        RDebug::LogErrorFormat({" Bundle not found in StreamingAssets: [{0}]", AssetManager::CLASS_COLOUR},
                               EnumName(_token->BundleName));
    RecordProgress(1);
    SendNotification(Commands::LOAD_ASSET_BUNDLE_COMPLETE, _token);
    // Comes last, because it gives up the hold taken by Retain and can start the next load.
    NotifyOwner(true);
}

// Maps the step's own 0 to 1 onto the reporting range: with 0.2 to 0.6, a finished load records
// 0.6. The larger value wins, so a token that is already further along does not fall back.
void LoadAssetBundleCommand::RecordProgress(float pProgress) {
    _token->loadedProgress =
        std::max(_token->loadedProgress, Lerp(_reportingProgressMin, _reportingProgressMax, pProgress));
    SendNotification(Commands::LOAD_ASSET_BUNDLE_PROGRESS, _token);
}

void LoadAssetBundleCommandSequence::Initialize() {
    const auto add = [this](BundleType pBundle) {
        AddSubcommand(std::make_shared<LoadAssetBundleCommand>(std::make_shared<LoadAssetBundleToken>(pBundle), 0, 1));
    };
    add(AssetManager::Instance().DefaultBundleType());
    // For initial bundles A, B, C the order after the default is C, B, A.
    std::ranges::for_each(GetApplicationProxy()->GetInitialBundlesToLoad() | std::views::reverse, add);
}

} // namespace Quillon::Kinetra
