#pragma once

#include "frame/widgets/buttons.h"

#include <fmt/format.h>

namespace Quillon::Kinetra {

/// Chooses the length of a plan or of a group's session. Parts/LengthButtons holds five, each named "lengthButton".
class ViewQuickplayLengthButton final : public Component {
public:
    void Setup() {
        const std::string name = fmt::format("Workout Length {} Minutes", _workoutTime.Get());
        _button->SetSpokenName(name);
        WireButton(*this, _button, name, [this] { onButtonPressed(_workoutTime); });
    }

    /// The argument is in minutes.
    Event<int> onButtonPressed;

private:
    Bound<Button> _button{this, ""};
    Property<int> _workoutTime{this, "minutes"};
};

} // namespace Quillon::Kinetra
