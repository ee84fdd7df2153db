/*
 * Keeps an index into a list of texts and shows the entry it names; InitValues must supply a list
 * before a press steps it.
 */
#include "frontend/age_gate/date_selector.h"

#include "frame/widgets/buttons.h"

namespace Quillon::Kinetra {

void DateSelector::OnCreated() {
    WireButton(*this, _increaseButton, {}, [this] { TickDown(); });
    WireButton(*this, _decreaseButton, {}, [this] { TickUp(); });
}

void DateSelector::InitValues(std::vector<std::string> pAllValues, int pStartingIndex) {
    _values = std::move(pAllValues);
    _currentIndex = pStartingIndex;
    _currentSelection->SetText(_values.at(_currentIndex));
}

void DateSelector::Tick(int pStep) {
    const int count = static_cast<int>(_values.size());
    // Adding count keeps the sum from going negative: with 12 entries, stepping back from 0 gives
    // (0 - 1 + 12) % 12 = 11.
    _currentIndex = (_currentIndex + pStep + count) % count;
    _currentSelection->SetText(_values[_currentIndex]);
    ValueChanged(_currentIndex, _values[_currentIndex]);
}

} // namespace Quillon::Kinetra
