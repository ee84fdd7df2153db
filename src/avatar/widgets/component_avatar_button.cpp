#include "avatar/widgets/component_avatar_button.h"

#include "data/user_proxy.h"
#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

#include <optional>

namespace Quillon::Kinetra {
namespace {

/// The frame in which a portrait last built its figure.
PerRun<std::optional<int64_t>> s_FrameOfLastFigure;

} // namespace

void ComponentAvatarButton::InitializeAvatar(const UserProxy& pUser) {
    InitializeAvatar(pUser.GetUserAppearance(), pUser.GetIndex());
}

void ComponentAvatarButton::InitializeAvatar(const AvatarAppearance& pAppearance, int pSlot) {
    _appearance = pAppearance;
    _step = Step::Waiting;
    if (const std::vector<std::string> backgrounds = _backgrounds; pSlot >= 0 && pSlot < std::ssize(backgrounds))
        _buttonBackground->SetSprite(backgrounds[pSlot]);
}

// The portrait is a picture of a stage, since a picture can be cut round. Only a stage that is shown can give one.
// A screen of portraits builds one figure a frame, and each stage goes with its figure once the picture is taken, so
// that six of them never weigh on one frame or stay in memory.
void ComponentAvatarButton::OnLateUpdate(float /*pDeltaTime*/) {
    switch (_step) {
    case Step::Waiting:
        if (std::exchange(*s_FrameOfLastFigure, Time::FrameCount()) == Time::FrameCount())
            return;
        if (!_avatar)
            _avatar = Templates::Instantiate<AvatarRenderer>("UI/Parts/PortraitStage", Object());
        _avatar->SetAppearance(_appearance);
        _avatar->SetAnimationSpeed(0, 0, false, "HUDTHUMBNAIL");
        _step = Step::Posing;
        return;
    case Step::Posing:
        _step = Step::Capturing;
        _avatar->Object().GetComponent<Stage>()->Capture(*this, [this, capture = ++_capture](SnapshotPtr pPicture) {
            if (capture != _capture || _step != Step::Capturing)
                return;
            _portrait->SetSprite(pPicture->GetSprite());
            _picture = std::move(pPicture);
            _avatar->Object().Destroy();
            _avatar = {};
            _step = Step::Done;
        });
        return;
    case Step::Capturing:
    case Step::Done: return;
    }
}

void ComponentAvatarButton::OnDisabled() {
    if (_step == Step::Capturing)
        _step = Step::Posing;
}

} // namespace Quillon::Kinetra
