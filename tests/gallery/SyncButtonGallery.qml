import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// The home screen's sync button in each of its states, as the compact title
// bar and the expanded heading hold it (beside the view-options button).
// The states come from stand-ins: the gallery's library cannot reach Google.
Rectangle {
    id: page
    color: Theme.groupedCanvas
    readonly property bool arabic: AppHost.language === "ar"
    readonly property bool expanded: Theme.isExpandedLayout(Window.width > 0 ? Window.width : width)
    function t(en, ar) { return arabic ? ar : en }

    component StandIn: QtObject {
        property bool available: true
        property bool busy: false
        property bool signedIn: false
        property string status: "disconnected"
        function syncNow() { }
    }
    readonly property var states: [
        { label: t("Signed out", "غير متصل"), state: signedOut },
        { label: t("Connected", "متصل"), state: connected },
        { label: t("Syncing", "جارٍ المزامنة"), state: syncing },
        { label: t("Last sync failed", "فشلت آخر مزامنة"), state: failed }
    ]
    StandIn { id: signedOut }
    StandIn { id: connected; signedIn: true; status: "connected" }
    StandIn { id: syncing; signedIn: true; busy: true; status: "syncing" }
    StandIn { id: failed; signedIn: true; status: "failed" }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8
        Repeater {
            model: page.states
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                AppText {
                    text: modelData.label
                    textStyle: Theme.labelLarge
                    color: Theme.primary
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                }
                // The compact title bar.
                RowLayout {
                    visible: !page.expanded
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    Layout.leftMargin: 16
                    Layout.rightMargin: 8
                    spacing: 4
                    AppText {
                        text: qsTranslate("HomeScreen", "Quillbox")
                        textStyle: Theme.titleLarge
                        wrapMode: Text.NoWrap
                        Layout.fillWidth: true
                    }
                    SyncActionButton { objectName: "galleryCompactSync" + index; state: modelData.state }
                    ViewOptionsButton { viewKey: "home"; allowGrouping: false }
                }
                // The expanded heading, in the content column.
                ContentColumn {
                    visible: page.expanded
                    Layout.fillWidth: true
                    Layout.preferredHeight: heading.implicitHeight + 16
                    PageHeading {
                        id: heading
                        width: parent.width
                        y: 8
                        title: qsTranslate("HomeScreen", "Quillbox")
                        SyncActionButton { objectName: "galleryExpandedSync" + index; state: modelData.state }
                        ViewOptionsButton { viewKey: "home"; allowGrouping: false }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
