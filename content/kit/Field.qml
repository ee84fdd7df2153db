import QtQuick
import QtQuick.Templates as T
import Kinetra.Kit

// One line of text input. Leave `messageHeight` of room beneath it if it can show an error message.
T.TextField {
    id: root

    property string spokenName: placeholderText
    property alias interactable: element.interactable
    property alias preferred: element.preferred
    property alias order: element.order
    property bool secret: false
    property bool digitsOnly: false
    property bool error: false
    property string errorText
    // The message of an error for the screen reader alone, where the screen shows it elsewhere than beneath the field.
    property string spokenError
    readonly property real messageHeight: 76

    implicitWidth: 900
    implicitHeight: Theme.touch
    leftPadding: 48
    rightPadding: 48
    verticalAlignment: TextInput.AlignVCenter
    font.family: Theme.fontRegular
    font.pixelSize: Theme.textBody
    color: error ? Theme.white : Theme.ink
    selectionColor: Theme.ice
    selectedTextColor: Theme.ink
    selectByMouse: true
    activeFocusOnTab: false
    enabled: interactable
    echoMode: secret ? TextInput.Password : TextInput.Normal
    inputMethodHints: digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
    validator: RegularExpressionValidator {
        regularExpression: root.digitsOnly ? /[0-9]*/ : /[\s\S]*/
    }

    // A field that only shows a text shows where it starts.
    onTextChanged: if (readOnly)
        cursorPosition = 0
    onTextEdited: element.edited()
    onEditingFinished: element.editingFinished()
    onAccepted: element.submitted()
    onActiveFocusChanged: if (activeFocus) element.select()
    onCursorPositionChanged: element.caretMoved()
    onSelectedTextChanged: element.caretMoved()
    // The element below speaks for the field, caret and all.
    Accessible.ignored: true

    // A steady caret, so that a still screen stays still.
    cursorDelegate: Rectangle {
        readonly property TextInput input: parent as TextInput

        width: 6
        color: input ? input.color : Theme.ink
        visible: input !== null && input.cursorVisible
    }
    background: Rectangle {
        radius: 44
        color: root.error ? Theme.error : root.interactable ? Theme.white : Theme.mist
        border.color: root.error ? Theme.error : root.activeFocus ? Theme.sky : Theme.ink
        border.width: root.activeFocus ? 10 : 6

        FocusRing {
            innerRadius: 44
            visible: element.highlighted
        }
    }

    Label {
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: root.error ? Theme.white : Theme.slate
        horizontalAlignment: root.horizontalAlignment === TextInput.AlignHCenter ? Text.AlignHCenter : Text.AlignLeft
        fontSizeMode: Text.Fit
        readable: false
    }
    Label {
        y: root.height + 16
        width: root.width
        visible: root.error && root.errorText !== ""
        text: root.errorText
        size: Theme.textSmall
        color: Theme.error
        readable: false
    }
    Element {
        id: element
        role: Element.Field
        spokenName: root.spokenName
        spokenValue: root.text
        // A refused text's message, or else a hint that the name leaves out, such as the digits a passcode takes.
        spokenDescription: root.error && (root.errorText || root.spokenError) ? root.errorText || root.spokenError
                         : root.placeholderText !== root.spokenName ? root.placeholderText : ""
        invalid: root.error
        secret: root.secret
    }
}
