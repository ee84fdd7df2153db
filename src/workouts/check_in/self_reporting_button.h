/*
 * Gives an activity its picture, its caption and its card, all derived from the enumerator's name.
 * Setup fills a card for any activity, and SetupSteps builds on it to add the step count.
 */
#pragma once

#include "data/define_keys.h"
#include "frame/assets/asset_manager.h"
#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

/// Needs the SelfReporting bundle.
inline Sprite ActivityPicture(Defines::SelfReportingActivity pActivity) {
    // The enumerator's name is also the sprite's name in the bundle, so the two have to be renamed
    // together.
    return AssetManager::Instance().GetSprite(EnumName(pActivity), BundleType::SelfReporting);
}

/// The enumerator's name with its words parted: "Chair Exercises".
inline std::string ActivityCaption(Defines::SelfReportingActivity pActivity) {
    std::string caption;
    // For ChairExercises the C opens the caption without a space, and the later E gets one before
    // it.
    for (const char letter : EnumName(pActivity))
        caption += (std::isupper(letter) && !caption.empty() ? " " : "") + std::string(1, letter);
    return caption;
}

/// The card of one everyday activity, or of the steps.
class SelfReportingButton final : public Component {
public:
    void Setup(Defines::SelfReportingActivity pActivity, Action pOnClick) {
        _activityButton->SetText(ActivityCaption(pActivity));
        _activityButton->SetSpokenName(EnumName(pActivity));
        _picture = ActivityPicture(pActivity);
        WireButton(*this, _activityButton, EnumName(pActivity), std::move(pOnClick));
    }

    void SetupSteps(int pSteps, Action pOnClick) {
        Setup(Defines::SelfReportingActivity::Steps, std::move(pOnClick));
        _counterText = std::to_string(pSteps);
        // Comes after Setup, which sets the plain name: with 1200 steps the spoken name becomes
        // "Steps, 1200".
        _activityButton->SetSpokenName("Steps, " + std::to_string(pSteps));
    }

    Button& GetButton() const { return *_activityButton; }

private:
    Bound<Button> _activityButton{this, ""};
    Property<std::string> _picture{this, "sprite"};
    Property<std::string> _counterText{this, "counter"};
};

} // namespace Quillon::Kinetra
