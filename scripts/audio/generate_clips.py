#!/usr/bin/env python3
"""Writes the game's placeholder sounds and the clip lists of the sound bank.

Every event of content/audio/bank.json outside "Snapshot Events" gets clips
from its family (an enemy kind, the player's movement, guns, emblems,
balloons, hazards, UI, NPC, ambience): one timbre per family, one clip per
role within it (hit, death, shot, loop...). The music event gets one track
per "MusicSelector" value, the level one in three "NeutralVariation" variants.
The clip player's folders under content/audio/Sounds/ get their clips too.

Mono 16-bit WAVs at 22050 Hz; one-shots stay under a second and loops close
on themselves. The output depends on nothing but this file, so a re-run
reproduces the checked-in files: --check reports any difference instead of
writing.
"""

import argparse
import array
import io
import json
import math
import re
import sys
import wave
import zlib
from pathlib import Path

RATE = 22050
ROOT = Path(__file__).resolve().parents[2]
AUDIO = ROOT / "content" / "audio"
BANK = AUDIO / "bank.json"
# Folders whose WAVs this script owns: stale files there are removed.
OWNED = ["clips", "Sounds/JumpingVoice", "Sounds/KickingPunchingMovement", "Sounds/Gun"]
SNAPSHOTS = "event:/SFX/UI/Snapshot Events/"


class Noise:
    """A seeded linear congruential source, the same on every machine."""

    def __init__(self, seed):
        self.state = zlib.crc32(seed.encode()) or 1

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def osc(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(2 * math.pi * p)
    if shape == "triangle":
        return 4 * abs(p - 0.5) - 1
    if shape == "square":
        return math.tanh(4 * math.sin(2 * math.pi * p)) / math.tanh(4)
    # A saw from its first harmonics, which keeps it from aliasing at 22 kHz.
    return 0.6 * sum(math.sin(2 * math.pi * k * p) / k for k in range(1, 5))


# Family timbres: waveform, base pitch (Hz), noise share, vibrato depth.
FAMILIES = {
    "enm_blue_bug": ("square", 520, 0.2, 0.03),
    "enm_butterfly_small": ("sine", 880, 0.1, 0.05),
    "enm_colossus": ("saw", 90, 0.3, 0.0),
    "enm_crab": ("square", 300, 0.4, 0.0),
    "enm_dragon": ("saw", 70, 0.5, 0.02),
    "enm_large_butterfly": ("triangle", 440, 0.2, 0.04),
    "enm_rhino": ("saw", 110, 0.4, 0.01),
    "enm_shell_bug": ("triangle", 350, 0.3, 0.0),
    "enm_skull": ("square", 160, 0.3, 0.02),
    "enm_slime": ("sine", 200, 0.1, 0.08),
    "enm_ugly": ("saw", 240, 0.3, 0.03),
    "pc_move": ("triangle", 330, 0.3, 0.0),
    "pc_guns": ("square", 260, 0.5, 0.0),
    "pc_emblems": ("sine", 660, 0.05, 0.02),
    "balloons": ("sine", 500, 0.05, 0.0),
    "hazards": ("triangle", 180, 0.4, 0.0),
    "ui": ("sine", 1000, 0.0, 0.0),
    "npc": ("saw", 220, 0.05, 0.04),
    "amb": ("sine", 400, 0.8, 0.0),
    "clip_player": ("triangle", 300, 0.2, 0.02),
}

# One-shot gestures: seconds, start and end pitch (times the base), decay power, extra noise, attack seconds.
GESTURES = {
    "hit": (0.16, 1.6, 0.7, 2.5, 0.3, 0.002),
    "attack": (0.28, 0.8, 1.8, 1.5, 0.2, 0.02),
    "death": (0.6, 1.2, 0.35, 1.2, 0.1, 0.01),
    "move": (0.2, 0.7, 0.6, 3.0, 0.3, 0.003),
    "voice": (0.32, 1.0, 0.85, 1.0, 0.0, 0.03),
    "shot": (0.2, 3.0, 1.0, 2.0, 0.2, 0.001),
    "bullet": (0.3, 2.5, 2.2, 0.8, 0.4, 0.05),
    "impact": (0.15, 1.2, 0.4, 3.0, 0.5, 0.001),
    "explode": (0.7, 0.6, 0.2, 1.5, 0.7, 0.002),
    "jump": (0.22, 0.9, 1.8, 1.5, 0.1, 0.01),
    "swing": (0.25, 1.5, 1.5, 1.2, 0.6, 0.05),
    "land": (0.18, 0.6, 0.4, 3.0, 0.4, 0.002),
    "grab": (0.12, 1.5, 1.5, 3.0, 0.1, 0.002),
    "dash": (0.3, 1.2, 2.0, 1.2, 0.6, 0.03),
    "punch": (0.15, 1.0, 0.6, 2.5, 0.5, 0.002),
    "slam": (0.45, 0.8, 0.3, 1.5, 0.5, 0.005),
    "change": (0.12, 2.0, 2.0, 3.0, 0.0, 0.002),
    "click": (0.06, 1.0, 1.0, 4.0, 0.0, 0.001),
    "panel_in": (0.25, 0.8, 1.6, 1.5, 0.1, 0.01),
    "panel_out": (0.25, 1.6, 0.8, 1.5, 0.1, 0.01),
    "emblem": (0.6, 1.0, 2.0, 1.0, 0.0, 0.02),
    "bubble": (0.1, 1.5, 3.0, 2.0, 0.0, 0.002),
    "body": (0.4, 0.8, 0.7, 1.0, 0.2, 0.05),
}


def gesture(family, role, seed=""):
    shape, base, noise_share, vibrato = FAMILIES[family]
    seconds, start, end, decay, extra_noise, attack = GESTURES[role]
    rng = Noise(family + role + seed)
    frames = int(seconds * RATE)
    noise_level = min(0.9, noise_share + extra_noise)
    smooth = min(1.0, base * start / 4000.0 + 0.05)
    out, phase, low = [], 0.0, 0.0
    for i in range(frames):
        t = i / frames
        freq = base * start * (end / start) ** t * (1 + vibrato * math.sin(2 * math.pi * 7 * i / RATE))
        phase += freq / RATE
        low += (rng.next() - low) * smooth
        level = min(1.0, i / (attack * RATE)) * (1 - t) ** decay
        out.append(((1 - noise_level) * osc(shape, phase) + noise_level * 2 * low) * level)
    return out


def notes(family, pitches, step):
    """A short run of decaying notes (coin, match complete, NPC babble)."""
    shape, base, _, vibrato = FAMILIES[family]
    out = []
    for ratio in pitches:
        frames = int(step * RATE)
        phase = 0.0
        for i in range(frames):
            t = i / frames
            phase += base * ratio * (1 + vibrato * math.sin(2 * math.pi * 6 * i / RATE)) / RATE
            out.append(osc(shape, phase) * min(1.0, i / 60) * (1 - t) ** 2)
    return out


def looped_noise(rng, frames, smooth, fade):
    """Filtered noise whose end runs into its start: the tail is crossfaded over the head."""
    raw, low = [], 0.0
    for _ in range(frames + fade):
        low += (rng.next() - low) * smooth
        raw.append(low)
    out = raw[:frames]
    for i in range(fade):
        w = i / fade
        out[i] = raw[i] * w + raw[frames + i] * (1 - w)
    return out


def loop(family, role, seconds, pitch, tremolo_hz, tremolo_depth, noise_share, smooth=0.2, shape=None):
    """A seamless loop: every tone and tremolo runs a whole number of cycles."""
    family_shape, base, _, vibrato = FAMILIES[family]
    shape = shape or family_shape
    frames = int(seconds * RATE)
    cycles = max(1, round(base * pitch * seconds))
    tremolo_cycles = max(1, round(tremolo_hz * seconds))
    vibrato_cycles = max(1, round(5 * seconds))
    noise = looped_noise(Noise(family + role), frames, smooth, frames // 8)
    out = []
    for i in range(frames):
        t = i / frames
        phase = cycles * t + vibrato * cycles / (2 * math.pi * vibrato_cycles) * (
            1 - math.cos(2 * math.pi * vibrato_cycles * t))
        tremolo = 1 - tremolo_depth * 0.5 * (1 - math.cos(2 * math.pi * tremolo_cycles * t))
        out.append(((1 - noise_share) * osc(shape, phase) + noise_share * 3 * noise[i]) * tremolo)
    return out


def steps(family, seconds, count, seed):
    """A loop of footfalls, each over before the next, the last before the loop ends."""
    frames = int(seconds * RATE)
    out = [0.0] * frames
    step = gesture(family, "move", seed)
    for k in range(count):
        at = k * frames // count
        for i, s in enumerate(step[: frames // count]):
            out[at + i] += s
    return out


def chirps(rng, frames, count, pitch, length):
    """Bird or chime calls placed inside a loop so none runs past its end."""
    out = [0.0] * frames
    size = int(length * RATE)
    for k in range(count):
        at = int((k + 0.5 * (rng.next() + 1) * 0.8) * (frames - size) / count)
        f = pitch * (1 + 0.3 * rng.next())
        phase = 0.0
        for i in range(size):
            t = i / size
            phase += f * (1 + 0.5 * t) / RATE
            out[at + i] += 0.5 * math.sin(2 * math.pi * phase) * math.sin(math.pi * t) ** 2
    return out


def add(a, b, gain=1.0):
    return [x + gain * y for x, y in zip(a, b)]


# Music: (bpm, beats, root note (MIDI), scale, chord roots by half bar, lead degrees by eighth, lead shape, drums).
MINOR = [0, 2, 3, 5, 7, 8, 10]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
DORIAN = [0, 2, 3, 5, 7, 9, 10]
LEAD_A = [0, 2, 4, 2, 7, 4, 2, 1, 0, 2, 4, 5, 4, 2, 1, -1]
LEAD_B = [4, -1, 4, 5, 7, -1, 5, 4, 2, -1, 2, 4, 5, 4, 2, -1]
LEAD_C = [7, 6, 4, 6, 7, 9, 7, 4, 5, 4, 2, 4, 0, 2, 0, -1]
MUSIC = {
    "music_menu": (120, 8, 60, MAJOR, [0, 5, 3, 4], [0, 4, 7, 4, 5, 9, 7, 4, 3, 7, 5, 3, 4, 6, 8, 6], "triangle", "soft"),
    "music_level_1": (120, 8, 57, MINOR, [0, 5, 2, 6], LEAD_A, "square", "beat"),
    "music_level_2": (120, 8, 62, DORIAN, [0, 3, 0, 4], LEAD_B, "square", "beat"),
    "music_level_3": (120, 8, 64, MINOR, [0, 2, 5, 4], LEAD_C, "saw", "beat"),
    "music_pets": (90, 6, 65, MAJOR, [0, 3, 4], [0, -1, 2, 4, -1, 2, 5, -1, 4, 2, -1, 0], "sine", "none"),
    "music_online": (120, 8, 52, MINOR, [0, 0, 5, 6], [7, 7, 9, 7, 10, 9, 7, 5, 7, 7, 9, 11, 12, 11, 9, 7], "saw", "drive"),
}


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def degree(root, scale, d):
    octave, step = divmod(d, len(scale))
    return root + 12 * octave + scale[step]


def note_into(out, start, length, freq, shape, gain, decay):
    frames = min(int(length * RATE), len(out) - start)
    release = min(220, frames)
    phase = 0.0
    for i in range(frames):
        phase += freq / RATE
        level = min(1.0, i / 110) * math.exp(-decay * i / RATE) * min(1.0, (frames - i) / release)
        out[start + i] += gain * osc(shape, phase) * level


def music(name):
    bpm, beats, root, scale, chords, lead, lead_shape, drums = MUSIC[name]
    beat = 60.0 / bpm
    frames = int(round(beats * beat * RATE))
    out = [0.0] * frames
    rng = Noise(name)
    half_bar = frames // len(chords)
    for k, chord in enumerate(chords):
        bass = midi(degree(root - 24, scale, chord))
        pulses = 4 if drums == "drive" else 2
        for p in range(pulses):
            note_into(out, k * half_bar + p * half_bar // pulses, half_bar / pulses / RATE, bass, "triangle", 0.35, 3.0)
        for d in (0, 2, 4):
            note_into(out, k * half_bar, half_bar / RATE, midi(degree(root - 12, scale, chord + d)), "sine", 0.08, 1.0)
    eighth = frames // len(lead)
    for k, d in enumerate(lead):
        if d >= 0:
            note_into(out, k * eighth, eighth / RATE, midi(degree(root, scale, d)), lead_shape, 0.18, 4.0)
    if drums != "none":
        kick_every = 1 if drums != "soft" else 2
        for b in range(0, beats, kick_every):
            start, size = int(b * beat * RATE), int(0.12 * RATE)
            phase = 0.0
            for i in range(size):
                t = i / size
                phase += (120 - 80 * t) / RATE
                out[start + i] += 0.5 * math.sin(2 * math.pi * phase) * (1 - t) ** 2
        if drums != "soft":
            for h in range(beats * 2):
                start = int((h + 0.5) * beat / 2 * RATE) if drums == "beat" else int(h * beat / 2 * RATE)
                for i in range(int(0.03 * RATE)):
                    out[start + i] += 0.12 * rng.next() * (1 - i / (0.03 * RATE)) ** 3
    return out


def slug(text):
    return re.sub(r"[^a-z0-9]+", "_", text.lower()).strip("_")


def enemy_role(name, looping):
    if looping:
        return "loop"
    rules = [
        (("Bullet_Impact", "BulletImpact", "Bullet_Hit"), "impact"),
        (("Bullet",), "bullet"),
        (("Death", "Explode"), "death"),
        (("Hit", "Pain", "Absorb", "Nudge", "Jolt", "Stunned", "Wobble", "HeadShot"), "hit"),
        (("Shoot", "Lightning", "Gust", "Breath", "Thrower"), "shot"),
        (("Walk", "Run", "Fly", "Chase", "Jump", "Turn", "Take_Off", "Teleport", "Spawn", "Dash", "Summon", "Climbing"),
         "move"),
        (("Idle", "Sleep", "Wake", "Roar", "Monkey", "Upgrade", "Defence", "Shield"), "voice"),
    ]
    for words, role in rules:
        if any(word in name for word in words):
            return role
    return "attack"


def player_role(folder, name):
    table = {
        "Air": [("Swing", "swing"), ("", "jump")],
        "Grounded": [("Land", "land"), ("Death", "death"), ("Grab", "grab"), ("Idle", "idle_loop"),
                     ("Walk", "walk_loop"), ("Run", "run_loop")],
        "Feature": [("Coin", "coin"), ("_Hit", "hit"), ("Dash", "dash"), ("Punch", "punch"), ("Slam", "slam")],
    }
    for word, role in table[folder]:
        if word in name:
            return role
    raise SystemExit(f"no player sound role for {folder}/{name}")


def gun_role(folder, name, looping):
    if folder == "Guns":
        if looping:
            return "charge_loop"
        return "change" if "Change" in name else "fire"
    if looping:
        return "beam_loop"
    if "Explode" in name:
        return "explode"
    return "bullet_hit" if name.endswith("_Hit") else "bullet"


def family_and_role(path, event):
    """The family and role of an event, from its folder and name."""
    parts = path[len("event:/"):].split("/")
    name, looping = parts[-1], bool(event.get("loop"))
    if parts[0] == "Music":
        return "music", None
    if parts[:2] == ["SFX", "ENM"]:
        return "enm_" + slug(parts[2]), enemy_role(name, looping)
    if parts[:2] == ["SFX", "PC"] and parts[2] in ("Air", "Grounded", "Feature"):
        return "pc_move", player_role(parts[2], name)
    if parts[:2] == ["SFX", "PC"] and parts[2] in ("Guns", "Bullets"):
        return "pc_guns", gun_role(parts[2], name, looping)
    if parts[:3] == ["SFX", "PC", "Emblems"]:
        return "pc_emblems", "shield_loop" if looping else "emblem"
    if parts[:2] == ["SFX", "Features"]:
        return "balloons", "fast_loop" if "Fast" in name else "slow_loop"
    if parts[:2] == ["SFX", "Hazards"]:
        for word, role in (("Bullet_Hit", "impact"), ("Bullet", "bullet"), ("Shoot", "shot"), ("Body", "body")):
            if word in name:
                return "hazards", role
    if parts[:2] == ["SFX", "UI"]:
        if looping:
            return "ui", "glow_loop"
        if parts[2] == "Panels":
            if "Match_Complete" in name:
                return "ui", "complete"
            return "ui", "panel_out" if name.endswith("_Out") else "panel_in"
        return "ui", "click"
    if parts[0] == "NPC":
        return "npc", "bubble" if "Bubble" in name else "voice"
    if parts[0] == "AMB":
        return "amb", slug(name[len("AMB_"):]) + "_loop"
    raise SystemExit(f"no sound family for {path}")


# Loops by (family, role): seconds, pitch (times the base), tremolo Hz and depth, noise share, noise smoothing.
LOOPS = {
    ("enm_dragon", "loop"): (1.0, 1.0, 3, 0.8, 0.6, 0.05),
    ("pc_guns", "charge_loop"): (0.5, 1.0, 8, 0.3, 0.3, 0.3),
    ("pc_guns", "beam_loop"): (0.5, 2.0, 16, 0.4, 0.5, 0.5),
    ("pc_emblems", "shield_loop"): (1.0, 0.5, 2, 0.4, 0.1, 0.2),
    ("balloons", "fast_loop"): (0.5, 1.5, 6, 0.5, 0.4, 0.3),
    ("balloons", "slow_loop"): (1.0, 0.8, 2, 0.5, 0.4, 0.1),
    ("ui", "glow_loop"): (1.0, 1.5, 2, 0.6, 0.0, 0.1),
    ("pc_move", "idle_loop"): (1.0, 0.3, 1, 0.7, 0.8, 0.03),
    ("amb", "forest_dragonfly_fly_loop"): (0.5, 0.6, 20, 0.5, 0.3, 0.5),
    ("amb", "forest_gold_fairy_fly_loop"): (0.5, 4.0, 6, 0.7, 0.1, 0.5),
    ("amb", "forest_wasp_fly_loop"): (0.5, 0.55, 30, 0.3, 0.2, 0.4),
}
BEDS = {  # ambience beds: noise smoothing, calls per loop and their pitch, and a drone pitch (times the base).
    "main_menu_loop": (0.04, 2, 1400, 0.5),
    "japanese_garden_main_loop": (0.02, 3, 2200, 0.75),
    "forest_main_loop": (0.08, 4, 3000, 0.0),
    "pets_scene_loop": (0.03, 2, 1700, 1.0),
}


# Roles that reuse another role's gesture.
GESTURE_OF = {"fire": "shot", "bullet_hit": "impact"}


def make_clip(family, role):
    if (family, role) in LOOPS:
        seconds, pitch, hz, depth, noise_share, smooth = LOOPS[(family, role)]
        return loop(family, role, seconds, pitch, hz, depth, noise_share, smooth)
    if family == "amb":
        smooth, calls, call_pitch, drone = BEDS[role]
        frames = 2 * RATE
        rng = Noise(role)
        bed = [0.4 * x for x in looped_noise(rng, frames, smooth, frames // 8)]
        bed = add(bed, chirps(rng, frames, calls, call_pitch, 0.25))
        if drone:
            bed = add(bed, loop(family, role, 2.0, drone, 1, 0.5, 0.0, shape="sine"), 0.15)
        return bed
    if role == "walk_loop":
        return steps(family, 1.0, 2, "walk")
    if role == "run_loop":
        return steps(family, 0.6, 2, "run")
    if role == "coin":
        return notes(family, [3.0, 4.0], 0.12)
    if role == "complete":
        return notes(family, [0.5, 0.63, 0.75, 1.0], 0.16)
    if family == "npc" and role == "voice":
        return notes(family, [1.0, 1.2, 0.9, 1.1, 0.8], 0.09)
    return gesture(family, GESTURE_OF.get(role, role))


CLIP_PLAYER = {
    "Sounds/JumpingVoice/jumping_voice_1": lambda: gesture("clip_player", "jump", "1"),
    "Sounds/JumpingVoice/jumping_voice_2": lambda: [0.8 * x for x in gesture("clip_player", "voice", "2")],
    "Sounds/KickingPunchingMovement/kicking_punching_1": lambda: gesture("clip_player", "swing", "1"),
    "Sounds/Gun/gun_1": lambda: gesture("clip_player", "shot", "1"),
}

MUSIC_TRACKS = [
    ({"MusicSelector": 1}, "music_menu"),
    ({"MusicSelector": 2, "NeutralVariation": 1}, "music_level_1"),
    ({"MusicSelector": 2, "NeutralVariation": 2}, "music_level_2"),
    ({"MusicSelector": 2, "NeutralVariation": 3}, "music_level_3"),
    ({"MusicSelector": 3}, "music_pets"),
    ({"MusicSelector": 4}, "music_online"),
]


def wav_bytes(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    data = array.array("h", (int(round(s / top * peak * 32767)) for s in samples))
    if sys.byteorder == "big":
        data.byteswap()
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())
    return buffer.getvalue()


def dumps(value):
    """The bank's one-line style: { "key": value, ... } and [a, b]."""
    if isinstance(value, dict):
        if not value:
            return "{}"
        return "{ " + ", ".join(f"{json.dumps(k)}: {dumps(v)}" for k, v in value.items()) + " }"
    if isinstance(value, list):
        return "[" + ", ".join(dumps(v) for v in value) + "]"
    return json.dumps(value)


EVENT_LINE = re.compile(r'^(\s*)("event:/[^"]*"): (\{.*\})(,?)$')


def build():
    """Every file this script owns, by path under content/audio, and the new bank text."""
    files = {}
    lines = []
    for line in BANK.read_text().splitlines():
        match = EVENT_LINE.match(line)
        if not match:
            lines.append(line)
            continue
        indent, key, body, comma = match.groups()
        path = json.loads(key)
        event = json.loads(body)
        if path.startswith(SNAPSHOTS):
            lines.append(line)
            continue
        family, role = family_and_role(path, event)
        if family == "music":
            event.pop("clips", None)
            event["tracks"] = []
            for when, name in MUSIC_TRACKS:
                clip = f"clips/music/{name}.wav"
                files.setdefault(clip, lambda name=name: wav_bytes(music(name), 0.7))
                event["tracks"].append({"when": when, "clips": [clip]})
        else:
            clip = f"clips/{family}/{family}_{role}.wav"
            files.setdefault(clip, lambda family=family, role=role: wav_bytes(make_clip(family, role), 0.8))
            event["clips"] = [clip]
        lines.append(f"{indent}{key}: {dumps(event)}{comma}")
    for name, make in CLIP_PLAYER.items():
        files[name + ".wav"] = lambda make=make: wav_bytes(make(), 0.8)
    return {path: make() for path, make in sorted(files.items())}, "\n".join(lines) + "\n"


def owned_wavs():
    found = set()
    for folder in OWNED:
        for file in (AUDIO / folder).rglob("*.wav"):
            found.add(file.relative_to(AUDIO).as_posix())
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report differences instead of writing")
    args = parser.parse_args()
    files, bank = build()
    stale = owned_wavs() - set(files)
    if args.check:
        differ = [p for p, data in files.items() if not (AUDIO / p).is_file() or (AUDIO / p).read_bytes() != data]
        if BANK.read_text() != bank:
            differ.append("bank.json")
        for path in differ + sorted(stale):
            print(f"differs from the generator: content/audio/{path}")
        print(f"{len(files)} clips checked")
        return 1 if differ or stale else 0
    for path in stale:
        (AUDIO / path).unlink()
    for path, data in files.items():
        target = AUDIO / path
        target.parent.mkdir(parents=True, exist_ok=True)
        if not target.is_file() or target.read_bytes() != data:
            target.write_bytes(data)
    BANK.write_text(bank)
    total = sum(len(data) for data in files.values())
    print(f"{len(files)} clips, {total // 1024} KiB; bank.json clip lists updated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
