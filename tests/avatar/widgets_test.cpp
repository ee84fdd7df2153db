/*
 * Checks avatar widgets by the state of their scene objects after measured steps of time. A test
 * makes its AvatarDriver first, builds an object from a template or from parsed text and sets it
 * going; nothing is read back before Advance has let time pass.
 */
#include "avatar/widgets/animation_event_handler.h"
#include "avatar/widgets/component_avatar_button.h"
#include "support/avatar_driver.h"

namespace Quillon::Kinetra {
namespace {

TEST(AvatarPortrait, ShowsTheDiscOfItsSlotTakesThePictureOnceItIsSeenAndLetsTheFigureGo) {
    AvatarDriver driver;
    auto& portrait = Templates::Instantiate<ComponentAvatarButton>("UI/Parts/AvatarPortrait", Scene::Root());
    const auto sprite = [&](const char* pPart) {
        return portrait.Object().FindDeepChild(pPart)->GetComponent<Image>()->GetSprite();
    };
    portrait.SetActive(false);
    // Both calls come while the portrait is inactive, so the checks below are of one that was
    // initialised twice before it was shown.
    portrait.InitializeAvatar(driver.Child(0), 3);
    portrait.InitializeAvatar(driver.Child(1), 6);
    driver.Advance(0.1f);
    portrait.SetActive(true);
    driver.Advance(0.1f);
    EXPECT_EQ(sprite("portraitBackground"), "Common/PortraitBackground3");
    EXPECT_NE(sprite("portraitPicture"), "");
    // The figure goes with its stage once pictured.
    driver.Advance(0.1f);
    EXPECT_EQ(portrait.Object().GetComponentInChildren<Stage>(), nullptr);
}

TEST(AnimationEventHandler, ShowsTheWhistleOnlyBetweenItsEvents) {
    AvatarDriver driver;
    SceneObject& stage = AvatarDriver::Show(driver.Child(0)).Mount();
    SceneObject& referee = ModelAsset::Parse("Referee", "part Whistle {\nsphere size=0.1\n}")->Instantiate(stage);
    referee.AddComponent<AnimationEventHandler>();
    referee.GetComponent<Animator>()->SetController(AnimatorController::Parse(
        "Referee", "clip Blow length=1 {\nkey 0\nevent 0.3 SetWhistleActivity1\nevent 0.6 SetWhistleActivity0\n}"));
    // The samples fall at 0.25, 0.5 and 0.75 s, around the events at 0.3 and 0.6 s. The first also
    // shows that the whistle is hidden before an event has fired.
    for (const bool shown : {false, true, false}) {
        driver.Advance(0.25f);
        EXPECT_EQ(referee.FindChild("Whistle")->ActiveSelf(), shown);
    }
}

TEST(Coach, PlaysEveryMovementAndCanRepeatOne) {
    struct Puppet final : Component {
        Property<std::string> trigger{this, "trigger"};
        Property<std::string> move{this, "move"};
        Property<float> time{this, "time"};
    };
    AvatarDriver driver;
    auto& coach = Templates::Instantiate<Puppet>("UI/Parts/Coach", Scene::Root());
    for (const char* move : {"Reveal", "Hide", "Wave", "Cheer", "Talk", "Point", "Think", "ThumbsUp", "Sad", "Right",
                             "Wrong", "Whistle", "Whistle"}) {
        coach.trigger = move;
        driver.Advance(0.2f);
        EXPECT_EQ(coach.move.Get(), move);
        // A time near 0.2 s means that the move began from zero. For the second Whistle this is
        // the check that counts, since the name is the same as before.
        EXPECT_NEAR(coach.time.Get(), 0.2f, 0.1f) << move;
        driver.Advance(3);
    }
}

} // namespace
} // namespace Quillon::Kinetra
