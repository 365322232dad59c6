"""Draws the scenery of the start: the banks of cloud that cover every scene change, the title's backdrop, and the
rays, sparkles and suit pips that the splash and the loading screen animate."""

import math

from deck import SUITS, pip
from svg import (GOLD, GOLD_LIGHT, PAPER, RED, WHITE, circle, element, group, path, place, polar, radial_gradient,
                 rect, ring, save, sparkle)

STAGE_WIDTH, STAGE_HEIGHT = 540, 960
CLOUD = "#fbfdff"
CLOUD_SHADE = "#d9e6f2"
CLOUD_DEEP = "#b7cce2"
# The bank is wider than half the stage, so that the bodies of the two overlap where they meet; the puffs of its edge
# stay inside its frame.
BANK_WIDTH = 360
BODY_WIDTH = 280


def puffs(count, seed):
    """The round edge of a bank: circles down its inner side, each a little different from the last."""
    step = STAGE_HEIGHT / (count - 1)
    for i in range(count):
        wobble = math.sin(i * 2.3 + seed)
        yield 262 + 18 * (i % 2) + 8 * wobble, i * step + 14 * math.cos(i * 1.7 + seed), 58 + 8 * wobble


def shaded(shapes):
    """White shapes over two shadows that fall below them, the deeper one further."""
    return [group(*shapes(22), fill=CLOUD_DEEP), group(*shapes(10), fill=CLOUD_SHADE), group(*shapes(0), fill=CLOUD)]


def cluster(x, y, size):
    """A small cloud inside the bank: a few round tops on a flat base."""
    tops = [(-0.9, 0.15, 0.55), (-0.3, -0.3, 0.75), (0.4, -0.1, 0.65), (0.95, 0.25, 0.45)]

    def shapes(drop):
        base = rect(x - size * 1.3, y + drop, size * 2.6, size * 0.6, size * 0.3, None)
        return [base, *(circle(x + dx * size, y + dy * size + drop, r * size, None) for dx, dy, r in tops)]

    return shaded(shapes)


def cloud_bank(seed, clusters, mirrored):
    """A bank that enters from the left, or, mirrored, from the right. The two differ, so that their edges interlock
    where they meet."""
    edge = list(puffs(13, seed))

    def body(drop):
        return [rect(-20, -40 + drop, BODY_WIDTH + 20, STAGE_HEIGHT + 80, 0, None),
                *(circle(x, y + drop, r, None) for x, y, r in edge)]

    small = [cluster(x, y, size) for x, y, size in clusters]
    sky = element("defs", element("linearGradient", element("stop", offset=0, stop_color="#e4f2fb"),
                                  element("stop", offset=1, stop_color="#cfe3f3"), id="sky", x1=0, y1=0, x2=0, y2=1))
    # The sky-tinted body carries small clouds; the white puffs of its edge lead the way in.
    bank = [group(*body(22), fill=CLOUD_DEEP), group(*body(10), fill=CLOUD_SHADE), group(*body(0), fill="url(#sky)"),
            *(shape for shapes in small for shape in shapes),
            group(*(circle(x, y, r, None) for x, y, r in edge), fill=CLOUD)]
    return [sky, group(*bank, transform=f"translate({BANK_WIDTH} 0) scale(-1 1)") if mirrored else group(*bank)]


def title_backdrop():
    centre_x, centre_y = STAGE_WIDTH / 2, 330
    rays = ring(18, path(f"M0 0L{polar(900, -4)}L{polar(900, 4)}z", WHITE))
    glow = [circle(0, 0, radius, GOLD, fill_opacity=0.05) for radius in (230, 180, 140, 110)]
    suits = [pip(SUITS[(i * 3) % 4], x, y, size, fill=WHITE, fill_opacity=0.07, turn=turn)
             for i, (x, y, size, turn) in enumerate([(60, 120, 54, -18), (470, 90, 44, 14), (90, 610, 38, 22),
                                                      (480, 560, 58, -10), (140, 860, 46, 8), (420, 850, 40, -24),
                                                      (270, 720, 30, 0), (40, 400, 30, 12), (505, 330, 34, -6)])]
    return [radial_gradient("felt", "#23a47c", "#12775a", "#06362a", y=0.34, radius=0.75),
            rect(0, 0, STAGE_WIDTH, STAGE_HEIGHT, 0, "url(#felt)"),
            place(centre_x, centre_y, group(rays, fill_opacity=0.05), *glow), *suits]


def rays():
    """Thin beams that fade outwards, over a soft glow."""
    def fading(name, **geometry):
        stops = [element("stop", offset=offset, stop_color=GOLD_LIGHT, stop_opacity=opacity)
                 for offset, opacity in [(0, 0.7), (0.6, 0.18), (1, 0)]]
        return element("defs", element("radialGradient", *stops, id=name, **geometry))

    # The beams share one gradient about the centre, rather than one each across their own bounds.
    beams = ring(16, path(f"M0 0L{polar(100, -3.2)}A100 100 0 0 1 {polar(100, 3.2)}z", "url(#beam)"))
    return [fading("glow", cx=0.5, cy=0.5, r=0.5), fading("beam", cx=0, cy=0, r=100, gradientUnits="userSpaceOnUse"),
            rect(0, 0, 200, 200, 0, "url(#glow)", fill_opacity=0.45), place(100, 100, beams)]


def splash_sparkle():
    return [sparkle(20, 20, 20, GOLD), sparkle(20, 20, 8, PAPER)]


# The logo of assets/art/logo.svg in its three parts, upright, so that the splash can deal them one by one. Each
# keeps the logo's 200-unit frame; the cards turn about (100, 190).
LOGO_CARD = rect(56, 24, 88, 124, 11, PAPER, stroke="#d9cdb2", stroke_width=2)
LOGO_PARTS = {
    "logo-card-diamond": [LOGO_CARD, path("M74 34l9 12-9 12-9-12z", RED)],
    "logo-card-heart": [LOGO_CARD, path("M100 104C62 78 72 54 88 54q9 0 12 11 3-11 12-11c16 0 26 24-12 50z", RED)],
    "logo-coin": [circle(92, 148, 40, "#d4890f"), circle(92, 144, 40, GOLD),
                  circle(92, 144, 31, "none", stroke="#e9a41f", stroke_width=3),
                  path("M82 127v34M104 127l-21 19M91 140l14 21", "none", stroke="#9c5f06", stroke_width=8)],
}


def pips():
    for suit, name in zip(SUITS, ["clubs", "spades", "diamonds", "hearts"]):
        fill = PAPER if suit.ink != SUITS[2].ink else RED
        yield name, [pip(suit, 12, 12, 22, fill=fill)]


def main():
    save("scenery/cloud-bank-left", f"0 0 {BANK_WIDTH} {STAGE_HEIGHT}",
         *cloud_bank(0.4, [(70, 60, 46), (160, 230, 58), (50, 400, 52), (150, 560, 40), (60, 720, 60), (160, 880, 48)],
                     mirrored=False))
    save("scenery/cloud-bank-right", f"0 0 {BANK_WIDTH} {STAGE_HEIGHT}",
         *cloud_bank(2.9, [(150, 120, 52), (60, 300, 44), (160, 470, 56), (70, 640, 50), (150, 800, 42)],
                     mirrored=True))
    save("scenery/title-backdrop", f"0 0 {STAGE_WIDTH} {STAGE_HEIGHT}", *title_backdrop())
    save("scenery/rays", "0 0 200 200", *rays())
    save("scenery/sparkle", "0 0 40 40", *splash_sparkle())
    for name, shapes in LOGO_PARTS.items():
        save(f"scenery/{name}", "0 0 200 200", *shapes)
    for name, shapes in pips():
        save(f"scenery/pip-{name}", "0 0 24 24", *shapes)


if __name__ == "__main__":
    main()
