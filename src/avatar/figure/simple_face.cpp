/*
 * Changes a costume's face after a delay, on direct calls or on events from its clips. Pending
 * changes carry the component as their ID, so Emote can cancel them together.
 */
#include "avatar/figure/simple_face.h"

#include "avatar/figure/costumes.h"
#include "engine/core/text.h"
#include "engine/world/animator.h"

namespace Quillon::Kinetra {
namespace {

constexpr int EYES_CLOSED = 14;
constexpr float BLINK_SECONDS = 0.25f;

} // namespace

std::optional<FrontMenuExpression> FrontMenuExpression::FromEvent(std::string_view pEvent) {
    const auto words = Text::Split(pEvent, ':');
    // "Face:3:0.5" asks for expression 3 after half a second. Other events give nullopt; a value
    // that does not parse counts as 0.
    if (words.size() != 3 || words[0] != "Face")
        return std::nullopt;
    return FrontMenuExpression{Text::ToInt(words[1]).value_or(0), Text::ToFloat(words[2]).value_or(0)};
}

void SimpleFace::OnCreated() {
    // The animator must already be on the object when this component is created, or clip events
    // never reach it.
    if (Animator* animator = Object().GetComponent<Animator>()) {
        animator->OnEvent.Add(*this, [this](const std::string& pEvent) {
            if (const auto face = FrontMenuExpression::FromEvent(pEvent))
                SetExpression(face->Expression, face->Delay);
        });
    }
}

void SimpleFace::SetExpression(int pExpression, float pDelay) {
    const bool blinks = pExpression < 0;
    // Stored at once, not after the delay. If 3 is set for two seconds' time and then 5 for one
    // second's, Emote shows 5 after a second and cancels the other.
    if (!blinks)
        _expression = pExpression;
    Tweens().DelayedCall(pDelay, [this, blinks] { blinks ? Blink() : Emote(); }).Id(*this);
}

void SimpleFace::Emote() {
    TweenFactory::Kill(*this);
    Show(_expression);
}

void SimpleFace::Blink() {
    Show(EYES_CLOSED);
    SetExpression(0, BLINK_SECONDS);
}

void SimpleFace::Show(int pCell) {
    if (Model* costume = Object().GetComponent<Model>())
        Costumes::ShowExpression(costume->GetMaterial("Face"), pCell);
}

} // namespace Quillon::Kinetra
