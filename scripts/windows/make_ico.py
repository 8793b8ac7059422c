#!/usr/bin/env python3
"""Packs the application icon's PNGs (resources/icons/hookwright_N.png, drawn
by scripts/make_icons.py) into resources/hookwright.ico, the icon that
hookwright.exe carries for Explorer, the taskbar and shortcuts. Each size is
stored as PNG, which Windows reads since Vista.

    python3 scripts/windows/make_ico.py
"""
import os
import struct

SIZES = (16, 32, 48, 64, 128, 256)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    images = []
    for n in SIZES:
        with open(os.path.join(root, "resources", "icons", "hookwright_%d.png" % n), "rb") as f:
            images.append(f.read())
    offset = 6 + 16 * len(images)
    directory, data = b"", b""
    for n, png in zip(SIZES, images):
        # width and height 0 stand for 256; one plane, 32 bits a pixel
        directory += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(png), offset + len(data))
        data += png
    with open(os.path.join(root, "resources", "hookwright.ico"), "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + directory + data)


if __name__ == "__main__":
    main()
