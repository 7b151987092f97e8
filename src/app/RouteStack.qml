import QtQuick
import Quillbox

// Draws one stack of screens: every screen of the stack stays alive, only the
// top one shows, so a stack comes back exactly as it was left.
Item {
    id: stack
    property RouteStackModel model
    property Component shellComponent: null

    Repeater {
        model: stack.model
        delegate: Loader {
            id: page
            required property int index
            required property string name
            required property string location
            required property var params
            required property var extra
            readonly property bool onTop: stack.model && index === stack.model.count - 1
            width: stack.width
            height: stack.height
            visible: onTop
            enabled: onTop
            focus: onTop
            sourceComponent: name === "shell" ? stack.shellComponent : screen
            Component {
                id: screen
                RouteScreen {
                    routeName: page.name
                    routeLocation: page.location
                    routeParams: page.params
                    routeExtra: page.extra
                }
            }
        }
    }
}
