"""Draws the avatars that players pick for their profile, and the app's picture for a missing one.

Each avatar is a round badge: a paper rim, a disc in two tones and a figure. The server serves them as PNG pictures,
rasterised with rsvg-convert and named by the SHA-256 of their content, as a real server names what its cache may
verify; the "avatars" entry of the server's settings is written to match.
"""

import hashlib
import json
import re
import subprocess
import tempfile
from pathlib import Path

from deck import HEARTS, SPADES, glyph, pip
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, PAPER, RED, RED_DARK, WHITE, circle, downward_gradient, element,
                 ellipse, line, mirrored, path, place, radial_gradient, rect, ring, save, sparkle, star)

MEDIA = Path(__file__).resolve().parent.parent.parent / "src" / "local" / "server" / "media" / "avatars"
SETTINGS = MEDIA.parent.parent / "settings.json"
SIZE = 128
PIXELS = 256
VIEW_BOX = f"0 0 {SIZE} {SIZE}"
CENTRE = SIZE / 2


def badge(name, top, bottom, *figure):
    """The rim and the disc around the figure, which is drawn around the badge's centre."""
    return [downward_gradient(f"{name}Disc", top, bottom),
            circle(CENTRE, CENTRE + 2, 62, "#000", fill_opacity=0.12),
            circle(CENTRE, CENTRE, 62, PAPER),
            circle(CENTRE, CENTRE, 56, f"url(#{name}Disc)"),
            path("M20 52A46 46 0 0 1 76 18", "none", stroke=WHITE, stroke_width=5, stroke_opacity=0.22,
                 stroke_linecap="round"),
            place(CENTRE, CENTRE, *figure)]


def eyes(x, y, radius, iris=INK, glint=WHITE):
    return mirrored(circle(x, y, radius, iris), circle(x + radius * 0.35, y - radius * 0.4, radius * 0.38, glint))


# The animals.

def fox():
    orange, dark, cream = "#f08a2c", "#c25e16", "#fff3e0"
    return badge("fox", "#ffe6b3", "#f5b86b",
                 mirrored(path("M-30-14-34-46-8-26z", dark), path("M-27-18-30-40-12-26z", "#ffd7b0")),
                 path("M0-30C22-30 36-18 38 0 30 20 14 34 0 38-14 34-30 20-38 0-36-18-22-30 0-30z", orange),
                 path("M0 38C-10 34-24 22-34 4-22 8-10 16 0 16 10 16 22 8 34 4 24 22 10 34 0 38z", cream),
                 eyes(-13, -4, 5), ellipse(0, 16, 7, 5, INK),
                 line("M-5 24Q0 28 5 24", INK, 2.4))


def owl():
    brown, belly, gold = "#8a5a3b", "#d9b48c", "#f5b73b"
    return badge("owl", "#d7ecff", "#8fb9e6",
                 mirrored(path("M-18-30-30-46-30-22z", brown)),
                 ellipse(0, 4, 34, 40, brown),
                 ellipse(0, 18, 22, 24, belly),
                 *(line(f"M{x - 5} {y}Q{x} {y + 5} {x + 5} {y}", "#b08560", 2.2)
                   for x, y in ((-8, 14), (8, 14), (0, 22), (-8, 30), (8, 30))),
                 mirrored(circle(-14, -12, 13, WHITE), circle(-14, -12, 13, "none", stroke=gold, stroke_width=3)),
                 eyes(-14, -12, 6),
                 path("M-5-4H5L0 6z", gold))


def cat():
    grey, pale, pink = "#8c98a8", "#d6dde6", "#f6a6b2"
    return badge("cat", "#fde8f0", "#f3a9c4",
                 mirrored(path("M-32-6-30-44-6-28z", grey), path("M-27-12-26-36-12-27z", pink)),
                 ellipse(0, 4, 36, 32, grey),
                 ellipse(0, 16, 18, 13, pale),
                 mirrored(ellipse(-14, -2, 6, 7.5, "#9be27a"), ellipse(-14, -2, 2.2, 6.5, INK),
                          circle(-12, -5, 1.8, WHITE)),
                 path("M-4 9H4L0 14z", pink),
                 line("M0 14V18M0 18Q-5 22-9 19M0 18Q5 22 9 19", INK, 2),
                 mirrored(line("M-12 14H-36M-12 18-34 24", WHITE, 1.6, stroke_opacity=0.9)))


def frog():
    green, dark, cheek = "#5fc25a", "#3b8f3c", "#ff9aa8"
    return badge("frog", "#e9f9c9", "#a6dc7e",
                 mirrored(circle(-18, -20, 14, green), circle(-18, -20, 9, WHITE), circle(-17, -19, 5, INK),
                          circle(-15, -21, 1.8, WHITE)),
                 path("M-40 8C-40-14-22-18 0-18S40-14 40 8 22 34 0 34-40 30-40 8z", green),
                 mirrored(ellipse(-24, 12, 6, 4, cheek, fill_opacity=0.8)),
                 line("M-20 10Q0 26 20 10", dark, 3.4),
                 mirrored(circle(-5, -2, 1.8, dark)))


def penguin():
    black, white, orange = "#27343f", "#fdfdfb", "#f5a524"
    return badge("penguin", "#d8f3ff", "#7cc6ea",
                 ellipse(0, 6, 34, 40, black),
                 path("M0-22C14-22 22-10 22 4 22 24 12 38 0 38-12 38-22 24-22 4-22-10-14-22 0-22z", white),
                 mirrored(path("M-32-6Q-46 14-36 30-28 16-30-2z", black)),
                 eyes(-9, -6, 4),
                 path("M-7 3H7L0 12z", orange),
                 mirrored(ellipse(-10, 40, 9, 4, orange)))


def bear():
    brown, muzzle, inner = "#a8713f", "#e8c9a0", "#d9a06b"
    return badge("bear", "#fff1c9", "#f2c56b",
                 mirrored(circle(-26, -26, 12, brown), circle(-26, -26, 6, inner)),
                 circle(0, 2, 34, brown),
                 ellipse(0, 14, 16, 12, muzzle),
                 eyes(-13, -6, 4.5),
                 ellipse(0, 8, 6, 4.5, INK),
                 line("M0 12V17M0 17Q-4 21-8 18M0 17Q4 21 8 18", INK, 2.2))


# The cards.

def card(*face, turn=0):
    return place(0, 0, rect(-25, -35, 54, 74, 8, "#000", fill_opacity=0.18),
                 rect(-27, -37, 54, 74, 8, "#fffefb", stroke="#b3a584", stroke_width=2), *face, turn=turn)


def spade():
    return badge("spade", "#e3ecff", "#98b3ea",
                 card(glyph(0, -15, -22, SPADES.ink, scale=0.6), pip(SPADES, 0, 4, 38), turn=-8),
                 sparkle(36, -30, 6, WHITE))


def heart():
    return badge("heart", "#ffe3e3", "#f59a9a",
                 place(0, 2, pip(HEARTS, 0, 3, 66, fill=RED_DARK), pip(HEARTS, 0, 0, 66, fill=RED),
                       path("M-20-16Q-16-24-8-20", "none", stroke=WHITE, stroke_width=4, stroke_opacity=0.6,
                            stroke_linecap="round")),
                 sparkle(-34, -26, 6, WHITE), sparkle(32, 28, 4, WHITE))


def crown():
    outline = "M-34 20-40-18-18 0 0-28 18 0 40-18 34 20z"
    return badge("crown", "#ead9ff", "#a98ae6",
                 place(0, 4, path(outline, GOLD_DARK, stroke=GOLD_DARK, stroke_width=4)),
                 place(0, 0, path(outline, GOLD, stroke=GOLD, stroke_width=4)),
                 rect(-34, 16, 68, 10, 4, GOLD_DARK),
                 circle(0, 8, 6, RED), mirrored(circle(-20, 12, 4.5, "#3fa9f5")),
                 circle(0, -30, 5, GOLD_LIGHT), mirrored(circle(-40, -20, 5, GOLD_LIGHT)))


def jester():
    violet, teal = "#8b6cff", "#1fb39a"
    return badge("jester", "#fff0c7", "#ffc95e",
                 path("M0-8C-14-12-30-22-40-2-28-10-18-4-14 6z", violet),
                 path("M0-8C14-12 30-22 40-2 28-10 18-4 14 6z", teal),
                 path("M0-8C-6-22-2-36 8-42 4-28 8-16 10-6z", RED),
                 circle(-40, -2, 5, GOLD), circle(40, -2, 5, GOLD), circle(8, -42, 5, GOLD),
                 rect(-18, 2, 36, 8, 4, GOLD_DARK),
                 circle(0, 24, 16, "#ffe2c7"), eyes(-6, 22, 2.6),
                 line("M-6 30Q0 35 6 30", RED_DARK, 2.2))


def diamond():
    return badge("diamond", "#dcfbf4", "#72d9c3",
                 path("M-30-12-16-30H16L30-12 0 34z", "#8fe9ff"),
                 path("M-30-12H30L0 34z", "#4cc3e6"),
                 path("M-16-30-8-12H8L16-30z", "#c8f6ff"),
                 path("M-8-12 0 34 8-12z", "#2aa5d0"),
                 line("M-30-12H30M-16-30-8-12 0 34 8-12 16-30", WHITE, 1.4, stroke_opacity=0.7),
                 sparkle(26, -30, 7, WHITE), sparkle(-32, 20, 4, WHITE))


def ace():
    return badge("ace", "#d9f3e6", "#7fcba4",
                 place(-10, 2, card(glyph(0, -15, -22, SPADES.ink, scale=0.6), pip(SPADES, 0, 4, 30)), turn=-14),
                 place(12, 0, card(glyph(0, -15, -22, HEARTS.ink, scale=0.6), pip(HEARTS, 0, 4, 30)), turn=12))


# Good luck.

def clover():
    leaf = path("M0 0C-4-10-18-14-18-24-18-32-6-34 0-26 6-34 18-32 18-24 18-14 4-10 0 0z", "#3aa85a")
    return badge("clover", "#e6f8d8", "#9fd67f",
                 line("M2 4Q8 26 18 36", "#2c7a41", 5),
                 place(0, -2, ring(4, leaf, path("M0-6Q-4-16-10-20", "none", stroke="#7fd28f", stroke_width=2))),
                 circle(0, -2, 4, "#2c7a41"))


def shooting_star():
    return badge("star", "#2c3e8c", "#121d52",
                 path("M-44 26-6-6 2 6z", GOLD_LIGHT, fill_opacity=0.3),
                 path("M-38 40-4 0 4 10z", GOLD_LIGHT, fill_opacity=0.45),
                 path("M-26 46 0 8 6 14z", GOLD_LIGHT, fill_opacity=0.25),
                 place(6, -4, path(star(30, 13), GOLD_DARK), turn=8),
                 place(6, -7, path(star(30, 13), GOLD), turn=8),
                 sparkle(-28, -28, 5, WHITE), sparkle(34, 30, 4, WHITE), circle(30, -34, 2, WHITE))


def moon():
    return badge("moon", "#3b2d7a", "#1c1546",
                 path("M10-36A36 36 0 1 0 36 14 28 28 0 1 1 10-36z", GOLD_LIGHT),
                 circle(-14, 6, 4, "#f0cf6b"), circle(-2, 22, 3, "#f0cf6b"),
                 sparkle(24, -20, 6, WHITE), sparkle(32, 4, 3.5, WHITE), circle(14, -38, 2, WHITE))


def rocket():
    return badge("rocket", "#ffe1d6", "#ff9f82",
                 path("M-8 22Q-14 38 0 44 14 38 8 22z", GOLD),
                 path("M-4 22Q-6 32 0 36 6 32 4 22z", WHITE),
                 mirrored(path("M-12 6-26 20-22 28-10 20z", RED)),
                 path("M0-40C16-28 16 6 10 24H-10C-16 6-16-28 0-40z", "#f4f6fa"),
                 path("M0-40C8-34 12-26 13-18H-13C-12-26-8-34 0-40z", RED),
                 circle(0, -2, 8, "#3fa9f5", stroke="#9aa6b8", stroke_width=3))


def coin():
    rim, face = GOLD_DARK, GOLD
    return badge("coin", "#e0f4e6", "#7fcf9f",
                 circle(0, 3, 36, "#b8700a"), circle(0, 0, 36, rim), circle(0, 0, 31, face),
                 circle(0, 0, 24, "none", stroke=rim, stroke_width=2.4, stroke_opacity=0.6),
                 line("M-7-13V13M9-13-6 0.5 9 13", "#fff3c4", 5.5),
                 line("M-20-12A23 23 0 0 1-8-22", WHITE, 3, stroke_opacity=0.7),
                 sparkle(34, -30, 6, WHITE))


CATALOGUE = {
    "Animals": [fox, owl, cat, frog, penguin, bear],
    "Cards": [spade, heart, crown, jester, diamond, ace],
    "Lucky": [clover, shooting_star, moon, rocket, coin],
}


def unavailable():
    """What a tile shows without an avatar, or while its picture cannot be had: a quiet silhouette."""
    return [downward_gradient("noneDisc", "#dfe5e2", "#b9c4c0"),
            circle(32, 32, 31, PAPER), circle(32, 32, 28, "url(#noneDisc)"),
            circle(32, 25, 10, "#98a5a1"), path("M13 52C15 40 23 36 32 36S49 40 51 52A27 27 0 0 1 13 52z", "#98a5a1")]


def rasterise(svg_text, output):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as source:
        source.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-w", str(PIXELS), "-h", str(PIXELS), "-o", str(output), source.name],
                       check=True)
    finally:
        Path(source.name).unlink()


def svg_of(children):
    body = element("g", *children, stroke_linecap="round", stroke_linejoin="round")
    return element("svg", body, xmlns="http://www.w3.org/2000/svg", viewBox=VIEW_BOX) + "\n"


def named_by_hash(path):
    """Renames the file to the upper-case SHA-256 of its content, keeping its extension."""
    target = path.with_name(hashlib.sha256(path.read_bytes()).hexdigest().upper() + path.suffix)
    path.replace(target)
    return target.stem


def main():
    save("avatars/unavailable", "0 0 64 64", *unavailable())
    MEDIA.mkdir(parents=True, exist_ok=True)
    for old in MEDIA.iterdir():
        old.unlink()
    categories = []
    for category, drawings in CATALOGUE.items():
        avatars = []
        for sort, draw in enumerate(drawings, start=1):
            picture = MEDIA / f"{draw.__name__}.png"
            rasterise(svg_of(draw()), picture)
            avatars.append({"hash": named_by_hash(picture), "sort": sort})
        categories.append({"category": category, "avatars": avatars})
    write_catalogue(categories)
    for path in sorted(MEDIA.iterdir()):
        print(f"{path.name}: {path.stat().st_size} bytes")


def write_catalogue(categories):
    """Replaces the "avatars" entry of the server's settings, one category a line."""
    entries = ",\n".join(f'    {{ "category": {json.dumps(c["category"])}, "avatars": [\n' +
                         ",\n".join(f'      {{ "hash": "{a["hash"]}", "sort": {a["sort"]} }}' for a in c["avatars"]) +
                         "\n    ] }" for c in categories)
    settings = SETTINGS.read_text()
    settings = re.sub(r'  "avatars": \[\n.*?\n  \],\n', lambda _: f'  "avatars": [\n{entries}\n  ],\n', settings,
                      count=1, flags=re.S)
    SETTINGS.write_text(settings)

if __name__ == "__main__":
    main()
