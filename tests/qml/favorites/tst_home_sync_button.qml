import QtQuick
import QtTest
import Quillbox
import QuillboxTest

// The home screen's two places for the sync button (the compact title bar
// and the expanded heading) hold the sync button; in a build that cannot
// reach Google Drive (as here) neither shows, in any width. The button's
// states are tested against a fake Google in tst_sync_action_button.
Item {
    id: top
    width: 1000
    height: 700

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "HomeSyncButton"
        when: windowShown

        function findByName(item, name) {
            if (!item)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = findByName(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function initTestCase() {
            tryCompare(AppHost.router, "location", "/home", 5000)
        }
        function cleanup() {
            top.width = 1000
        }

        function test_slotsHoldTheButton_data() {
            return [
                { tag: "compact", width: 400, slot: "syncButtonSlot" },
                { tag: "expanded", width: 1000, slot: "syncButtonSlotExpanded" },
            ]
        }
        function test_slotsHoldTheButton(data) {
            top.width = data.width
            const home = findByName(app, "homeScreen")
            const slot = findByName(home, data.slot)
            verify(slot, data.slot)
            // The sync button's own parts, under the slot's name.
            verify(findByName(slot, "syncActionButton"), "the slot holds the sync button")
            verify(findByName(slot, "syncActionBusy"))
            compare(slot.visible, false)
        }
    }
}
