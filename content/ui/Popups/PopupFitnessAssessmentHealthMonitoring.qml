pragma ComponentBehavior: Bound
import QtQuick
import Kinetra.Kit

PopupFrame {
    title: "THREE QUESTIONS"
    icon: "emoji:thinking-face"
    preferredWidth: Display.portrait ? 1400 : 1900

    Repeater {
        // An answer is stored as its place in its list.
        model: [
            {
                text: "How does your child feel about being active?",
                answers: ["Doesn't like it", "It's okay", "Likes it", "Loves it"]
            },
            {
                text: "How long is your child active on most days?",
                answers: ["Under 15 minutes", "15 to 30 minutes", "30 to 60 minutes", "Over an hour"]
            },
            {
                text: "How long would your child like to be active each day?",
                answers: ["15 minutes", "30 minutes", "60 minutes", "Over an hour"]
            }
        ]

        Column {
            id: question

            required property int index
            required property var modelData

            objectName: "question"
            width: parent.width
            spacing: Theme.gap

            Label {
                objectName: "questionText"
                width: parent.width
                text: question.modelData.text
                size: Theme.textLarge
            }
            Grid {
                id: answers
                width: parent.width
                columns: Display.portrait ? 1 : 2
                spacing: 30

                Repeater {
                    model: question.modelData.answers

                    Button {
                        required property string modelData

                        objectName: "answerButton"
                        width: (answers.width + answers.spacing) / answers.columns - answers.spacing
                        text: modelData
                        textSize: Theme.textBody
                        color: highlighted ? Theme.ink : Theme.ice
                    }
                }
            }
            PageDots {
                anchors.horizontalCenter: parent.horizontalCenter
                count: 3
                current: question.index
            }
        }
    }
}
