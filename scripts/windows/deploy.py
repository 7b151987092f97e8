#!/usr/bin/env python3
"""Copies what Windows programs built here need beside them, as windeployqt
would for a native build: every DLL they import (found through the PE import
tables, recursively, in the given folders; system DLLs are left to Windows),
the named Qt plugins and QML module folders (with the DLLs those import), and
Qt's own translations for the app's languages. Everything copied is
stripped of symbols."""
import argparse
import os
import re
import shutil
import subprocess
import sys

LANGUAGES = ("ar", "en")
QT_CATALOGS = ("qt", "qtbase", "qtdeclarative")


def imports_of(objdump, path):
    out = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    return re.findall(r"DLL Name: (\S+)", out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--prefix", required=True)
    ap.add_argument("--dest", required=True)
    ap.add_argument("--search", action="append", default=[])
    ap.add_argument("--objdump", required=True)
    ap.add_argument("--strip", required=True)
    ap.add_argument("--plugin", action="append", default=[])
    ap.add_argument("--qml", action="append", default=[],
                    help="a QML module folder under qml/; with a trailing /** its subfolders too")
    ap.add_argument("--translations")
    ap.add_argument("programs", nargs="+")
    args = ap.parse_args()

    index = {}
    for folder in args.search:
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                if name.lower().endswith(".dll"):
                    index.setdefault(name.lower(), os.path.join(folder, name))

    copied = []
    pending = list(args.programs)

    def copy(src, dst):
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copy2(src, dst)
        copied.append(dst)
        if dst.lower().endswith((".dll", ".exe")):
            pending.append(dst)

    for plugin in args.plugin:
        src = os.path.join(args.prefix, "plugins", plugin + ".dll")
        if not os.path.isfile(src):
            sys.exit(f"deploy: the plugin {plugin} is not in {args.prefix}/plugins")
        copy(src, os.path.join(args.dest, "plugins", plugin + ".dll"))

    for module in args.qml:
        recursive = module.endswith("/**")
        module = module[:-3] if recursive else module
        base = os.path.join(args.prefix, "qml", module)
        if not os.path.isfile(os.path.join(base, "qmldir")):
            sys.exit(f"deploy: the QML module {module} is not in {args.prefix}/qml")
        for root, dirs, files in os.walk(base):
            if not recursive:
                dirs[:] = []
            for f in files:
                if f.endswith((".dll", ".qml", ".js", ".mjs", "qmldir", ".qmltypes", ".png", ".webp")):
                    rel = os.path.relpath(os.path.join(root, f), os.path.join(args.prefix, "qml"))
                    copy(os.path.join(root, f), os.path.join(args.dest, "qml", rel))

    if args.translations:
        for catalog in QT_CATALOGS:
            for lang in LANGUAGES:
                src = os.path.join(args.translations, f"{catalog}_{lang}.qm")
                if os.path.isfile(src):
                    copy(src, os.path.join(args.dest, "translations", os.path.basename(src)))

    present = {n.lower() for n in os.listdir(args.dest)}
    seen = set()
    while pending:
        binary = pending.pop()
        if binary in seen:
            continue
        seen.add(binary)
        for dll in imports_of(args.objdump, binary):
            key = dll.lower()
            if key in present:
                continue
            if key in index:
                present.add(key)
                copy(index[key], os.path.join(args.dest, os.path.basename(index[key])))
            # Anything else is the system's (kernel32, user32, api-ms-win-*...).

    for path in copied + list(args.programs):
        if path.lower().endswith((".dll", ".exe")):
            subprocess.run([args.strip, "--strip-unneeded", path], check=True)


if __name__ == "__main__":
    main()
