/*
 * Holds the write-once rule for a request's two options: the first value set stays, and a later
 * call, even with the same value, only logs a warning.
 */
#include "frame/views/view_token.h"

#include "frame/rdebug.h"

namespace Quillon::Kinetra {

void ViewToken::SetLoadOption(LoadOption pOption) {
    if (_loadOption)
        RDebug::LogWarning("set loadOption - already set!");
    else
        _loadOption = pOption;
}

void ViewToken::SetTransitionOption(TransitionOption pOption) {
    if (_transitionOption)
        RDebug::LogWarning("set transitionOption - already set!");
    else
        _transitionOption = pOption;
}

} // namespace Quillon::Kinetra
