// Renders the workout pictures that scripts/make-workout-pictures puts into the bundles.
#include "avatar/figure/costumes.h"
#include "data/defines.h"
#include "engine/world/stage.h"
#include "support/avatar_driver.h"

#include <fstream>
#include <sstream>

namespace Quillon::Kinetra {
namespace {

using Defines::Workouts;

constexpr int PIXELS = 1536;
constexpr float CANVAS_SIDE = 1500;
/// How far down a picture the floor is.
constexpr float FLOOR = 0.9f;
constexpr float COACH_HEAD_SCALE = 0.86f;
constexpr int CONTENT_FACE = 2;

struct Framing {
    float turn;
    float span;
};

struct Exercise {
    Workouts workout;
    Framing framing;
    std::vector<float> coachTimes;
    float cardTime;
    int cardFace;
};

constexpr Framing FRONT{0, 2.35f};
constexpr Framing OBLIQUE{48, 2.35f};
constexpr Framing SIDE{66, 2.35f};
constexpr Framing JUMP{52, 2.8f};

const Exercise EXERCISES[] = {
    {Workouts::PushUpWorkout, SIDE, {0, 1}, 0, 12},
    {Workouts::JumpingJacks, FRONT, {0, 1}, 1, 5},
    {Workouts::Squats, OBLIQUE, {0, 1}, 1, 0},
    {Workouts::LegRaises, SIDE, {0, 0.45f, 1, 0.55f}, 0.8f, 0},
    {Workouts::Lunges, SIDE, {0, 0.5f, 0.75f, 1}, 0.5f, 2},
    {Workouts::RunInPlace, OBLIQUE, {0, 1}, 0, 9},
    {Workouts::SitUps, SIDE, {0, 1}, 0.75f, 0},
    {Workouts::BalanceOnOneLeg, {24, 2.35f}, {0, 1}, 0, 4},
    {Workouts::ArmLifts, FRONT, {0, 1}, 0, 0},
};

std::string ReadSource(const char* pName) {
    std::ostringstream text;
    text << std::ifstream(std::filesystem::path("tests/tools/workout_pictures") / pName).rdbuf();
    return text.str();
}

class Studio final : public Component {
public:
    SceneObject& Root() const { return _stage->Root(); }

    void Save(Driver& pDriver, Framing pFraming, const std::string& pName) {
        Object().SetSize({CANVAS_SIDE, CANVAS_SIDE});
        _turn = pFraming.turn;
        _viewHeight = pFraming.span;
        _centre = pFraming.span * (FLOOR - 0.5f);
        pDriver.Step();
        SnapshotPtr picture;
        _stage->Capture(*this, [&](SnapshotPtr pPicture) { picture = std::move(pPicture); });
        pDriver.AdvanceUntil([&] { return picture != nullptr; });
        EXPECT_TRUE(picture->Save(qEnvironmentVariable("KINETRA_PICTURES").toStdString() + "/" + pName + ".png"));
    }

private:
    Bound<Stage> _stage{this, ""};
    Property<float> _turn{this, "turn"};
    Property<float> _viewHeight{this, "viewHeight"};
    Property<float> _centre{this, "centre"};
};

Studio& OpenStudio(Driver& pDriver) {
    pDriver.Resize(PIXELS, PIXELS);
    return Templates::Instantiate<Studio>("UI/Parts/Avatar", Scene::Root());
}

TEST(WorkoutPictures, Coach) {
    AvatarDriver driver;
    Studio& studio = OpenStudio(driver);
    SceneObject& coach =
        ModelAsset::Parse("Coach", ReadSource("Coach.model"), AssetBundle::Find("Common"))->Instantiate(studio.Root());
    coach.FindDeepChild("Head")->SetLocalScale(COACH_HEAD_SCALE);
    Costumes::ShowExpression(coach.GetComponent<Model>()->GetMaterial("Face"), CONTENT_FACE);
    auto& animator = coach.AddComponent<Animator>();
    animator.SetController(AnimatorController::Parse("Coach", ReadSource("Coach.anim")));
    animator.SetEnabled(false);

    const auto save = [&](std::string_view pClip, const std::vector<float>& pTimes, Framing pFraming,
                          const std::string& pPrefix) {
        for (size_t frame = 0; frame < pTimes.size(); ++frame) {
            animator.Play(pClip, pTimes[frame]);
            studio.Save(driver, pFraming, pPrefix + std::to_string(frame + 1));
        }
    };
    for (const Exercise& exercise : EXERCISES)
        save(EnumName(Defines::GetWorkoutAnimation(exercise.workout)), exercise.coachTimes, exercise.framing,
             "coach/" + EnumName(exercise.workout) + "_");
    save("Pushups", {0, 1}, SIDE, "assessment/CoachPushup");
    save("VerticalJump", {0, 1}, JUMP, "assessment/CoachVerticalJump");
}

TEST(WorkoutPictures, Cards) {
    AvatarDriver driver;
    Studio& studio = OpenStudio(driver);
    auto& avatar = studio.Object().AddComponent<AvatarRenderer>();
    size_t child = 0;
    for (const Exercise& exercise : EXERCISES) {
        avatar.SetAppearance(driver.Child(child++), Constants::CameraLayer::UIGeneral3D);
        avatar.SetWorkoutPose(Defines::GetWorkoutAnimation(exercise.workout), exercise.cardTime, exercise.cardFace);
        studio.Save(driver, {exercise.framing.turn * 0.85f, 2.6f}, "cards/Workout_" + EnumName(exercise.workout));
    }
}

} // namespace
} // namespace Quillon::Kinetra
