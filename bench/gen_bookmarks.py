#!/usr/bin/env python3
"""Writes a browser bookmark export (Netscape bookmark HTML, as Chromium and
Firefox write it) with a fixed seed, for the import benchmarks.

    gen_bookmarks.py COUNT OUT.html [--seed N]

The file has COUNT bookmarks in folders nested up to four levels below the
bookmarks bar, ADD_DATE on every entry, an ICON data URI on about half of
the bookmarks, titles in several scripts, about 1 % bookmarklets (which an
import skips) and about 5 % repeated addresses (in the same folder and in
other folders).
"""
import argparse
import base64
import random

WORDS = [
    "news", "recipe", "guide", "release", "notes", "python", "linux", "kernel", "garden", "travel",
    "music", "review", "paper", "design", "history", "physics", "budget", "weather", "football", "chess",
]
TITLE_PARTS = [
    "How to", "The complete", "Notes on", "Why", "A short history of", "Getting started with",
    "Über", "Café", "Ελληνικά", "Русский", "日本語の", "中文", "한국어", "العربية", "עברית", "हिन्दी", "🚀", "✓",
]
FOLDER_NAMES = [
    "Work", "Reading", "Recipes", "Travel", "Dev", "Tools", "Music", "Science", "Archive", "Später lesen",
    "المفضلة", "読み物", "Projects", "Inbox", "Learning",
]
HOSTS = ["example.com", "example.org", "news.example.net", "blog.example.io", "wiki.example.edu",
         "shop.example.co.uk", "docs.example.dev", "www.example.info"]


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


class Generator:
    def __init__(self, count, seed):
        self.rng = random.Random(seed)
        self.remaining = count
        self.urls = []
        self.out = []
        self.date = 1500000000
        # A small pool of icons, as real exports repeat the icons of one site.
        self.icons = []
        for _ in range(64):
            raw = bytes(self.rng.getrandbits(8) for _ in range(self.rng.randint(300, 900)))
            self.icons.append("data:image/png;base64," + base64.b64encode(b"\x89PNG\r\n\x1a\n" + raw).decode())

    def next_date(self):
        self.date += self.rng.randint(1, 5000)
        return self.date

    def title(self):
        r = self.rng
        parts = [r.choice(TITLE_PARTS)] + [r.choice(WORDS) for _ in range(r.randint(1, 5))]
        return " ".join(parts) + " #%d" % r.randint(1, 10**6)

    def url(self, folder_urls):
        r = self.rng
        roll = r.random()
        if roll < 0.025 and folder_urls:
            return r.choice(folder_urls)          # the same address again in this folder
        if roll < 0.05 and self.urls:
            return r.choice(self.urls)            # an address saved in another folder
        host = r.choice(HOSTS)
        if r.random() < 0.3:
            host = "%s%d.%s" % (r.choice(WORDS), r.randint(1, 5000), host)
        path = "/".join(r.choice(WORDS) for _ in range(r.randint(1, 4)))
        u = "https://%s/%s/%d" % (host, path, r.randint(1, 10**9))
        if r.random() < 0.2:
            u += "?ref=%s&id=%d" % (r.choice(WORDS), r.randint(1, 999))
        return u

    def bookmark(self, indent, folder_urls):
        r = self.rng
        if r.random() < 0.01:
            href = "javascript:(function(){alert(%d)})();" % r.randint(1, 999)
        else:
            href = self.url(folder_urls)
            folder_urls.append(href)
            self.urls.append(href)
        d = self.next_date()
        icon = ' ICON="%s"' % r.choice(self.icons) if r.random() < 0.5 else ""
        self.out.append('%s<DT><A HREF="%s" ADD_DATE="%d" LAST_MODIFIED="%d"%s>%s</A>\n'
                        % (indent, escape(href), d, d, icon, escape(self.title())))

    def folder(self, depth, name):
        r = self.rng
        indent = "    " * (depth + 1)
        d = self.next_date()
        self.out.append('%s<DT><H3 ADD_DATE="%d" LAST_MODIFIED="%d">%s</H3>\n' % (indent, d, d, escape(name)))
        self.out.append("%s<DL><p>\n" % indent)
        folder_urls = []
        for _ in range(min(self.remaining, r.randint(20, 120))):
            self.bookmark(indent + "    ", folder_urls)
            self.remaining -= 1
        if depth < 4:
            for i in range(r.randint(0, 4)):
                if self.remaining <= 0:
                    break
                self.folder(depth + 1, "%s %d" % (r.choice(FOLDER_NAMES), i))
        self.out.append("%s</DL><p>\n" % indent)

    def generate(self):
        self.out.append("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                        "<!-- This is an automatically generated file.\n"
                        "     It will be read and overwritten.\n"
                        "     DO NOT EDIT! -->\n"
                        '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">\n'
                        "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n")
        d = self.next_date()
        self.out.append('    <DT><H3 ADD_DATE="%d" LAST_MODIFIED="%d" PERSONAL_TOOLBAR_FOLDER="true">'
                        "Bookmarks bar</H3>\n    <DL><p>\n" % (d, d))
        n = 0
        while self.remaining > 0:
            self.folder(1, "%s %d" % (self.rng.choice(FOLDER_NAMES), n))
            n += 1
        self.out.append("    </DL><p>\n</DL><p>\n")
        return "".join(self.out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("count", type=int)
    parser.add_argument("out")
    parser.add_argument("--seed", type=int, default=20251215)
    args = parser.parse_args()
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(Generator(args.count, args.seed).generate())


if __name__ == "__main__":
    main()
