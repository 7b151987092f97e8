import QtQuick
import QtQuick.Layouts
import Quillbox

// Link rows in the states a list shows them, with sample texts in the
// language in force. `sampleFavicon` is an icon file the tool wrote.
Rectangle {
    id: gallery
    objectName: "linkGallery"
    color: Theme.groupedCanvas
    property string sampleFavicon: ""
    readonly property bool arabic: AppHost.language === "ar"
    function t(en, ar) { return arabic ? ar : en }

    Component.onCompleted: {
        const selected = LinkActions.selectionFor("gallery:selected")
        if (selected)
            selected.selectAllLinks(["g-selected"])
        const blocked = LinkActions.selectionFor("gallery:blocked")
        if (blocked)
            blocked.selectAllCategories(["some-category"])
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 48
        clip: true
        ContentColumn {
            id: content
            width: parent.width
            height: col.implicitHeight
            ColumnLayout {
                id: col
                width: parent.width
                spacing: 0
                PageHeading {
                    title: gallery.t("Links", "الروابط")
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 16
                }
                Repeater {
                    model: [
                        { scope: "", position: "first", terms: [], link: {
                            id: "g-plain", categoryId: "c", title: gallery.t("Qt documentation", "توثيق Qt"),
                            url: "https://www.qt.io/docs/", isFavorite: false, faviconPath: gallery.sampleFavicon } },
                        { scope: "", position: "middle", terms: [], link: {
                            id: "g-fav", categoryId: "c",
                            title: gallery.t("A rather long title that needs two lines to be shown in a narrow window at all",
                                             "عنوان طويل نوعًا ما يحتاج إلى سطرين ليظهر كاملًا في نافذة ضيقة"),
                            url: "news.example.co.uk/2024/05/story?id=42", isFavorite: true,
                            description: gallery.t("Saved for the weekend, with notes about the second half.",
                                                   "محفوظ لعطلة نهاية الأسبوع، مع ملاحظات حول النصف الثاني.") } },
                        { scope: "", position: "middle", terms: [gallery.t("rec", "وص")], link: {
                            id: "g-search", categoryId: "c", title: gallery.t("Bread recipes", "وصفات الخبز"),
                            url: "http://127.0.0.1:8080/recipes", isFavorite: false,
                            description: gallery.t("Sourdough and other recipes", "وصفات العجين المخمر وغيرها"),
                            faviconPath: "/missing/file.img" } },
                        { scope: "gallery:selected", position: "middle", terms: [], link: {
                            id: "g-selected", categoryId: "c", title: gallery.t("Selected link", "رابط محدد"),
                            url: "https://www.localhost/selected", isFavorite: false } },
                        { scope: "gallery:blocked", position: "last", terms: [], link: {
                            id: "g-blocked", categoryId: "c", title: gallery.t("Blocked while categories are selected", "محظور أثناء تحديد التصنيفات"),
                            url: "https://مثال.example/صفحة", isFavorite: true, faviconPath: gallery.sampleFavicon } }
                    ]
                    delegate: LinkTile {
                        required property var modelData
                        link: modelData.link
                        position: modelData.position
                        highlightTerms: modelData.terms
                        selectionScope: modelData.scope
                        Layout.fillWidth: true
                    }
                }
                Item { Layout.preferredHeight: 24 }
                LinkTile {
                    objectName: "galleryOnlyRow"
                    position: "only"
                    link: ({ id: "g-only", categoryId: "c", title: gallery.t("Only row", "صف وحيد"),
                             url: "example.org", isFavorite: false, faviconPath: gallery.sampleFavicon })
                    Layout.fillWidth: true
                }
            }
        }
    }
}
