#!/usr/bin/env python3
"""Lays out the story levels from their designers' sources.

A source under content/levels/ names a scene, lists its terrain pieces in
order from left to right (each a level-building component with its
settings) and the things placed in it. The builder walks the pieces along a
cursor (the ground's surface point where the next piece starts), writes each
piece as an object carrying its component, the parts that component's
settings describe and their colliders and terrain pictures, and adds the
common parts of every story level: the end flag (before the player, so the
sounds that look for it find it), the player, the camera rig and the shared
roots of content/levels/Common.json. The output depends on nothing but the
sources and this file: --check reports a scene that differs instead of
writing it.
"""

import argparse
import json
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "content" / "levels"
SCENES = ROOT / "content" / "scenes"
COMMON = SOURCES / "Common.json"

# The level-building components' defaults, so a source only gives what it changes.
DEFAULTS = {"midNumber": 1, "middlePartLength": 1.0, "intersticeLength": 1.4, "pitLength": 5.0,
            "incrementHeightValue": 5, "wallNumber": 1, "rampPartOffsetX": 2.0, "rampPartOffsetY": 1.0,
            "middlePartOffsetX": 0.0, "middlePartOffsetY": 0.0, "lastPartOffsetX": 0.0, "lastPartOffsetY": 0.0,
            "addGaps": False, "isWall": False, "amplitude": 0.0, "frequency": 0.0, "offset": 0.0,
            "numberOfPoints": 0, "positionY": 0.0}
KINDS = ("PlatformManager", "PitManager", "RampManager", "CurveManager", "DipsAndHills", "WallManager")
WALL_WIDTH = 1.0  # one wall part is a block this wide and incrementHeightValue tall
PIT_DEPTH = 4.0  # a pit's floor lies this far below the banks
STRIP = 0.25  # slopes are drawn as upright strips this wide under their collider
TURF = 1.5  # the ground picture covers this much of a part's top; soil of its colour fills below
SOIL = "#8C6A4A"
GROUND = "sprites/terrain/Ground"
PLATFORM = "sprites/terrain/Platform"
WALL = "sprites/terrain/Wall"


class SourceError(Exception):
    pass


def num(value):
    # Whole numbers print as such, the rest rounded so a re-run writes the same text.
    value = round(float(value), 6)
    return int(value) if value == int(value) else value


def vec(x, y):
    return [num(x), num(y), 0]


def sprite(picture, w, h, order=0):
    fields = {"sprite": picture, "size": [num(w), num(h)], "color": "#FFFFFF"}
    if order:
        fields["sortingOrder"] = order
    return {"type": "SpriteRenderer", "fields": fields}


def turfed(entry, w, h):
    """Gives a ground part its look: the ground picture stretched over a tall part would make a thick
    band of grass, so the picture covers the top and plain soil the rest."""
    if h <= TURF:
        entry["components"].append(sprite(GROUND, w, h))
        return entry
    entry["components"].append({"type": "SpriteRenderer", "fields": {"size": [num(w), num(h)], "color": SOIL}})
    entry.setdefault("children", []).append({"name": "Turf", "transform": {"position": vec(0, (h - TURF) / 2)},
                                             "components": [sprite(GROUND, w, TURF, 1)]})
    return entry


def block(oid, name, cx, cy, w, h, picture=GROUND, tag="Ground"):
    """A solid terrain part: box collider and picture of the same size, centred."""
    entry = {"id": oid, "name": name, "tag": tag, "layer": "3DObject", "transform": {"position": vec(cx, cy)},
             "components": [{"type": "BoxCollider2D", "fields": {"size": [num(w), num(h)]}}]}
    if picture == GROUND:
        return turfed(entry, w, h)
    entry["components"].append(sprite(picture, w, h))
    return entry


def slope(oid, name, points, bottom):
    """A walkable surface through `points` (local x, y), filled down to `bottom`, drawn as strips."""
    path = [[num(x), num(y)] for x, y in points] + [[num(points[-1][0]), num(bottom)], [num(points[0][0]), num(bottom)]]
    strips = []
    x0, x1 = points[0][0], points[-1][0]
    count = max(1, math.ceil((x1 - x0) / STRIP - 1e-9))
    width = (x1 - x0) / count
    for i in range(count):
        cx = x0 + (i + 0.5) * width
        top = surface_at(points, cx)
        strips.append(turfed({"name": f"{name} fill {i + 1}", "transform": {"position": vec(cx, (top + bottom) / 2)},
                              "components": []}, width, top - bottom))
    return {"id": oid, "name": name, "tag": "Ground", "layer": "3DObject",
            "components": [{"type": "PolygonCollider2D", "fields": {"paths": [path]}}], "children": strips}


def surface_at(points, x):
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        if xa <= x <= xb:
            return ya if xb == xa else ya + (yb - ya) * (x - xa) / (xb - xa)
    return points[-1][1]


class Layout:
    """The pieces laid so far and the ground's surface profile, for placing things on it."""

    def __init__(self, bottom):
        self.bottom = bottom
        self.x = 0.0
        self.y = 0.0
        self.profile = []  # (x0, x1, y0, y1) stretches of walkable top

    def top(self, x0, x1, y0, y1=None):
        self.profile.append((x0, x1, y0, y0 if y1 is None else y1))

    def ground_at(self, x):
        for x0, x1, y0, y1 in self.profile:
            if x0 <= x <= x1:
                return y0 if x1 == x0 else y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        raise SourceError(f"no ground at x {num(x)} to stand a thing on")


def lay_platform(s, lay, pid, ox, oy):
    """First part, midNumber middle parts of middlePartLength (intersticeLength apart with addGaps,
    each raised by middlePartOffsetX/Y on the last), third part shifted by lastPartOffsetX/Y."""
    length, n = s["middlePartLength"], s["midNumber"]
    gap = s["intersticeLength"] if s["addGaps"] else 0.0
    parts, middles = [], []
    x, y = 0.0, 0.0

    def part(oid, name, w, dy=0.0, dx=0.0):
        nonlocal x, y
        x += dx
        y += dy
        depth = y - (lay.bottom - oy)
        parts.append(block(oid, name, x + w / 2, y - depth / 2, w, depth))
        lay.top(ox + x, ox + x + w, oy + y)
        x += w

    part(f"{pid}_first", "First part", length)
    for i in range(n):
        part(f"{pid}_mid{i + 1}", f"Middle part {i + 1}", length, s["middlePartOffsetY"] if i else 0.0,
             (gap + s["middlePartOffsetX"]) if i else 0.0)
        middles.append(f"{pid}_mid{i + 1}")
    part(f"{pid}_third", "Third part", length, s["lastPartOffsetY"], s["lastPartOffsetX"])
    refs = {"firstPart": f"{pid}_first", "middleParts": middles, "thirdPart": f"{pid}_third",
            "boxCollider": f"{pid}_first", "boxColliderMiddlePart": middles[0] if middles else None}
    return parts, refs, x, y


def lay_pit(s, lay, pid, ox, oy):
    """A bank of middlePartLength, a pit of pitLength with spikes on its floor, the far bank."""
    length, pit = s["middlePartLength"], s["pitLength"]
    depth = -(lay.bottom - oy)
    floor = -PIT_DEPTH
    parts = [block(f"{pid}_first", "First part", length / 2, -depth / 2, length, depth)]
    lay.top(ox, ox + length, oy)
    floor_depth = floor - (lay.bottom - oy)
    parts.append(block(f"{pid}_floor", "Pit floor", length + pit / 2, floor - floor_depth / 2, pit, floor_depth))
    spikes = []
    count = max(1, math.floor(pit / 2))
    for i in range(count):
        w = pit / count
        spikes.append({"template": "templates/hazards/Spikes", "name": f"Spikes {i + 1}",
                       "transform": {"position": vec(length + (i + 0.5) * w, floor + 0.25)},
                       "components": [{"type": "BoxCollider2D", "fields": {"size": [num(w), 0.5]}},
                                      {"type": "SpriteRenderer", "fields": {"size": [num(w), 0.5]}}]})
    parts.append({"id": f"{pid}_pit", "template": "templates/hazards/Pit", "transform": {"position": vec(
        length + pit / 2, floor + 0.1)}, "components": [
        {"type": "BoxCollider", "fields": {"size": [num(pit), 1, 2]}},
        {"type": "SpriteRenderer", "fields": {"size": [num(pit), 0.2]}}]})
    parts += spikes
    parts.append(block(f"{pid}_third", "Third part", length * 1.5 + pit, -depth / 2, length, depth))
    lay.top(ox + length + pit, ox + 2 * length + pit, oy)
    refs = {"firstPart": f"{pid}_first", "middleParts": [f"{pid}_floor"], "thirdPart": f"{pid}_third",
            "boxCollider": f"{pid}_first", "boxCollider2": f"{pid}_third", "boxColliderMiddlePart": f"{pid}_floor"}
    return parts, refs, 2 * length + pit, 0.0


def lay_ramp(s, lay, pid, ox, oy):
    """A flat part, midNumber ramp parts each rising rampPartOffsetY over rampPartOffsetX, a flat top."""
    length, n = s["middlePartLength"], s["midNumber"]
    dx, dy = s["rampPartOffsetX"], s["rampPartOffsetY"]
    if dx <= 0:
        raise SourceError("a ramp needs rampPartOffsetX above 0")
    depth = -(lay.bottom - oy)
    parts = [block(f"{pid}_first", "First part", length / 2, -depth / 2, length, depth)]
    lay.top(ox, ox + length, oy)
    middles = []
    for i in range(n):
        x0, y0 = length + i * dx, i * dy
        parts.append(slope(f"{pid}_mid{i + 1}", f"Ramp part {i + 1}", [(x0, y0), (x0 + dx, y0 + dy)], -depth))
        lay.top(ox + x0, ox + x0 + dx, oy + y0, oy + y0 + dy)
        middles.append(f"{pid}_mid{i + 1}")
    x, y = length + n * dx, n * dy
    top_depth = y + depth
    parts.append(block(f"{pid}_third", "Third part", x + length / 2, y - top_depth / 2, length, top_depth))
    lay.top(ox + x, ox + x + length, oy + y)
    refs = {"firstPart": f"{pid}_first", "middleParts": middles, "thirdPart": f"{pid}_third",
            "boxCollider": f"{pid}_first", "boxCollider2": f"{pid}_third",
            "rampColliderObject": middles[0] if middles else None}
    return parts, refs, x + length, y


def lay_curve(s, lay, pid, ox, oy):
    """midNumber parts of middlePartLength whose surface follows amplitude * sin(frequency * x + offset),
    x from the piece's start, lifted so the curve starts at the cursor."""
    length, n = s["middlePartLength"], s["midNumber"]
    a, f, o = s["amplitude"], s["frequency"], s["offset"]

    def height(x):
        return a * (math.sin(f * x + o) - math.sin(o))

    depth = -(lay.bottom - oy)
    parts, middles = [], []
    for i in range(n):
        x0, x1 = i * length, (i + 1) * length
        steps = max(1, math.ceil(length / STRIP - 1e-9))
        points = [(x0 + (x1 - x0) * k / steps, height(x0 + (x1 - x0) * k / steps)) for k in range(steps + 1)]
        parts.append(slope(f"{pid}_mid{i + 1}", f"Curve part {i + 1}", points, -depth))
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            lay.top(ox + xa, ox + xb, oy + ya, oy + yb)
        middles.append(f"{pid}_mid{i + 1}")
    refs = {"middleParts": middles}
    return parts, refs, n * length, height(n * length)


def lay_dips(s, lay, pid, ox, oy):
    """A dip (positionY below 0) or hill (above) over midNumber * middlePartLength: the surface runs
    through the start, middle and end points as a parabola sampled at numberOfPoints points."""
    span = s["midNumber"] * s["middlePartLength"]
    count = max(3, s["numberOfPoints"])
    h = s["positionY"]
    if lay.bottom - oy >= min(0.0, h):
        raise SourceError("a dip reaches below the level's bottom")
    points = []
    for k in range(count):
        t = k / (count - 1)
        points.append((span * t, 4 * h * t * (1 - t)))
    depth = -(lay.bottom - oy)
    parts = [slope(f"{pid}_slope", "Slope", points, -depth)]
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        lay.top(ox + xa, ox + xb, oy + ya, oy + yb)
    for key, name, x in (("startPoint", "Start point", 0.0), ("middlePoint", "Middle point", span / 2),
                         ("endPoint", "End point", span)):
        parts.append({"id": f"{pid}_{key}", "name": name, "transform": {"position": vec(x, surface_at(points, x))}})
    refs = {"startPoint": f"{pid}_startPoint", "middlePoint": f"{pid}_middlePoint", "endPoint": f"{pid}_endPoint",
            "slopeObject": f"{pid}_slope", "numberOfPoints": count,
            "positions": [[num(x), num(y), 0] for x, y in points]}
    return parts, refs, span, 0.0


def lay_wall(s, lay, pid, ox, oy):
    """wallNumber parts of incrementHeightValue stacked on the ground, one WALL_WIDTH wide, on a
    ground part of the same width; the ground goes on at the same height behind it."""
    n, step = s["wallNumber"], s["incrementHeightValue"]
    if n < 1 or step <= 0:
        raise SourceError("a wall needs wallNumber 1 or more and incrementHeightValue above 0")
    depth = -(lay.bottom - oy)
    tag = "Wall" if s["isWall"] else "Ground"
    parts = [block(f"{pid}_base", "Wall base", WALL_WIDTH / 2, -depth / 2, WALL_WIDTH, depth)]
    walls = []
    for i in range(n):
        parts.append(block(f"{pid}_wall{i + 1}", f"Wall part {i + 1}", WALL_WIDTH / 2, (i + 0.5) * step, WALL_WIDTH,
                           step, WALL, tag))
        walls.append(f"{pid}_wall{i + 1}")
    lay.top(ox, ox + WALL_WIDTH, oy + n * step)
    return parts, {"wallParts": walls, "wallObject": walls[-1]}, WALL_WIDTH, 0.0


LAYERS = {"PlatformManager": lay_platform, "PitManager": lay_pit, "RampManager": lay_ramp,
          "CurveManager": lay_curve, "DipsAndHills": lay_dips, "WallManager": lay_wall}


def piece(entry, index, lay):
    kind = entry.get("type")
    if kind not in LAYERS:
        raise SourceError(f"piece {index + 1}: unknown type {kind!r} (one of {', '.join(KINDS)})")
    given = entry.get("fields", {})
    unknown = set(given) - set(DEFAULTS)
    if unknown:
        raise SourceError(f"piece {index + 1}: unknown settings {', '.join(sorted(unknown))}")
    settings = {**DEFAULTS, **given}
    if settings["midNumber"] < 0 or settings["middlePartLength"] <= 0:
        raise SourceError(f"piece {index + 1}: midNumber below 0 or middlePartLength not above 0")
    dx, dy = entry.get("offset", [0, 0])
    ox, oy = lay.x + dx, lay.y + dy
    pid = f"piece{index + 1}"
    laid_before = len(lay.profile)
    try:
        parts, refs, advance, rise = LAYERS[kind](settings, lay, pid, ox, oy)
    except SourceError as error:
        raise SourceError(f"piece {index + 1}: {error}") from None
    # Rounded so that a curve ending where it began leaves no float dust in the next piece's sizes.
    lay.x, lay.y = round(ox + advance, 4), round(oy + rise, 4)
    fields = dict(given)
    fields.update({k: v for k, v in refs.items() if v is not None})
    if kind != "WallManager":  # the wall is no platform run and keeps no bounds
        bottom = lay.bottom - oy
        top = max(y - oy for _, _, y0, y1 in lay.profile[laid_before:] for y in (y0, y1))
        fields["globalBounds"] = {"center": vec(advance / 2, (top + bottom) / 2),
                                  "extents": vec(advance / 2, (top - bottom) / 2)}
    name = entry.get("name", f"{kind} {index + 1}")
    return {"id": pid, "name": name, "transform": {"position": vec(ox, oy)},
            "components": [{"type": kind, "fields": fields}], "children": parts}


def thing(entry, lay):
    """A placed thing: a scene entry whose "at" is [x, y], or [x] to stand "up" above the ground there."""
    entry = dict(entry)
    at = entry.pop("at", None)
    up = entry.pop("up", 0.0)
    if at is None:
        return entry
    x = at[0]
    y = at[1] if len(at) > 1 else lay.ground_at(x) + up
    transform = dict(entry.get("transform", {}))
    transform["position"] = vec(x, y)
    entry["transform"] = transform
    return entry


def end_flag(x, lay, final):
    y = lay.ground_at(x)
    # The demo's last flag shows the demo-completed pop-up and goes back to the menu.
    flag = {"type": "FlagPole_Temp", "fields": {"isFinalLevel": True}} if final else {"type": "FlagPole_Temp"}
    return {"name": "FlagpoleTemp", "transform": {"position": vec(x, y + 2)},
            "components": [{"type": "BoxCollider2D", "fields": {"size": [1.2, 4], "isTrigger": True}},
                           sprite("sprites/level/EndFlag", 2, 4), flag, {"type": "AnalyticsTracker"}]}


def build(source, common):
    lay = Layout(source.get("bottom", -12.0))
    lay.x, lay.y = source.get("origin", [0.0, 0.0])
    start_x = lay.x
    pieces = [piece(entry, i, lay) for i, entry in enumerate(source.get("pieces", []))]
    if not pieces:
        raise SourceError("a level needs at least one piece")
    end_x = lay.x
    height = max(y for _, _, y0, y1 in lay.profile for y in (y0, y1))
    sides = [block("leftEdge", "Left wall", start_x - 0.5, height / 2 + 4, 1, height + 8 - 2 * lay.bottom, WALL,
                   "World"),
             block("rightEdge", "Right wall", end_x + 0.5, height / 2 + 4, 1, height + 8 - 2 * lay.bottom, WALL,
                   "World")]
    player_x = source.get("playerStart", start_x + 2)
    player = {"template": "templates/Player", "id": "player",
              "transform": {"position": vec(player_x, lay.ground_at(player_x) + 1.5)},
              "components": [{"type": "PlayerController", "fields": {"gameplayUIPrefab": "templates/GameplayUI"}}]}
    camera = source.get("camera", {})
    rig = {"template": "templates/CameraRig", "components": [{"type": "CameraFollowPOI", "fields": {
        "m_playerObj": "player", "m_levelClampValues": [num(start_x + 10), num(end_x - 8)],
        "m_CameraClampValuesY": camera.get("clampY", [-1, 1])}}],
        "overrides": [{"path": "Main Camera", "components": [
            {"type": "Camera", "fields": {"backgroundColor": camera.get("background", "#9ED3F2")}}]}]}
    flag_x = source.get("flag")
    if flag_x is None:
        raise SourceError("a level needs its end flag's x (\"flag\")")
    things = [thing(entry, lay) for entry in source.get("things", [])]
    roots = (common.get("before", []) + [end_flag(flag_x, lay, source.get("finalLevel", False)), player, rig] + source.get("scenery", []) +
             pieces + sides + things + common.get("after", []))
    return {"roots": roots}


def text_of(scene):
    return json.dumps(scene, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report differences instead of writing")
    parser.add_argument("sources", nargs="*", help="level sources (default: every one under content/levels)")
    args = parser.parse_args()
    try:
        common = json.loads(COMMON.read_text())
    except (OSError, ValueError) as error:
        print(f"build_levels: cannot read {COMMON}: {error}", file=sys.stderr)
        return 1
    paths = [Path(p) for p in args.sources] or sorted(p for p in SOURCES.glob("*.json") if p != COMMON)
    failed = False
    for path in paths:
        try:
            source = json.loads(path.read_text())
            names = source.get("scene")
            # One layout under several names: the loader reaches a map button's level under its ID
            # before the progress cache renumbers the list and under its position after.
            names = [names] if isinstance(names, str) else names
            if not names or not all(isinstance(n, str) and n for n in names):
                raise SourceError('a level needs its scene name ("scene": a name or a list of names)')
            text = text_of(build(source, common))
        except (OSError, ValueError, KeyError, TypeError, SourceError) as error:
            print(f"build_levels: {path.name}: {error}", file=sys.stderr)
            failed = True
            continue
        for name in names:
            target = SCENES / f"{name}.json"
            if args.check:
                if not target.exists() or target.read_text() != text:
                    print(f"build_levels: {target.name} differs from what {path.name} lays out", file=sys.stderr)
                    failed = True
            else:
                target.write_text(text)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
