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
// Side of the stage object that Save lays out, in canvas units and apart from the PIXELS the
// window is resized to.
constexpr float CANVAS_SIDE = 1500;
/// How far down a picture the floor is.
constexpr float FLOOR = 0.9f;
/// How many units a picture is high.
constexpr float SPAN = 2.35f;
// A taller view makes the figure smaller, which leaves room above it for the vertical jump and
// frames the cards.
constexpr float WIDE_SPAN = 2.9f;
constexpr float COACH_HEAD_SCALE = 0.86f;
constexpr int CONTENT_FACE = 2;

// One row feeds both tests: each entry of coachTimes becomes one numbered coach picture, while
// cardTime and cardFace pose the single card.
struct Exercise {
    Workouts workout;
    std::vector<float> coachTimes;
    float cardTime;
    int cardFace;
};

// The order counts, because Cards gives each row the next child by position. Moving a row changes
// which child is on its card.
const Exercise EXERCISES[] = {
    {Workouts::PushUpWorkout, {0, 1}, 0, 0},
    {Workouts::JumpingJacks, {0, 1}, 1, 5},
    {Workouts::Squats, {0, 1}, 1, 0},
    {Workouts::LegRaises, {0, 0.45f, 1, 0.55f}, 0.8f, 0},
    {Workouts::Lunges, {0, 0.5f, 0.75f, 1}, 0.5f, 2},
    {Workouts::RunInPlace, {0, 1}, 1, 0},
    {Workouts::SitUps, {0, 1}, 0.75f, 0},
    {Workouts::BalanceOnOneLeg, {0, 1}, 0, 4},
    {Workouts::ArmLifts, {0, 1}, 1, 0},
};

// The path is relative, so the program has to run from the repository root. A file that can't be
// opened gives an empty string here.
std::string ReadSource(const char* pName) {
    std::ostringstream text;
    text << std::ifstream(std::filesystem::path("tests/tools/workout_pictures") / pName).rdbuf();
    return text.str();
}

class Studio final : public Component {
public:
    SceneObject& Root() const { return _stage->Root(); }

    // Frames the stage, captures it and writes pName as a PNG below the folder in
    // KINETRA_PICTURES. A slash in pName picks a subfolder.
    void Save(Driver& pDriver, float pSpan, const std::string& pName) {
        Object().SetSize({CANVAS_SIDE, CANVAS_SIDE});
        _viewHeight = pSpan;
        // Puts the floor, at height 0, 0.9 of the way down: a span of 2.35 gives a centre of 0.94,
        // so the view reaches from -0.235 to 2.115.
        _centre = pSpan * (FLOOR - 0.5f);
        pDriver.Step();
        SnapshotPtr picture;
        _stage->Capture(*this, [&](SnapshotPtr pPicture) { picture = std::move(pPicture); });
        // The picture arrives through a callback that writes to a local variable, so Save must
        // wait here before it uses the picture or returns.
        pDriver.AdvanceUntil([&] { return picture != nullptr; });
        EXPECT_TRUE(picture->Save(qEnvironmentVariable("KINETRA_PICTURES").toStdString() + "/" + pName + ".png"));
    }

private:
    Bound<Stage> _stage{this, ""};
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
    // Play sets each pose at a given time; with the animator off, the frames that Save steps
    // through don't move the clip on.
    animator.SetEnabled(false);

    const auto save = [&](std::string_view pClip, const std::vector<float>& pTimes, float pSpan,
                          const std::string& pPrefix) {
        // Pictures count from 1, so the two times of Squats become coach/Squats_1.png and
        // coach/Squats_2.png.
        for (size_t frame = 0; frame < pTimes.size(); ++frame) {
            animator.Play(pClip, pTimes[frame]);
            studio.Save(driver, pSpan, pPrefix + std::to_string(frame + 1));
        }
    };
    for (const Exercise& exercise : EXERCISES)
        save(EnumName(Defines::GetWorkoutAnimation(exercise.workout)), exercise.coachTimes, SPAN,
             "coach/" + EnumName(exercise.workout) + "_");
    save("Pushups", {0, 1}, SPAN, "assessment/CoachPushup");
    save("VerticalJump", {0, 1}, WIDE_SPAN, "assessment/CoachVerticalJump");
}

TEST(WorkoutPictures, Cards) {
    AvatarDriver driver;
    Studio& studio = OpenStudio(driver);
    // One renderer serves all cards, so both the appearance and the pose are set anew before each
    // Save.
    auto& avatar = studio.Object().AddComponent<AvatarRenderer>();
    size_t child = 0;
    for (const Exercise& exercise : EXERCISES) {
        avatar.SetAppearance(driver.Child(child++));
        avatar.SetWorkoutPose(Defines::GetWorkoutAnimation(exercise.workout), exercise.cardTime, exercise.cardFace);
        studio.Save(driver, WIDE_SPAN, "cards/Workout_" + EnumName(exercise.workout));
    }
}

} // namespace
} // namespace Quillon::Kinetra
