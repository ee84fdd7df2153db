/*
 * Drives the 3D world through a simulated clock and checks what comes out: parsed models,
 * animation, triggers and cameras. Most of the scenes are written as model text, which is parsed
 * into an asset and instantiated under the stage's root. Components are then added to the named
 * parts, the driver steps time, and the test compares positions, counts or the names that handlers
 * wrote down. Changes made to the scene show up in the results after the driver has stepped, so
 * the order of changes and steps matters throughout.
 */
#include "engine/quick/host.h"
#include "engine/scene/placement.h"
#include "engine/world/animator.h"
#include "engine/world/binding_cache.h"
#include "engine/world/box_trigger.h"
#include "engine/world/camera_rig.h"
#include "engine/world/model.h"
#include "engine/world/stage.h"
#include "support/driver.h"

namespace Quillon {
namespace {

using testing::ElementsAre;

class World : public testing::Test {
protected:
    // Keeps no hold on the parsed asset; the caller gets just the instance, which hangs under the
    // stage root.
    SceneObject& Make(const char* pText) { return ModelAsset::Parse("Test", pText)->Instantiate(stage.Root()); }

    // Members are initialised in the order they stand here, so the driver exists before the stage
    // is instantiated.
    Driver driver;
    Stage& stage = Templates::Instantiate<Stage>("qml/Kinetra/Kit/Stage", Scene::Root());
    // Handlers append to this one list, so a test can check the order of events across different
    // sources.
    std::vector<std::string> heard;
};

TEST_F(World, AFaultyModelIsReportedWithItsLineAndComesOutEmpty) {
    // Pairs a model text with a piece of the error it must raise. The first fault stands on the
    // second line of its text, hence the 2 in the message.
    const std::pair<const char*, const char*> cases[] = {
        {"box\nwedge", "Test.model:2: there is no such thing as wedge"},
        {"box size=1,2", "one number or three"},
        {"part A {\nbox", "never closed"},
        {"box color=$fur", "$fur has no value"},
        {"define A { use A }\nuse A", "uses itself"},
    };
    // The error is announced before the parse that raises it. One fault empties the whole model:
    // "box\nwedge" counts 0 triangles although its box is sound.
    for (const auto& [text, error] : cases) {
        driver.ExpectError(error);
        EXPECT_EQ(ModelAsset::Parse("Test", text)->TriangleCount(), 0) << text;
    }
    // A box has 12 triangles; mirrored and repeated twice that makes 12 * 2 * 2 = 48. The sphere
    // is taken out again by its label and adds nothing.
    EXPECT_EQ(ModelAsset::Parse("Test", "box mirror repeat=2\nsphere label=hat\nremove hat")->TriangleCount(), 48);
}

TEST_F(World, InstancesHaveTheirOwnMaterialsAndPartsKeepTheirWorldPlace) {
    const auto asset =
        ModelAsset::Parse("Test", "part Arm at=1,0,0 rot=0,90,0 { part Hand at=0,0,2 { box color=_Skin } }");
    SceneObject& one = asset->Instantiate(stage.Root());
    SceneObject& other = asset->Instantiate(stage.Root());
    one.GetComponent<Model>()->GetMaterial()->SetColor("_Skin", Color::Rgb(0x8D5835));
    // The colour was set on one instance, so the other must still hold the default.
    EXPECT_EQ(other.GetComponent<Model>()->GetMaterial()->GetColor("_Skin"), Color());

    SceneObject& hand = *one.FindDeepChild("Hand");
    // Passing true keeps the world place while the parent changes. The arm's quarter turn about y
    // carries the hand's (0, 0, 2) to (2, 0, 0), and the arm's own (1, 0, 0) makes it (3, 0, 0).
    // Without it the local position would still be (0, 0, 2).
    hand.SetParent(&stage.Root(), true);
    EXPECT_LT((hand.LocalPosition() - Vec3(3, 0, 0)).Length(), 1e-4);
}

// Drawn for real only on a display: scripts/test runs it there.
TEST_F(World, ModelsThatComeAndGoLeaveNoResourceBindingsBehind) {
    constexpr int ROUNDS = 150;
    const auto asset = ModelAsset::Parse("Test", "box color=_Skin\nsphere at=0,1,0 color=_Skin");
    QQuickWindow& window = Host::Get().GetWindow();
    UiPlacement::Of(stage.Object()).Item().setSize({200, 200});
    int most = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        SceneObject& figure = asset->Instantiate(stage.Root());
        // The colour differs from round to round, so no two figures have equal materials.
        figure.GetComponent<Model>()->GetMaterial()->SetColor("_Skin", Color::Rgb(0x8D5835 + round));
        driver.Step();
        driver.Draw();
        // The step and the draw after the removal come before the count, so bindings are counted
        // once a frame without the figure has been drawn.
        figure.Destroy();
        driver.Step();
        driver.Draw();
        // The peak is kept, not the last value, so a pile that is cleared late still fails the
        // test.
        most = std::max(most, BindingCache::Count(window));
    }
    // A negative count means that nothing was drawn. It never raises the peak, which starts at 0,
    // so without this check the test would pass having shown nothing.
    if (BindingCache::Count(window) < 0)
        GTEST_SKIP() << "Nothing is drawn without a display.";
    // Each round's model had bindings of its own, and none of them is drawn any more.
    EXPECT_LT(most, ROUNDS / 2);
}

// A pool of pieces, each shown for a while and hidden again, as the runner's course is.
TEST_F(World, HiddenModelsGiveUpTheirResourceBindingsTillShownAgain) {
    constexpr int POOL = 150;
    const auto asset = ModelAsset::Parse("Test", "box color=_Skin");
    QQuickWindow& window = Host::Get().GetWindow();
    UiPlacement::Of(stage.Object()).Item().setSize({200, 200});
    std::vector<SceneObject*> pool;
    for (int index = 0; index < POOL; ++index) {
        pool.push_back(&asset->Instantiate(stage.Root()));
        pool.back()->GetComponent<Model>()->GetMaterial()->SetColor("_Skin", Color::Rgb(0x8D5835 + index));
        // All pieces start hidden, so the loop below has one of them showing at a time.
        pool.back()->SetActive(false);
    }
    int most = 0;
    for (SceneObject* piece : pool) {
        piece->SetActive(true);
        driver.Step();
        driver.Draw();
        piece->SetActive(false);
        // No draw follows the hiding here: the step alone has to bring the count down.
        driver.Step();
        most = std::max(most, BindingCache::Count(window));
    }
    if (BindingCache::Count(window) < 0)
        GTEST_SKIP() << "Nothing is drawn without a display.";
    EXPECT_LT(most, POOL / 2);

    // One that shows again is drawn again, with bindings of its own.
    const int before = BindingCache::Count(window);
    pool.front()->SetActive(true);
    driver.Step();
    driver.Draw();
    EXPECT_GT(BindingCache::Count(window), before);
}

TEST_F(World, AnAnimatorFollowsTriggersRaisesEventsAndKeepsFeetOnTheFloor) {
    SceneObject& figure = Make("part Hips at=0,1,0 { part LegL { part FootL at=0,-1,0 } }");
    auto& animator = figure.AddComponent<Animator>();
    animator.SetController(AnimatorController::Parse("Test", R"(
        ground Hips
        contact FootL
        clip Idle loop { key 0 }
        clip Kick trigger=Go next=Idle fade=0 {
            key 0
            key 1 Leg*=60,0,0
            event 0.5 Swish
        })"));
    animator.OnEvent.Add(animator, [&](const std::string& pName) { heard.push_back(pName); });
    // Kick is heard under its own name, so the handler runs before the state moves on to the next
    // clip. Idle loops, and the end of its lap is heard as well.
    animator.OnClipEnd.Add(animator, [&] { heard.emplace_back(animator.CurrentState()); });
    animator.SetTrigger("Go");
    driver.Advance(2.2f);
    EXPECT_THAT(heard, ElementsAre("Swish", "Kick", "Idle"));

    // Starts the clip at its end, where the leg is turned by 60 degrees. The foot, 1 below the
    // hips, then reaches down just cos 60 = 0.5, so the hips sink from 1 to 0.5 to keep it on the
    // ground.
    animator.Play("Kick", 1);
    EXPECT_NEAR(figure.FindDeepChild("Hips")->Position().y, 0.5, 1e-3);
    // At speed -1 the one-second clip runs backwards, from 1 to 0.75 in a quarter of a second.
    animator.SetSpeed(-1);
    driver.Advance(0.25f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.75, 1e-3);
}

TEST_F(World, TriggersMissNothingFastAndRaiseNothingFalse) {
    SceneObject& course =
        Make("part Runner { trigger }\npart Start { trigger }\npart Wall at=0,0,10 { trigger size=1,1,0.1 }");
    SceneObject& runner = *course.FindChild("Runner");
    auto& box = *runner.GetComponent<BoxTrigger>();
    box.OnEnter.Add(box, [&](BoxTrigger& pOther) { heard.push_back("+" + pOther.Object().Name()); });
    box.OnExit.Add(box, [&](BoxTrigger& pOther) { heard.push_back("-" + pOther.Object().Name()); });
    driver.Step();
    // Switching a trigger off while the runner is inside it raises no exit: "-Start" is absent
    // from the expected list.
    course.FindChild("Start")->SetActive(false);
    // One step takes the runner from 0 to 20, past a wall 0.1 thick at 10. It overlaps the wall at
    // neither end, so the path between has to be tested for both "+Wall" and "-Wall" to be heard.
    runner.SetPosition({0, 0, 20});
    driver.Step();
    runner.SetPosition({});
    // Has to come before the step; otherwise the way back would count as a path and cross the wall
    // a second time.
    BoxTrigger::Teleported();
    driver.Step();
    EXPECT_THAT(heard, ElementsAre("+Start", "+Wall", "-Wall"));
}

TEST_F(World, AVirtualCameraFollowsAMovingTargetWithALag) {
    SceneObject& rig = Make("part Eye at=0,0,-10\npart Head at=0,1,0");
    SceneObject& head = *rig.FindChild("Head");
    auto& camera = rig.FindChild("Eye")->AddComponent<VirtualCamera>();
    camera.SetLookAt(head);
    // Compares the camera's forward axis with the direction from the eye, at (0, 0, -10), to the
    // point.
    const auto looksAt = [&](Vec3 pPoint) {
        return (camera.ViewRotation() * Vec3(0, 0, 1) - (pPoint - Vec3(0, 0, -10)).Normalized()).Length() < 1e-3f;
    };
    // The first step aims straight at the target; the lag applies to later movement.
    driver.Step();
    EXPECT_TRUE(looksAt({0, 1, 0}));
    head.SetPosition({0, 3, 0});
    driver.Step();
    EXPECT_FALSE(looksAt({0, 3, 0})) << "a jolt of the head is not a jolt of the picture";
    driver.Advance(VirtualCamera::LOOK_LAG_SECONDS * 10);
    EXPECT_TRUE(looksAt({0, 3, 0}));
}

TEST_F(World, TheCameraBrainFollowsTheHighestPriorityAndBlendsAsItIsTold) {
    SceneObject& rig = Make("part Front at=0,0,-10\npart Side at=10,0,0\npart Head at=0,1,0");
    SceneObject& camera = stage.GetCamera().Object();
    auto& brain = camera.AddComponent<CameraBrain>();
    brain.SetSearchRoot(rig);
    // A change from Front to Side takes one second at an even pace; any other change takes the
    // fallback of 0 seconds, a cut.
    brain.SetBlends({.fallback = {0}, .custom = {{{"Front", "Side"}, {1, Ease::Linear}}}});
    auto& front = rig.FindChild("Front")->AddComponent<VirtualCamera>();
    auto& side = rig.FindChild("Side")->AddComponent<VirtualCamera>();
    for (VirtualCamera* each : {&front, &side})
        each->SetLookAt(rig.FindChild("Head"));
    front.SetPriority(20);
    side.SetPriority(10);
    driver.Step();
    EXPECT_EQ(brain.Live(), &front);
    EXPECT_LT((camera.Position() - Vec3(0, 0, -10)).Length(), 1e-4);
    EXPECT_LT((camera.Rotation() * Vec3(0, 0, 1) - Vec3(0, 1, 10).Normalized()).Length(), 1e-3);

    side.SetPriority(30);
    // Half of the one-second blend puts the camera midway between (0, 0, -10) and (10, 0, 0), at
    // (5, 0, -5).
    driver.Advance(0.5f);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_LT((camera.Position() - Vec3(5, 0, -5)).Length(), 0.02);
    // A disabled brain also stops the blend's clock: two seconds later the camera has not moved,
    // and the remaining half second is still needed after it is enabled.
    brain.SetEnabled(false);
    driver.Advance(2);
    EXPECT_LT((camera.Position() - Vec3(5, 0, -5)).Length(), 0.02);
    brain.SetEnabled(true);
    driver.Advance(0.5f);
    EXPECT_LT((camera.Position() - Vec3(10, 0, 0)).Length(), 0.02);

    // Back the other way is a cut, and without the brain the camera stays put.
    side.SetPriority(0);
    // Side now ranks below Front's 20, and the custom blend names the pair in the other order, so
    // one step completes the change.
    driver.Step();
    EXPECT_LT((camera.Position() - Vec3(0, 0, -10)).Length(), 1e-4);
    brain.Remove();
    front.Object().SetPosition({3, 3, 3});
    driver.Step();
    EXPECT_LT((camera.Position() - Vec3(0, 0, -10)).Length(), 1e-4);
}

} // namespace
} // namespace Quillon
