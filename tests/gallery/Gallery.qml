import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Quillbox

// Every shared control once, with sample texts in the language in force.
Rectangle {
    id: gallery
    color: Theme.groupedCanvas
    readonly property bool arabic: AppHost.language === "ar"
    function t(en, ar) { return arabic ? ar : en }
    property string themeChoice: "system"
    property bool switchOn: true

    Flickable {
        id: flick
        objectName: "galleryFlick"
        anchors.fill: parent
        contentHeight: content.height + 48
        clip: true
        ContentColumn {
            id: content
            width: flick.width
            height: col.implicitHeight
            ColumnLayout {
                id: col
                width: parent.width
                spacing: 16
                PageHeading {
                    objectName: "galleryHeading"
                    title: gallery.t("Controls", "عناصر التحكم")
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    RowIconButton { iconName: "search"; tooltip: qsTranslate("PlaceholderScreen", "Search") }
                    ViewOptionsButton { objectName: "galleryViewOptions"; viewKey: "home"; allowGrouping: true }
                    RowMenuButton {
                        tooltip: gallery.t("More", "المزيد")
                        menuItems: [{ id: "edit", label: "Edit", icon: "edit" }]
                    }
                }
                AppSearchField {
                    hint: gallery.t("Search links and categories", "ابحث في الروابط والتصنيفات")
                    text: gallery.t("ana", "روا")
                    Layout.fillWidth: true
                }
                SectionHeader {
                    title: gallery.t("Pinned categories", "التصنيفات المثبتة")
                    trailingText: "4"
                    horizontalPadding: 0
                    Layout.fillWidth: true
                }
                ContentGroup {
                    dividerIndent: 72
                    Layout.fillWidth: true
                    Repeater {
                        model: [
                            { name: gallery.t("Banana bread recipes", "وصفات خبز الموز"), key: "food", color: "#FFE8590C", count: 3 },
                            { name: gallery.t("Reading list", "قائمة القراءة"), key: "book", color: "#FF3B5BDB", count: 12 },
                            { name: gallery.t("Holiday", "العطلة"), key: "emoji:\u{1F3D6}\u{FE0F}", color: "#FF0CA678", count: 1 },
                            { name: gallery.t("Selected row", "صف محدد"), key: "unknown-key", color: "", count: 0 }
                        ]
                        delegate: Item {
                            required property var modelData
                            required property int index
                            width: parent.width
                            // Grows with large text, as the app's rows do.
                            height: Math.max(64, rowContent.implicitHeight + 16)
                            RowLayout {
                                id: rowContent
                                anchors.fill: parent
                                anchors.leftMargin: 16
                                anchors.rightMargin: 8
                                spacing: 16
                                CategoryAvatar {
                                    visible: index !== 3
                                    iconKey: modelData.key
                                    palette: { Theme.dark; return Theme.categoryPalette(modelData.color) }
                                }
                                SelectedAvatar { visible: index === 3 }
                                ColumnLayout {
                                    spacing: 0
                                    Layout.fillWidth: true
                                    HighlightedText {
                                        fullText: modelData.name
                                        terms: [gallery.t("ana", "وص"), " "]
                                        textStyle: Theme.itemTitle
                                        Layout.fillWidth: true
                                    }
                                    AppText {
                                        text: { AppHost.language; return UiRules.categoryLinkCount(modelData.count) }
                                        textStyle: Theme.bodyMedium
                                        color: Theme.textOnSurfaceVariant
                                        Layout.fillWidth: true
                                    }
                                }
                                InlineSpinner { visible: index === 1 }
                                RowIconButton { visible: index === 0; iconName: "push_pin"; tooltip: "Pin" }
                                RowMenuButton { tooltip: "More"; menuItems: [] }
                            }
                        }
                    }
                }
                // Rows built one by one.
                ColumnLayout {
                    spacing: 0
                    Layout.fillWidth: true
                    Repeater {
                        model: ["first", "middle", "last"]
                        delegate: ContentGroupRow {
                            required property string modelData
                            position: modelData
                            Layout.fillWidth: true
                            Layout.preferredHeight: 56
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 16
                                spacing: 16
                                CategoryAvatar { iconKey: ["coffee", "travel", "code"][["first", "middle", "last"].indexOf(modelData)] }
                                AppText {
                                    text: gallery.t("Link row (", "صف رابط (") + modelData + ")"
                                    textStyle: Theme.bodyLarge
                                    Layout.fillWidth: true
                                }
                                Icon { name: "chevron_right"; mirrorInRtl: true }
                            }
                        }
                    }
                }
                WarningBanner {
                    message: gallery.t("Sync paused: you are offline.", "المزامنة متوقفة مؤقتًا: أنت غير متصل.")
                    Layout.fillWidth: true
                }
                StatusBanner {
                    tone: "error"
                    message: gallery.t("The backup file could not be read.", "تعذّرت قراءة ملف النسخة الاحتياطية.")
                    Layout.fillWidth: true
                }
                Flow {
                    spacing: 12
                    Layout.fillWidth: true
                    FilledButton { text: qsTranslate("StartupFailureScreen", "Try again"); iconName: "refresh" }
                    FilledButton { text: gallery.t("Delete", "حذف"); destructive: true }
                    AppTextButton { text: qsTranslate("ConfirmDialogHost", "Cancel") }
                }
                Flow {
                    spacing: 12
                    Layout.fillWidth: true
                    Repeater {
                        model: ["folder", "work", "favorite", "travel", "finance", "games", "beauty", "startup", "emoji:\u{1F525}", "emoji:"]
                        delegate: CategoryAvatar {
                            required property string modelData
                            required property int index
                            iconKey: modelData
                            large: index % 2 === 1
                            palette: { Theme.dark; return Theme.categoryPalette(["#FF3B5BDB", "#FF1098AD", "#FFE03131", "#FF6741D9", "#FF2F9E44"][index % 5]) }
                        }
                    }
                }
                OptionRow { label: qsTranslate("ViewOptionsPanel", "Name"); iconName: "sort_by_alpha"; selected: true; Layout.fillWidth: true }
                OptionRow { label: qsTranslate("ViewOptionsPanel", "Date created"); iconName: "calendar_today"; Layout.fillWidth: true }
                ChoiceControl {
                    options: [{ value: true, label: qsTranslate("ViewOptionsPanel", "A to Z") }, { value: false, label: qsTranslate("ViewOptionsPanel", "Z to A") }]
                    selected: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                }
                SettingsSection {
                    title: qsTranslate("SettingsScreen", "Appearance")
                    Layout.fillWidth: true
                    SettingsChoice {
                        options: [
                            { value: "system", label: qsTranslate("SettingsScreen", "System"), icon: "brightness_auto" },
                            { value: "light", label: qsTranslate("SettingsScreen", "Light"), icon: "light_mode" },
                            { value: "dark", label: qsTranslate("SettingsScreen", "Dark"), icon: "dark_mode" }
                        ]
                        selected: gallery.themeChoice
                        onChanged: value => gallery.themeChoice = value
                    }
                }
                SettingsSection {
                    title: gallery.t("Backup", "النسخ الاحتياطي")
                    Layout.fillWidth: true
                    SettingsTile { iconName: "upload"; title: gallery.t("Export data", "تصدير البيانات"); busy: true }
                    SettingsTile { iconName: "download"; title: gallery.t("Import data", "استيراد البيانات"); enabled: false }
                    SettingsSwitchTile {
                        iconName: "sync"
                        title: gallery.t("Sync automatically", "مزامنة تلقائية")
                        subtitle: gallery.t("After every change", "بعد كل تغيير")
                        value: gallery.switchOn
                        onToggledTo: v => gallery.switchOn = v
                    }
                    SettingsTile {
                        iconName: "info"
                        title: gallery.t("Version", "الإصدار")
                        subtitle: "1.0.4 (5)"
                        subtitleDirection: Qt.LeftToRight
                    }
                    SettingsTile { iconName: "delete_outline"; title: qsTranslate("SettingsScreen", "Trash"); showChevron: true }
                    SettingsTile { iconName: "logout"; title: gallery.t("Sign out", "تسجيل الخروج"); destructive: true }
                }
                EmptyStateMessage {
                    iconName: "coffee"
                    title: gallery.t("No links yet", "لا روابط بعد")
                    message: gallery.t("Links you save in this category appear here.", "تظهر هنا الروابط التي تحفظها في هذا التصنيف.")
                    palette: { Theme.dark; return Theme.categoryPalette("#FF6F472A") }
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight + 24
                }
            }
        }
    }
}
