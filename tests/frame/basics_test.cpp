/*
 * Checks small building blocks on their own: command sequences, index ranges, the log's filter and
 * caller names, value helpers, the settings' short address and singletons. Most cases do a few
 * operations in a fixed order and compare the final state with a written result, so a change to
 * one step shifts the values expected after it. The log and sequence cases use small types defined
 * here that record or emit what is then compared.
 */
#include "frame/bus/command_sequence.h"
#include "frame/helpers/helpers.h"
#include "frame/helpers/lists.h"
#include "frame/helpers/singleton.h"
#include "frame/startup/app_settings.h"
#include "support/driver.h"

namespace Quillon::Kinetra {

/// Outside the unnamed namespace, so that the log can name it.
struct Talker {
    // The templated return type and the inner lambda both complicate the function's signature, yet
    // both messages must be credited to Speak.
    static const std::vector<int>* Speak() {
        RDebug::LogFormat(" plain {0}", 1);
        [] { RDebug::LogWarning(" careful"); }();
        return nullptr;
    }
};

namespace {

using testing::ElementsAre;

// Finishes inside Execute when told to, otherwise waits until the test calls NotifyOwner, which is
// made public for that purpose.
class Step final : public Command {
public:
    explicit Step(bool pAtOnce) : _atOnce(pAtOnce) {}
    void Execute(const Notification&) override {
        started = true;
        if (_atOnce)
            NotifyOwner(false);
    }
    using Command::NotifyOwner;
    bool started = false;

private:
    bool _atOnce;
};

struct Steps final : CommandSequence {
    void Initialize() override {
        for (const auto& step : steps)
            AddSubcommand(step);
    }
    // Collects the outcomes instead of keeping the last, so a second completion would show.
    void Complete(bool pSuccess) override { results.push_back(pSuccess); }

    // The first step ends at once, the second holds the sequence up, and the third shows whether
    // it went on too early.
    std::vector<std::shared_ptr<Step>> steps{std::make_shared<Step>(true), std::make_shared<Step>(false),
                                             std::make_shared<Step>(true)};
    std::vector<bool> results;
};

TEST(CommandSequence, WaitsForEachStepAndSucceedsOnceUnlessHalted) {
    Driver driver;
    for (const bool halt : {false, true}) {
        const auto sequence = std::make_shared<Steps>();
        sequence->Execute({});
        EXPECT_TRUE(sequence->steps[1]->started);
        EXPECT_FALSE(sequence->steps[2]->started);
        // One of three steps is done: the second has started but does not count yet.
        EXPECT_DOUBLE_EQ(sequence->Progress(), 1.0 / 3);
        if (halt)
            sequence->HaltSequence();
        sequence->steps[1]->NotifyOwner(false);
        // A repeated notice from the same step must not complete the sequence again, so there is
        // one result, true normally and false after a halt.
        sequence->steps[1]->NotifyOwner(false);
        EXPECT_THAT(sequence->results, ElementsAre(!halt));
    }
}

TEST(IndexSet, JoinsAndSplitsRanges) {
    IndexSet set;
    const auto text = [&] {
        std::string ranges;
        set.EnumerateRanges([&](Range pRange) { ranges += pRange.ToString() + " "; });
        return ranges;
    };
    EXPECT_EQ(set.RemoveFirstIndex(), IndexSet::NO_INDEX);
    for (const int index : {5, 0, 2, 1, 7, 6})
        set.AddIndex(index);
    EXPECT_EQ(text(), "0-2 5-7 ");
    // 3 and 4 are not in the set, so the removal is refused.
    EXPECT_FALSE(set.RemoveRange({2, 4}));
    // Filling the gap joins both ranges into 0-7. Removing 1 and 2 leaves 0 and 3-7, and taking
    // the last index leaves 0 and 3-6, five indices.
    set.AddRange({1, 5});
    EXPECT_TRUE(set.RemoveRange({1, 2}));
    EXPECT_EQ(set.RemoveLastIndex(), 7);
    EXPECT_EQ(text(), "0 3-6 ");
    EXPECT_EQ(set.Count(), 5);
}

TEST(RDebug, FiltersAndNamesTheCaller) {
    Driver driver;
    driver.logged.clear();
    // Leaves no trace in the expected list: neither message passes the filter in force before it
    // is set.
    Talker::Speak();
    RDebug::SetFilter(RDebug::Logs);
    Talker::Speak();
    RDebug::SetFilter(RDebug::Warnings);
    RDebug::SetColoured(true);
    Talker::Speak();
    EXPECT_THAT(
        driver.logged,
        ElementsAre("++++++++++[Quillon::Kinetra::Talker]::Speak plain 1",
                    "[<color=#B4B4B4>Quillon::Kinetra::Talker</color>]::<b><color=#B4B4B4>Speak</color></b>  careful"));
}

TEST(Helpers, ReadAndLabelValues) {
    using namespace Helpers;
    // 1A, 46 and 76 are 26, 70 and 118; the last pair does not affect the result. A text of three
    // digits gives the default colour.
    EXPECT_EQ(ColorHelper::HexToColor("#1A467600"), Color::Bytes(26, 70, 118));
    EXPECT_EQ(ColorHelper::HexToColor("1A4"), Color());

    // A bound belongs to the range it closes, so 25 falls in "11-25". Zero has a label to itself,
    // and values past the last bound share "50+".
    const int bounds[] = {10, 25, 50};
    for (const auto& [value, label] :
         std::map<int, std::string>{{0, "0"}, {5, "1-10"}, {25, "11-25"}, {30, "26-50"}, {60, "50+"}})
        EXPECT_EQ(AnalyticHelper::GetRangeString(value, bounds, false), label);

    std::vector from{1, 2, 3}, to{0};
    // Moves the value 2, which leaves {1, 3}; index 2 is then out of range. MoveAll takes from the
    // back, so 3 arrives before 1.
    Move(from, 2, to);
    EXPECT_THROW(MoveAt(from, 2, to), std::out_of_range);
    MoveAll(from, to);
    EXPECT_THAT(to, ElementsAre(0, 2, 3, 1));

    AppSettings settings;
    settings.Configure(AppSettings::BuildType::Dev, "https://eu.files.kinetra.example/apps/kinetra/v2/", 1, 1);
    // The host is cut to its last 13 characters and the path to its last segment.
    EXPECT_EQ(settings.ConfigURLShort(), "netra.example/.../v2/");
}

TEST(Singleton, IsMadeOnceAndNeverAgainAfterItsEnd) {
    struct Service final : Singleton<Service> {};
    Driver driver;
    Service* service = Service::Instance();
    EXPECT_EQ(Service::Instance(), service);
    service->Object().DestroyImmediate();
    // Null after the end, so callers that run during shutdown have to check for it.
    EXPECT_EQ(Service::Instance(), nullptr);
}

} // namespace

} // namespace Quillon::Kinetra
