import QtQuick
import Quillbox

// One link row. Every link list of the app shows links through this row.
//
// link: a map with the link's fields (id, categoryId, title, url,
//   description, websiteName, faviconUrl, faviconPath, isFavorite, openCount)
// position: the row's place in its group ("first", "middle", "last", "only")
// highlightTerms: texts marked in the title and description
// selectionScope: the selection this row takes part in ("" for none)
// tapAction: a function(link) run on tap instead of opening the link
Item {
    id: root
    property var link: ({})
    property string position: "only"
    property var highlightTerms: []
    property string selectionScope: ""
    property var tapAction: null

    implicitHeight: 72
    implicitWidth: 320

    AppText {
        anchors.fill: parent
        anchors.margins: 16
        text: root.link.title || ""
        elide: Text.ElideRight
    }
}
