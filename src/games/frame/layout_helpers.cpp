/*
 * Checks the screen's shape in every frame to keep the fitting layout on show, and writes a time
 * into a set of labels.
 */
#include "games/frame/layout_helpers.h"

#include "data/user_proxy.h"
#include "engine/input/input.h"
#include "engine/input/screen_reader.h"
#include "frame/bus/mediator.h"

namespace Quillon::Kinetra {

namespace {

constexpr float SELECT_DELAY = 0.5f;

} // namespace

void OrientationSwap::UpdateOrientation(bool pForce) {
    const bool portrait = Screen::Width() < Screen::Height();
    // A square screen counts as neither shape and changes nothing, even when forced.
    if (Screen::Width() == Screen::Height() || (portrait == _isPortrait && !pForce))
        return;
    _isPortrait = portrait;
    _portraitSceneObject->SetActive(portrait);
    _landscapeSceneObject->SetActive(!portrait);

    const SceneObject& layout = portrait ? *_portraitSceneObject : *_landscapeSceneObject;
    const UserProxy* user = Mediator::GetUserProxy();
    Handle<SceneObject> target = user && user->IsTempUser() ? layout.FindDeepChild("selectTempUser") : nullptr;
    if (!target)
        target = layout.FindDeepChild("select");
    // Drops a focus call still waiting from the last switch. Without this, two turns within half a
    // second would send the screen reader to a part of the layout now hidden.
    TweenFactory::Kill(*this);
    if (target)
        Tweens().DelayedCall(SELECT_DELAY, [target] { ScreenReader::Focus(target); }).Id(*this);
}

void CountdownHandler::SetTimer(std::string_view pTime) {
    for (const auto& text : _timerTexts)
        text->SetText(pTime);
}

} // namespace Quillon::Kinetra
