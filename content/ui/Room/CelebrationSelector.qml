import QtQuick

TraySelector {
    cardSize: Qt.size(430, 356)
    cardColor: locked ? "#A9C0E0" : "#D9C6FF"
}
