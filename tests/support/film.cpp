/*
 * Plays 120 pictures of three steps each, 360 in all, calling back before every step and saving
 * after each third one. If KINETRA_FILM is unset or empty, the same steps run and nothing is
 * written.
 */
#include "support/film.h"

namespace Quillon::Kinetra {

namespace {

constexpr int PICTURES = 120;
/// Twenty pictures a second, as scripts/make-films expects.
constexpr int FRAMES_PER_PICTURE = 3;

} // namespace

void RecordFilm(Driver& pDriver, std::string_view pName, const Action& pBeforeFrame) {
    const std::filesystem::path folder = qEnvironmentVariable("KINETRA_FILM").toStdString();
    for (int picture = 0; picture < PICTURES; ++picture) {
        for (int frame = 0; frame < FRAMES_PER_PICTURE; ++frame) {
            pBeforeFrame();
            pDriver.Step();
        }
        if (!folder.empty())
            pDriver.SavePicture(folder / fmt::format("{}-{:03}.png", pName, picture));
    }
}

} // namespace Quillon::Kinetra
