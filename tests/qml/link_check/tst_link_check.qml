import QtQuick
import QtTest
import QtQuick.Controls
import Quillbox
import QuillboxTest

// The link check screen as the program shows it, over a temporary library
// whose links point at a server on 127.0.0.1: reached from Settings, nothing
// asked before the start, the progress bar with its count, the results by
// group with the fine ones counted, a moved link taking its new address, a
// broken one trashed and brought back with the snackbar's Undo, one
// category's check, Cancel, the results read back by a new screen, and a
// check that finds no host name at all saying the computer seems offline.
Item {
    id: top
    width: 1000
    height: 900

    AppRoot {
        id: app
        anchors.fill: parent
    }

    TestCase {
        name: "LinkCheck"
        when: windowShown

        readonly property var router: AppHost.router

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
        function findVisible(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = kids.length - 1; i >= 0; --i) {
                const found = findVisible(kids[i], name)
                if (found)
                    return found
            }
            return null
        }
        function screen() { return findVisible(app, "linkCheckScreen") }
        function open() {
            router.pushNamed("linkCheck")
            tryVerify(() => screen() !== null, 3000, "the link check screen did not open")
            const s = screen()
            tryVerify(() => s.controller.state !== "loading", 5000)
            waitForRendering(s)
            return s
        }
        function leave() {
            while (router.location === "/link-check")
                router.pop()
            tryVerify(() => screen() === null, 3000, "the screen is still shown")
        }
        // The shown rows as "group title", in list order.
        function rows(s) {
            const out = []
            const model = s.controller.rows
            for (let i = 0; i < s.resultList.count; ++i) {
                s.resultList.positionViewAtIndex(i, ListView.Contain)
                const item = s.resultList.itemAtIndex(i)
                out.push(item.group + " " + item.title)
            }
            s.resultList.positionViewAtBeginning()
            return out
        }
        // The row of a link, brought into sight: rows out of sight may
        // have no delegate.
        function row(s, linkId) {
            for (let i = 0; i < s.resultList.count; ++i) {
                s.resultList.positionViewAtIndex(i, ListView.Contain)
                const item = s.resultList.itemAtIndex(i)
                if (item && item.linkId === linkId)
                    return item
            }
            return null
        }
        // Brings a row (or one of its buttons) into sight and clicks it.
        function clickRow(s, linkId, button) {
            for (let i = 0; i < s.resultList.count; ++i) {
                const item = s.resultList.itemAtIndex(i)
                if (item && item.linkId === linkId) {
                    s.resultList.positionViewAtIndex(i, ListView.Contain)
                    waitForItemPolished(s.resultList)
                    const target = button ? item[button] : item
                    waitForRendering(target)
                    mouseClick(target)
                    return
                }
            }
            fail("no row for " + linkId)
        }
        function startAndFinish(s) {
            const start = findVisible(s, "linkCheckStart")
            waitForRendering(start)
            mouseClick(start)
            tryCompare(s.controller, "state", "results", 20000)
            waitForItemPolished(s.resultList)
            waitForRendering(s)
        }

        // One link for each kind of answer, in two categories.
        function library() {
            const ids = {}
            ids.web = TestLibrary.createCategory("Web")
            ids.more = TestLibrary.createCategory("More", ids.web)
            ids.side = TestLibrary.createCategory("Side")
            ids.ok = TestLibrary.createLink(ids.web, "A fine page", LinkCheckServer.url("/ok"))
            ids.gone = TestLibrary.createLink(ids.web, "B gone page", LinkCheckServer.url("/gone"))
            ids.error = TestLibrary.createLink(ids.more, "C failing page", LinkCheckServer.url("/error"))
            ids.old = TestLibrary.createLink(ids.more, "D old page", LinkCheckServer.url("/old"))
            ids.kept = TestLibrary.createLink(ids.side, "E kept page", LinkCheckServer.url("/kept"))
            // By name, so that the unknown host is not the only name there is.
            ids.away = TestLibrary.createLink(ids.side, "F away page", LinkCheckServer.urlByName("/away"))
            ids.noHead = TestLibrary.createLink(ids.side, "G no head", LinkCheckServer.url("/no-head"))
            ids.slow = TestLibrary.createLink(ids.side, "H slow page", LinkCheckServer.url("/slow"))
            ids.refused = TestLibrary.createLink(ids.side, "I refused", LinkCheckServer.refusedUrl())
            ids.unknown = TestLibrary.createLink(ids.side, "J unknown host", LinkCheckServer.unknownHostUrl())
            return ids
        }

        function initTestCase() {
            tryCompare(router, "location", "/home", 5000)
        }
        function init() {
            TestLibrary.clear()
            TestLibrary.clearOpenedUrls()
            LinkCheckServer.resetCounts()
            // No stored results: an empty file reads as none.
            verify(TestLibrary.writeFile(TestLibrary.fileUrl("link_check.json"), ""))
            AppMessages.hideSnackbar()
        }
        function cleanup() {
            leave()
        }

        function test_reachedFromSettingsAndLeftByKeyboard() {
            router.pushNamed("settings")
            const tile = findVisible(app, "linkCheckTile")
            verify(tile, "no tile in the maintenance section")
            tile.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => screen() !== null, 3000)
            const s = screen()
            tryCompare(s.controller, "state", "idle")
            verify(findVisible(s, "linkCheckIdle"), "the empty state says no check ran")
            // Tab reaches the back button, the scope and the start button.
            const seen = []
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab)
                seen.push(s.Window.activeFocusItem ? s.Window.activeFocusItem.objectName : "")
            }
            verify(seen.indexOf("linkCheckBack") >= 0, seen)
            verify(seen.indexOf("linkCheckScope") >= 0, seen)
            verify(seen.indexOf("linkCheckStart") >= 0, seen)
            keyClick(Qt.Key_Escape)
            tryCompare(router, "location", "/settings")
        }

        function test_checkGroupsActsAndKeepsResults() {
            const ids = library()
            const s = open()
            compare(s.controller.state, "idle")
            // Opening the screen asks nothing.
            TestLibrary.settle(200)
            compare(LinkCheckServer.totalRequests(), 0)

            const start = findVisible(s, "linkCheckStart")
            mouseClick(start)
            // The bar and its count show while the slow page keeps the check going.
            tryCompare(s.controller, "state", "checking")
            const progress = findVisible(s, "linkCheckProgress")
            verify(progress, "no progress bar")
            tryCompare(progress, "to", 10)
            tryVerify(() => s.controller.checkedCount === 9, 2500, "the quick answers are counted")
            compare(s.controller.state, "checking")
            compare(progress.value, 9)
            compare(findVisible(s, "linkCheckProgressText").text, "Checked 9 of 10")
            verify(!start.enabled, "a second check cannot start meanwhile")

            tryCompare(s.controller, "state", "results", 20000)
            waitForItemPolished(s.resultList)
            compare(rows(s), ["broken B gone page", "broken I refused", "broken J unknown host",
                              "moved D old page", "moved E kept page", "unreachable C failing page",
                              "unreachable H slow page"])
            compare(s.controller.fineCount, 3)
            compare(s.controller.brokenCount, 3)
            compare(s.controller.movedCount, 2)
            compare(s.controller.unreachableCount, 2)
            verify(findByName(s.resultList, "linkCheckSummary").text.indexOf("3 links fine") > 0,
                   findByName(s.resultList, "linkCheckSummary").text)
            compare(row(s, ids.gone).detail, "HTTP 404")
            compare(row(s, ids.error).detail, "HTTP 500")
            compare(row(s, ids.unknown).detail, "Host not found")
            compare(row(s, ids.refused).detail, "Connection refused")
            compare(row(s, ids.slow).detail, "No answer in time")
            compare(row(s, ids.old).detail, "Moved for good (HTTP 301)")
            compare(row(s, ids.old).newUrl, LinkCheckServer.url("/new"))
            verify(!row(s, ids.gone).updateButton.visible, "only a moved link offers its new address")

            // The moved link takes its new address through the link service.
            const revision = s.controller.revision
            clickRow(s, ids.old, "updateButton")
            tryVerify(() => s.controller.revision > revision)
            tryVerify(() => TestLibrary.link(ids.old).url === LinkCheckServer.url("/new"))
            tryCompare(AppMessages, "snackbarText", "1 link updated to the new address")
            tryCompare(s.controller, "movedCount", 1)

            // A broken link to the trash, and back with Undo.
            waitForItemPolished(s.resultList)
            clickRow(s, ids.gone, "trashButton")
            tryCompare(AppMessages, "snackbarText", "1 item moved to Trash")
            verify(TestLibrary.link(ids.gone).deleted)
            tryCompare(s.controller, "brokenCount", 2)
            const undo = findVisible(app, "snackbarAction")
            verify(undo, "no Undo on the snackbar")
            // A frame asked for: waiting for one that nothing brings would
            // outlast the message and its Undo.
            undo.Window.window.update()
            waitForRendering(undo)
            mouseClick(undo)
            tryVerify(() => !TestLibrary.link(ids.gone).deleted)
            tryCompare(s.controller, "brokenCount", 3)

            // A new screen reads the same results back from their file.
            const before = rows(s)
            leave()
            const again = open()
            compare(again.controller.state, "results")
            waitForItemPolished(again.resultList)
            compare(rows(again), before)
            compare(again.controller.fineCount, 3)
            verify(TestLibrary.readFile(TestLibrary.fileUrl("link_check.json")).indexOf("\"group\":\"broken\"") > 0)
        }

        function test_bulkActionsOnTheSelection() {
            const ids = library()
            const s = open()
            startAndFinish(s)
            clickRow(s, ids.gone)
            clickRow(s, ids.error)
            clickRow(s, ids.kept)
            compare(s.controller.selectedCount, 3)
            compare(s.controller.selectedMovedCount, 1)
            const bar = findVisible(s, "linkCheckSelectionBar")
            verify(bar)
            compare(findByName(bar, "linkCheckSelectedCount").text, "3 selected")

            const openAll = findVisible(bar, "linkCheckOpenSelected")
            waitForRendering(openAll)
            mouseClick(openAll)
            tryVerify(() => TestLibrary.openedUrls().length === 3)

            mouseClick(findVisible(bar, "linkCheckUpdateSelected"))
            tryVerify(() => TestLibrary.link(ids.kept).url === LinkCheckServer.url("/kept-new"))
            tryCompare(s.controller, "selectedCount", 2)

            waitForRendering(s)
            mouseClick(findVisible(s, "linkCheckTrashSelected"))
            tryCompare(AppMessages, "snackbarText", "2 items moved to Trash")
            verify(TestLibrary.link(ids.gone).deleted)
            verify(TestLibrary.link(ids.error).deleted)
            tryCompare(s.controller, "selectedCount", 0)
            verify(!findVisible(s, "linkCheckSelectionBar"))
        }

        function test_oneCategoryWithThoseBelowIt() {
            const ids = library()
            const s = open()
            const names = s.controller.scopeNames
            compare(names[0], "All links")
            const web = names.indexOf("Web")
            verify(web > 0, names)
            verify(names.indexOf("Web / More") > 0, names)
            s.controller.scopeIndex = web
            startAndFinish(s)
            compare(rows(s), ["broken B gone page", "moved D old page", "unreachable C failing page"])
            compare(s.controller.fineCount, 1)
        }

        function test_cancelStopsTheCheck() {
            const ids = library()
            const s = open()
            mouseClick(findVisible(s, "linkCheckStart"))
            tryCompare(s.controller, "state", "checking")
            // The quick answers are in; the slow page holds the check open.
            tryVerify(() => s.controller.checkedCount === 9, 2500)
            const cancel = findVisible(s, "linkCheckCancel")
            compare(s.controller.state, "checking")
            mouseClick(cancel)
            tryCompare(s.controller, "state", "results", 5000)
            verify(!s.controller.complete)
            compare(s.controller.checkedCount, 9)
            verify(s.controller.summaryText().indexOf("stopped after") > 0, s.controller.summaryText())
        }

        function test_offlineSaysSoAndOffersNothing() {
            const web = TestLibrary.createCategory("Web")
            const named = TestLibrary.createLink(web, "A named host", LinkCheckServer.unknownHostNamed("first"))
            TestLibrary.createLink(web, "B other named host", LinkCheckServer.unknownHostNamed("second"))
            // An address by number answers, but names are what links use.
            TestLibrary.createLink(web, "C by number", LinkCheckServer.url("/gone"))
            const s = open()
            mouseClick(findVisible(s, "linkCheckStart"))
            tryCompare(s.controller, "state", "offline", 20000)
            waitForRendering(s)
            const message = findVisible(s, "linkCheckOffline")
            verify(message, "no offline message")
            compare(message.title, "You seem to be offline")
            compare(message.message, "No web address could be reached by its name. Connect to the internet and check again.")
            verify(!findVisible(s, "linkCheckList"), "no rows are shown")
            compare(s.controller.brokenCount, 0)
            compare(s.controller.selectedCount, 0)
            verify(!TestLibrary.link(named).deleted)
            // Nothing was kept as the last results: a new screen has none.
            leave()
            const again = open()
            compare(again.controller.state, "idle")
        }
    }
}
