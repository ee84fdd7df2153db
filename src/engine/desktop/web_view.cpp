#include "engine/desktop/web_view.h"

namespace Quillon {

void WebView::Load(const std::string& pUrl) {
    _url = pUrl;
}

} // namespace Quillon
