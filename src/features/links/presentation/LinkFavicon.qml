import QtQuick
import Quillbox

// A link's icon in a circle of `size`: the cached favicon at 60 % of the
// circle on a neutral plate, or a link glyph at half the size when there is
// no file or it cannot be read. Empty until the image is decoded. Decorative.
Rectangle {
    id: root
    property string path: ""
    property real size: 40
    // Empty unless the path names a file of the icon folder.
    readonly property url iconSource: path.trim() !== "" ? LinkActions.faviconSource(path) : ""
    readonly property bool hasPath: String(iconSource) !== ""
    readonly property bool failed: hasPath && image.status === Image.Error
    readonly property bool showsGlyph: !hasPath || failed
    width: size
    height: size
    radius: size / 2
    color: Theme.surfaceContainerHighest
    Accessible.ignored: true

    Image {
        id: image
        objectName: "faviconImage"
        anchors.centerIn: parent
        width: Math.round(root.size * 0.6)
        height: width
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        // The cache file of a host is replaced when its icon is fetched again.
        cache: false
        smooth: true
        source: root.iconSource
        visible: status === Image.Ready
    }
    Icon {
        objectName: "faviconPlaceholder"
        anchors.centerIn: parent
        visible: root.showsGlyph
        name: "link"
        size: Math.round(root.size / 2)
        color: Theme.textOnSurfaceVariant
    }
}
