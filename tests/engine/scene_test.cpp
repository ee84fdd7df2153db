/*
 * Drives the scene graph frame by frame through a Driver and checks component hooks, template
 * binding, destruction and placement. Each test makes its Driver before it touches the scene, puts
 * its objects under Scene::Root(), and then steps frames so that deferred work such as Destroy()
 * takes effect. Where an object may go away during the test, a Handle is kept and asked whether
 * the object still lives.
 */
#include "engine/ui/widgets.h"
#include "support/driver.h"

namespace Quillon {
namespace {

using testing::ElementsAre;

class Witness final : public Component {
public:
    explicit Witness(std::vector<std::string>& pTrace) : _trace(pTrace) {}

private:
    void OnCreated() override { _trace.push_back("created"); }
    void OnEnabled() override { _trace.push_back("enabled"); }
    void OnStart() override { _trace.push_back("start"); }
    void OnUpdate(float) override { _trace.push_back("update"); }
    void OnLateUpdate(float) override { _trace.push_back("late"); }
    void OnDisabled() override { _trace.push_back("disabled"); }
    void OnDestroyed() override { _trace.push_back("destroyed"); }

    // Held by reference, so the list must outlive the component, whose last entry comes only as it
    // is destroyed.
    std::vector<std::string>& _trace;
};

TEST(Scene, HooksRunInOrderAndFollowTheParent) {
    Driver driver;
    std::vector<std::string> trace;
    SceneObject& parent = Scene::Root().CreateChild("parent");
    const Handle<Witness> witness = parent.CreateChild("child").AddComponent<Witness>(trace);
    driver.Step();
    parent.SetActive(false);
    driver.Step();
    parent.SetActive(true);
    // Destroy() waits for the frame: the next Step() still gives the child its update and late
    // update, then disables and destroys it. Until then the handle holds. Enabling the parent
    // again brings no second start.
    parent.Destroy();
    EXPECT_TRUE(witness);
    driver.Step();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Object(), std::logic_error);
    EXPECT_THAT(trace, ElementsAre("created", "enabled", "start", "update", "late", "disabled", "enabled", "update",
                                   "late", "disabled", "destroyed"));
}

class Sheet final : public Component {
public:
    Bound<Button> play{this, "play"};
    // A slash leads down through nested parts. In a Property, the part's name stands before the
    // dot and the property's after it.
    Bound<Button> stop{this, "scroll/stop"};
    Bound<SceneObject> score{this, "score"};
    // An optional part may be absent; the binding then tests as false.
    Bound<SceneObject> extra{this, "extra", Presence::Optional};
    Property<float> fill{this, "bar.fillAmount"};
};

class Faulty final : public Component {
    Bound<Button> _missing{this, "nowhere"};
    Property<int> _unknown{this, "nothing"};
};

TEST(Scene, PartsAreBoundByNameAndMissingOnesAreReported) {
    Driver driver;
    auto& sheet = Templates::Instantiate<Sheet>("UI/KitSheet", Scene::Root());
    EXPECT_EQ(sheet.stop->GetText(), "Stop");
    EXPECT_FLOAT_EQ(sheet.fill, 0.6f);
    EXPECT_FALSE(sheet.extra);

    // Errors are announced before the calls that raise them.
    driver.ExpectError("KitSheet has no part 'nowhere'");
    driver.ExpectError("KitSheet has no property 'nothing'");
    driver.ExpectError("UI/Absent");
    sheet.Object().AddComponent<Faulty>();
    EXPECT_EQ(Templates::Instantiate("UI/Absent", Scene::Root()), nullptr);
}

TEST(Scene, ATemplateMayBeDestroyedByItsOwnButton) {
    Driver driver;
    // Handles rather than references, because the click destroys the sheet while the test still
    // asks about it.
    const Handle sheet(Templates::Instantiate<Sheet>("UI/KitSheet", Scene::Root()));
    const Handle moved(sheet->score.Get());
    // Once under the root, the score is outside the subtree that the click destroys, so it alone
    // is left at the end.
    moved->SetParent(&Scene::Root(), true);
    sheet->play->OnClick.Add(*sheet, [&] { sheet->Object().DestroyImmediate(); });
    driver.Press("Play");
    EXPECT_FALSE(sheet);
    EXPECT_TRUE(moved);
    EXPECT_EQ(driver.Elements().size(), 1);
}

TEST(Scene, ADockedObjectStaysOnItsMountWhenTheScreenTurns) {
    Driver driver;
    auto& sheet = Templates::Instantiate<Sheet>("UI/KitSheet", Scene::Root());
    SceneObject& play = sheet.play->Object();
    EXPECT_GT(play.Position().y, 0);
    EXPECT_LT(play.Position().x, 0);
    // After half a second the move is complete. Play must then follow the score to wherever Turn()
    // puts it, not stay at the coordinates it reached.
    sheet.Tweens().MoveTo(play, sheet.score, 0.5f);
    driver.Advance(0.5f);
    driver.Turn();
    EXPECT_LT((play.Position() - sheet.score->Position()).Length(), 1e-3);

    const Vec3 place = sheet.score->Position();
    // Passing true keeps the object's place in the scene while its parent changes.
    sheet.score->SetParent(&Scene::Root(), true);
    EXPECT_LT((sheet.score->Position() - place).Length(), 1e-3);
}

} // namespace
} // namespace Quillon
