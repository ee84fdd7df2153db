#include "support/gallery.h"

namespace Quillon::Kinetra {

void Shoot(Driver& pDriver, std::string_view pName) {
    const std::filesystem::path folder = qEnvironmentVariable("KINETRA_GALLERY", ".").toStdString();
    pDriver.SavePicture(folder / fmt::format("{}-{}x{}.png", pName, Screen::Width(), Screen::Height()));
}

} // namespace Quillon::Kinetra
