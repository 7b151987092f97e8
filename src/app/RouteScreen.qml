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

    // Alt+Left and the Back key leave the screen the way its own back
    // button does (a screen may say how through `leave()`); a screen or
    // control that takes the key first (a selection ending) keeps it.
    Keys.onPressed: event => {
        const mods = event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)
        if (event.key !== Qt.Key_Back && !(event.key === Qt.Key_Left && mods === Qt.AltModifier))
            return
        if (root.item && typeof root.item.leave === "function")
            root.item.leave()
        else if (AppHost.router && AppHost.router.canPop())
            AppHost.router.pop()
        else
            return
        event.accepted = true
    }

    sourceComponent: {
        switch (routeName) {
        case "splash": return splash
        case "notFound": return notFound
        case "settings": return settings
        case "categoryForm": return categoryForm
        case "linkForm": return linkForm
        case "home": return home
        case "category": return category
        case "capture": return capture
        case "search": return search
        case "lock": return lock
        case "trash": return trash
        case "duplicates": return duplicates
        case "dashboard": return dashboard
        case "favorites": return favorites
        case "usageList": return usageList
        case "linkCheck": return linkCheck
        case "privacy": return privacy
        default: return placeholder
        }
    }
    Component { id: splash; SplashScreen { } }
    Component { id: notFound; NotFoundPage { location: root.routeLocation } }
    Component { id: settings; SettingsScreen { } }
    // The extra is a CategoryFormArgs ({}, { parentId } or { categoryId });
    // anything else opens the form for a new top-level category.
    Component { id: categoryForm; CategoryFormScreen { args: root.routeExtra } }
    Component { id: linkForm; LinkFormScreen { routeExtra: root.routeExtra } }
    Component { id: home; HomeScreen { } }
    Component { id: category; CategoryScreen { categoryId: root.routeParams.id || "" } }
    Component { id: capture; CaptureScreen { } }
    Component { id: search; SearchScreen { } }
    Component { id: lock; LockScreen { } }
    Component { id: trash; TrashScreen { } }
    Component { id: duplicates; DuplicatesScreen { } }
    Component { id: dashboard; DashboardScreen { } }
    Component { id: favorites; FavoritesScreen { } }
    Component { id: usageList; UsageListScreen { slug: root.routeParams.list || "" } }
    Component { id: linkCheck; LinkCheckScreen { } }
    Component { id: privacy; PrivacyScreen { } }
    Component {
        id: placeholder
        PlaceholderScreen {
            routeName: root.routeName
            routeParams: root.routeParams
        }
    }
}
