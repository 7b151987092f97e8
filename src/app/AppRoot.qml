import QtQuick
import Quillbox

// The running application: the router's pages, bottom to top; the shell is
// one of them.
Item {
    id: root
    objectName: "appRoot"
    RouteStack {
        anchors.fill: parent
        model: AppHost.router ? AppHost.router.pages : null
        shellComponent: Component { AppShell { } }
    }
}
