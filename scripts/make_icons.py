#!/usr/bin/env python3
"""Draws the program's PNG icons into Resources/ (standard library only).

Each icon is a list of filled shapes painted in order over a transparent
canvas; every pixel is supersampled so the edges come out smooth.
Run from anywhere: python3 scripts/make_icons.py
"""
import math
import os
import struct
import zlib

SIZE = 32
SUB = 4  # samples per pixel along each axis


def png_bytes(pixels, size):
    raw = bytearray()
    for y in range(size):
        raw.append(0)  # filter: none
        for x in range(size):
            raw.extend(pixels[y * size + x])

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# Shapes: functions of (x, y) in icon units (0..32) telling whether a point is inside.
def polygon(*pts):
    def inside(x, y):
        hit = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def rect(x0, y0, x1, y1, r=0.0):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 1e-9
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def line(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
    return inside


def gear(cx, cy, r_in, r_out, teeth):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d <= r_in:
            return True
        if d > r_out:
            return False
        a = (math.atan2(y - cy, x - cx) / (2 * math.pi) * teeth) % 1.0
        return 0.25 <= a <= 0.75
    return inside


def render(layers):
    pixels = []
    n = SUB * SUB
    for py in range(SIZE):
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SUB):
                for sx in range(SUB):
                    x = px + (sx + 0.5) / SUB
                    y = py + (sy + 0.5) / SUB
                    colour = None
                    for shape, c in layers:
                        if c is None:
                            if shape(x, y):
                                colour = None  # cut a hole
                        elif shape(x, y):
                            colour = c
                    if colour is not None:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            if a:
                pixels.append((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels


GREEN = (46, 160, 67)
RED = (207, 52, 52)
BLUE = (45, 105, 185)
GREY = (95, 105, 115)
DARK = (60, 66, 74)
WHITE = (250, 250, 250)
YELLOW = (232, 180, 50)
PAPER = (236, 240, 244)

ICONS = {
    # Tool bar.
    "play.png": [(polygon((9, 5), (27, 16), (9, 27)), GREEN)],
    "stop.png": [(rect(7, 7, 25, 25, 3), RED)],
    "settings.png": [(gear(16, 16, 10, 14, 8), GREY), (circle(16, 16, 4.5), None)],
    "save.png": [
        (rect(4, 4, 28, 28, 2.5), BLUE),
        (rect(9, 4, 23, 13), WHITE),
        (rect(18, 6, 21, 11), BLUE),
        (rect(8, 18, 24, 28), PAPER),
    ],
    "exit.png": [
        (rect(5, 4, 19, 28, 1.5), DARK),
        (rect(8, 7, 16, 25), None),
        (line(13, 16, 27, 16, 3.5), RED),
        (polygon((22, 10), (29, 16), (22, 22)), RED),
    ],
    # Log title bar.
    "clear.png": [
        (rect(6, 3, 24, 29, 1.5), GREY),
        (rect(8, 5, 22, 27), PAPER),
        (line(11, 10, 20, 10, 1.6), GREY),
        (line(11, 14, 20, 14, 1.6), GREY),
        (line(13, 17, 28, 29, 3.5), RED),
        (line(28, 17, 13, 29, 3.5), RED),
    ],
    # Track player.
    "open.png": [
        (polygon((3, 8), (12, 8), (14, 11), (27, 11), (27, 26), (3, 26)), (196, 140, 30)),
        (polygon((7, 14), (30, 14), (26, 26), (3, 26)), YELLOW),
    ],
    "playerIconPlay.png": [(polygon((10, 6), (26, 16), (10, 26)), DARK)],
    "playerIconPause.png": [(rect(8, 6, 13, 26, 1), DARK), (rect(19, 6, 24, 26, 1), DARK)],
    "playerIconStop.png": [(rect(8, 8, 24, 24, 1.5), DARK)],
    "playerIconFirst.png": [(rect(6, 7, 10, 25), DARK), (polygon((26, 7), (11, 16), (26, 25)), DARK)],
    "playerIconPrev.png": [(polygon((16, 7), (3, 16), (16, 25)), DARK), (polygon((29, 7), (16, 16), (29, 25)), DARK)],
    "playerIconNext.png": [(polygon((3, 7), (16, 16), (3, 25)), DARK), (polygon((16, 7), (29, 16), (16, 25)), DARK)],
    "playerIconLast.png": [(polygon((6, 7), (21, 16), (6, 25)), DARK), (rect(22, 7, 26, 25), DARK)],
}


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")
    for name, layers in ICONS.items():
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(png_bytes(render(layers), SIZE))
    print("%d icons written to %s" % (len(ICONS), os.path.normpath(out_dir)))


if __name__ == "__main__":
    main()
