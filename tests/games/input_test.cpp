/*
 * Feeds simulated tilts, keys and drags to the two input readers and checks which directions they
 * report. The fixture keeps the latest tilt report and a count of reports; the swipe test collects
 * each direction in order.
 */
#include "games/frame/sensor_input.h"
#include "shared/input/swipe_input.h"
#include "support/driver.h"

namespace Quillon::Kinetra {
namespace {

using enum InputDirection;
using testing::ElementsAre;
using testing::IsEmpty;

class Tilting : public testing::Test {
protected:
    void Arm(bool pAllowKeys) {
        auto& reader = Scene::Root().CreateChild("Reader").AddComponent<SensorInput>();
        // Down is left out of the armed directions, so a lean that way must give an empty report.
        reader.Initialize(0.1f, {{Left, 0.2f}, {Right, 0.2f}, {Up, 0.2f}}, pAllowKeys);
        reader.OnInputPush.Add(reader, [this](const SensorInput::Report& pReport) {
            ++reports;
            last.clear();
            for (const auto& entry : pReport)
                last.push_back(entry.first);
        });
    }

    Driver driver{{.accelerometer = true}};
    std::vector<InputDirection> last;
    int reports = 0;
};

TEST_F(Tilting, IsMeasuredFromThePoseAtArming) {
    const Quat held = Quat::Euler({50, 0, 0});
    driver.Tilt(held * Vec3(0, 0, -1));
    // The held pose has to be in place before arming, because leans are measured from it.
    driver.Step();
    Arm(false);
    // Once normalised, a lean of 0.1 is about 0.10 sideways, under the 0.2 armed, while 0.5 is
    // about 0.45 and counts.
    const std::pair<Vec3, std::vector<InputDirection>> cases[] = {
        {{0.1f, 0, -1}, {}}, {{0.5f, 0, -1}, {Right}}, {{-0.5f, -0.5f, -1}, {Left, Up}}, {{0, 0.5f, -1}, {}}};
    for (const auto& [lean, expected] : cases) {
        driver.Tilt(held * lean.Normalized());
        driver.Advance(1);
        EXPECT_EQ(last, expected);
    }
}

TEST_F(Tilting, ReportsAtItsIntervalHoweverLongTheAppHasRun) {
    driver.Advance(20);
    Arm(false);
    driver.Advance(1);
    EXPECT_NEAR(reports, 10, 1);
}

TEST_F(Tilting, TakesOneArrowKeyAFrame) {
    Arm(true);
    driver.SetKey(KeyCode::UpArrow, true);
    driver.SetKey(KeyCode::LeftArrow, true);
    driver.Step();
    EXPECT_THAT(last, ElementsAre(Left));
    // Both keys are still down here, yet a held key is not reported again.
    driver.Advance(0.2f);
    EXPECT_THAT(last, IsEmpty());
}

TEST(Swiping, CountsWhatIsLongEnoughByItsLongerSide) {
    Driver driver({.width = 1000, .height = 1000});
    auto& reader = Scene::Root().CreateChild("Reader").AddComponent<SwipeInput>();
    std::vector<InputDirection> swipes;
    reader.OnSwipeComplete.Add(reader, [&](InputDirection pDirection, Vec3) { swipes.push_back(pDirection); });

    reader.Initialize(0.15f);
    // From the middle, 0.14 is too short for 0.15. The second drag goes 0.16 right and 0.10 up, so
    // it counts as Right; the fourth goes 0.05 right and 0.20 up, so Up.
    for (const Vec2 end : {Vec2{0.64f, 0.5f}, {0.66f, 0.4f}, {0.3f, 0.5f}, {0.55f, 0.3f}, {0.5f, 0.5f}})
        driver.Drag({0.5f, 0.5f}, end);
    EXPECT_THAT(std::exchange(swipes, {}), ElementsAre(Right, Left, Up));

    reader.Initialize(0);
    driver.Tap({0.5f, 0.5f});
    driver.Key(KeyCode::Space);
    EXPECT_THAT(swipes, ElementsAre(Down, Up));
}

} // namespace
} // namespace Quillon::Kinetra
