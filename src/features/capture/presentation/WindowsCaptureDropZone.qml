import QtQuick
import Quillbox

// The window-wide drop target: links, text and Internet Shortcut files dropped
// anywhere on the window become the pending capture, which the router shows on
// the capture screen. A hover is always answered with "copy".
Item {
    id: root
    default property alias content: holder.data
    // True while something is dragged over the window.
    readonly property bool dragging: area.containsDrag

    Item {
        id: holder
        anchors.fill: parent
    }

    DropArea {
        id: area
        anchors.fill: parent
        keys: []
        onEntered: (drag) => drag.accept(Qt.CopyAction)
        onPositionChanged: (drag) => drag.accept(Qt.CopyAction)
        onDropped: (drop) => {
            const moz = drop.formats.indexOf("text/x-moz-url") >= 0 ? drop.getDataAsString("text/x-moz-url") : ""
            // Windows formats Qt has no converter for arrive as raw bytes.
            const shell = (name) => {
                const format = 'application/x-qt-windows-mime;value="' + name + '"'
                return drop.formats.indexOf(format) >= 0 ? drop.getDataAsArrayBuffer(format) : new ArrayBuffer(0)
            }
            CaptureDropReader.readDrop(drop.urls, drop.hasText ? drop.text : "", moz,
                                       shell("UniformResourceLocatorW"), shell("FileGroupDescriptorW"),
                                       shell("FileContents"))
            drop.accept(Qt.CopyAction)
        }
    }

    // The link of a drop arrives once any dropped file has been read.
    Connections {
        target: CaptureDropReader
        function onLinkFound(link) {
            if (CaptureContext.pendingCapture)
                CaptureContext.pendingCapture.setLink(link)
        }
    }
}
