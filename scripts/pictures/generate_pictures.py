#!/usr/bin/env python3
"""Draws the game's flat pictures: the player, enemies, bosses, projectiles,
pick-ups, emblems, balloons, hazards, the end flag and the terrain.

Each picture is a few shapes in unit coordinates (x right, y down), filled
with 2x2 samples per pixel, then given a dark one-pixel rim so it reads on
any background. RGBA PNGs written with zlib; the output depends on nothing
but this file, so a re-run reproduces the checked-in files: --check reports
any difference instead of writing.
"""

import argparse
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SPRITES = ROOT / "content" / "sprites"
# Folders this script owns: stale files there are removed.
OWNED = ["player", "enemies", "bosses", "projectiles", "collectibles", "emblems", "balloons", "hazards_flat",
         "terrain", "level"]
RIM = (24, 20, 28, 255)


def rgb(hex_text, alpha=255):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


# Shapes: each is a test of a point (x, y) in the unit square.
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def poly(*points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def line(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def star(cx, cy, r0, r1, points=5, turn=-math.pi / 2):
    corners = []
    for i in range(points * 2):
        r = r1 if i % 2 == 0 else r0
        a = turn + math.pi * i / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*corners)


def render(width, height, layers):
    """Composites (shape, colour) layers in order, 2x2 samples per pixel, then rims the picture."""
    pixels = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0, 0, 0, 0]
            for sx, sy in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75)):
                x, y = (px + sx) / width, (py + sy) / height
                colour = None
                for shape, c in layers:
                    if shape(x, y):
                        colour = c
                if colour:
                    for k in range(4):
                        acc[k] += colour[k]
            row.append(tuple(v // 4 for v in acc))
        pixels.append(row)
    rimmed = [list(r) for r in pixels]
    for py in range(height):
        for px in range(width):
            if pixels[py][px][3] >= 128:
                continue
            near = any(0 <= py + dy < height and 0 <= px + dx < width and pixels[py + dy][px + dx][3] >= 128
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if near:
                rimmed[py][px] = RIM
    return rimmed


def png_bytes(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


WHITE, BLACK = rgb("#FFFFFF"), rgb("#1A1A22")


def eye(cx, cy, r, look=0.3):
    return [(circle(cx, cy, r), WHITE), (circle(cx + r * look, cy, r * 0.5), BLACK)]


# The player: an orange fox-like runner with a blue scarf, one picture per pose.
def player(pose):
    fur, belly, scarf = rgb("#E8A33D"), rgb("#FCE3B0"), rgb("#2F7FE0")
    lean = {"Idle": 0.0, "Run": 0.08, "Jump": 0.0, "Hit": -0.06}[pose]
    legs = {
        "Idle": [line(0.42, 0.72, 0.40, 0.95, 0.1), line(0.58, 0.72, 0.60, 0.95, 0.1)],
        "Run": [line(0.45, 0.72, 0.28, 0.92, 0.1), line(0.55, 0.72, 0.74, 0.88, 0.1)],
        "Jump": [line(0.42, 0.72, 0.34, 0.84, 0.1), line(0.58, 0.72, 0.66, 0.84, 0.1)],
        "Hit": [line(0.42, 0.72, 0.34, 0.95, 0.1), line(0.58, 0.72, 0.66, 0.95, 0.1)],
    }[pose]
    arms = {
        "Idle": [line(0.34, 0.45, 0.28, 0.62, 0.08), line(0.66, 0.45, 0.72, 0.62, 0.08)],
        "Run": [line(0.36, 0.45, 0.22, 0.52, 0.08), line(0.66, 0.45, 0.82, 0.40, 0.08)],
        "Jump": [line(0.34, 0.45, 0.20, 0.28, 0.08), line(0.66, 0.45, 0.80, 0.28, 0.08)],
        "Hit": [line(0.34, 0.45, 0.18, 0.40, 0.08), line(0.66, 0.45, 0.84, 0.40, 0.08)],
    }[pose]
    body = fur if pose != "Hit" else rgb("#F26B5B")
    layers = [(s, body) for s in legs + arms]
    layers += [(ellipse(0.5 + lean, 0.56, 0.18, 0.2), body), (ellipse(0.5 + lean, 0.6, 0.1, 0.13), belly),
               (poly((0.36 + lean, 0.16), (0.42 + lean, 0.02), (0.48 + lean, 0.14)), body),
               (poly((0.56 + lean, 0.14), (0.64 + lean, 0.02), (0.68 + lean, 0.17)), body),
               (circle(0.52 + lean, 0.25, 0.17), body), (rect(0.34 + lean, 0.38, 0.68 + lean, 0.44), scarf),
               (poly((0.36 + lean, 0.4), (0.22 + lean, 0.5), (0.3 + lean, 0.4)), scarf)]
    if pose == "Hit":
        layers += [(line(0.52 + lean, 0.2, 0.6 + lean, 0.28, 0.04), BLACK),
                   (line(0.6 + lean, 0.2, 0.52 + lean, 0.28, 0.04), BLACK)]
    else:
        layers += eye(0.58 + lean, 0.24, 0.05)
    layers += [(circle(0.68 + lean, 0.3, 0.03), BLACK)]
    return render(32, 64, layers)


def bug():
    shell, dark = rgb("#3A6FD8"), rgb("#1F3F8A")
    layers = [(line(0.3, 0.7, 0.2, 0.9, 0.06), dark), (line(0.5, 0.72, 0.5, 0.92, 0.06), dark),
              (line(0.7, 0.7, 0.8, 0.9, 0.06), dark), (ellipse(0.5, 0.55, 0.36, 0.24), shell),
              (line(0.5, 0.33, 0.5, 0.78, 0.04), dark), (circle(0.82, 0.5, 0.14), dark),
              (line(0.86, 0.38, 0.96, 0.18, 0.04), dark)]
    return render(48, 48, layers + eye(0.85, 0.47, 0.06))


def butterfly():
    wing, spot = rgb("#E060C8"), rgb("#FFE060")
    layers = [(ellipse(0.3, 0.35, 0.24, 0.22), wing), (ellipse(0.7, 0.35, 0.24, 0.22), wing),
              (ellipse(0.32, 0.7, 0.16, 0.14), wing), (ellipse(0.68, 0.7, 0.16, 0.14), wing),
              (circle(0.28, 0.33, 0.08), spot), (circle(0.72, 0.33, 0.08), spot),
              (ellipse(0.5, 0.52, 0.06, 0.3), BLACK), (line(0.48, 0.24, 0.38, 0.06, 0.03), BLACK),
              (line(0.52, 0.24, 0.62, 0.06, 0.03), BLACK)]
    return render(48, 48, layers)


def slime():
    goo = rgb("#5BD15B")
    layers = [(poly((0.06, 0.92), (0.12, 0.55), (0.3, 0.32), (0.5, 0.24), (0.7, 0.32), (0.88, 0.55), (0.94, 0.92)),
               goo), (ellipse(0.35, 0.45, 0.08, 0.06), rgb("#B8F5B8"))]
    return render(48, 48, layers + eye(0.4, 0.6, 0.08) + eye(0.62, 0.6, 0.08))


def ugly():
    skin = rgb("#8A5BC8")
    layers = [(line(0.38, 0.8, 0.34, 0.97, 0.1), skin), (line(0.62, 0.8, 0.66, 0.97, 0.1), skin),
              (ellipse(0.5, 0.55, 0.38, 0.36), skin),
              (poly((0.2, 0.28), (0.22, 0.04), (0.36, 0.22)), skin), (poly((0.64, 0.22), (0.78, 0.04), (0.8, 0.28)), skin),
              (rect(0.3, 0.66, 0.7, 0.76), BLACK), (poly((0.36, 0.66), (0.4, 0.74), (0.44, 0.66)), WHITE),
              (poly((0.56, 0.66), (0.6, 0.74), (0.64, 0.66)), WHITE)]
    return render(48, 48, layers + eye(0.5, 0.42, 0.13, 0.2))


def rhino():
    hide, horn = rgb("#8C8C99"), rgb("#F0E6C8")
    layers = [(rect(0.2, 0.6, 0.3, 0.92), hide), (rect(0.62, 0.6, 0.72, 0.92), hide),
              (ellipse(0.45, 0.55, 0.36, 0.24), hide), (ellipse(0.8, 0.55, 0.16, 0.15), hide),
              (poly((0.86, 0.45), (0.99, 0.2), (0.93, 0.52)), horn), (circle(0.2, 0.38, 0.06), hide)]
    return render(64, 48, layers + [(circle(0.79, 0.5, 0.035), BLACK)])


def shell_bug(boss=False):
    shell, spike = (rgb("#C83A3A"), rgb("#FFD040")) if boss else (rgb("#D08A2A"), rgb("#F5E6B0"))
    layers = [(ellipse(0.82, 0.7, 0.14, 0.12), rgb("#7BC8A0")),
              (poly((0.1, 0.85), (0.14, 0.45), (0.5, 0.2), (0.86, 0.45), (0.9, 0.85)), shell)]
    for i, x in enumerate((0.25, 0.5, 0.75)):
        layers.append((poly((x - 0.08, 0.42 - (0.08 if i == 1 else 0)), (x, 0.12 if boss else 0.24),
                            (x + 0.08, 0.42 - (0.08 if i == 1 else 0))), spike))
    layers += [(rect(0.12, 0.62, 0.88, 0.68), spike)]
    if boss:
        layers.append((poly((0.36, 0.2), (0.4, 0.02), (0.5, 0.14), (0.6, 0.02), (0.64, 0.2)), rgb("#FFD040")))
    return render(64 if boss else 48, 48, layers + eye(0.86, 0.66, 0.05))


def crab():
    shell, claw = rgb("#F06030"), rgb("#FF9060")
    layers = [(line(0.3, 0.6, 0.12, 0.92, 0.06), shell), (line(0.7, 0.6, 0.88, 0.92, 0.06), shell),
              (line(0.4, 0.62, 0.3, 0.94, 0.06), shell), (line(0.6, 0.62, 0.7, 0.94, 0.06), shell),
              (ellipse(0.5, 0.58, 0.3, 0.18), shell), (circle(0.12, 0.3, 0.12), claw), (circle(0.88, 0.3, 0.12), claw),
              (poly((0.06, 0.22), (0.12, 0.3), (0.02, 0.32)), (0, 0, 0, 0)),
              (poly((0.94, 0.22), (0.88, 0.3), (0.98, 0.32)), (0, 0, 0, 0)),
              (line(0.22, 0.5, 0.14, 0.38, 0.06), shell), (line(0.78, 0.5, 0.86, 0.38, 0.06), shell),
              (line(0.42, 0.44, 0.4, 0.3, 0.03), shell), (line(0.58, 0.44, 0.6, 0.3, 0.03), shell)]
    return render(48, 32, layers + eye(0.4, 0.28, 0.06, 0) + eye(0.6, 0.28, 0.06, 0))


def training_dummy():
    straw, cloth = rgb("#D8B060"), rgb("#B04040")
    layers = [(rect(0.45, 0.55, 0.55, 0.98), rgb("#8C6A4A")), (rect(0.2, 0.4, 0.8, 0.48), rgb("#8C6A4A")),
              (ellipse(0.5, 0.55, 0.22, 0.22), cloth), (circle(0.5, 0.22, 0.16), straw),
              (ring(0.5, 0.55, 0.08, 0.12), WHITE), (circle(0.5, 0.55, 0.04), WHITE)]
    return render(32, 64, layers)


def skull():
    bone, glow = rgb("#F0EEE0"), rgb("#70F0FF")
    layers = [(circle(0.5, 0.42, 0.36), bone), (rect(0.3, 0.6, 0.7, 0.88), bone),
              (ellipse(0.35, 0.45, 0.1, 0.12), BLACK), (ellipse(0.65, 0.45, 0.1, 0.12), BLACK),
              (circle(0.35, 0.46, 0.04), glow), (circle(0.65, 0.46, 0.04), glow),
              (poly((0.5, 0.56), (0.45, 0.66), (0.55, 0.66)), BLACK)]
    for x in (0.38, 0.5, 0.62):
        layers.append((rect(x - 0.015, 0.74, x + 0.015, 0.88), rgb("#A09E90")))
    return render(64, 64, layers)


def dragon():
    scale, wing, fire = rgb("#2FA860"), rgb("#1E7040"), rgb("#FF8A20")
    layers = [(poly((0.3, 0.45), (0.05, 0.05), (0.25, 0.2), (0.5, 0.1), (0.55, 0.45)), wing),
              (poly((0.2, 0.6), (0.0, 0.75), (0.08, 0.55)), scale),
              (ellipse(0.42, 0.6, 0.26, 0.18), scale), (line(0.6, 0.52, 0.74, 0.32, 0.14), scale),
              (ellipse(0.82, 0.28, 0.14, 0.1), scale), (poly((0.76, 0.2), (0.72, 0.06), (0.82, 0.18)), fire),
              (ellipse(0.42, 0.66, 0.16, 0.08), rgb("#F0E080")), (rect(0.3, 0.72, 0.36, 0.92), scale),
              (rect(0.5, 0.72, 0.56, 0.92), scale), (poly((0.95, 0.3), (1.0, 0.24), (1.0, 0.36)), fire)]
    return render(96, 64, layers + eye(0.84, 0.25, 0.035))


def colossus():
    rock, moss, core = rgb("#7A7064"), rgb("#5A8040"), rgb("#FF5030")
    layers = [(rect(0.22, 0.7, 0.4, 0.98), rock), (rect(0.6, 0.7, 0.78, 0.98), rock),
              (rect(0.2, 0.3, 0.8, 0.74), rock), (rect(0.02, 0.32, 0.2, 0.7), rock), (rect(0.8, 0.32, 0.98, 0.7), rock),
              (rect(0.34, 0.06, 0.66, 0.3), rock), (rect(0.2, 0.3, 0.8, 0.36), moss),
              (rect(0.34, 0.06, 0.66, 0.1), moss), (circle(0.5, 0.52, 0.09), core),
              (rect(0.4, 0.16, 0.46, 0.2), core), (rect(0.54, 0.16, 0.6, 0.2), core)]
    return render(96, 96, layers)


def bolt(body, tip, shape="round"):
    if shape == "round":
        layers = [(ellipse(0.5, 0.5, 0.42, 0.3), body), (ellipse(0.62, 0.45, 0.16, 0.12), tip)]
    elif shape == "long":
        layers = [(rect(0.06, 0.36, 0.8, 0.64), body), (poly((0.8, 0.3), (0.98, 0.5), (0.8, 0.7)), tip)]
    elif shape == "star":
        layers = [(star(0.5, 0.5, 0.2, 0.46, 4), body), (circle(0.5, 0.5, 0.14), tip)]
    elif shape == "flame":
        layers = [(poly((0.05, 0.5), (0.5, 0.1), (0.95, 0.5), (0.5, 0.9)), body), (circle(0.58, 0.5, 0.18), tip)]
    elif shape == "zigzag":
        layers = [(poly((0.05, 0.55), (0.4, 0.2), (0.45, 0.45), (0.95, 0.35), (0.6, 0.8), (0.55, 0.55)), body),
                  (circle(0.5, 0.5, 0.1), tip)]
    elif shape == "square":
        layers = [(rect(0.15, 0.25, 0.85, 0.75), body), (rect(0.3, 0.35, 0.7, 0.45), tip)]
    elif shape == "fist":
        layers = [(circle(0.62, 0.5, 0.34), body), (rect(0.05, 0.36, 0.4, 0.64), tip), (rect(0.5, 0.3, 0.9, 0.36), tip)]
    elif shape == "blade":
        layers = [(star(0.5, 0.5, 0.12, 0.46, 3), body), (circle(0.5, 0.5, 0.1), tip)]
    return render(24, 24, layers)


BULLETS = {
    "Rifle": ("#FFE070", "#FFFFFF", "long"), "Gattling": ("#FFC040", "#FFF0B0", "round"),
    "Shotgun": ("#E0E0E0", "#FFFFFF", "round"), "Ray": ("#40FF90", "#D0FFE0", "long"),
    "Alien": ("#A0FF30", "#F0FFD0", "star"), "Ice": ("#90E0FF", "#FFFFFF", "star"),
    "Flamethrower": ("#FF6020", "#FFE040", "flame"), "Electric": ("#60A0FF", "#FFFFFF", "zigzag"),
    "Toaster": ("#D89040", "#F8E0A0", "square"), "Brain": ("#FF90B0", "#FFD0E0", "round"),
    "Blender": ("#C0C0D0", "#FF4040", "blade"), "Blower": ("#D0F0FF", "#FFFFFF", "round"),
    "Boxing": ("#E03030", "#FFFFFF", "fist"), "Balloon": ("#FF50A0", "#FFFFFF", "round"),
    "PirateCannon": ("#30303A", "#808090", "round"),
}


def rocket():
    return render(32, 16, [(poly((0.0, 0.2), (0.18, 0.5), (0.0, 0.8)), rgb("#FF8A20")), (rect(0.15, 0.3, 0.75, 0.7), rgb("#D0D0D8")),
                           (poly((0.75, 0.3), (1.0, 0.5), (0.75, 0.7)), rgb("#E03030")),
                           (poly((0.15, 0.3), (0.3, 0.3), (0.15, 0.05)), rgb("#E03030")),
                           (poly((0.15, 0.7), (0.3, 0.7), (0.15, 0.95)), rgb("#E03030"))])


def grenade():
    body = rgb("#4A7A30")
    return render(24, 24, [(circle(0.5, 0.58, 0.34), body), (rect(0.4, 0.12, 0.6, 0.28), rgb("#A0A0A0")),
                           (ring(0.74, 0.18, 0.06, 0.1), rgb("#A0A0A0")), (rect(0.2, 0.56, 0.8, 0.6), rgb("#2E5020"))])


def enemy_shot(body, core):
    return render(24, 24, [(circle(0.5, 0.5, 0.42), body), (circle(0.5, 0.5, 0.22), core)])


def crystal_spike():
    return render(24, 48, [(poly((0.5, 0.0), (0.92, 0.4), (0.7, 1.0), (0.3, 1.0), (0.08, 0.4)), rgb("#B070FF")),
                           (poly((0.5, 0.05), (0.62, 0.4), (0.5, 0.95), (0.38, 0.4)), rgb("#E8D0FF"))])


def coin():
    return render(32, 32, [(circle(0.5, 0.5, 0.45), rgb("#F2C230")), (circle(0.5, 0.5, 0.33), rgb("#FFE070")),
                           (rect(0.44, 0.28, 0.56, 0.72), rgb("#D89A10"))])


def diamond():
    return render(32, 32, [(poly((0.5, 0.92), (0.05, 0.38), (0.25, 0.12), (0.75, 0.12), (0.95, 0.38)), rgb("#40D0F0")),
                           (poly((0.5, 0.92), (0.3, 0.38), (0.5, 0.12), (0.7, 0.38)), rgb("#B0F4FF"))])


def crate(face, band, mark=None):
    layers = [(rect(0.04, 0.04, 0.96, 0.96), band), (rect(0.14, 0.14, 0.86, 0.86), face),
              (line(0.16, 0.16, 0.84, 0.84, 0.12), band), (line(0.84, 0.16, 0.16, 0.84, 0.12), band)]
    if mark:
        layers.append((star(0.5, 0.5, 0.12, 0.26), mark))
    return render(32, 32, layers)


def emblem(back, symbol):
    return render(48, 48, [(circle(0.5, 0.5, 0.46), rgb("#F4F0E0")), (circle(0.5, 0.5, 0.4), back)] +
                  [(s, WHITE) for s in symbol])


EMBLEMS = {
    "EnergyShield": ("#3080F0", [poly((0.3, 0.28), (0.7, 0.28), (0.7, 0.5), (0.5, 0.76), (0.3, 0.5))]),
    "Health": ("#E03040", [rect(0.42, 0.24, 0.58, 0.76), rect(0.24, 0.42, 0.76, 0.58)]),
    "Ricochet": ("#20B0A0", [line(0.26, 0.3, 0.5, 0.7, 0.1), line(0.5, 0.7, 0.74, 0.3, 0.1), circle(0.74, 0.3, 0.08)]),
    "Brawler": ("#E07020", [circle(0.52, 0.5, 0.2), rect(0.28, 0.38, 0.4, 0.62)]),
    "DoubleTime": ("#A040E0", [ring(0.5, 0.5, 0.18, 0.26), line(0.5, 0.5, 0.5, 0.32, 0.06), line(0.5, 0.5, 0.64, 0.5, 0.06)]),
    "Jetpack": ("#606878", [rect(0.3, 0.26, 0.46, 0.62), rect(0.54, 0.26, 0.7, 0.62),
                            poly((0.3, 0.64), (0.38, 0.8), (0.46, 0.64)), poly((0.54, 0.64), (0.62, 0.8), (0.7, 0.64))]),
    "InstantKill": ("#202028", [circle(0.5, 0.44, 0.2), rect(0.4, 0.56, 0.6, 0.72)]),
    "Sleeping": ("#3040A0", [poly((0.3, 0.3), (0.58, 0.3), (0.4, 0.62), (0.6, 0.62), (0.6, 0.7), (0.3, 0.7), (0.48, 0.38), (0.3, 0.38))]),
}


def balloon(colour):
    c = rgb(colour)
    return render(32, 48, [(line(0.5, 0.66, 0.46, 1.0, 0.04), rgb("#E0E0E0")),
                           (poly((0.44, 0.72), (0.5, 0.64), (0.56, 0.72)), c), (ellipse(0.5, 0.36, 0.4, 0.32), c),
                           (ellipse(0.36, 0.24, 0.08, 0.1), rgb("#FFFFFF", 200))])


BALLOONS = {"Red": "#E83040", "Blue": "#3070E8", "Green": "#40C050", "Purple": "#9040D0", "Brown": "#9A6030",
            "Pop": "#FFD030"}


def spikes():
    layers = [(rect(0.0, 0.8, 1.0, 1.0), rgb("#606068"))]
    for i in range(4):
        x = 0.125 + 0.25 * i
        layers.append((poly((x - 0.11, 0.82), (x, 0.05), (x + 0.11, 0.82)), rgb("#D0D0DC")))
    return render(64, 32, layers)


def hazard_flat(name):
    if name == "Door":
        return render(32, 64, [(rect(0.05, 0.0, 0.95, 1.0), rgb("#7A5030")), (rect(0.15, 0.05, 0.45, 0.95), rgb("#9A6A40")),
                               (rect(0.55, 0.05, 0.85, 0.95), rgb("#9A6A40")), (circle(0.75, 0.55, 0.06), rgb("#F0D040"))])
    if name == "Lever":
        return render(32, 32, [(line(0.5, 0.8, 0.75, 0.2, 0.1), rgb("#B0B0B8")), (circle(0.75, 0.2, 0.12), rgb("#E03030")),
                               (rect(0.2, 0.75, 0.8, 0.95), rgb("#606068"))])
    if name == "PressurePlate":
        return render(64, 16, [(rect(0.0, 0.5, 1.0, 1.0), rgb("#606068")), (rect(0.1, 0.1, 0.9, 0.55), rgb("#F0C030"))])
    if name == "TrapSwitch":
        return render(32, 32, [(rect(0.1, 0.1, 0.9, 0.9), rgb("#505058")), (circle(0.5, 0.5, 0.28), rgb("#FF5030"))])
    if name == "ShootingTrap":
        return render(32, 32, [(rect(0.05, 0.05, 0.95, 0.95), rgb("#6A6A78")), (circle(0.5, 0.5, 0.22), BLACK),
                               (rect(0.05, 0.05, 0.95, 0.15), rgb("#E0A020")), (rect(0.05, 0.85, 0.95, 0.95), rgb("#E0A020"))])
    if name == "TrapProjectile":
        return render(24, 12, [(rect(0.0, 0.3, 0.7, 0.7), rgb("#8C6A4A")), (poly((0.7, 0.1), (1.0, 0.5), (0.7, 0.9)), rgb("#C0C0C8"))])
    if name == "DeathWall":
        layers = [(rect(0.0, 0.0, 1.0, 1.0), rgb("#402040"))]
        for i in range(4):
            y = 0.125 + 0.25 * i
            layers.append((poly((0.6, y - 0.1), (1.0, y), (0.6, y + 0.1)), rgb("#FF4060")))
        return render(32, 64, layers)
    if name == "RotatingWheel":
        layers = [(ring(0.5, 0.5, 0.36, 0.46), rgb("#8C6A4A"))]
        for a in range(4):
            t = a * math.pi / 4
            layers.append((line(0.5 - 0.4 * math.cos(t), 0.5 - 0.4 * math.sin(t), 0.5 + 0.4 * math.cos(t),
                                0.5 + 0.4 * math.sin(t), 0.05), rgb("#8C6A4A")))
        layers.append((circle(0.5, 0.5, 0.08), rgb("#404048")))
        return render(64, 64, layers)
    if name == "MovingPlatform":
        return render(64, 16, [(rect(0.0, 0.1, 1.0, 0.9), rgb("#4080C0")), (rect(0.0, 0.1, 1.0, 0.35), rgb("#80C0F0")),
                               (rect(0.1, 0.5, 0.2, 0.7), rgb("#F0D040")), (rect(0.8, 0.5, 0.9, 0.7), rgb("#F0D040"))])
    if name == "CrumblingGround":
        return render(64, 16, [(poly((0.0, 0.0), (1.0, 0.0), (1.0, 0.7), (0.8, 1.0), (0.6, 0.7), (0.4, 1.0), (0.2, 0.7), (0.0, 1.0)),
                                rgb("#A07850")), (line(0.3, 0.0, 0.38, 0.6, 0.05), rgb("#5A4030")),
                               (line(0.7, 0.0, 0.62, 0.6, 0.05), rgb("#5A4030"))])
    if name == "BalloonBomb":
        return render(32, 48, [(line(0.5, 0.66, 0.5, 1.0, 0.04), rgb("#E0E0E0")), (ellipse(0.5, 0.4, 0.4, 0.34), rgb("#30303A")),
                               (star(0.5, 0.4, 0.08, 0.2), rgb("#FF5030"))])
    if name == "RisingWater":
        return render(64, 32, [(rect(0.0, 0.2, 1.0, 1.0), rgb("#3070C0", 200)),
                               (poly((0.0, 0.2), (0.25, 0.05), (0.5, 0.2), (0.75, 0.05), (1.0, 0.2), (1.0, 0.3), (0.0, 0.3)),
                                rgb("#90D0FF", 220))])
    if name == "Pit":
        return render(64, 32, [(rect(0.0, 0.0, 1.0, 1.0), rgb("#201818")), (rect(0.0, 0.0, 1.0, 0.15), rgb("#5A4030"))])
    raise KeyError(name)


HAZARDS = ["Door", "Lever", "PressurePlate", "TrapSwitch", "ShootingTrap", "TrapProjectile", "DeathWall",
           "RotatingWheel", "MovingPlatform", "CrumblingGround", "BalloonBomb", "RisingWater", "Pit"]


def terrain(name):
    # Terrain pieces stretch over long floors and tall walls: bands along the stretch keep their look.
    if name == "Ground":
        layers = [(rect(0.0, 0.0, 1.0, 1.0), rgb("#8C6A4A")), (rect(0.0, 0.55, 1.0, 0.62), rgb("#7A5A3E")),
                  (rect(0.0, 0.0, 1.0, 0.3), rgb("#5BB040")), (rect(0.0, 0.3, 1.0, 0.36), rgb("#3E8A2E"))]
    elif name == "Platform":
        layers = [(rect(0.0, 0.0, 1.0, 1.0), rgb("#A07850")), (rect(0.0, 0.0, 1.0, 0.35), rgb("#6CC050")),
                  (rect(0.0, 0.85, 1.0, 1.0), rgb("#6E5038"))]
    else:
        layers = [(rect(0.0, 0.0, 1.0, 1.0), rgb("#70707C")), (rect(0.0, 0.0, 0.15, 1.0), rgb("#8A8A96")),
                  (rect(0.85, 0.0, 1.0, 1.0), rgb("#505058"))]
    pixels = render(32, 32, layers)
    # Pieces meet edge to edge: no rim.
    return [[p if p != RIM else (0, 0, 0, 0) for p in row] for row in pixels]


def end_flag():
    return render(32, 64, [(rect(0.16, 0.04, 0.24, 1.0), rgb("#D0D0D8")), (circle(0.2, 0.04, 0.06), rgb("#F0D040")),
                           (poly((0.24, 0.08), (0.95, 0.2), (0.24, 0.36)), rgb("#E83040")),
                           (star(0.45, 0.22, 0.03, 0.07), WHITE), (rect(0.05, 0.94, 0.35, 1.0), rgb("#606068"))])


def pictures():
    """Every picture by its path under content/sprites, without the .png."""
    made = {}
    for pose in ("Idle", "Run", "Jump", "Hit"):
        made[f"player/{pose}"] = lambda pose=pose: player(pose)
    made.update({"enemies/Bug": bug, "enemies/Butterfly": butterfly, "enemies/Slime": slime, "enemies/Ugly": ugly,
                 "enemies/Rhino": rhino, "enemies/ShellBug": shell_bug, "enemies/ShellBugBoss": lambda: shell_bug(True),
                 "enemies/Crab": crab, "enemies/TrainingDummy": training_dummy, "bosses/Skull": skull,
                 "bosses/Dragon": dragon, "bosses/Colossus": colossus})
    for gun, (body, tip, shape) in BULLETS.items():
        made[f"projectiles/{gun}Bullet"] = lambda b=body, t=tip, s=shape: bolt(rgb(b), rgb(t), s)
    made.update({"projectiles/Rocket": rocket, "projectiles/Missile": rocket, "projectiles/Grenade": grenade,
                 "projectiles/EnemyShot": lambda: enemy_shot(rgb("#E040E0"), rgb("#FFD0FF")),
                 "projectiles/SkullShot": lambda: enemy_shot(rgb("#40E0F0"), rgb("#F0FFFF")),
                 "projectiles/CrystalSpike": crystal_spike,
                 "collectibles/Coin": coin, "collectibles/Diamond": diamond,
                 "collectibles/WoodenBox": lambda: crate(rgb("#B08050"), rgb("#7A5030")),
                 "collectibles/MetalBox": lambda: crate(rgb("#A0A4B0"), rgb("#60646E")),
                 "collectibles/GoldenBox": lambda: crate(rgb("#F0C040"), rgb("#B08020"), WHITE),
                 "hazards_flat/Spikes": spikes, "level/EndFlag": end_flag})
    for name, (back, symbol) in EMBLEMS.items():
        made[f"emblems/{name}"] = lambda b=back, s=symbol: emblem(rgb(b), s)
    for name, colour in BALLOONS.items():
        made[f"balloons/{name}"] = lambda c=colour: balloon(c)
    for name in HAZARDS:
        made[f"hazards_flat/{name}"] = lambda n=name: hazard_flat(n)
    for name in ("Ground", "Platform", "Wall"):
        made[f"terrain/{name}"] = lambda n=name: terrain(n)
    return {path + ".png": png_bytes(make()) for path, make in sorted(made.items())}


def owned_pngs():
    return {f.relative_to(SPRITES).as_posix() for folder in OWNED for f in (SPRITES / folder).rglob("*.png")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report differences instead of writing")
    args = parser.parse_args()
    files = pictures()
    stale = owned_pngs() - set(files)
    if args.check:
        differ = [p for p, data in files.items() if not (SPRITES / p).is_file() or (SPRITES / p).read_bytes() != data]
        for path in differ + sorted(stale):
            print(f"differs from the generator: content/sprites/{path}")
        print(f"{len(files)} pictures checked")
        return 1 if differ or stale else 0
    for path in stale:
        (SPRITES / path).unlink()
    for path, data in files.items():
        target = SPRITES / path
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.is_file() or target.read_bytes() != data:
            target.write_bytes(data)
    total = sum(len(data) for data in files.values())
    print(f"{len(files)} pictures, {total // 1024} KiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
