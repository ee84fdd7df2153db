#include "avatar/figure/costumes.h"
#include "support/avatar_driver.h"
#include "support/figures.h"

namespace Quillon::Kinetra {
namespace {

TEST(Figures, Costumes) {
    constexpr size_t CHANGES = 500;
    AvatarDriver driver;
    const auto outfits = AvatarDriver::AllOutfits();
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    int triangles = 0;
    size_t number = 0;
    // A boy and a girl take turns, as in the avatar room.
    const auto change = [&] {
        const AvatarAppearance child = driver.Child(number % 2, outfits[number % outfits.size()]);
        ++number;
        const double time = Figure::Milliseconds([&] { avatar.SetAppearance(child); });
        triangles = std::max(triangles, Costumes::Find(avatar.Outfit())->TriangleCount());
        driver.Step();
        driver.Draw();
        return time;
    };

    // Every costume once, so that shaders and caches are there before memory is measured.
    while (number < 2 * outfits.size())
        change();
    const double memory = Figure::RetainedMebibytes();
    std::vector<double> times(CHANGES);
    std::ranges::generate(times, change);
    std::ranges::sort(times);
    Figure::Under("Avatar: changing costume, 99th percentile", times[CHANGES * 99 / 100], 10, "ms");
    Figure::Under("Avatar: memory grown by 500 costume changes", Figure::RetainedMebibytes() - memory, 5, "MiB");
    Figure::Under("Avatar: the largest figure", triangles, 8000, "triangles");
}

} // namespace
} // namespace Quillon::Kinetra
