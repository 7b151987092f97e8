import QtQuick
import Quillbox

// The screen of one route. Screens that later work delivers show a
// placeholder that says so.
Loader {
    id: root
    property string routeName
    property string routeLocation
    property var routeParams: ({})
    property var routeExtra
    objectName: "screen_" + routeName
    focus: true

    sourceComponent: {
        switch (routeName) {
        case "splash": return splash
        case "notFound": return notFound
        case "settings": return settings
        case "home": return home
        case "category": return category
        default: return placeholder
        }
    }
    Component { id: splash; SplashScreen { } }
    Component { id: notFound; NotFoundPage { location: root.routeLocation } }
    Component { id: settings; SettingsPlaceholder { } }
    Component { id: home; HomeScreen { } }
    Component { id: category; CategoryScreen { categoryId: root.routeParams.id || "" } }
    Component {
        id: placeholder
        PlaceholderScreen {
            routeName: root.routeName
            routeParams: root.routeParams
        }
    }
}
