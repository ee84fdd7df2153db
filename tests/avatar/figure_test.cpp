/*
 * Checks the avatar from its costume templates up to the studio that holds stills. The tests run
 * under AvatarDriver and look at what the model ended up with: material colours, the face's
 * texture offset, joint heights and animator states. Small helpers do that reading, so the tests
 * can speak of a face number or a list of states.
 */
#include "avatar/figure/appearance_definition.h"
#include "avatar/figure/avatar_object_3d.h"
#include "avatar/figure/costumes.h"
#include "avatar/figure/simple_face.h"
#include "data/store/team_database.h"
#include "support/avatar_driver.h"

namespace Quillon::Kinetra {
namespace {

using Defines::AvatarAnimation;
using testing::ElementsAre;

// Looks the costume up afresh on each call, because SetAppearance may have put another model in
// its place. Do not keep the reference across a change of appearance.
Material& PartOf(const AvatarRenderer& pAvatar, std::string_view pName) {
    return *Handle<Model>(pAvatar.Costume())->GetMaterial(pName);
}

// The face texture is read as a sheet of four columns, numbered from the top row down, while the
// offset counts quarters from the bottom. An offset of (0.5, 0.75) gives 2 + 4 * 0 = 2, and (0.5,
// 0) gives 2 + 4 * 3 = 14.
int FaceOf(const AvatarRenderer& pAvatar) {
    const Vec2 offset = PartOf(pAvatar, "Face").GetTextureOffset("_FaceTex");
    return RoundToInt(offset.x * 4) + 4 * RoundToInt(3 - offset.y * 4);
}

Vec3 Joint(const AvatarRenderer& pAvatar, std::string_view pName) {
    return pAvatar.Mount().FindDeepChild(pName)->Position();
}

/// The states that the avatar goes through, the present one first.
std::vector<std::string> Watch(Driver& pDriver, const AvatarRenderer& pAvatar, size_t pCount) {
    std::vector<std::string> states;
    // A state is added when it differs from the last one, so many frames in one state count once,
    // and a state that follows itself directly goes unnoticed. At most one is added per check, so
    // the size cannot jump past pCount, which must be at least 1.
    pDriver.AdvanceUntil([&] {
        if (states.empty() || states.back() != pAvatar.GetAnimator()->CurrentState())
            states.emplace_back(pAvatar.GetAnimator()->CurrentState());
        return states.size() == pCount;
    });
    return states;
}

TEST(Costumes, EveryOutfitFitsBothFormsWithinItsTriangles) {
    AvatarDriver driver;
    for (const std::string& outfit : AvatarDriver::AllOutfits()) {
        for (const char* form : {"_Boy", "_Girl"}) {
            const ModelAssetPtr costume = Costumes::Find(outfit + form);
            ASSERT_TRUE(costume) << outfit;
            EXPECT_LE(costume->TriangleCount(), 8000) << outfit << form;
        }
    }
}

TEST(Costumes, OpponentsBelongToTeamsOfTheLeague) {
    using namespace AppearanceDefinition;
    AvatarDriver driver;
    TeamDatabase database(driver.DataFolder());
    std::set<std::string> free;
    for (const TeamDataPtr& team : database.Teams())
        free.insert(team->Abbreviation);
    for (const auto& preset : {NINJA, SAFARI, ASTRONAUT, DJ, BEACH_BUD, MAD_SCIENTIST, SECRET_AGENT, SAMURAI,
                               STREET_ARTIST, CHEF, LUMBERJACK, KNIGHT, ADVENTURER, ROYALTY, FOOTBALLER_2055}) {
        // Each preset takes its team out of the set, so erase returns 1 just when the team exists
        // and no earlier opponent has taken it.
        EXPECT_EQ(free.erase(preset.TeamAbbreviation), 1) << preset.Outfit;
        EXPECT_THAT(AvatarDriver::AllOutfits(), testing::Contains(preset.Outfit));
    }
}

TEST(AvatarRenderer, ColoursItsOwnCostumeOnly) {
    AvatarDriver driver;
    const AvatarAppearance zombie = driver.Child(0, "Zombie");
    auto& avatar = AvatarDriver::Show(zombie);
    // The twin wears the same template beside the avatar, so a hair colour written to a shared
    // material would show on both.
    auto& twin = avatar.Mount().Parent()->CreateChild("Twin").AddComponent<AvatarRenderer>();
    twin.SetAppearance(zombie);
    twin.SetHairColor(Color::Rgb(0x123456));

    EXPECT_EQ(PartOf(avatar, "Hair").GetColor("_HairColor"), zombie.HairColor);
    EXPECT_EQ(PartOf(avatar, "Outfit").GetColor("_TeamColor1"), Color::Rgb(0x1E90E8));
    for (const char* part : {"Face", "Skin", "Outfit"})
        EXPECT_EQ(PartOf(avatar, part).GetColor("_SkinTone"), Color::Bytes(105, 203, 215)) << part;

    avatar.SetAppearance(driver.Child(0, "Vampire"));
    // The old costume has to leave the mount when the new one comes in: one child, not two.
    EXPECT_EQ(avatar.Mount().Children().size(), 1);
    EXPECT_EQ(PartOf(avatar, "Face").GetColor("_SkinTone"), Color::Bytes(222, 222, 222));
    // The Vampire changes the tone of the face alone; the Skin part keeps the tone of child 0,
    // which the Zombie's appearance holds as well.
    EXPECT_EQ(PartOf(avatar, "Skin").GetColor("_SkinTone"), zombie.SkinTone);
}

TEST(AvatarRenderer, ChoosesTheLogo) {
    AvatarDriver driver;
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    // The outfit decides between the large logo, the lettered one and none at all. An empty or
    // unknown team must give an empty texture name, not the name of a picture that does not exist.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"Generic", "FOX", "Common/LargeFOX"},
                                                                       {"Fan2", "FOX", "Common/TextFOX"},
                                                                       {"Witch", "FOX", ""},
                                                                       {"Generic", "", ""},
                                                                       {"Generic", "Nowhere", ""}};
    for (const auto& [outfit, team, logo] : cases) {
        AvatarAppearance child = driver.Child(1, outfit);
        child.Team = std::make_shared<TeamData>(TeamData{.Abbreviation = team});
        avatar.SetAppearance(child);
        EXPECT_EQ(PartOf(avatar, "Outfit").GetTexture("_LogoTex"), logo) << outfit << " of " << team;
    }
}

TEST(AvatarRenderer, SurvivesABadAppearance) {
    AvatarDriver driver;
    for (const char* error : {"There is no costume", "as the animator is null", "team passed to the outfit is null"})
        driver.ExpectError(error);
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    // In turn: an outfit without a template, a missing gender, a name with a line break in it and
    // an appearance left at its defaults. After each, the calls below have to return with nothing
    // mounted and no controller.
    const AvatarAppearance cases[] = {{"Dragon", "Boy"}, {"Ninja", ""}, {"Ninja\nuse Figure", "Boy"}, {}};
    for (const AvatarAppearance& appearance : cases) {
        avatar.SetAppearance(appearance);
        avatar.PlayAnimation(AvatarAnimation::Cheer, 3);
        avatar.SetAnimationSpeed(0, 0, false, "");
        avatar.SetIdle();
        EXPECT_THAT(avatar.Mount().Children(), testing::IsEmpty());
        EXPECT_EQ(avatar.AnimationController(), nullptr);
    }
    // The failures must not stick: the same avatar takes a good appearance afterwards.
    avatar.SetAppearance({"Ninja", "Girl"});
    EXPECT_NE(avatar.GetAnimator(), nullptr);
}

TEST(AvatarRenderer, EveryAnimationAnswersToItsNumberAndEnds) {
    AvatarDriver driver;
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    for (const auto& [animation, expression] : Defines::AvatarAnimationExpression) {
        avatar.PlayAnimation(animation, expression);
        // No time is advanced between the call and this check, so the state and the face have to
        // change at once.
        EXPECT_EQ(avatar.GetAnimator()->CurrentState(), EnumName(animation));
        EXPECT_EQ(FaceOf(avatar), expression);
        // The subscription ends with this turn of the loop. Its handler writes to a local of the
        // same turn, so it must not live on into the next animation.
        Scope scope;
        bool ended = false;
        avatar.AnimatorEvents()->OnAnimationDonePlaying.Add(scope, [&] { ended = true; });
        driver.AdvanceUntil([&] { return ended; }, 4);
    }
}

TEST(AvatarRenderer, WorkoutPosesShowGoodFormAndHold) {
    AvatarDriver driver;
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    const auto height = [&](const char* pJoint) { return Joint(avatar, pJoint).y; };
    for (const float time : {0.f, 1.f}) {
        avatar.SetWorkoutPose(AvatarAnimation::Pushups, time, 0);
        EXPECT_LT(height("HandL"), 0.12f);
        EXPECT_LT(height("FootL"), 0.25f);
        // The hips must lie on the line from foot to shoulder, 58 hundredths of the way up. With
        // the foot at 0.1 and the arm joint at 0.6, that is 0.1 + 0.58 * 0.5 = 0.39, give or take
        // 0.03, so sagging or raised hips fail.
        EXPECT_NEAR(height("Hips"), Lerp(height("FootL"), height("ArmL"), 0.58f), 0.03f);
    }
    avatar.SetWorkoutPose(AvatarAnimation::Squats, 1, 0);
    // At the bottom of the squat the thigh is about level: its two ends are at nearly the same
    // height.
    EXPECT_NEAR(height("LegL"), height("ShinL"), 0.06f);
    // The lunge changes sides within the clip: halfway through the right knee is near the floor,
    // at the end the left.
    for (const auto& [time, backKnee] : {std::pair{0.5f, "ShinR"}, {1.f, "ShinL"}}) {
        avatar.SetWorkoutPose(AvatarAnimation::Lunges, time, 0);
        // A clip that ran on would leave the pose during this second, so the low knee also proves
        // that the pose is held.
        driver.Advance(1);
        EXPECT_LT(height(backKnee), 0.2f);
    }

    // Playing an animation has to release the held pose; half a second into the Cheer the left
    // foot is well off the floor.
    avatar.PlayAnimation(AvatarAnimation::Cheer, 0);
    driver.Advance(0.5f);
    EXPECT_GT(height("FootL"), 0.3f);
}

TEST(AvatarRenderer, SpeedIsTweenedPausedAndReplacedByItsId) {
    AvatarDriver driver;
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    const auto speed = [&] { return avatar.GetAnimator()->GetFloat("AnimationSpeed"); };
    avatar.SetAnimationSpeed(-1, 1, true, "A");
    driver.Advance(1.25f);
    EXPECT_NEAR(speed(), 0.5f, 0.06f);

    // The pause must hold the speed tween as well as the animator. The tween stands near 0.5 now
    // and has to reach about -0.5 after half a second of unpaused time; the paused half second
    // must not count.
    avatar.PauseAnimation("A");
    const float time = avatar.GetAnimator()->NormalizedTime();
    driver.Advance(0.5f);
    EXPECT_EQ(avatar.GetAnimator()->NormalizedTime(), time);
    avatar.UnpauseAnimation("A");
    // No tween goes by the id B, so killing it has to leave A's running.
    avatar.KillAnimation("B");
    driver.Advance(0.5f);
    EXPECT_NEAR(speed(), -0.5f, 0.1f);

    // The same id replaces the running tween. If the old one were still alive, it would write over
    // the 0 during the next 1.6 seconds.
    avatar.SetAnimationSpeed(0, 0, false, "A");
    driver.Advance(1.6f);
    EXPECT_EQ(speed(), 0);
}

TEST(AvatarAnimationController, AlternatesWithTheIdleAndReturnsToIt) {
    AvatarDriver driver;
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    AvatarAnimationController& controller = *avatar.AnimationController();
    controller.SetAnimationsToPlay({AvatarAnimation::BackFlip}, true);
    controller.SetAvatarCustom(avatar, true);
    // Handing over the same avatar again must not start a second alternation, which would upset
    // the sequence below.
    controller.SetAvatarCustom(avatar, true);
    EXPECT_THAT(Watch(driver, avatar, 5), ElementsAre("Idle", "BackFlip", "Idle", "BackFlip", "Idle"));

    // With an empty list there is nothing to alternate with, so the forced Cheer has to be
    // followed by the idle, face included.
    controller.SetAnimationsToPlay({}, true);
    controller.ForceAnimation(AvatarAnimation::Cheer, true);
    EXPECT_THAT(Watch(driver, avatar, 2), ElementsAre("Cheer", "Idle"));
    EXPECT_EQ(FaceOf(avatar), 2);
}

TEST(AvatarObject3D, StillsHoldAndBadOnesChangeNothing) {
    AvatarDriver driver;
    auto& studio = Templates::Instantiate<AvatarObject3D>("UI/Parts/AvatarStudio", Scene::Root());
    const auto& avatar = *studio.Object().GetComponent<AvatarRenderer>();
    studio.SetAppearance(driver.Child(1));
    studio.PlayAnimation(AvatarAnimation::Airplane);
    studio.SetCelebrationPose(AvatarAnimation::Cheer);
    // The Cheer still has taken over from the running Airplane. This request and the squat after
    // it must change nothing, so a second later the avatar still stands at the same point of
    // Cheer.
    studio.SetCelebrationPose(AvatarAnimation::Poke);
    studio.SetWorkoutPose(Defines::Workouts::Squats, 2);
    driver.Advance(1);
    EXPECT_EQ(avatar.GetAnimator()->CurrentState(), "Cheer");
    EXPECT_EQ(avatar.GetAnimator()->NormalizedTime(), 0.317f);
    EXPECT_EQ(FaceOf(avatar), 9);

    studio.SetPose(Defines::AvatarPose::Handstand);
    // Feet above the head show that the avatar really is upside down.
    EXPECT_GT(Joint(avatar, "FootL").y, Joint(avatar, "Head").y);
}

TEST(SimpleFace, ABlinkDropsWhatWasToComeAndClipsSetTheFace) {
    AvatarDriver driver;
    auto& avatar = AvatarDriver::Show(driver.Child(0));
    Animator& animator = *avatar.GetAnimator();
    auto& face = animator.Object().AddComponent<SimpleFace>();
    avatar.SetExpression(7);
    face.SetExpression(5, 1);
    // This blink comes at 0.2 seconds, before the expression 5 that is due at 1. At 0.3 the face
    // is 14, and at 1.3 it is 0: neither the waiting 5 nor the earlier 7 has come back.
    face.SetExpression(-1, 0.2f);
    driver.Advance(0.3f);
    EXPECT_EQ(FaceOf(avatar), 14);
    driver.Advance(1);
    EXPECT_EQ(FaceOf(avatar), 0);

    // From here on the face is set by the clips of another controller and no longer by calls.
    animator.SetController(AnimatorController::Load(*AssetBundle::Find("Common"), "CreationController"));
    for (int accent = 1; accent <= 5; ++accent) {
        animator.SetInteger("Accent", accent);
        animator.SetTrigger("FireAccent");
        driver.Advance(0.5f);
        EXPECT_NE(FaceOf(avatar), 0) << accent;
        // Watch lists the accent's state first, so the last of two entries is the one that follows
        // it.
        EXPECT_EQ(Watch(driver, avatar, 2).back(), "Waiting");
        driver.Advance(0.1f);
        EXPECT_EQ(FaceOf(avatar), 0) << accent;
    }
}

} // namespace
} // namespace Quillon::Kinetra
