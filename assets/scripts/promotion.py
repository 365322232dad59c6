"""Draws the banners and short clips with which the dashboard advertises the maker's other games.

Python here has no imaging library: the frames are drawn into raw RGB buffers by hand, and GStreamer lays the titles
over them in Quicksand and encodes them, as PNG pictures and VP8 WebM clips. The server names some of the files by the
SHA-256 of their content, as real servers do, in upper- or lower-case hex.
"""

import hashlib
import math
import subprocess
from pathlib import Path

MEDIA = Path(__file__).resolve().parent.parent.parent / "src" / "local" / "server" / "media" / "promo"

CLIP_SIZE = 192
CLIP_FPS = 12
CLIP_SECONDS = 3


def rgb(hex_colour):
    value = hex_colour.lstrip("#")
    return tuple(int(value[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


class Canvas:
    """Rows of RGB bytes; shapes are clipped to the canvas."""

    def __init__(self, width, height, top, bottom):
        self.width, self.height = width, height
        self.rows = [bytearray(bytes(mix(top, bottom, y / max(1, height - 1))) * width) for y in range(height)]

    def rect(self, x, y, w, h, colour):
        x0, x1 = max(0, round(x)), min(self.width, round(x + w))
        if x1 <= x0:
            return
        run = bytes(colour) * (x1 - x0)
        for row in range(max(0, round(y)), min(self.height, round(y + h))):
            self.rows[row][3 * x0:3 * x1] = run

    def rounded(self, x, y, w, h, r, colour):
        for row in range(max(0, round(y)), min(self.height, round(y + h))):
            dy = max(0.0, max(y + r - row - 0.5, row + 0.5 - (y + h - r)))
            inset = r - math.sqrt(max(0.0, r * r - dy * dy)) if dy > 0 else 0
            self.rect(x + inset, row, w - 2 * inset, 1, colour)

    def disc(self, cx, cy, r, colour):
        for row in range(max(0, math.floor(cy - r)), min(self.height, math.ceil(cy + r))):
            dy = row + 0.5 - cy
            half = math.sqrt(max(0.0, r * r - dy * dy))
            self.rect(cx - half, row, 2 * half, 1, colour)

    def bytes(self):
        return b"".join(self.rows)


# The invented games: a look each, drawn by one function of the canvas and the time in seconds.
def mahjong(canvas, t):
    tile, shade, marks = rgb("#fffaf0"), rgb("#cdbf9f"), [rgb("#e2504c"), rgb("#1fa871"), rgb("#2c6fb5")]
    size = canvas.height / 4
    for column in range(-1, round(canvas.width / size) + 2):
        for row in range(3):
            x = (column * size * 0.9 + t * size * 0.6) % (canvas.width + size) - size
            y = canvas.height * 0.18 + row * size * 0.95 + math.sin(t * 2 + column) * size * 0.06
            canvas.rounded(x + 3, y + 4, size * 0.78, size * 0.86, size * 0.12, shade)
            canvas.rounded(x, y, size * 0.78, size * 0.86, size * 0.12, tile)
            canvas.disc(x + size * 0.39, y + size * 0.43, size * 0.18, marks[(column + row) % 3])


def bubbles(canvas, t):
    colours = [rgb("#ff5f9e"), rgb("#ffc63f"), rgb("#62d2ff"), rgb("#8bf07a"), rgb("#ffffff")]
    for i in range(14):
        r = canvas.height * (0.05 + 0.03 * (i % 4))
        x = canvas.width * ((i * 0.379) % 1) + math.sin(t * 1.7 + i) * r * 0.6
        y = canvas.height + r - ((t * 0.35 + i * 0.173) % 1.2) * (canvas.height + 2 * r)
        canvas.disc(x, y, r, colours[i % len(colours)])
        canvas.disc(x - r * 0.35, y - r * 0.35, r * 0.22, rgb("#ffffff"))


def garden(canvas, t):
    soil, stem, petals = rgb("#5b3b22"), rgb("#2e8b3e"), [rgb("#ffc63f"), rgb("#ff7b6b"), rgb("#ffffff")]
    canvas.rect(0, canvas.height * 0.82, canvas.width, canvas.height * 0.18, soil)
    for i in range(5):
        grown = min(1.0, max(0.0, t * 0.55 - i * 0.12))
        x = canvas.width * (0.12 + 0.19 * i)
        height = canvas.height * 0.5 * grown
        canvas.rect(x - 2, canvas.height * 0.82 - height, 4, height, stem)
        if grown > 0.3:
            r = canvas.height * 0.07 * min(1.0, (grown - 0.3) / 0.5)
            top = canvas.height * 0.82 - height
            for k in range(6):
                angle = k * math.tau / 6 + t
                canvas.disc(x + math.cos(angle) * r, top + math.sin(angle) * r, r * 0.75, petals[i % 3])
            canvas.disc(x, top, r * 0.6, rgb("#ffe493"))


def solitaire(canvas, t):
    card, edge, red, ink = rgb("#fffaf0"), rgb("#cdbf9f"), rgb("#e2504c"), rgb("#21343b")
    w, h = canvas.height * 0.3, canvas.height * 0.42
    for i in range(5):
        x = canvas.width * 0.5 - w * 2.2 + i * w * 0.9
        y = canvas.height * 0.3 + math.sin(t * 2 + i * 0.8) * h * 0.08
        canvas.rounded(x + 2, y + 3, w, h, w * 0.12, edge)
        canvas.rounded(x, y, w, h, w * 0.12, card)
        canvas.disc(x + w * 0.5, y + h * 0.5, w * 0.2, red if i % 2 else ink)


GAMES = {
    "mahjong": {"title": "Keltrum Mahjong", "line": "Match the tiles", "top": "#14795a", "bottom": "#083d30", "draw": mahjong},
    "bubbles": {"title": "Keltrum Bubbles", "line": "Pop to earn", "top": "#8b6cff", "bottom": "#3b2a8c", "draw": bubbles},
    "garden": {"title": "Keltrum Word Garden", "line": "Grow your words", "top": "#9fe3ff", "bottom": "#3f9bd6", "draw": garden},
    "solitaire": {"title": "Keltrum Solitaire", "line": "Play Klondike", "top": "#1fa871", "bottom": "#127650", "draw": solitaire},
}


def overlay(title, line, size, pad):
    """Two text overlays: the title in the band at the top, the game's line in the band at the bottom."""
    first = (f'textoverlay text="{title}" font-desc="Quicksand Bold {size}" valignment=top halignment=center '
             f'ypad={pad} draw-shadow=true auto-resize=false')
    second = (f'textoverlay text="{line}" font-desc="Quicksand Medium {round(size * 0.65)}" valignment=bottom '
              f'halignment=center ypad={pad} draw-shadow=false auto-resize=false')
    return f"{first} ! {second}"


def bands(canvas, colour, share):
    """Calm room above and below the picture, so that the titles read on any of it."""
    canvas.rect(0, 0, canvas.width, canvas.height * share, colour)
    canvas.rect(0, canvas.height * (1 - share * 0.8), canvas.width, canvas.height * share * 0.8, colour)


def encode(raw, width, height, frames, fps, pipeline_tail, output):
    command = (f"gst-launch-1.0 -q fdsrc fd=0 blocksize={width * height * 3} ! rawvideoparse format=rgb "
               f"width={width} height={height} framerate={fps}/1 ! videoconvert ! {pipeline_tail} "
               f"! filesink location={output}")
    subprocess.run(command, shell=True, input=raw, check=True)


def banner(name, width, height, output):
    game = GAMES[name]
    canvas = Canvas(width, height, rgb(game["top"]), rgb(game["bottom"]))
    game["draw"](canvas, 1.3)
    bands(canvas, rgb(game["bottom"]), 0.24)
    size, pad = (26, 10) if width > 300 else (13, 5)
    encode(canvas.bytes(), width, height, 1, 1,
           f"{overlay(game['title'], game['line'], size, pad)} ! videoconvert ! pngenc compression-level=9 snapshot=true",
           output)


def clip(name, output):
    game = GAMES[name]
    frames = []
    for frame in range(CLIP_FPS * CLIP_SECONDS):
        canvas = Canvas(CLIP_SIZE, CLIP_SIZE, rgb(game["top"]), rgb(game["bottom"]))
        game["draw"](canvas, frame / CLIP_FPS)
        bands(canvas, rgb(game["bottom"]), 0.16)
        frames.append(canvas.bytes())
    encode(b"".join(frames), CLIP_SIZE, CLIP_SIZE, len(frames), CLIP_FPS,
           f"{overlay(game['title'], game['line'], 11, 4)} ! videoconvert ! vp8enc target-bitrate=90000 deadline=0 "
           f"threads=1 keyframe-max-dist=36 ! webmmux", output)


def named_by_hash(path, upper):
    """Renames the file to the SHA-256 of its content, keeping its extension."""
    digest = hashlib.sha256(path.read_bytes()).hexdigest()
    target = path.with_name((digest.upper() if upper else digest) + path.suffix)
    path.replace(target)
    return target


def main():
    MEDIA.mkdir(parents=True, exist_ok=True)
    for old in MEDIA.iterdir():
        old.unlink()
    banner("bubbles", 480, 200, MEDIA / "top-bubbles.png")
    for name in ["mahjong", "bubbles", "garden", "solitaire"]:
        banner(name, 232, 120, MEDIA / f"small-{name}.png")
    for name in ["mahjong", "bubbles", "garden"]:
        clip(name, MEDIA / f"clip-{name}.webm")
    named_by_hash(MEDIA / "small-garden.png", upper=True)
    named_by_hash(MEDIA / "clip-bubbles.webm", upper=False)
    named_by_hash(MEDIA / "clip-garden.webm", upper=True)
    for path in sorted(MEDIA.iterdir()):
        print(f"{path.name}: {path.stat().st_size} bytes")


if __name__ == "__main__":
    main()
