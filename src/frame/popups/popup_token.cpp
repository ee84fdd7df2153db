/*
 * Keeps the first load option a token is given; later calls only log a warning.
 */
#include "frame/popups/popup_token.h"

#include "frame/rdebug.h"

namespace Quillon::Kinetra {

void PopupToken::SetLoadOption(LoadOption pOption) {
    if (_loadOption)
        RDebug::LogWarning("- already set!");
    else
        _loadOption = pOption;
}

} // namespace Quillon::Kinetra
