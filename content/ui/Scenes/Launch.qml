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
    Item {
        objectName: "DataManager"
        property var components: ["DataManager"]
    }
    Item {
        objectName: "RemoteDataManager"
        property var components: ["RemoteDataManager"]
    }

    // Services.
    Item {
        objectName: "AudioManager"
        property var components: ["AudioManager"]
    }
    Item {
        objectName: "AnalyticsManager"
        property var components: ["AnalyticsManager"]
    }
    Item {
        objectName: "LocalNotificationManager"
        property var components: ["LocalNotificationManager"]
    }
    Item {
        objectName: "ExternalInputController"
        property var components: ["ExternalInputController"]
    }
    Item {
        objectName: "DeeplinkManager"
        property var components: ["DeeplinkManager"]
    }
    Item {
        objectName: "PocketRewardsData"
        property var components: ["PocketRewardsData"]
    }
    Item {
        objectName: "WebViewHandler"
        property var components: ["WebViewHandler"]
    }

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
            property var components: ["TopBarMount"]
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
