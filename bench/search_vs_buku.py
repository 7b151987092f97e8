#!/usr/bin/python3
"""Times buku's own search over the links and queries that bench_search_index
exported (links.tsv, queries.txt in DIR): each query once, in process, with
the whole-library substring search ("deep"). Prints the median and the 95th
percentile in ms, and writes them to DIR/buku.txt."""
import importlib.machinery, importlib.util, os, sqlite3, statistics, sys, time

def load_buku():
    loader = importlib.machinery.SourceFileLoader("buku", "/usr/bin/buku")
    spec = importlib.util.spec_from_loader("buku", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module

def main(work):
    buku = load_buku()
    dbfile = os.path.join(work, "buku.db")
    if os.path.exists(dbfile):
        os.remove(dbfile)
    bdb = buku.BukuDb(dbfile=dbfile)
    # Filled in one transaction through the peer's own table; adding the
    # records one by one through its API would commit 100,000 times.
    raw = sqlite3.connect(dbfile)
    columns = [row[1] for row in raw.execute("PRAGMA table_info(bookmarks)")]
    rows = []
    with open(os.path.join(work, "links.tsv"), encoding="utf-8") as f:
        for line in f:
            url, title, desc = (line.rstrip("\n").split("\t") + ["", ""])[:3]
            rows.append((url, title, ",", desc, 0))
    raw.executemany("INSERT INTO bookmarks (URL, metadata, tags, desc, flags) VALUES (?, ?, ?, ?, ?)", rows)
    raw.commit()
    raw.close()
    bdb = buku.BukuDb(dbfile=dbfile)
    with open(os.path.join(work, "queries.txt"), encoding="utf-8") as f:
        queries = [q.rstrip("\n") for q in f if q.strip()]
    for q in queries[:20]:  # warm-up, as the other side has
        bdb.searchdb([q], all_keywords=False, deep=True)
    times = []
    found = 0
    for q in queries:
        start = time.perf_counter()
        result = bdb.searchdb([q], all_keywords=False, deep=True)
        times.append((time.perf_counter() - start) * 1000)
        found += len(result or [])
    times.sort()
    median = statistics.median(times)
    p95 = times[min(len(times) - 1, int(0.95 * len(times)))]
    print(f"buku ({len(rows)} links, columns {','.join(columns)}): {len(queries)} queries, {found} rows found, "
          f"median {median:.2f} ms, p95 {p95:.2f} ms")
    with open(os.path.join(work, "buku.txt"), "w") as out:
        out.write(f"{median} {p95}\n")

if __name__ == "__main__":
    main(sys.argv[1])
