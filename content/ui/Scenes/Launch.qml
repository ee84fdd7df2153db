import QtQuick

// The scene that lasts for the whole run. Objects are created, and drawn, in this order.
Item {
    anchors.fill: parent

    Item {
        objectName: "AppScaffold"
        property var components: ["AppScaffold"]
        property string defaultBundleType: "Common"
        property string firstPostSplashView: "ViewUserSelect"
        property bool showLogs: false
        property bool showWarnings: true
        property bool colouredLog: false
    }
    Item {
        objectName: "OrientationManager"
        property var components: ["OrientationManager"]
    }

    // Data.

    // Services.

    Item {
        objectName: "UICanvas"
        anchors.fill: parent

        Item {
            objectName: "ViewManager"
            property var components: ["ViewManager"]
            property bool debug: false
            anchors.fill: parent
        }
        Item {
            objectName: "PersistentHUD"
            anchors.fill: parent
        }
        Item {
            objectName: "PopupManager"
            property var components: ["PopupManager"]
            property bool debug: false
            anchors.fill: parent
        }
    }
    Item {
        objectName: "UICanvasFront"
        anchors.fill: parent
    }
}
