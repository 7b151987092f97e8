import QtQuick
import QtQuick.Window
import Quillbox

// The window the screenshot tool draws: the application's shell, or the
// gallery of shared controls, with the window-wide messages above.
Window {
    id: window
    property string page: "shell"
    property string sampleFavicon: ""
    width: 1200
    height: 860
    visible: true
    color: Theme.groupedCanvas

    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: AppHost.rightToLeft
        LayoutMirroring.childrenInherit: true
        Loader {
            anchors.fill: parent
            active: window.page === "shell"
            sourceComponent: AppRoot { }
        }
        Loader {
            objectName: "galleryLoader"
            anchors.fill: parent
            active: window.page === "controls"
            source: "Gallery.qml"
        }
        Loader {
            objectName: "linkGalleryLoader"
            anchors.fill: parent
            active: window.page === "links"
            source: "LinkGallery.qml"
            onLoaded: item.sampleFavicon = Qt.binding(() => window.sampleFavicon)
        }
        Loader {
            objectName: "syncButtonGalleryLoader"
            anchors.fill: parent
            active: window.page === "syncButtons"
            source: "SyncButtonGallery.qml"
        }
        Loader {
            objectName: "syncCardGalleryLoader"
            anchors.fill: parent
            active: window.page === "syncCards"
            source: "SyncCardGallery.qml"
        }
        // The shell brings its own message hosts; the galleries need them too.
        Loader {
            anchors.fill: parent
            active: window.page === "controls" || window.page === "links"
            sourceComponent: Item {
                SnackbarHost { }
                ConfirmDialogHost { }
            }
        }
    }
}
