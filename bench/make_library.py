#!/usr/bin/env python3
"""Writes a library file of the current schema with N links in C categories
nested up to 6 levels deep (seeded, so every run builds the same library).
With BIG > 0, the first category holds BIG of the N links (a very large
category to open) and the rest are spread over the others.

    make_library.py FILE [LINKS [CATEGORIES [SEED [BIG]]]]"""
import random, sqlite3, sys, uuid

def main(path, links=100_000, categories=2_000, seed=7, big=0):
    rnd = random.Random(seed)
    db = sqlite3.connect(path)
    db.executescript("""
    CREATE TABLE IF NOT EXISTS categories (id TEXT NOT NULL, parent_id TEXT NULL, name TEXT NOT NULL,
      icon_key TEXT NULL, color_hex TEXT NULL, created_at TEXT NOT NULL, updated_at TEXT NOT NULL,
      last_opened_at TEXT NULL, open_count INTEGER NOT NULL DEFAULT 0, pinned_at TEXT NULL, deleted_at TEXT NULL,
      PRIMARY KEY (id));
    CREATE TABLE IF NOT EXISTS links (id TEXT NOT NULL, category_id TEXT NOT NULL, title TEXT NOT NULL, url TEXT NOT NULL,
      description TEXT NULL, website_name TEXT NULL, favicon_url TEXT NULL, favicon_path TEXT NULL,
      is_favorite INTEGER NOT NULL DEFAULT 0 CHECK (is_favorite IN (0, 1)), created_at TEXT NOT NULL,
      updated_at TEXT NOT NULL, last_opened_at TEXT NULL, open_count INTEGER NOT NULL DEFAULT 0, deleted_at TEXT NULL,
      PRIMARY KEY (id));
    CREATE TABLE IF NOT EXISTS settings_entries (key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (key));
    CREATE TABLE IF NOT EXISTS view_preferences (view_key TEXT NOT NULL, pref_key TEXT NOT NULL, value TEXT NOT NULL,
      PRIMARY KEY (view_key, pref_key));
    CREATE INDEX IF NOT EXISTS idx_categories_parent ON categories (parent_id);
    CREATE INDEX IF NOT EXISTS idx_categories_deleted ON categories (deleted_at);
    CREATE INDEX IF NOT EXISTS idx_categories_pinned ON categories (pinned_at);
    CREATE INDEX IF NOT EXISTS idx_links_category ON links (category_id);
    CREATE INDEX IF NOT EXISTS idx_links_favorite ON links (is_favorite);
    CREATE INDEX IF NOT EXISTS idx_links_deleted ON links (deleted_at);
    PRAGMA user_version = 3;
    """)
    now = "2024-05-01T12:00:00.000Z"
    cats = []
    depth = {}
    for i in range(categories):
        cid = str(uuid.UUID(int=rnd.getrandbits(128), version=4))
        parent = None
        if cats and rnd.random() < 0.8:
            parent = rnd.choice(cats)
            if depth[parent] >= 5:
                parent = None
        depth[cid] = 0 if parent is None else depth[parent] + 1
        cats.append(cid)
        db.execute("INSERT INTO categories (id, parent_id, name, created_at, updated_at) VALUES (?,?,?,?,?)",
                   (cid, parent, f"Category {i}", now, now))
    words = ["news", "maps", "recipes", "code", "music", "travel", "docs", "shop", "café", "日本"]
    rows = []
    for i in range(links):
        lid = str(uuid.UUID(int=rnd.getrandbits(128), version=4))
        host = f"{rnd.choice(words)}{rnd.randrange(3000)}.example.com"
        category = cats[0] if i < big else rnd.choice(cats[1:] if big else cats)
        rows.append((lid, category, f"{rnd.choice(words).title()} page {i}", f"https://{host}/p/{i}",
                     now, now, rnd.randrange(5)))
    db.executemany("INSERT INTO links (id, category_id, title, url, created_at, updated_at, open_count) "
                   "VALUES (?,?,?,?,?,?,?)", rows)
    db.commit()
    db.close()

if __name__ == "__main__":
    main(sys.argv[1], *(int(a) for a in sys.argv[2:]))
