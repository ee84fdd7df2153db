/*
 * Exercises widget components on a running app and checks what a player would see, reach or hear.
 * Apart from the spinner test, the scenes are small templates written inline: Make stores the
 * text, instantiates it under the current view and returns its root, on which a test finds parts
 * by objectName and adds components. Input and time then go through the shared app, where Step,
 * Advance and Turn let layouts and animations catch up before the next expectation. Errors that a
 * faulty template should raise are announced with ExpectError before that template is built.
 */
#include "probes.h"

#include "engine/quick/element_item.h"
#include "frame/widgets/accessibility.h"
#include "frame/widgets/layout_widgets.h"
#include "frame/widgets/loading_spinner.h"
#include "frame/widgets/paged_tile_selector.h"

#include <QAccessible>

namespace Quillon::Kinetra {

namespace {

using Widgets = FrameTest;

// Each call puts new text under the same template name, so a test can call this repeatedly.
// Earlier instances are not removed here; tests that loop destroy theirs, or the next round would
// find two objects with the same spoken name.
SceneObject& Make(std::string_view pSource) {
    Substitute("UI/Sample", pSource);
    return *Templates::Instantiate("UI/Sample", Scene::FindComponent<ViewManager>()->CurrentView());
}

// Two slots and two page indicators give room for four tiles. Of five tiles A to E, the first one
// added drops out, which leaves B and C on page one and D and E on page two.
TEST_F(Widgets, TilesArePagedAndTheOldestGivesWay) {
    auto& selector = Make(R"(Item { anchors.fill: parent
        Row { x: 400; y: 300; Repeater { model: 2; Item { objectName: "tileSlot"; width: 300; height: 200 } } }
        Repeater { model: 2; Item { objectName: "basePageIndicator" } }
        Repeater { model: 2; Item { objectName: "activePageIndicator" } }
        Item { objectName: "leftTileOutPosition"; x: -200 }
        Item { objectName: "rightTileOutPosition"; x: 3000 }
        Item { objectName: "tileParent"; anchors.fill: parent }
        Button { objectName: "prevPageButton"; text: "Previous"; y: 1000 }
        Button { objectName: "nextPageButton"; text: "Next"; x: 600; y: 1000 } })")
                         .AddComponent<PagedTileSelector>();
    Substitute("UI/Tile", "Label {}");
    // Reset comes first to empty the selector, and Initialize last, once the tiles are in. The
    // Step gives the screen a frame to take up the new layout before anything is looked up.
    const auto fill = [&](std::string_view pLetters) {
        selector.Reset();
        for (const char letter : pLetters) {
            auto& tile = Templates::Instantiate<Label>("UI/Tile", selector.TileParent());
            tile.SetText(fmt::format("Tile {}", letter));
            selector.AddTile(tile);
        }
        selector.Initialize();
        app.Step();
    };
    fill("AB");
    EXPECT_FALSE(app.Shows("Next"));

    fill("ABCDE");
    EXPECT_FALSE(app.Shows("Tile A"));
    // B is now the oldest tile left, so its rectangle on page one stands for the first slot in the
    // comparisons below.
    const QRectF firstSlot = app.Find("Tile B").value().rect;
    app.Press("Next");
    // This second press arrives while the tiles still move and must not count. If it did, the
    // selector would wrap round to page one, and B instead of D would stand in the first slot. The
    // press after the wait does wrap from page two to page one.
    app.Press("Next");
    app.Advance(1);
    EXPECT_EQ(app.Find("Tile D").value().rect, firstSlot);
    EXPECT_FALSE(app.Shows("Tile B"));
    app.Press("Next");
    app.Advance(1);
    EXPECT_EQ(app.Find("Tile B").value().rect, firstSlot);
}

// Each case damages one part of an otherwise whole template. A part is renamed to "elsewhere", so
// that the lookup misses it, or, for the active indicators, the repeater makes one where the two
// base indicators call for two. The selector must name the part and then take every later call
// without showing a tile.
TEST_F(Widgets, ASelectorThatLacksAPartSaysWhichAndStaysEmpty) {
    const std::string whole = R"(
        Repeater { model: 2; Item { objectName: "tileSlot" } }
        Repeater { model: 2; Item { objectName: "basePageIndicator" } }
        Repeater { model: 2; Item { objectName: "activePageIndicator" } }
        Item { objectName: "leftTileOutPosition" } Item { objectName: "rightTileOutPosition" }
        Item { objectName: "tileParent" }
        Button { objectName: "prevPageButton" } Button { objectName: "nextPageButton"; text: "Next" })";
    const std::pair<std::string, std::string> cases[] = {
        {R"(objectName: "tileSlot")", "'tileSlot'"},
        {R"(objectName: "basePageIndicator")", "'basePageIndicator'"},
        {R"(model: 2; Item { objectName: "activePageIndicator")", "'activePageIndicator' for each of its 2"},
        {R"(objectName: "nextPageButton")", "'nextPageButton'"},
    };
    Substitute("UI/Tile", "Label { text: \"Tile\" }");
    for (const auto& [part, message] : cases) {
        SCOPED_TRACE(part);
        std::string broken = whole;
        const std::string replacement = part.starts_with("model")
                                            ? "model: 1; Item { objectName: \"activePageIndicator\""
                                            : "objectName: \"elsewhere\"";
        broken.replace(broken.find(part), part.size(), replacement);
        // The error is announced before Make because it is raised while the broken selector is
        // being set up and used.
        app.ExpectError("the template Sample has no part " + message);
        auto& selector = Make("Item {" + broken + "}").AddComponent<PagedTileSelector>();
        selector.Reset();
        // Three tiles would need two pages with two slots, so paging would have something to do if
        // the selector were working. It must still report one page.
        for (int count = 0; count < 3; ++count)
            selector.AddTile(Templates::Instantiate<Label>("UI/Tile", selector.TileParent()));
        selector.Initialize();
        selector.NextPageButtonSelected();
        selector.ChangePage(2);
        app.Advance(1);
        EXPECT_FALSE(app.Shows("Tile"));
        EXPECT_EQ(selector.ActivePages(), 1);
        selector.Object().DestroyImmediate();
    }
}

// The helper sits on the dropdown itself and has to follow its list when it opens, when it closes
// by a choice, and in the direction it unfolds.
TEST_F(Widgets, ADropdownsHelperFollowsItsListAndTellsWhenItOpens) {
    // Low on the screen, the list opens upward.
    for (const auto& [y, upward] : {std::pair(100, false), std::pair(1300, true)}) {
        // The doubled braces are literal ones for fmt::format; the single pair after y takes the
        // position.
        auto& helper = Make(fmt::format(R"(Item {{ anchors.fill: parent
            Dropdown {{ objectName: "level"; y: {}; spokenName: "Level"; options: ["Low", "Middle", "High"] }} }})",
                                        y))
                           .FindDeepChild("level")
                           ->AddComponent<DropdownFocusHelper>();
        int drops = 0;
        helper.DroppedDown.Add(helper, [&] { ++drops; });
        app.Press("Level");
        app.Step();
        EXPECT_TRUE(helper.IsDroppedDown());
        EXPECT_EQ(helper.OpensUpward(), upward);
        app.Press("Middle");
        app.Step();
        EXPECT_FALSE(helper.IsDroppedDown());
        // Opening counts once, and closing by a choice must not count as another opening.
        EXPECT_EQ(drops, 1);
        // The parent is the root that Make returned. Removing it leaves a single dropdown named
        // "Level" for the next round to press.
        helper.Object().Parent()->DestroyImmediate();
    }
}

TEST_F(Widgets, AChartIsReadAsAChartThatTheKeyboardReachesAndNothingPresses) {
    auto& chart = Make(R"(Item { anchors.fill: parent
        Pressable { objectName: "chart"; role: Element.Chart; spokenName: "Push-ups: 12 on 30 December" } })")
                      .FindDeepChild("chart")
                      ->GetOrAddComponent<Button>();
    int presses = 0;
    chart.OnClick.Add(chart, [&] { ++presses; });
    // This is the interface that Qt hands to assistive technology, so role and actions are checked
    // as a screen reader receives them.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&chart.Element());
    EXPECT_EQ(read->role(), QAccessible::Chart);
    EXPECT_FALSE(read->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    app.TabTo("Push-ups: 12 on 30 December");
    // The chart has the focus here, so Return would click an ordinary button; the count must stay
    // at zero.
    app.Key(KeyCode::Return);
    EXPECT_EQ(presses, 0);
}

TEST_F(Widgets, TheSpinnerKeepsBlockingWhenItReturnsDuringItsFade) {
    auto& spinner = Templates::Instantiate<LoadingSpinner>("UI/Parts/LoadingSpinner", Scene::Root());
    spinner.FadeIn();
    // The fade out is cut short after 0.1 seconds by another FadeIn. Its remainder must not run on
    // and lift the block, which the full second of waiting would reveal. An undisturbed fade out
    // has ended the block after 0.4 seconds.
    spinner.FadeOut();
    app.Advance(0.1f);
    spinner.FadeIn();
    app.Advance(1);
    EXPECT_TRUE(spinner.IsBlocking());
    EXPECT_FALSE(app.Shows("Play"));
    spinner.FadeOut();
    app.Advance(0.4f);
    EXPECT_FALSE(spinner.IsBlocking());
}

// The four navigation names go by position: the first is up and the second is down. An empty
// string, or an empty list, leaves a direction without a target.
TEST_F(Widgets, LayoutAndNavigationFollowTheScreenAsItTurns) {
    SceneObject& root = Make(R"(Item { anchors.fill: parent
        Item { objectName: "upright"; x: 100; y: 100; width: 200; height: 400 }
        Item { objectName: "sideways"; x: 900; y: 100; width: 400; height: 200 }
        Button { objectName: "other" }
        Button { objectName: "swapped"
            property var components: ["OrientationLayoutSwap", "OrientationNavigationSwap"]
            property string portraitTrans: "upright"; property string landscapeTrans: "sideways"
            property var portraitNavigation: ["", "other", "", ""]; property var landscapeNavigation: [] } })");
    const Selectable& swapped = *root.FindChild("swapped")->GetComponent<Selectable>();
    int turns = 0;
    OrientationManager::OrientationChanged().Add(root, [&](auto) { ++turns; });
    app.Advance(0.1f);
    // The screen starts in landscape, so the button takes the 400 by 200 of "sideways"; after the
    // turn it goes to the place of "upright".
    EXPECT_EQ(swapped.Object().Size(), (Vec2{400, 200}));
    EXPECT_FALSE(swapped.GetNavigation().down);
    app.Turn();
    app.Advance(0.1f);
    EXPECT_EQ(turns, 1);
    EXPECT_NEAR(swapped.Object().Position().x, root.FindChild("upright")->Position().x, 0.01);
    EXPECT_EQ(swapped.GetNavigation().down->Object().Name(), "other");

    app.ExpectError("the template Sample has no part 'nowhere', which OrientationLayoutSwap on 'lost' needs");
    app.ExpectError("the template Sample gives 'lost' 2 names for navigation, where it takes 4");
    app.ExpectError("the template Sample has no part 'away', which OrientationNavigationSwap on 'lost' needs");
    SceneObject& lost = *Make(R"(Item { Button { objectName: "lost"; width: 50; height: 60
            property var components: ["OrientationLayoutSwap", "OrientationNavigationSwap"]
            property string portraitTrans: "nowhere"; property string landscapeTrans: "nowhere"
            property var portraitNavigation: ["", ""]; property var landscapeNavigation: ["away", "", "", ""] } })")
                             .FindChild("lost");
    // Two turns bring up both orientations. With no usable layout part or target in either, the
    // button must keep its own 50 by 60 and have no neighbour above, the direction for which
    // "away" was named.
    for (int turn = 0; turn < 2; ++turn) {
        app.Turn();
        app.Advance(0.1f);
        EXPECT_EQ(lost.Size(), (Vec2{50, 60}));
        EXPECT_FALSE(lost.GetComponent<Selectable>()->GetNavigation().up);
    }
}

TEST_F(Widgets, AMovedObjectGoesWithItsViewAndMarginsNeverAddUp) {
    // The handle turns false once its object is destroyed, which the last expectation relies on:
    // though it now hangs under another parent, the object must go when its view is replaced.
    const Handle<SceneObject> moved = Make(R"(Item { width: 400; height: 400
        property var components: ["MoveToSceneObject"]
        property string sceneObjectName: "UICanvasFront"; property bool moveAsFirstChild: true })");
    app.Step();
    EXPECT_EQ(moved->Parent()->Name(), "UICanvasFront");

    const Vec3 centre = moved->LocalPosition();
    auto& adjuster = moved->AddComponent<RoundedCornersAdjuster>();
    // With the top margin off, the height loses one margin and the width two: 400 - 48 = 352 and
    // 400 - 96 = 304. The centre rises by half of the bottom margin, 24. Were the earlier margins
    // of 10 still counted, the size would be 284 by 342.
    adjuster.marginOffsetTop = false;
    adjuster.AdjustLayout({10, 10, 10, 10});
    adjuster.AdjustLayout(ScreenUtility::GENERAL_SUPERPHONE_MARGINS);
    EXPECT_EQ(moved->Size(), (Vec2{304, 352}));
    EXPECT_NEAR(moved->LocalPosition().y - centre.y, 24, 0.01);

    app.Open(ViewName::ViewHome);
    EXPECT_FALSE(moved);
}

} // namespace

} // namespace Quillon::Kinetra
