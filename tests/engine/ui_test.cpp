/*
 * Checks sprites, drawn items, controls, keyboard focus, the accessibility tree and speech through
 * a Driver that acts as a pointer, a keyboard or a screen reader. Most tests instantiate the same
 * sheet template, attach listeners, press or type through the driver, and then compare what was
 * heard with what the controls and their accessible interfaces report. Changes to the scene often
 * show in the tree or the focus only after a frame, hence the Step() calls between an act and its
 * check. Two tests also listen to the toolkit's own accessibility events and are skipped where the
 * needed bus is not to be had.
 */
#include "engine/core/clock.h"
#include "engine/input/screen_reader.h"
#include "engine/quick/element_item.h"
#include "engine/quick/host.h"
#include "engine/quick/sprites.h"
#include "engine/ui/focus.h"
#include "engine/ui/widgets.h"
#include "support/driver.h"
#include "support/standin_speech.h"

#include <QAccessible>
#include <QBuffer>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QThread>
#include <QWindow>

namespace Quillon {
namespace {

using testing::ElementsAre;

class Sheet final : public Component {
public:
    Bound<Button> play{this, "play"};
    Bound<Button> stop{this, "stop"};
    Bound<InputField> nickname{this, "nickname"};
    Bound<Dropdown> level{this, "level"};
    Bound<Slider> slider{this, "slider"};
    Bound<ScrollView> scroll{this, "scroll"};
};

Sheet& MakeSheet() {
    return Templates::Instantiate<Sheet>("UI/KitSheet", Scene::Root());
}

TEST(Sprites, APictureIsMeasuredAtOnceDecodedAwayAndADamagedOneSaysSo) {
    Driver driver;
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));

    // The size is known as soon as Decoding() returns, before anything has been rendered. Bytes
    // that are no picture at all give a null source instead.
    const auto whole = SpriteSource::Decoding(encoded, "Test/whole");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Size(), QSizeF(40, 20));
    EXPECT_EQ(whole->Render({4, 2}).pixel(1, 1), QColor(Qt::red).rgba());

    EXPECT_FALSE(SpriteSource::Decoding("not a picture", "Test/none"));
    // Half of the file still holds the header, so a source with a size comes back. The damage is
    // found only when the pixels are needed, which is why the error is expected at Render().
    const auto cut = SpriteSource::Decoding(encoded.left(encoded.size() / 2), "Test/cut");
    ASSERT_TRUE(cut);
    driver.ExpectError("the sprite 'Test/cut' is damaged");
    cut->Render({4, 2});
}

QQuickItem& MakeItem(const char* pSource) {
    // The source must declare an item at its root. Setting the parent item as well is what gets it
    // drawn, since Qt keeps the visual parent apart from the object that owns it.
    auto* item = qobject_cast<QQuickItem*>(Host::Get().CreateInline(pSource, &Host::Get().Canvas()));
    item->setParentItem(&Host::Get().Canvas());
    return *item;
}

TEST(Pictures, APlacedSpriteShowsWhereItMeetsItsItemAndAnArcFillsClockwiseFromTheTop) {
    Driver driver;
    QImage quarters(200, 200, QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter painter(&quarters);
        painter.fillRect(0, 0, 100, 100, Qt::red);
        painter.fillRect(100, 0, 100, 100, Qt::green);
        painter.fillRect(0, 100, 100, 100, Qt::blue);
        painter.fillRect(100, 100, 100, 100, Qt::yellow);
    }
    // The sprite lies mostly to the left of the item, which shows only its right half.
    QQuickItem& picture =
        MakeItem("import QtQuick\nimport Kinetra.Engine\nPicture { x: 100; width: 100; height: 100 }");
    picture.setProperty("sprite", Sprites::Add(quarters));
    // The place is given in the item's own coordinates, so item point (50, 25) shows sprite point
    // (150, 75), which is in the green quarter, and (50, 75) shows (150, 125), in the yellow one.
    picture.setProperty("place", QRectF(-100, -50, 200, 200));
    QQuickItem& arc =
        MakeItem("import QtQuick\nimport Kinetra.Engine\n"
                 "Arc { x: 250; width: 100; height: 100; thickness: 20; fillAmount: 0.3; color: 'black' }");

    const QImage shot = driver.Picture();
    const auto at = [&](const QQuickItem& pItem, QPointF pPoint) {
        // The scene point is used directly as a pixel of the shot, so one scene unit must be one
        // pixel.
        return QColor(shot.pixel(pItem.mapToScene(pPoint).toPoint()));
    };
    EXPECT_EQ(at(picture, {50, 25}), QColor(Qt::green));
    EXPECT_EQ(at(picture, {50, 75}), QColor(Qt::yellow));
    // Unclipped, (-50, 25) would show sprite point (50, 75), which is red. The point at y 180 lies
    // below the sprite, so it gives the plain background to compare with.
    EXPECT_EQ(at(picture, {-50, 25}), at(picture, {-50, 180})) << "nothing is drawn beyond the item";
    // The stroke's middle runs 40 from the centre, from the top round to a little past the right.
    for (const QPointF inside : {QPointF(50, 10), QPointF(78, 22), QPointF(90, 50)})
        EXPECT_EQ(at(arc, inside), QColor(Qt::black)) << inside.x() << ", " << inside.y();
    // A fill of 0.3 sweeps 108 degrees. The point (78, 78) stands at 135 degrees, just past the
    // end, the next two at 180 and 270, and (50, 50) is the hollow centre.
    for (const QPointF outside : {QPointF(78, 78), QPointF(50, 90), QPointF(10, 50), QPointF(50, 50)})
        EXPECT_NE(at(arc, outside), QColor(Qt::black)) << outside.x() << ", " << outside.y();
}

TEST(Controls, WorkWithEveryHandAndSettersRaiseNothing) {
    // Each hand gets a new driver and sheet, so nothing carries over from the one before.
    for (const Hand hand : {Hand::Pointer, Hand::Keyboard, Hand::ScreenReader}) {
        SCOPED_TRACE(static_cast<int>(hand));
        Driver driver({.hand = hand});
        Sheet& sheet = MakeSheet();
        std::vector<std::string> heard;
        sheet.stop->OnClick.Add(sheet, [&] { heard.push_back("stop"); });
        sheet.nickname->OnEndEdit.Add(sheet, [&](const std::string& pText) { heard.push_back(pText); });
        sheet.level->OnValueChanged.Add(sheet, [&](int pIndex) { heard.push_back(std::to_string(pIndex)); });
        // The setters run after the listeners are attached, so a notification from any of them
        // would show up as an extra entry in heard.
        sheet.nickname->SetText("old");
        sheet.nickname->ShowError("Too short.");
        sheet.level->SetValue(1);

        driver.Press("Stop");
        driver.Fill("Nickname", "Zoë B");
        driver.Press("School level");
        driver.Press("High");
        // The 2 is the index of "High" in the list. Leaving the field with new text has also
        // cleared the error shown before.
        EXPECT_THAT(heard, ElementsAre("stop", "Zoë B", "2"));
        EXPECT_FALSE(sheet.nickname->HasError());
        EXPECT_FALSE(sheet.level->IsOpen());
    }
}

TEST(Controls, KeysMoveTheFocusAndAreUsedOnce) {
    Driver driver({.width = 720, .height = 1280});
    Sheet& sheet = MakeSheet();
    std::vector<KeyCode> passedOn;
    Input::OnKeyDown().Add(sheet, [&](KeyCode pKey) { passedOn.push_back(pKey); });
    driver.Key(KeyCode::RightArrow);
    EXPECT_TRUE(sheet.play->IsSelected()) << "the first key only shows the focus";
    driver.Key(KeyCode::RightArrow);
    EXPECT_TRUE(sheet.stop->IsSelected());

    // Only Down is given a neighbour, so Left has no link to follow, and Down leads to the slider.
    sheet.stop->SetNavigation({.mode = Navigation::Mode::Explicit, .down = sheet.slider});
    driver.Key(KeyCode::LeftArrow);
    driver.Key(KeyCode::DownArrow);
    driver.Key(KeyCode::RightArrow);
    // On a slider, Right changes the value instead of moving the focus. Reaching it by key has
    // also scrolled it into view.
    EXPECT_NEAR(sheet.slider->Value(), 0.35, 1e-3);
    EXPECT_GT(sheet.scroll->ScrollPosition().y, 0);

    // The keyboard's first highlight on a screen does not scroll; the next one does.
    Selection::Clear();
    sheet.scroll->SetScrollPosition({});
    sheet.slider->Select();
    EXPECT_EQ(sheet.scroll->ScrollPosition().y, 0);
    sheet.stop->Select();
    sheet.slider->Select();
    EXPECT_GT(sheet.scroll->ScrollPosition().y, 0);

    sheet.level->Select();
    // From here the record must hold one Escape only: Space is used up by opening the list and the
    // first Escape by closing it, so just the second is passed on.
    passedOn.clear();
    driver.Key(KeyCode::Space);
    EXPECT_FALSE(driver.Find("Play")) << "the open list is modal";
    driver.Key(KeyCode::Escape);
    EXPECT_TRUE(sheet.level->IsSelected());
    driver.Key(KeyCode::Escape);
    EXPECT_THAT(passedOn, ElementsAre(KeyCode::Escape));
}

TEST(Controls, LeavingAFieldThatTakesAwayTheNextStopGoesOnFromTheFieldNotFromTheTop) {
    Driver driver({.width = 720, .height = 1280, .hand = Hand::ScreenReader});
    Sheet& sheet = MakeSheet();
    driver.TabTo("School level");
    driver.Key(KeyCode::Tab);
    // Remembers the stop that follows the dropdown. With the dropdown hidden, Tab from the
    // nickname must land there and not at the start of the screen.
    const QString afterLevel = Focus::Get().Current()->Name();
    // Checking the text as the field is left hides the stop that Tab goes to.
    sheet.nickname->OnEndEdit.Add(sheet, [&](const std::string&) { sheet.level->Object().SetActive(false); });
    driver.Fill("Nickname", "Zoë");
    driver.Key(KeyCode::Tab);
    EXPECT_EQ(Focus::Get().Current()->Name(), afterLevel);
}

TEST(Controls, AGameInPlayHasTheArrowsAndSpaceWhileTabReturnAndEscapeWorkOn) {
    for (const Hand hand : {Hand::Keyboard, Hand::ScreenReader}) {
        SCOPED_TRACE(static_cast<int>(hand));
        Driver driver({.width = 720, .height = 1280, .hand = hand});
        Sheet& sheet = MakeSheet();
        int stops = 0;
        sheet.stop->OnClick.Add(sheet, [&] { ++stops; });
        std::vector<KeyCode> passedOn;
        Input::OnKeyDown().Add(sheet, [&](KeyCode pKey) { passedOn.push_back(pKey); });
        driver.TabTo("Stop");
        // Drops the keys recorded on the way to the button, so that only those pressed during play
        // are compared.
        passedOn.clear();
        Scope play;
        // The keys belong to play for as long as this scope lasts. Space then reaches the game
        // without clicking the button, while Return still clicks it and Tab still leaves it.
        Selection::GiveKeysToPlay(play);
        for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::Space, KeyCode::UpArrow, KeyCode::Escape})
            driver.Key(key);
        EXPECT_TRUE(sheet.stop->IsSelected());
        EXPECT_EQ(stops, 0);
        EXPECT_THAT(passedOn, ElementsAre(KeyCode::LeftArrow, KeyCode::Space, KeyCode::UpArrow, KeyCode::Escape));
        driver.Key(KeyCode::Return);
        EXPECT_EQ(stops, 1);
        driver.Key(KeyCode::Tab);
        EXPECT_FALSE(sheet.stop->IsSelected());

        // Once play ends, the arrows move the focus again.
        driver.TabTo("Stop");
        // The focus was put back on the button while play still held the keys, so the Left key
        // that follows tests the reset alone.
        play.Reset();
        driver.Key(KeyCode::LeftArrow);
        EXPECT_FALSE(sheet.stop->IsSelected());
    }
}

TEST(Accessibility, TheTreeHoldsWhatIsInFrontInReadingOrderAndRefusesBlockedPresses) {
    Driver driver({.hand = Hand::ScreenReader});
    Sheet& sheet = MakeSheet();
    int presses = 0;
    sheet.stop->OnClick.Add(sheet, [&] { ++presses; });
    // A negative order puts Stop ahead of Play, which would otherwise be read first. The frame
    // that follows brings the tree up to date.
    sheet.stop->SetReadingOrder(-1);
    driver.Step();
    QAccessibleInterface* window = QGuiApplication::topLevelWindows().front()->accessibleRoot();
    QAccessibleInterface* stop = window->child(0);
    EXPECT_EQ(stop->text(QAccessible::Name), "Stop");
    EXPECT_EQ(stop->role(), QAccessible::Button);
    EXPECT_EQ(window->child(1)->text(QAccessible::Name), "Play");

    const auto press = [&] { stop->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); };
    press();
    sheet.Object().SetInteractable(false);
    press();
    // Made interactable again so that only the cover can be what refuses the third press. Of the
    // three presses, just the first counts.
    sheet.Object().SetInteractable(true);
    Scene::Root().CreateChild("cover").SetModal(true);
    // The modal cover must be in front before the press. It has nothing to read of its own, so the
    // window is left without children, yet the interface obtained earlier can still be asked to
    // act.
    driver.Step();
    press();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(window->childCount(), 0);
}

TEST(Accessibility, AFieldTellsOfItsOwnCaretAndItsHintDescribesIt) {
    Driver driver({.hand = Hand::ScreenReader});
    Sheet& sheet = MakeSheet();
    ElementItem& field = sheet.nickname->Element();
    driver.Fill("Nickname", "Mia");
    // The field's own element tells of each step of the caret, and answers for its text, not an inner item.
    std::vector<int> carets;
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&field);
    // The position is read inside the signal, so it must already be the new one when the signal
    // comes. After "Mia" the caret stands at 3, and two steps to the left give 2 and 1.
    QObject::connect(&field, &ElementItem::caretMoved,
                     [&] { carets.push_back(spoken->textInterface()->cursorPosition()); });
    driver.Key(KeyCode::LeftArrow);
    driver.Key(KeyCode::LeftArrow);
    EXPECT_THAT(carets, ElementsAre(2, 1));
    EXPECT_EQ(spoken->textInterface()->text(0, 3), "Mia");
    // A field that refused its text says why after its own name; one that holds no error gives its hint.
    EXPECT_EQ(driver.Find("Passcode")->description, "That is not the passcode.");
    // An error goes into the description and leaves the name alone, both in the toolkit's
    // interface and in what the driver finds.
    sheet.nickname->ShowError("Too short.");
    EXPECT_EQ(spoken->text(QAccessible::Name), "Nickname");
    EXPECT_EQ(spoken->text(QAccessible::Description), "Too short.");
    EXPECT_EQ(driver.Find("Nickname")->description, "Too short.");
    sheet.nickname->ClearError();
    EXPECT_EQ(driver.Find("Nickname")->description, "");
    // Up and Down stay in the field.
    driver.Key(KeyCode::DownArrow);
    driver.Key(KeyCode::UpArrow);
    EXPECT_TRUE(sheet.nickname->IsSelected());
}

TEST(Accessibility, ADropdownIsNamedOnceAndItsOpenListIsAListOfPlacedEntriesNamedAsItIs) {
    Driver driver({.width = 720, .height = 1280, .hand = Hand::ScreenReader});
    Sheet& sheet = MakeSheet();
    // Index 1 is "Middle". The label is given as the name and the chosen entry as the text, so
    // neither is read twice.
    sheet.level->SetValue(1);
    QAccessibleInterface* level = QAccessible::queryAccessibleInterface(&sheet.level->Element());
    EXPECT_EQ(level->role(), QAccessible::ComboBox);
    EXPECT_EQ(level->text(QAccessible::Name), "School level");
    EXPECT_EQ(level->textInterface()->text(0, level->textInterface()->characterCount()), "Middle");

    driver.Press("School level");
    // The frame lets the open list become the front group before it is asked for.
    driver.Step();
    ElementItem* front = Focus::Get().FrontGroup();
    ASSERT_TRUE(front);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(front);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "School level");
    // Stops the test here if entries are missing, since the lines below go straight to children 1
    // and 2.
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(2)->role(), QAccessible::ListItem);
    // Positions are told counting from one, so child 2 is the third of 3.
    EXPECT_EQ(list->child(2)->text(QAccessible::Description), "3 of 3");
    EXPECT_TRUE(list->child(1)->state().selected);
    driver.Key(KeyCode::End);
    EXPECT_TRUE(driver.Find("High")->focused);
    driver.Key(KeyCode::Home);
    EXPECT_TRUE(driver.Find("Elementary")->focused);
}

TEST(Accessibility, WhatAPopupCoversStandsWithinTheScreenAsTheFocusComesBackToIt) {
    Driver driver({.hand = Hand::ScreenReader});
    Sheet& sheet = MakeSheet();
    ScreenReader::EnterScreen(sheet, "Sheet");
    driver.Press("School level");
    driver.Step();
    ASSERT_TRUE(Focus::Get().FrontGroup());
    // The list is going: a screen reader that hears of the focus now learns what holds it once and for all.
    QAccessibleInterface* within = QAccessible::queryAccessibleInterface(&sheet.play->Element())->parent();
    EXPECT_EQ(within->role(), QAccessible::Pane);
    EXPECT_EQ(within->text(QAccessible::Name), "Sheet");
}

TEST(Accessibility, WhatCanBeChosenIsACheckBoxOrARadioButtonThatTellsItsState) {
    Driver driver({.hand = Hand::ScreenReader});
    Sheet& sheet = MakeSheet();
    QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(&sheet.stop->Element());
    EXPECT_EQ(stop->role(), QAccessible::Button);
    // Setting the state at all, even to false, makes the button checkable. The interface obtained
    // earlier answers with the new role, so the role is worked out when asked.
    sheet.stop->SetChecked(false);
    EXPECT_EQ(stop->role(), QAccessible::CheckBox);
    EXPECT_TRUE(stop->state().checkable);
    sheet.stop->SetChecked(true);
    EXPECT_TRUE(stop->state().checked);
    const auto readable = Focus::Get().Readable();
    const auto choice = std::ranges::find(readable, QString("5 min"), &ElementItem::Name);
    // The iterator is dereferenced next, so a missing choice must end the test here.
    ASSERT_NE(choice, readable.end());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(*choice)->role(), QAccessible::RadioButton);
}

// The toolkit takes a plain function as its update handler, so the lambda cannot capture and
// reaches the test's list through this pointer. It must be set before the handler is installed.
std::vector<QString>* s_Focused = nullptr;

TEST(AccessibilityOnDisplay, AFocusIsToldOnceTheAppAnswersAgainAndNotForAScreenThatHasBegunToLeave) {
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "The toolkit's accessibility needs a session's bus.";
    Driver driver({.hand = Hand::ScreenReader});
    // Joining needs a driver that is already running, so this check can come only after it is
    // made.
    if (!JoinAccessibilityBus(driver))
        GTEST_SKIP() << "The toolkit's accessibility needs a display and a session's accessibility bus.";
    Sheet& sheet = MakeSheet();
    std::vector<QString> focused;
    s_Focused = &focused;
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* pEvent) {
        if (pEvent->type() == QAccessible::Focus)
            s_Focused->push_back(pEvent->accessibleInterface()->text(QAccessible::Name));
    });
    // Lets the sheet's opening settle, and then drops whatever focus was told during it.
    driver.Advance(1);
    focused.clear();

    // Just after a move the app may yet load for a while, as it does when a screen comes.
    sheet.stop->Select();
    driver.Step();
    // A long frame means the app was busy, so the wait starts over: the quick frame before it no
    // longer counts, and one quick frame after it is not enough. Two more bring the announcement.
    driver.Step(2);
    driver.Step();
    EXPECT_THAT(focused, testing::IsEmpty());
    driver.Step();
    driver.Step();
    EXPECT_THAT(focused, ElementsAre("Stop"));

    // Where every step is slow, waiting helps nothing.
    sheet.play->Select();
    // No quick frame ever comes here, yet the focus must be told by the eighth slow one.
    for (int step = 0; step < 8; ++step)
        driver.Step(1);
    EXPECT_THAT(focused, ElementsAre("Stop", "Play"));

    sheet.stop->Select();
    // The sheet stops being interactable before the announcement is due, so the focus on Stop is
    // never told.
    sheet.Object().SetInteractable(false);
    driver.Advance(1);
    EXPECT_THAT(focused, ElementsAre("Stop", "Play"));
    QAccessible::installUpdateHandler(previous);
}

// Serves the second handler as s_Focused serves the first: it points to the running test's list,
// and the earlier handler is put back before that list goes.
std::vector<std::string>* s_Edits = nullptr;

TEST(AccessibilityOnDisplay, AFieldTellsWhatWasDeletedWhatWasTypedAndWhatIsSelected) {
    Driver driver({.hand = Hand::ScreenReader});
    if (!JoinAccessibilityBus(driver))
        GTEST_SKIP() << "The toolkit's accessibility needs a display and a session's accessibility bus.";
    Sheet& sheet = MakeSheet();
    driver.Fill("Nickname", "Mia Jones");
    std::vector<std::string> edits;
    s_Edits = &edits;
    // Removed text is recorded with a minus, inserted text with a plus, and a selection as a
    // half-open range. Empty ranges are passed over, so a selection that merely collapses leaves
    // no entry.
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* pEvent) {
        if (pEvent->type() == QAccessible::TextRemoved)
            s_Edits->push_back("-" + static_cast<QAccessibleTextRemoveEvent*>(pEvent)->textRemoved().toStdString());
        else if (pEvent->type() == QAccessible::TextInserted)
            s_Edits->push_back("+" + static_cast<QAccessibleTextInsertEvent*>(pEvent)->textInserted().toStdString());
        else if (auto* selection = dynamic_cast<QAccessibleTextSelectionEvent*>(pEvent);
                 selection && selection->selectionEnd() > selection->selectionStart())
            s_Edits->push_back(fmt::format("[{}, {})", selection->selectionStart(), selection->selectionEnd()));
    });
    // Deleting within the text tells what went, not the rest of the field.
    for (int left = 0; left < 3; ++left)
        driver.Key(KeyCode::LeftArrow);
    // "Mia Jones" has 9 characters, so three steps left put the caret at 6 and Backspace removes
    // the "o" at index 5. That leaves 8 characters, hence the range [0, 8) once all is selected.
    driver.Key(KeyCode::Backspace);
    QQuickItem& field = sheet.nickname->Element().Subject();
    QMetaObject::invokeMethod(&field, "selectAll");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&sheet.nickname->Element());
    EXPECT_EQ(spoken->textInterface()->selectionCount(), 1);
    // What is typed into a field that the app emptied unseen is told as typed.
    sheet.stop->Select();
    // The field is emptied while the focus is elsewhere, and no removal may be told for it. The
    // next typing must give just "+Z", not a comparison with the old text.
    sheet.nickname->SetText("");
    driver.Fill("Nickname", "Z");
    EXPECT_THAT(edits, ElementsAre("-o", "[0, 8)", "+Z"));
    QAccessible::installUpdateHandler(previous);
}

TEST(ScreenReader, SpeaksInTurnAndComesBackWhenWhatPausedItHasGone) {
    using ScreenReader::Manner;
    Driver driver({.hand = Hand::ScreenReader});
    // The first phrase is spoken at once because nothing else is. The insistent one does not wait
    // for it to end, "three" waits its turn, and the queued phrase between them is never heard.
    ScreenReader::Say("one");
    ScreenReader::Say("dropped", Manner::Queue);
    ScreenReader::Say("two", Manner::Insist);
    ScreenReader::Say("three");
    EXPECT_THAT(driver.spoken, ElementsAre("one", "two"));
    driver.Advance(1);
    EXPECT_THAT(driver.spoken, ElementsAre("one", "two", "three"));

    Scope game;
    // The pause lasts as long as the scope given to it, so resetting the scope is all it takes to
    // bring the reader back.
    ScreenReader::Pause(game);
    EXPECT_FALSE(ScreenReader::IsActive());
    game.Reset();
    EXPECT_TRUE(ScreenReader::IsActive());
}

TEST(ScreenReader, AGamesCueGoesAheadOfOtherProgramsAndIsSentWhenGiven) {
    using ScreenReader::Manner;
    using ScreenReader::Voice;
    // Made before the driver, so the service is there when the driver starts with desktop services
    // and is still there when the driver ends.
    StandinSpeech speech;
    Driver driver({.hand = Hand::ScreenReader, .desktopServices = true});
    ScreenReader::Say("Red light, green light");
    driver.Advance(1);
    // Taken just before the cue is given, to show later that the cue was sent straight away and
    // not held until its turn.
    const double given = Time::SinceStart();
    ScreenReader::Say("Red Light", Manner::Insist, Voice::Cue);
    ScreenReader::Say("Go", Manner::Queue, Voice::Cue);
    driver.Advance(1);
    ScreenReader::Say("Game Paused");
    // Waits until all four phrases have arrived, so that the stop does not come before the last
    // one is sent.
    driver.AdvanceUntil([&] { return speech.phrases.size() == 4; }, 1);
    ScreenReader::StopSpeaking();
    const double stopped = Time::SinceStart();
    driver.Advance(1);

    std::vector<std::pair<std::string, std::string>> sent;
    // Voice::Cue is what raises the priority: both cues are sent as IMPORTANT, whether insistent
    // or queued, and ordinary phrases as MESSAGE.
    for (const auto& phrase : speech.phrases)
        sent.emplace_back(phrase.text, phrase.priority);
    EXPECT_THAT(sent, ElementsAre(std::pair("Red light, green light", "MESSAGE"), std::pair("Red Light", "IMPORTANT"),
                                  std::pair("Go", "IMPORTANT"), std::pair("Game Paused", "MESSAGE")));
    // On the tests' stepped clock each answer of the service takes a frame or two.
    ASSERT_EQ(speech.phrases.size(), 4);
    EXPECT_NEAR(speech.phrases[1].time, given, 0.2);
    // Exactly one cancel is expected, the one from StopSpeaking(). The insistent cue therefore
    // gets ahead by its priority, without cancelling what is being spoken.
    EXPECT_THAT(speech.cancels, ElementsAre(testing::DoubleNear(stopped, 0.2)));
}

} // namespace
} // namespace Quillon
