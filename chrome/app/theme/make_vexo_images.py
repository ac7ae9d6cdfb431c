#!/usr/bin/env python3
"""Draws the tile icons and the logo of the theme resources as PNG files.

Writes default_100_percent/vexo/*.png and default_200_percent/vexo/*.png
beside this script. The output is deterministic: run it again after a change
and commit the images with it.
"""

import os
import struct
import zlib

# 5x7 glyphs, one string of five cells per row.
GLYPHS = {
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
}

WHITE = (255, 255, 255, 255)

# name, logical width and height, background colour, text.
IMAGES = [
    ("baidu_logo", 96, 32, (0x29, 0x32, 0xE1), "BAIDU"),
    ("baidu_icon_16", 16, 16, (0x29, 0x32, 0xE1), "B"),
    ("hao123_icon_16", 16, 16, (0x3B, 0xAA, 0x35), "h"),
    ("jd_icon_16", 16, 16, (0xE1, 0x25, 0x1B), "J"),
    ("taobao_icon_16", 16, 16, (0xFF, 0x50, 0x00), "T"),
    ("1688_icon_16", 16, 16, (0xFF, 0x6A, 0x00), "1"),
]


def coverage(x, y, width, height, radius):
    """Share of pixel (x, y) inside a rounded rectangle, 4x4 supersampled."""
    inside = 0
    for sy in range(4):
        for sx in range(4):
            px = x + (sx + 0.5) / 4
            py = y + (sy + 0.5) / 4
            cx = min(max(px, radius), width - radius)
            cy = min(max(py, radius), height - radius)
            if (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2:
                inside += 1
    return inside / 16


def draw(width, height, colour, text, scale):
    w, h = width * scale, height * scale
    radius = 3 * scale
    pixels = []
    for y in range(h):
        row = []
        for x in range(w):
            alpha = round(255 * coverage(x, y, w, h, radius))
            row.append(colour + (alpha,) if alpha else (0, 0, 0, 0))
        pixels.append(row)
    # Glyph cells: one pixel per cell at 1x for icons, two for the logo.
    cell = scale * (1 if height == 16 else 2)
    text_w = (len(text) * 6 - 1) * cell
    left = (w - text_w) // 2
    top = (h - 7 * cell) // 2
    for i, ch in enumerate(text):
        for gy, line in enumerate(GLYPHS[ch]):
            for gx, mark in enumerate(line):
                if mark != "#":
                    continue
                for dy in range(cell):
                    for dx in range(cell):
                        x = left + (i * 6 + gx) * cell + dx
                        y = top + gy * cell + dy
                        pixels[y][x] = WHITE
    return w, h, pixels


def chunk(kind, data):
    body = kind + data
    return (struct.pack(">I", len(data)) + body +
            struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))


def png(w, h, pixels):
    raw = b"".join(b"\0" + bytes(c for px in row for c in px)
                   for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for scale, folder in ((1, "default_100_percent"),
                          (2, "default_200_percent")):
        out_dir = os.path.join(here, folder, "vexo")
        os.makedirs(out_dir, exist_ok=True)
        for name, width, height, colour, text in IMAGES:
            w, h, pixels = draw(width, height, colour, text, scale)
            with open(os.path.join(out_dir, name + ".png"), "wb") as f:
                f.write(png(w, h, pixels))


if __name__ == "__main__":
    main()
