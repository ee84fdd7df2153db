/*
 * Tests what the rest of the engine leans on: events, notifications between mediators, routines,
 * the clock, and the test driver itself. Most of it is about things that change while they are in
 * use, such as listeners that remove others, owners that end and an event destroyed during its own
 * call. The traces record who was still reached, and in which order.
 */
#include "engine/bus/facade.h"
#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "support/driver.h"

#include <QtGlobal>

#include <gtest/gtest-spi.h>

namespace Quillon {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

TEST(Event, SurvivesChangesAndFailuresWhileItIsRaised) {
    Driver driver;
    driver.ExpectError("broken listener");
    auto event = std::make_unique<Event<int>>();
    Scope first, removed, ended, late;
    Trace heard;
    // The first listener removes the second, ends the owner of the third, adds another and throws.
    // The error is logged and the round goes on, without those two and without the new one.
    event->Add(first, [&](int) {
        event->Remove(removed);
        ended.Reset();
        event->Add(late, [&](int) { heard.push_back("late"); });
        throw std::runtime_error("broken listener");
    });
    event->Add(removed, [&](int) { heard.push_back("removed"); });
    event->Add(ended, [&](int) { heard.push_back("ended"); });
    // Destroys the event in the middle of its own call. The listener after it must still get its
    // 7, so the call may not depend on the event object any longer.
    event->Add(late, [&](int) { event.reset(); });
    event->Add(late, [&](int pValue) { heard.push_back(std::to_string(pValue)); });
    (*event)(7);
    EXPECT_THAT(heard, ElementsAre("7"));
}

class Listener final : public MediatorBase {
public:
    Listener(std::string pName, const Owner& pOwner, Action pOnPing)
        : MediatorBase(std::move(pName), pOwner), _onPing(std::move(pOnPing)) {}
    Interests ListNotificationInterests() const override { return {"Ping"}; }
    void HandleNotification(const Notification&) override { _onPing(); }
    using MediatorBase::Unregister;

private:
    Action _onPing;
};

TEST(Facade, DeliversFromASnapshotButNeverToTheDestroyed) {
    Driver driver;
    Scope view, goneView;
    Trace heard;
    std::shared_ptr<Listener> removed, destroyed, added;
    const auto note = [&](const char* pName) { return [&heard, pName] { heard.push_back(pName); }; };
    const auto first = MakeMediator<Listener>("first", view, [&] {
        // On the second Ping the changes are already made, and making them again would use the
        // destroyed listener.
        if (added)
            return;
        removed->Unregister();
        destroyed.reset();
        goneView.Reset();
        added = MakeMediator<Listener>("added", view, note("added"));
    });
    removed = MakeMediator<Listener>("removed", view, note("removed"));
    destroyed = MakeMediator<Listener>("destroyed", view, note("destroyed"));
    const auto orphan = MakeMediator<Listener>("orphan", goneView, note("orphan"));
    // The name "first" is taken, so this one never hears a Ping.
    const auto twin = MakeMediator<Listener>("first", view, note("twin"));
    SendNotification("Ping");
    SendNotification("Ping");
    // "removed" was in the list when the first Ping began and still gets it, though it was
    // unregistered meanwhile. "destroyed" and "orphan" are skipped, as they or their owner are
    // gone. "added" came too late for the first Ping and hears the second.
    EXPECT_THAT(heard, ElementsAre("removed", "added"));

    const auto named = MakeMediator<Listener>(Facade::UniqueMediatorName(typeid(Scope)), view, [] {});
    EXPECT_NE(Facade::UniqueMediatorName(typeid(Scope)), named->MediatorName());
}

// The trace is written to long after the call that made the routine, so it has to outlive the
// routine's last step.
Routine Count(Trace* pTrace) {
    pTrace->push_back("first");
    co_await Wait::EndOfFrame();
    pTrace->push_back("end of frame");
    co_await Wait::Seconds(1);
    pTrace->push_back("later");
}

TEST(Routine, RunsItsFirstStepAtOnceAndEndsWithItsOwner) {
    Driver driver;
    Scope kept, ended;
    Trace whole, cut;
    StartRoutine(kept, Count(&whole));
    StartRoutine(ended, Count(&cut));
    EXPECT_THAT(whole, ElementsAre("first"));
    // 0.9 seconds pass the end of the frame but not the one-second wait. The next 0.2 complete it
    // for the routine whose owner still lives.
    driver.Advance(0.9f);
    EXPECT_THAT(whole, ElementsAre("first", "end of frame"));
    ended.Reset();
    driver.Advance(0.2f);
    EXPECT_EQ(whole.size(), 3);
    EXPECT_EQ(cut.size(), 2);
}

TEST(Clock, AStallIsOneShortFrameWhileWallTimeGoesOn) {
    Driver driver({.zone = "America/New_York"});
    // An hour in one step moves the time since the start by less than 0.1 seconds, but the wall
    // clock by the full hour. The four hours between the two zones are New York's daylight time.
    driver.Step(3600);
    EXPECT_LT(Time::SinceStart(), 0.1);
    EXPECT_EQ(Time::Now().time().hour(), 16);
    EXPECT_EQ(Time::UtcNow().time().hour(), 20);
}

TEST(ToolkitLines, ALinkThatNoProgramOpensIsLoggedByItsSchemeOnly) {
    Driver driver;
    driver.ExpectError("No program on this desktop opens mailto: links");
    // Stands for the line the toolkit writes itself. The address holds the message text, so the
    // log may keep no more than the scheme.
    qWarning("Unable to detect a launcher for '%s'", "mailto:?subject=Code&body=7E4D6961");
    EXPECT_THAT(driver.logged, testing::Each(testing::Not(testing::HasSubstr("7E4D"))));
}

TEST(TestDriver, AnExpectedErrorLineIsRequiredEvenWhereItWasAllowedFirst) {
    // Each order of the two calls, with no line coming: only the allowance alone passes.
    EXPECT_NONFATAL_FAILURE(
        {
            Driver driver;
            driver.AllowError("the disk said no");
            driver.ExpectError("the disk said no");
        },
        "No error line contained: the disk said no");
    EXPECT_NONFATAL_FAILURE(
        {
            Driver driver;
            driver.ExpectError("the disk said no");
            driver.AllowError("the disk said no");
        },
        "No error line contained: the disk said no");
    Driver driver({.allowedErrors = {"the disk said no"}});
    driver.AllowError("the disk said no");
}

} // namespace
} // namespace Quillon
