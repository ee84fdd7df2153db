pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

// For AssessmentDetailsForm. The first option of each dropdown is its prompt; the code adds the numbers.
Item {
    id: root

    readonly property real column: Display.portrait ? width : (width - Theme.margin) / 2
    // On a narrow landscape screen the birthday's three menus take the wider column.
    readonly property bool split: !Display.portrait && column < 1050
    readonly property real firstColumn: split ? (width - Theme.margin) * 0.42 : column
    readonly property real secondColumn: Display.portrait ? width : width - Theme.margin - firstColumn

    component Line: Item {
        default property alias controls: row.data
        property alias caption: label.text

        width: root.firstColumn
        height: 345

        data: [
            Label {
                id: label
                x: 12
                size: Theme.textSmall
                bold: true
                readable: false
            },
            Row {
                id: row
                y: 72
                spacing: 24
            }
        ]
    }
    component Menu: Dropdown {
        property int share: 1

        width: (root.firstColumn + 24) / share - 24
        firstIsPrompt: true
    }

    implicitHeight: lines.height

    Grid {
        id: lines
        columns: Display.portrait ? 1 : 2
        columnSpacing: Theme.margin

        Line {
            caption: "Name and gender"

            Field {
                objectName: "nameField"
                width: root.firstColumn * (root.split ? 0.5 : 0.6) - 24
                placeholderText: "Name"
                preferred: true
            }
            Menu {
                objectName: "genderDropdown"
                width: root.firstColumn * (root.split ? 0.5 : 0.4)
                spokenName: "Gender"
                options: ["Gender", "Male", "Female", "Other"]
            }
        }
        Line {
            width: root.secondColumn
            caption: "Birthday"

            Menu {
                objectName: "monthDropdown"
                width: root.secondColumn * 0.37 - 24
                spokenName: "Birth Month"
                options: ["Month"]
            }
            Menu {
                objectName: "dayDropdown"
                width: root.secondColumn * 0.3 - 24
                spokenName: "Birth Day"
                options: ["Day"]
            }
            Menu {
                objectName: "yearDropdown"
                width: root.secondColumn * 0.33
                spokenName: "Birth Year"
                options: ["Year"]
            }
        }
        Line {
            caption: "Height"

            Menu {
                objectName: "feetDropdown"
                share: 2
                spokenName: "Height Feet"
                options: ["Feet"]
            }
            Menu {
                objectName: "inchesDropdown"
                share: 2
                spokenName: "Height Inches"
                options: ["Inches"]
            }
        }
        Line {
            width: root.secondColumn
            caption: "Weight"

            Field {
                objectName: "weightField"
                width: root.secondColumn
                placeholderText: "Pounds"
                spokenName: "Weight in pounds"
                inputMethodHints: Qt.ImhDigitsOnly
            }
        }
    }
    Label {
        objectName: "missingText"
        y: lines.height - 66
        width: parent.width
        visible: false
        text: "Please fill in every field."
        size: Theme.textSmall
        bold: true
        color: Theme.error
    }
}
