/*
 * Checks tweens and sequences against a stepped clock, so that each expected value can be worked
 * out by hand. The fixture's tweens write to one shared number and its callbacks append marks to
 * one list; a test starts them through the factory, advances the driver, and then reads the number
 * or the order of the marks.
 */
#include "support/driver.h"

namespace Quillon {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    Tween Slide(float pEnd, float pSeconds) {
        // The start is read through the getter, and linear easing makes progress equal to the
        // share of time gone by.
        return make.To([this] { return value; }, [this](float pNow) { value = pNow; }, pEnd, pSeconds)
            .Ease(Ease::Linear);
    }
    Action Note(int pMark) {
        return [this, pMark] { marks.push_back(pMark); };
    }

    // At 20 frames a second a frame lasts 0.05 s, so the times in the table fall on whole frames:
    // 0.25 s is 5 frames and 2.25 s is 45.
    Driver driver{{.framesPerSecond = 20}};
    Scope scope;
    // Built from scope, which must therefore be declared before it.
    TweenFactory make{scope};
    float value = 0;
    std::vector<int> marks;
};

TEST_F(Tweens, OptionsShapeTheWay) {
    struct Case {
        const char* name;
        std::function<void()> start;
        float after, expected;
    };
    // Every case begins at 2, so a slide to 10 covers 8. With the delay, half a second remains to
    // go from 4 to 10, which gives 7. The third restart is a quarter through at 2.25 s: 2 + 2 = 4.
    // The fourth yoyo pass runs backwards, so at 3.25 s it has come from 10 down to 8. In the last
    // case the second member goes from 4 to 0 and is halfway, at 2.
    const Case cases[] = {
        {"start is read after the delay", [&] { Slide(10, 1).Delay(0.5f), value = 4; }, 1, 7},
        {"relative", [&] { Slide(10, 1).Relative(); }, 2, 12},
        {"from", [&] { Slide(10, 1).From(); }, 0.25f, 8},
        {"speed", [&] { Slide(10, 2).SpeedBased(); }, 1, 4},
        {"restart", [&] { Slide(10, 1).Loops(3); }, 2.25f, 4},
        {"yoyo", [&] { Slide(10, 1).Loops(Tween::FOREVER, LoopType::Yoyo); }, 3.25f, 8},
        {"yoyo sequence", [&] { make.Sequence().Append(Slide(10, 1)).Loops(4, LoopType::Yoyo); }, 3.25f, 8},
        {"each member starts where the last ended", [&] { make.Sequence().Append(Slide(4, 1)).Append(Slide(0, 1)); },
         1.5f, 2},
    };
    for (const auto& [name, start, after, expected] : cases) {
        // Ends the previous case's tweens; the endless yoyo would otherwise go on writing to
        // value.
        scope.Reset();
        make = TweenFactory(scope);
        value = 2;
        start();
        driver.Advance(after);
        EXPECT_NEAR(value, expected, 1e-3) << name;
    }
}

TEST_F(Tweens, ASequenceKeepsItsOrderThroughOneLongFrame) {
    // Marks 2 and 3 share the time 0.1, where the one added first runs first. Mark 1 is inserted
    // at 0 and so precedes both, although it was added after mark 2.
    make.Sequence()
        .AppendInterval(0.1f)
        .AppendCallback(Note(2))
        .InsertCallback(0, Note(1))
        .InsertCallback(0.1f, Note(3))
        .OnComplete(Note(4));
    // Even with no delay the call waits for a frame, and it comes after the sequence that was made
    // earlier.
    make.DelayedCall(0, Note(5));
    EXPECT_TRUE(marks.empty());
    driver.Step(0.2f);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(Tweens, ACallbackMayKillOrPauseItsOwnId) {
    // Killing the sequence from inside its own callback drops the later callback and the
    // completion, even those due at the same moment.
    make.Sequence().AppendCallback([] { TweenFactory::Kill("a"); }).AppendCallback(Note(1)).OnComplete(Note(2)).Id("a");
    // A pause only holds the rest back: mark 3 comes in the first frame after Play().
    make.Sequence().AppendCallback([] { TweenFactory::Pause("b"); }).AppendCallback(Note(3)).Id("b");
    driver.Advance(1);
    EXPECT_TRUE(marks.empty());
    TweenFactory::Play("b");
    driver.Step();
    EXPECT_THAT(marks, ElementsAre(3));
}

TEST_F(Tweens, AxesAreIndependentAndATweenEndsWithItsTarget) {
    SceneObject& object = Scene::Root().CreateChild("object");
    make.Offset(object, Axis::X, 100, 0.5f);
    make.Offset(object, Axis::Y, 50, 1);
    make.PunchScale(object, Vec3::All(0.3f), 0.5f);
    driver.Advance(1);
    EXPECT_EQ(object.Offset(), (Vec2{100, 50}));
    EXPECT_EQ(object.LocalScale(), Vec3::All(1));

    make.Fade(object, 0, 1).OnComplete(Note(1));
    // The fade ends with its target and does not count as completed, so its OnComplete stays
    // silent.
    object.Destroy();
    driver.Advance(2);
    EXPECT_TRUE(marks.empty());
}

} // namespace
} // namespace Quillon
