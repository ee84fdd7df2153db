#pragma once

#include "engine/ui/widgets.h"

namespace Quillon::Kinetra {

/// One wheel of a date. It wraps around; the upper button turns to the previous entry and the lower to the next.
class DateSelector final : public Component {
public:
    /// Raises nothing.
    void InitValues(std::vector<std::string> pAllValues, int pStartingIndex);
    int CurrentIndex() const { return _currentIndex; }
    void TickUp() { Tick(1); }
    void TickDown() { Tick(-1); }

    Event<int, const std::string&> ValueChanged;

private:
    void OnCreated() override;
    void Tick(int pStep);

    Bound<Label> _currentSelection{this, "currentSelection"};
    Bound<Button> _increaseButton{this, "increaseButton"};
    Bound<Button> _decreaseButton{this, "decreaseButton"};
    std::vector<std::string> _values;
    int _currentIndex = 0;
};

} // namespace Quillon::Kinetra
