"""Draws the Lightning wallets' icons, and the offer pictures that the server serves for a promoted wallet.

The wallets are invented: Voltpurse, Sparkfly and Ember, and the two ways without an app, the manual invoice and the
website. The icons are SVG in the app's art; the offer pictures are PNG in the server's media, drawn as the
cross-promotion banners are and titled by GStreamer in Quicksand.
"""


import promotion
from svg import GOLD, GOLD_LIGHT, INK, PAPER, PAPER_SHADE, WHITE, circle, downward_gradient, group, path, place, rect, save

MEDIA = promotion.MEDIA.parent / "wallets"

BOLT = "M3-15-9 2H-1L-4 15 9-3H1z"


def tile(name, top, bottom, *picture):
    """A rounded square with a soft top light, as app icons are."""
    save(f"wallets/{name}", "0 0 64 64",
         downward_gradient(f"{name}-face", top, bottom),
         rect(2, 3, 60, 60, 15, "#000", fill_opacity=0.16),
         rect(2, 1, 60, 60, 15, f"url(#{name}-face)"),
         rect(6, 4, 52, 22, 11, WHITE, fill_opacity=0.12),
         *picture)


def voltpurse():
    purse = [path("M14 25Q14 19 20 19H44Q50 19 50 25V45Q50 51 44 51H20Q14 51 14 45z", PAPER),
             path("M22 19Q22 11 32 11 42 11 42 19", "none", stroke=PAPER, stroke_width=3.4),
             place(32, 35, path(BOLT, GOLD, stroke="#b8860b", stroke_width=1.2), scale=0.78)]
    tile("voltpurse", "#8b6cff", "#4b2fb8", *purse)


def sparkfly():
    wings = [place(32, 30, path("M0 0C-10-14-22-8-18 2-15 9-6 8 0 0z", WHITE, fill_opacity=0.85)),
             place(32, 30, path("M0 0C10-14 22-8 18 2 15 9 6 8 0 0z", WHITE, fill_opacity=0.85))]
    glow = [circle(32, 40, 12, GOLD_LIGHT, fill_opacity=0.45), circle(32, 40, 7.5, GOLD),
            path("M32 24V33", "none", stroke=INK, stroke_width=3)]
    sparks = [circle(14, 50, 2, GOLD_LIGHT), circle(50, 48, 2.4, GOLD_LIGHT), circle(47, 14, 1.6, GOLD_LIGHT)]
    tile("sparkfly", "#ff9b3d", "#d9531e", *wings, *glow, *sparks)


def ember():
    flame = [path("M32 10C40 20 48 26 48 38A16 16 0 0 1 16 38C16 30 21 26 24 20 26 27 29 29 31 29 29 22 30 16 32 10z",
                  "#ffd36b"),
             path("M32 30C37 35 40 38 40 43A8 8 0 0 1 24 43C24 38 28 35 32 30z", WHITE),
             place(32, 43, path(BOLT, "#d9531e"), scale=0.4)]
    tile("emberln", "#e2504c", "#8e1f2b", *flame)


def manual():
    sheet = [rect(17, 12, 26, 34, 5, PAPER_SHADE), rect(22, 17, 26, 34, 5, PAPER),
             group(*[path(f"M27 {y}H{43 - 4 * (i % 2)}", "none", stroke="#9aa8ab", stroke_width=2.4)
                     for i, y in enumerate([25, 31, 37, 43])])]
    tile("manual", "#5b6f73", "#21343b", *sheet)


def web():
    globe = [circle(32, 32, 17, "none", stroke=PAPER, stroke_width=3.2),
             path("M15 32H49M32 15C24 24 24 40 32 49M32 15C40 24 40 40 32 49", "none", stroke=PAPER, stroke_width=2.6),
             path("M19 23H45M19 41H45", "none", stroke=PAPER, stroke_width=2)]
    tile("web", "#1fa871", "#127650", *globe)


def lightning_scene(canvas, t):
    """Gold coins with a glint, drifting over a night sky."""
    for i in range(11):
        x = canvas.width * ((i * 0.37 + 0.06) % 1)
        y = canvas.height * (0.3 + 0.45 * ((i * 0.29 + t * 0.2) % 1))
        r = canvas.height * (0.06 + 0.025 * (i % 3))
        canvas.disc(x + 2, y + 3, r, promotion.rgb("#1c1060"))
        canvas.disc(x, y, r, promotion.rgb("#d4890f"))
        canvas.disc(x, y - r * 0.08, r * 0.88, promotion.rgb("#ffc63f"))
        canvas.disc(x - r * 0.32, y - r * 0.34, r * 0.22, promotion.rgb("#ffe493"))


OFFERS = {
    "banner": {"size": (420, 140), "title": "Voltpurse", "line": "500 bonus sats"},
    "detail": {"size": (420, 300), "title": "Bonus sats", "line": "500 more sats with Voltpurse"},
    "cashout": {"size": (420, 300), "title": "Thanks!", "line": "Your bonus is on its way"},
}


def offer_picture(kind):
    offer = OFFERS[kind]
    width, height = offer["size"]
    canvas = promotion.Canvas(width, height, promotion.rgb("#6a4ff0"), promotion.rgb("#2a1a7a"))
    lightning_scene(canvas, 0.8 + len(kind) * 0.3)
    promotion.bands(canvas, promotion.rgb("#2a1a7a"), 0.26)
    size, pad = (22, 8) if height < 200 else (30, 14)
    promotion.encode(canvas.bytes(), width, height, 1, 1,
                     f"{promotion.overlay(offer['title'], offer['line'], size, pad)} ! videoconvert ! "
                     f"pngenc compression-level=9 snapshot=true", MEDIA / f"voltpurse-{kind}.png")


def main():
    voltpurse()
    sparkfly()
    ember()
    manual()
    web()
    MEDIA.mkdir(parents=True, exist_ok=True)
    for kind in OFFERS:
        offer_picture(kind)


if __name__ == "__main__":
    main()
