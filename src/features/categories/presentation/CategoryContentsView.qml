import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quillbox

// What a category holds, below its header: a filter field, the
// subcategories and the links (grouped as the view says), or the state that
// stands in for them. One list scrolls it all; `topSpace` leaves room for the
// header laid over it.
GroupedLinkList {
    id: view
    property CategoryRowsModel subcategories
    property var palette
    property string viewKey
    property real topSpace: 0
    // The filter text; the screen clears it when it closes.
    property string query: ""
    readonly property string trimmedQuery: query.trim()
    readonly property bool loadingAny: !subcategories || subcategories.loading || !rowsModel || rowsModel.loading
    readonly property bool failedAny: (subcategories && subcategories.failed) || (rowsModel && rowsModel.failed)
    readonly property bool categoryEmpty: !loadingAny && !failedAny
                                          && subcategories.totalCount === 0 && rowsModel.totalLinkCount === 0
    readonly property bool hasSubcategories: !!subcategories && subcategories.count > 0
    readonly property bool hasLinks: !!rowsModel && rowsModel.linkCount > 0
    readonly property bool noResults: !loadingAny && !failedAny && !categoryEmpty && !hasSubcategories && !hasLinks
    // How far the content has scrolled under the header. Kept up to date by
    // the handlers below, not bound: the first read of a binding on contentY
    // and topMargin settled the margin's own binding, whose handler moves
    // contentY back to the start, inside that same read (a binding loop, and
    // a header drawn from a stale value).
    readonly property alias scrolled: scrollState.scrolled
    QtObject {
        id: scrollState
        property real scrolled: 0
    }
    function updateScrolled() { scrollState.scrolled = contentY - originY + topMargin }

    objectName: "categoryContents"
    // Until the user scrolls, the list stays at its start while what sits
    // above the rows changes size (sections loading, a two-line name, the end
    // of a selection); a ListView would otherwise keep its rows in place.
    property bool followStart: true
    property bool keeping: false
    function keepStart() {
        if (!followStart || moving)
            return
        keeping = true
        contentY = originY - topMargin
        keeping = false
    }
    // Any scroll by the user (drag, flick, wheel, keys) ends the following
    // until the list is back at its start.
    // (computed here: `scrolled` may not have caught up yet)
    function atStart() { return contentY - originY + topMargin <= 0.5 }
    onContentYChanged: {
        if (!keeping && !moving)
            followStart = atStart()
        updateScrolled()
    }
    onMovementStarted: followStart = false
    onMovementEnded: followStart = atStart()
    onOriginYChanged: {
        keepStart()
        updateScrolled()
    }
    onTopMarginChanged: {
        keepStart()
        updateScrolled()
    }
    onContentHeightChanged: keepStart()
    Component.onCompleted: updateScrolled()
    topMargin: topSpace
    highlightTerms: [trimmedQuery]
    selectionScope: viewKey

    header: Item {
        id: top
        width: view.width
        // A state message fills the visible space below the header.
        readonly property bool showsState: view.loadingAny || view.failedAny || view.categoryEmpty
        height: showsState ? Math.max(stateColumn.implicitHeight, view.height - view.topSpace)
                           : sections.implicitHeight

        Item {
            id: stateColumn
            visible: top.showsState
            anchors.fill: parent
            implicitHeight: 240
            BusyIndicator {
                objectName: "categoryLoading"
                anchors.centerIn: parent
                visible: view.loadingAny && !view.failedAny
                running: visible
            }
            EmptyStateMessage {
                objectName: "categoryError"
                anchors.fill: parent
                visible: view.failedAny
                iconName: "error_outline"
                title: qsTr("Something went wrong")
            }
            EmptyStateMessage {
                objectName: "categoryEmpty"
                anchors.fill: parent
                visible: view.categoryEmpty
                iconName: "folder_open"
                palette: view.palette
                title: qsTr("This category is empty")
                message: qsTr("Add a link or a subcategory with the + button.")
            }
        }

        ColumnLayout {
            id: sections
            visible: !top.showsState
            x: view.sidePadding
            width: view.rowWidth
            spacing: 0

            AppSearchField {
                id: filterField
                objectName: "categoryFilter"
                hint: qsTr("Search in this category")
                text: view.query
                onTextChanged: view.query = text
                Layout.fillWidth: true
                Layout.topMargin: 16
            }

            SectionHeader {
                objectName: "subcategoriesHeader"
                visible: view.hasSubcategories
                title: qsTr("Subcategories")
                horizontalPadding: 0
                topPadding: 24
                Layout.fillWidth: true
            }
            CategoryList {
                objectName: "subcategoryList"
                visible: view.hasSubcategories
                model: view.subcategories
                highlightTerms: [view.trimmedQuery]
                selectionScope: view.viewKey
                Layout.fillWidth: true
            }

            SectionHeader {
                objectName: "linksHeader"
                visible: view.hasLinks && !view.rowsModel.grouped
                title: qsTr("Links")
                horizontalPadding: 0
                topPadding: 24
                Layout.fillWidth: true
            }
            // Group headers bring their own title; they follow a 24-pixel gap.
            Item {
                visible: view.hasLinks && view.rowsModel.grouped
                Layout.preferredHeight: 24
                Layout.fillWidth: true
            }

            EmptyStateMessage {
                objectName: "categoryNoResults"
                visible: view.noResults
                iconName: "search_off"
                title: qsTr("No results for “%1”").arg(view.trimmedQuery)
                Layout.fillWidth: true
                Layout.topMargin: 48
            }
        }
    }

    // Room for the last row to scroll clear of the floating button.
    footer: Item { width: view.width; height: 88 }
}
