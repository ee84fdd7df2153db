import QtQuick
import QtWebEngine
import Kinetra.Engine

// The browser inside a WebView. Importing it starts the browser engine, so nothing else refers to this file.
Item {
    id: root

    // The engine's side, which decides where the browser may go and hears how it went.
    property var client
    property string userAgent
    property url address
    property string pageText
    property bool takesKeys: true

    anchors.fill: parent
    onAddressChanged: browser.url = address

    // Tabbing here hands the keys to the page; the arrows then scroll it and go from link to link.
    Element {
        anchors.fill: parent
        role: Element.Button
        spokenName: browser.title || "Page"
        onSelectedChanged: browser.focus = selected
    }
    Item {
        anchors.fill: parent

        Element {
            role: Element.Label
            spokenName: root.pageText
        }
    }
    WebEngineView {
        id: browser

        // Pages are laid out in the window's pixels, not in canvas units.
        width: Math.round(root.width * Display.pixelScale)
        height: Math.round(root.height * Display.pixelScale)
        scale: 1 / Display.pixelScale
        transformOrigin: Item.TopLeft
        backgroundColor: "transparent"
        profile: WebEngineProfile {
            offTheRecord: true
            httpUserAgent: root.userAgent
        }
        settings.playbackRequiresUserGesture: false
        settings.spatialNavigationEnabled: true
        settings.errorPageEnabled: false
        settings.navigateOnDropEnabled: false
        // So that those addresses are put to the client too, which takes its messages and refuses them all.
        settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

        onNavigationRequested: request => {
            if (!root.client.allows(request.url, request.isMainFrame))
                request.reject()
        }
        onNewWindowRequested: request => {
            if (request.userInitiated && root.client.allows(request.requestedUrl, true))
                browser.url = request.requestedUrl
        }
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadStartedStatus) {
                root.client.started(load.url)
            } else if (load.status === WebEngineView.LoadFailedStatus &&
                       load.errorDomain !== WebEngineLoadingInfo.HttpStatusCodeDomain) {
                root.client.failed(load.url, load.errorCode, load.errorString)
            } else if (load.status !== WebEngineView.LoadStoppedStatus) {
                // A page that the server sent with an error status is shown, and finishes with that status.
                browser.runJavaScript("document.body.innerText", text => root.pageText = text ?? "")
                root.client.finished(load.url, load.status === WebEngineView.LoadFailedStatus ? load.errorCode : 200)
            }
        }
        onWindowCloseRequested: root.client.closeRequested()
        onRenderProcessTerminated: root.client.terminated()
        onContextMenuRequested: request => request.accepted = true
        onTooltipRequested: request => request.accepted = true
        onFileDialogRequested: request => {
            request.accepted = true
            request.dialogReject()
        }
    }
}
