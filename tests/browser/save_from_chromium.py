#!/usr/bin/python3
# The extension in a real Chromium (headless), its native host and the real
# window: a page served here on 127.0.0.1, the extension's save run in its
# service worker (what the toolbar button and Alt+Shift+S run, called over
# DevTools), the window's capture screen answered by saving, and the link
# looked up in the library's SQLite file. Twice: with the window running, and
# with nothing running (the host starts the window).
#
#   save_from_chromium.py BUILD_DIR SOURCE_DIR            the test
#   save_from_chromium.py BUILD_DIR SOURCE_DIR --bench N  N timed saves each way
import http.server
import json
import os
import shutil
import signal
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time

import websocket  # python3-websocket

BUILD, SOURCE = sys.argv[1], sys.argv[2]
BENCH = int(sys.argv[4]) if len(sys.argv) > 4 and sys.argv[3] == "--bench" else 0
EXTENSION_ID = "jpbjollpbpiaglilecofiikbpphogmlm"
HOST_NAME = "io.github.quillbox.native_host"
TAB_TITLE = "Tab title — عنوان 🧪"
SELECTED = "A sentence the reader selected."

PAGE = """<!doctype html><html><head><meta charset="utf-8"><title>Served title</title></head>
<body><p id="quote">{selected}</p><script>
// The title the browser shows differs from the served one: the window must
// take the browser's, not look it up.
document.title = {title};
getSelection().selectAllChildren(document.getElementById("quote"));
</script></body></html>"""


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


class Page(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = PAGE.format(selected=SELECTED, title=json.dumps(TAB_TITLE)).encode()
        if self.path == "/favicon.ico":
            self.send_response(404)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def wait_for(what, check, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.02)
    fail(f"timed out waiting for {what}")


class DevTools:
    def __init__(self, port):
        info = json.load(__import__("urllib.request").request.urlopen(f"http://127.0.0.1:{port}/json/version"))
        self.ws = websocket.create_connection(info["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0

    def call(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        self.ws.send(json.dumps(message))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    fail(f"{method}: {reply['error']}")
                return reply["result"]

    def worker_session(self):
        def find():
            for target in self.call("Target.getTargets")["targetInfos"]:
                if target["type"] == "service_worker" and target["url"].startswith(f"chrome-extension://{EXTENSION_ID}/"):
                    return target["targetId"]
            return None
        target = wait_for("the extension's service worker", find)
        return self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]

    def evaluate(self, session, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "awaitPromise": True, "returnByValue": True},
                           session)
        if "exceptionDetails" in result:
            fail(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")


def window_pid(socket_path):
    """The pid of the window listening on the instance socket, from the socket's peer credentials."""
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        s.connect(socket_path)
        creds = s.getsockopt(socket.SOL_SOCKET, socket.SO_PEERCRED, struct.calcsize("3i"))
        return struct.unpack("3i", creds)[0]
    except OSError:
        return None
    finally:
        s.close()


def main():
    work = tempfile.mkdtemp(prefix="quillbox-browser-")
    procs = []
    try:
        data = os.path.join(work, "data")
        runtime = os.path.join(work, "run")
        profile = os.path.join(work, "profile")
        extension = os.path.join(work, "extension")
        capture_log = os.path.join(work, "captures.log")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(os.path.join(profile, "NativeMessagingHosts"))
        # The extension as shipped, allowed to read the test's pages without
        # a click (a press of the button grants that through activeTab).
        shutil.copytree(os.path.join(SOURCE, "browser"), extension, ignore=shutil.ignore_patterns("test"))
        manifest = json.load(open(os.path.join(extension, "manifest.json")))
        manifest["host_permissions"] = ["http://127.0.0.1/*"]
        json.dump(manifest, open(os.path.join(extension, "manifest.json"), "w"))
        json.dump({"name": HOST_NAME, "description": "test", "type": "stdio",
                   "path": os.path.join(BUILD, "src", "host", "quillbox-native-host"),
                   "allowed_origins": [f"chrome-extension://{EXTENSION_ID}/"]},
                  open(os.path.join(profile, "NativeMessagingHosts", HOST_NAME + ".json"), "w"))
        # The benchmark's baseline: the browser's own native-messaging round
        # trip, to a host that sends the request straight back.
        echo_host = os.path.join(work, "echo-host")
        with open(echo_host, "w") as f:
            f.write("#!/bin/sh\nexec cat\n")
        os.chmod(echo_host, 0o700)
        json.dump({"name": "io.github.quillbox.echo", "description": "echo", "type": "stdio", "path": echo_host,
                   "allowed_origins": [f"chrome-extension://{EXTENSION_ID}/"]},
                  open(os.path.join(profile, "NativeMessagingHosts", "io.github.quillbox.echo.json"), "w"))

        env = dict(os.environ, QUILLBOX_DATA_DIR=data, XDG_RUNTIME_DIR=runtime,
                   QUILLBOX_INSTANCE_KEY=f"browser{os.getpid()}", QT_QPA_PLATFORM="offscreen",
                   QT_QUICK_BACKEND="software", QUILLBOX_TEST_CAPTURE="save", QUILLBOX_TEST_CAPTURE_LOG=capture_log,
                   LANG="C.UTF-8")
        socket_path = os.path.join(runtime, f"quillbox-browser{os.getpid()}.instance")
        subprocess.run([os.path.join(BUILD, "src", "cli", "quillbox-cli"), "add", "https://seed.example/",
                        "--title", "Seed", "--category", "Reading"], env=env, check=True, stdout=subprocess.DEVNULL)

        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = f"http://127.0.0.1:{server.server_address[1]}"

        chromium = subprocess.Popen(
            ["chromium", "--headless=new", f"--user-data-dir={profile}", f"--load-extension={extension}",
             f"--disable-extensions-except={extension}", "--remote-debugging-port=0", "--no-first-run",
             "--no-default-browser-check", "--disable-gpu", "--no-sandbox", "--disable-dev-shm-usage",
             "about:blank"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(chromium)
        port_file = os.path.join(profile, "DevToolsActivePort")
        port = int(wait_for("DevTools", lambda: os.path.exists(port_file) and open(port_file).read().split("\n")[0]))
        devtools = DevTools(port)
        worker = devtools.worker_session()
        wait_for("the worker's script", lambda: devtools.evaluate(worker, "typeof quillboxSaveActiveTab") == "function")

        def shown_lines():
            return open(capture_log, encoding="utf-8").read().splitlines() if os.path.exists(capture_log) else []

        def save(path):
            """Opens the page, saves it as the button does; the answer and the ms from the call to the screen."""
            target = devtools.call("Target.createTarget", {"url": base + path})["targetId"]
            page = devtools.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
            wait_for("the page's title", lambda: devtools.evaluate(page, "document.title") == TAB_TITLE)
            seen = len(shown_lines())
            started = time.time() * 1000
            answer = devtools.evaluate(worker, "quillboxSaveActiveTab()")
            shown = shown_lines()[seen:]
            badge = devtools.evaluate(worker, f"chrome.tabs.query({{url: {json.dumps(base + path)}}})"
                                              ".then(([t]) => chrome.action.getBadgeText({tabId: t.id}))")
            devtools.call("Target.closeTarget", {"targetId": target})
            if not shown:
                fail(f"the capture screen never showed {path} (answer {answer})")
            when, title = shown[0].split(" ", 2)[1:]
            return answer, badge, title, int(when) - started

        def stored(url):
            db = sqlite3.connect(f"file:{os.path.join(data, 'quill_keeper.sqlite')}?mode=ro", uri=True)
            try:
                return db.execute("SELECT l.title, l.description, c.name FROM links l JOIN categories c "
                                  "ON c.id = l.category_id WHERE l.url = ? AND l.deleted_at IS NULL", (url,)).fetchall()
            finally:
                db.close()

        def stop_window():
            pid = window_pid(socket_path)
            if pid:
                os.kill(pid, signal.SIGTERM)
                wait_for("the window to end", lambda: window_pid(socket_path) is None, 15)

        window = subprocess.Popen([os.path.join(BUILD, "src", "host", "quillbox")], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        procs.append(window)
        wait_for("the window", lambda: window_pid(socket_path))

        runs = max(BENCH, 1)
        warm, cold, echo = [], [], []
        for i in range(runs):
            if BENCH:
                started = time.time() * 1000
                reply = devtools.evaluate(worker, "chrome.runtime.sendNativeMessage('io.github.quillbox.echo', "
                                                  "{action: 'save', url: 'https://example.org/'})")
                echo.append(time.time() * 1000 - started)
                if reply != {"action": "save", "url": "https://example.org/"}:
                    fail(f"the echo host answered {reply}")
            path = f"/running/{i}"
            answer, badge, title, ms = save(path)
            if answer != {"status": "saved"} or badge != "✓" or title != TAB_TITLE:
                fail(f"with the window running: answer {answer}, badge {badge!r}, screen title {title!r}")
            if stored(base + path) != [(TAB_TITLE, SELECTED, "Reading")]:
                fail(f"with the window running, the library holds {stored(base + path)}")
            warm.append(ms)
        stop_window()
        window.wait(15)
        for i in range(runs):
            path = f"/cold/{i}"
            answer, badge, title, ms = save(path)
            if answer != {"status": "saved"} or title != TAB_TITLE:
                fail(f"from nothing running: answer {answer}, screen title {title!r}")
            if stored(base + path) != [(TAB_TITLE, SELECTED, "Reading")]:
                fail(f"from nothing running, the library holds {stored(base + path)}")
            cold.append(ms)
            stop_window()
        if BENCH:
            median = lambda xs: sorted(xs)[len(xs) // 2]
            print(f"native-messaging round trip to an echo host (baseline): median {median(echo):.0f} ms "
                  f"{sorted(round(x) for x in echo)}")
            print(f"button to capture screen, window running:  median {median(warm):.0f} ms "
                  f"{sorted(round(x) for x in warm)}; {median(warm) / median(echo):.2f}x the baseline; "
                  f"{median(warm) / 300:.2f} of the 300 ms target")
            print(f"button to capture screen, nothing running: median {median(cold):.0f} ms "
                  f"{sorted(round(x) for x in cold)}; {median(cold) / median(echo):.2f}x the baseline; "
                  f"{median(cold) / 1500:.2f} of the 1,500 ms target")
        else:
            print("saved from Chromium with the window running and from nothing running")
        server.shutdown()
    finally:
        for p in reversed(procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(work, ignore_errors=True)


main()
