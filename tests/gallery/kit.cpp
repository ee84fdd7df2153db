/*
 * Draws the sheet of interface parts with a small 3D stage inside it, once at rest and once with a
 * dropdown open. The models are parsed from text and placed under the stage's root. A bare Driver
 * is enough here, as no App or player data is involved.
 */
#include "engine/ui/particles.h"
#include "engine/world/model.h"
#include "engine/world/stage.h"
#include "support/gallery.h"

namespace Quillon::Kinetra {
namespace {

// A line holds one shape and its key=value settings. The sphere's tex=_Logo refers to the name set
// in the material line, so the two must change together. The tube's path is four points split by
// semicolons, climbing from height 1 to 2.
constexpr char SHAPES[] = R"(
material Default _Logo=emoji:star
blob size=2.6,1,2 color=#01336860 unlit
box size=0.8,0.8,0.8 round=0.15 at=0.65,0.4,0 rot=0,25,0 color=#FF7A6B
sphere size=0.9 at=0.65,1.25,0 color=#B28CFF detail=20 tex=_Logo texrect=0,0,0.6,0.6
cone size=0.4 at=0.65,1.85,0 color=#FFC533
cylinder size=0.6,0.5,0.6 round=0.1 at=-0.7,0.25,0 color=#25A6FF
torus radius=0.25,0.1 at=-0.7,0.85,0 rot=70,0,0 color=#4CD06B detail=16
star at=-0.7,1.7,0 size=0.8 rot=0,20,0 color=#FFC533
capsule from=0,0.1,0.5 to=-0.1,0.7,0.5 radius=0.1,0.16 color=#ffffff
tube path=-0.1,1,0;0.05,1.3,0;-0.2,1.6,0;0,2,0 radius=0.09,0.03 color=#013368
)";

TEST(Gallery, Kit) {
    Driver driver;
    SceneObject& sheet = *Templates::Instantiate("UI/KitSheet", Scene::Root());
    SceneObject& world = sheet.FindDeepChild("stage")->AddComponent<Stage>().Root();
    ModelAsset::Parse("Shapes", SHAPES)->Instantiate(world);
    auto& sparkles =
        Templates::Instantiate<ParticleEffect>("qml/Kinetra/Kit/Particles3D", world.CreateChild("Sparkles"));
    driver.TabTo("Stop");
    driver.Draw();
    // Both effects start together, and 0.3 seconds later their particles are still in the air.
    sparkles.Play();
    sheet.FindDeepChild("confetti")->AddComponent<ParticleEffect>().Play();
    driver.Advance(0.3f);
    Shoot(driver, "Kit");
    driver.Press("School level");
    Shoot(driver, "Kit-dropdown");
}

} // namespace
} // namespace Quillon::Kinetra
