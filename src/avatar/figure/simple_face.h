#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace Quillon::Kinetra {

/// The face that a clip asks for, written as its event "Face:<expression>:<delay>".
struct FrontMenuExpression {
    static std::optional<FrontMenuExpression> FromEvent(std::string_view pEvent);

    int Expression = 0;
    float Delay = 0;
};

/// Drives the face of the costume that it is added to, also as its animator's clips ask.
class SimpleFace final : public Component {
public:
    /// A negative expression is a blink.
    void SetExpression(int pExpression, float pDelay);
    /// Shows the expression set last, and drops whatever else was to come.
    void Emote();
    /// Closes the eyes for a moment, then shows the first face.
    void Blink();

protected:
    void OnCreated() override;

private:
    void Show(int pCell);

    int _expression = 0;
};

} // namespace Quillon::Kinetra
