#!/usr/bin/env python3
"""Packs PNG images into one Windows .ico (PNG-compressed entries, which
Windows Vista and later read): make-ico.py OUT.ico A.png B.png ...
src/host/windows/quillbox.ico is made this way from the PNG sizes the Linux
build draws from data/icons/io.github.quillbox.Quillbox.svg:
  scripts/windows/make-ico.py src/host/windows/quillbox.ico \\
    build/data/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/io.github.quillbox.Quillbox.png
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("make-ico: not a PNG file")
    return struct.unpack(">II", data[16:24])


def main():
    out, pngs = sys.argv[1], sys.argv[2:]
    images = [open(p, "rb").read() for p in pngs]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, body = b"", b""
    for data in images:
        w, h = png_size(data)
        if w > 256 or h > 256:
            sys.exit("make-ico: an icon image is at most 256 pixels wide")
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    with open(out, "wb") as f:
        f.write(header + entries + body)


if __name__ == "__main__":
    main()
