#include "engine/ui/film.h"

namespace Quillon {

bool Film::Prepare(const AssetBundle& pBundle, std::string_view pName) {
    const std::string path = pBundle.Locate(pName, "webp");
    _playing = false;
    _file = path.empty() ? path : "qrc:/" + path;
    return !path.empty();
}

// A bundle cannot be unloaded while one of its files is open.
void Film::OnDestroyed() {
    _file = std::string();
}

} // namespace Quillon
