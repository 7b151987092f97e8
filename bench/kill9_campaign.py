#!/usr/bin/env python3
"""Kills library-wide writes with SIGKILL at random moments and checks that
every library left behind is whole: PRAGMA integrity_check answers "ok" and
the tables equal either the library before the write or the library after
it, never a mix.

    bench/kill9_campaign.py [--build build] [--kills 50] [--seed 1] [--links 20000]

The writes: restore of a backup and bookmark import (through quillbox-cli),
Drive pull, empty Trash and bulk delete (through quillbox-kill9-driver, which
uses the same services as the app; the pull talks to a local Drive on
127.0.0.1). Each write is first run once to the end to learn its duration D,
the time W from the moment its rollback journal appears (SQLite has begun to
change the file) to its end, and its "after" state. Then each kill hits a
fresh run on a fresh copy, its moment chosen in turn in one of three ways:
"any", uniform in [0, D) from the start; "writing", uniform in [0, W) after
the journal appears, so that the kill lands while the file is being changed;
"committed", uniform in [0, 5 ms) after the journal goes away again, which is
the moment between two transactions of a write that takes more than one.

States are compared as full dumps of every table. Two things differ from run
to run by design and are named instead of compared: ids that a write creates
(a new category is named by its path of names, a new link by its category's
name) and times stamped by the write itself (any *_at value not earlier than
the run's start reads "<now>").

Build first: cmake --build build --target quillbox-cli quillbox-kill9-driver
Exit status 0 when no partial or damaged library was found.
"""
import argparse
import datetime
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_library  # noqa: E402

DB_NAME = "quill_keeper.sqlite"
OPS = ["restore", "import", "pull", "empty-trash", "bulk-delete"]


def utc_now_text():
    now = datetime.datetime.now(datetime.timezone.utc)
    return now.strftime("%Y-%m-%dT%H:%M:%S.") + f"{now.microsecond // 1000:03d}Z"


def run(cmd, **kw):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **kw)


class Fixtures:
    def __init__(self, work, build, links, seed):
        self.work = work
        self.cli = find_binary(build, "quillbox-cli")
        self.driver = find_binary(build, "quillbox-kill9-driver")
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TZ="UTC")
        categories = max(links // 40, 10)

        # The library every write starts from.
        self.base = os.path.join(work, "base")
        os.makedirs(self.base)
        make_library.main(os.path.join(self.base, DB_NAME), links, categories, seed)

        # The same library with half its links and a tenth of its categories
        # in the Trash, for emptying it.
        self.trashed = os.path.join(work, "trashed")
        shutil.copytree(self.base, self.trashed)
        db = sqlite3.connect(os.path.join(self.trashed, DB_NAME))
        when = "2024-05-02T08:00:00.000Z"
        db.execute("UPDATE links SET deleted_at = ?, updated_at = ? WHERE rowid % 2 = 0", (when, when))
        db.execute("UPDATE categories SET deleted_at = ?, updated_at = ? WHERE rowid % 10 = 0", (when, when))
        db.commit()
        db.close()

        # Another library, exported as the backup that restore and pull bring in.
        other = os.path.join(work, "other")
        os.makedirs(other)
        make_library.main(os.path.join(other, DB_NAME), links, categories, seed + 1)
        self.backup = os.path.join(work, "backup.json")
        self.check(run([self.cli, "--data-dir", other, "export", self.backup], env=self.env), "export")

        self.bookmarks = os.path.join(work, "bookmarks.html")
        self.check(run([sys.executable, os.path.join(HERE, "gen_bookmarks.py"), str(links), self.bookmarks,
                        "--seed", str(seed)]), "gen_bookmarks")

    @staticmethod
    def check(result, what):
        if result.returncode != 0:
            sys.exit(f"{what} failed ({result.returncode}): {result.stderr.strip()}")

    def start_library(self, op):
        return self.trashed if op == "empty-trash" else self.base

    def command(self, op, data):
        if op == "restore":
            return [self.cli, "--data-dir", data, "restore", self.backup, "--yes"]
        if op == "import":
            return [self.cli, "--data-dir", data, "import-bookmarks", self.bookmarks, "--top-level"]
        if op == "pull":
            return [self.driver, "pull", data, self.backup]
        return [self.driver, op, data]


def find_binary(build, name):
    for root, _dirs, files in os.walk(build):
        if name in files:
            path = os.path.join(root, name)
            if os.access(path, os.X_OK):
                return path
    sys.exit(f"{name} not found under {build}; build it first")


def dump(path, before_ids, started_at):
    """The library as comparable rows. Raises when it cannot be read."""
    db = sqlite3.connect(path)
    try:
        integrity = [row[0] for row in db.execute("PRAGMA integrity_check")]
        if integrity != ["ok"]:
            return ("damaged", integrity)
        tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")]
        user_version = db.execute("PRAGMA user_version").fetchone()[0]

        # Categories the write created are named by their path of names.
        parents = {}
        names = {}
        if "categories" in tables:
            for cid, parent, name in db.execute("SELECT id, parent_id, name FROM categories"):
                parents[cid] = parent
                names[cid] = name

        def category_key(cid, depth=0):
            if cid is None or cid in before_ids or depth > 64:
                return cid
            if cid not in names:
                return "<missing>"
            parent = parents.get(cid)
            prefix = category_key(parent, depth + 1) if parent is not None else ""
            return f"{prefix}/{names[cid]}"

        # An imported icon is kept in the library's own folder, which is
        # another one in every run.
        folder = os.path.dirname(os.path.abspath(path))

        def value(table, column, v):
            if isinstance(v, str) and column == "favicon_path" and v.startswith(folder + os.sep):
                return "<library folder>" + v[len(folder):]
            if isinstance(v, str) and column.endswith("_at") and v[:19] >= started_at[:19]:
                return "<now>"
            if table == "categories" and column in ("id", "parent_id"):
                return category_key(v)
            if table == "links" and column == "category_id":
                return category_key(v)
            if table == "links" and column == "id" and v not in before_ids:
                return "<new link>"
            if table == "view_preferences" and column == "view_key" and v.startswith("category:"):
                return "category:" + str(category_key(v[len("category:"):]))
            return v

        out = {"user_version": user_version}
        for table in tables:
            columns = [r[1] for r in db.execute(f'PRAGMA table_info("{table}")')]
            rows = []
            for row in db.execute(f'SELECT * FROM "{table}"'):
                rows.append(tuple(repr(value(table, c, v)) for c, v in zip(columns, row)))
            rows.sort()
            out[table] = (tuple(columns), rows)
        return ("ok", out)
    finally:
        db.close()


def ids_of(path):
    db = sqlite3.connect(path)
    try:
        ids = {r[0] for r in db.execute("SELECT id FROM categories")}
        ids |= {r[0] for r in db.execute("SELECT id FROM links")}
        return ids
    finally:
        db.close()


def fresh_copy(fixtures, op, work, tag):
    data = os.path.join(work, tag)
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(fixtures.start_library(op), data)
    return data


def wait_for_journal(proc, path, timeout):
    """Seconds until the rollback journal of `path` appears; None when the
    process ends (or `timeout` passes) first."""
    journal = path + "-journal"
    t0 = time.monotonic()
    while time.monotonic() - t0 < timeout:
        if os.path.exists(journal):
            return time.monotonic() - t0
        if proc.poll() is not None:
            return None
        time.sleep(0.0005)
    return None


def wait_for_commit(proc, path, timeout):
    """Waits until the rollback journal of `path` has appeared and gone again;
    False when the process ends (or `timeout` passes) first."""
    journal = path + "-journal"
    if wait_for_journal(proc, path, timeout) is None:
        return False
    t0 = time.monotonic()
    while time.monotonic() - t0 < timeout:
        if not os.path.exists(journal):
            return True
        if proc.poll() is not None:
            return False
        time.sleep(0.0002)
    return False


def reference(fixtures, op, work):
    """Runs the write to the end: its duration D, its writing time W and the
    before and after states."""
    data = fresh_copy(fixtures, op, work, f"ref-{op}")
    path = os.path.join(data, DB_NAME)
    before_ids = ids_of(path)
    started_at = utc_now_text()
    status, before = dump(path, before_ids, started_at)
    assert status == "ok"
    t0 = time.monotonic()
    proc = subprocess.Popen(fixtures.command(op, data), env=fixtures.env, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    journal_at = wait_for_journal(proc, path, 3600)
    out, err = proc.communicate()
    duration = time.monotonic() - t0
    Fixtures.check(subprocess.CompletedProcess(proc.args, proc.returncode, out, err), op)
    writing = duration - journal_at if journal_at is not None else None
    status, after = dump(path, before_ids, started_at)
    assert status == "ok"
    if before == after:
        sys.exit(f"{op}: the write changed nothing; the campaign would prove nothing")
    shutil.rmtree(data)
    return duration, writing, before, after


def one_kill(fixtures, op, work, ref, mode, rnd, index):
    duration, writing, before, after = ref
    data = fresh_copy(fixtures, op, work, f"kill-{op}-{index}")
    path = os.path.join(data, DB_NAME)
    before_ids = ids_of(path)
    started_at = utc_now_text()
    proc = subprocess.Popen(fixtures.command(op, data), env=fixtures.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    t0 = time.monotonic()
    if mode == "writing" and writing:
        journal_at = wait_for_journal(proc, path, 3 * duration + 10)
        delay = rnd.uniform(0.0, writing)
        time.sleep(delay)
        delay += journal_at if journal_at is not None else time.monotonic() - t0
    elif mode == "committed":
        wait_for_commit(proc, path, 3 * duration + 10)
        time.sleep(rnd.uniform(0.0, 0.005))
        delay = time.monotonic() - t0
    else:
        delay = rnd.uniform(0.0, duration)
        time.sleep(delay)
    finished = proc.poll() is not None
    if not finished:
        os.kill(proc.pid, signal.SIGKILL)
    proc.wait()
    status, state = dump(path, before_ids, started_at)
    if status != "ok":
        verdict = "damaged"
    elif state == before:
        verdict = "before"
    elif state == after:
        verdict = "after"
    else:
        verdict = "partial"
    # The app's own code must open what is left and read it.
    opened = run([fixtures.cli, "--data-dir", data, "stats"], env=fixtures.env).returncode == 0
    if verdict in ("before", "after") and opened:
        shutil.rmtree(data)
    return delay, finished, verdict, opened, data


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(HERE), "build"))
    parser.add_argument("--kills", type=int, default=50, help="total kills, spread evenly over the writes")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--links", type=int, default=20000, help="links in the generated libraries")
    parser.add_argument("--ops", default=",".join(OPS))
    parser.add_argument("--work", help="folder for the libraries (default: a temporary one, removed)")
    args = parser.parse_args()
    ops = [o for o in args.ops.split(",") if o]
    for o in ops:
        if o not in OPS:
            sys.exit(f"unknown write {o}; choose from {','.join(OPS)}")

    work = args.work or tempfile.mkdtemp(prefix="quillbox-kill9-")
    os.makedirs(work, exist_ok=True)
    rnd = random.Random(args.seed)
    print(f"preparing libraries with {args.links} links in {work}", flush=True)
    fixtures = Fixtures(work, args.build, args.links, args.seed)

    plan = [ops[i % len(ops)] for i in range(args.kills)]
    rnd.shuffle(plan)
    refs = {}
    for op in ops:
        refs[op] = reference(fixtures, op, work)
        writing = refs[op][1]
        print(f"{op:12s} runs {refs[op][0]:.2f} s uncut, "
              + (f"of which {writing:.2f} s with the journal open" if writing is not None else "no journal seen"),
              flush=True)

    counts = {op: {"before": 0, "after": 0, "partial": 0, "damaged": 0, "finished": 0, "unopenable": 0}
              for op in ops}
    seen = {op: 0 for op in ops}
    kept = []
    for i, op in enumerate(plan):
        mode = ("any", "writing", "committed")[seen[op] % 3]
        seen[op] += 1
        delay, finished, verdict, opened, data = one_kill(fixtures, op, work, refs[op], mode, rnd, i)
        counts[op][verdict] += 1
        counts[op]["finished"] += finished
        counts[op]["unopenable"] += not opened
        note = " (had already finished)" if finished else ""
        print(f"kill {i + 1:3d}/{len(plan)} {op:12s} {mode:9s} at {delay:6.3f} s -> {verdict}{note}"
              f"{'' if opened else ', quillbox-cli could not open it'}", flush=True)
        if verdict not in ("before", "after") or not opened:
            kept.append(data)

    print()
    print(f"{'write':12s} {'kills':>5s} {'before':>6s} {'after':>6s} {'partial':>7s} {'damaged':>7s} "
          f"{'unopenable':>10s} {'done first':>10s}")
    total = {"kills": 0, "partial": 0, "damaged": 0, "unopenable": 0}
    for op in ops:
        c = counts[op]
        n = c["before"] + c["after"] + c["partial"] + c["damaged"]
        print(f"{op:12s} {n:5d} {c['before']:6d} {c['after']:6d} {c['partial']:7d} {c['damaged']:7d} "
              f"{c['unopenable']:10d} {c['finished']:10d}")
        total["kills"] += n
        for k in ("partial", "damaged", "unopenable"):
            total[k] += c[k]
    print(f"partial states: {total['partial']}, damaged: {total['damaged']}, "
          f"unopenable: {total['unopenable']} of {total['kills']} kills")
    if kept:
        print("libraries kept for inspection:\n  " + "\n  ".join(kept))
    elif not args.work:
        shutil.rmtree(work, ignore_errors=True)
    return 0 if total["partial"] == total["damaged"] == total["unopenable"] == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
