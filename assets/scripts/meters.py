"""Draws the reward display's gauges: the burst on the party-power bolt, the flare that says a cash-out is ready, and
the quote's ticket."""

from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, PAPER, WHITE, circle, element, path, place, polar, rect, ring, save,
                 sparkle)

VIOLET_LIGHT = "#c9b8ff"
PINK = "#ff5f9e"


def point(radius, degrees):
    x, y = polar(radius, degrees).split()
    return float(x), float(y)


def ray(length, width, colour, **attributes):
    """A tapered ray from near the origin outwards, pointing up."""
    return path(f"M0 {-length}L{width / 2} -14 0 -10 {-width / 2} -14z", colour, **attributes)


def power_burst():
    """Long gold rays between short violet ones, a broken ring and a few sparks: a bolt going off."""
    long_rays = ring(8, ray(74, 11, GOLD_LIGHT))
    short_rays = place(0, 0, ring(8, ray(50, 7, VIOLET_LIGHT, fill_opacity=0.9)), turn=22.5)
    arcs = ring(6, path(f"M{polar(44, -18)}A44 44 0 0 1 {polar(44, 18)}", "none", stroke=WHITE, stroke_width=3.5,
                        stroke_opacity=0.85))
    sparks = [sparkle(*point(62, angle), size, colour)
              for angle, size, colour in ((30, 7, WHITE), (140, 5, GOLD_LIGHT), (250, 6, PINK), (320, 4, WHITE))]
    return [place(80, 80, long_rays, short_rays, arcs, *sparks)]


def flare():
    """A streak of light with a bright core, laid along a bar."""
    stops = [element("stop", offset=offset, stop_color=WHITE, stop_opacity=opacity)
             for offset, opacity in ((0, 0.95), (0.35, 0.55), (1, 0))]
    light = element("radialGradient", *stops, id="flareLight", cx=0.5, cy=0.5, r=0.5, fx=0.5, fy=0.5)
    return [element("defs", light), element("ellipse", cx=100, cy=30, rx=100, ry=30, fill="url(#flareLight)"),
            path("M100 4Q103 27 130 30 103 33 100 56 97 33 70 30 97 27 100 4z", WHITE),
            circle(100, 30, 7, GOLD_LIGHT)]


def ticket():
    """A paper ticket with notched ends and a dashed tear line near its left end."""
    notch = 9
    body = (f"M16 0H224A16 16 0 0 0 240 16V{32 - notch}A{notch} {notch} 0 0 0 240 {32 + notch}V48A16 16 0 0 0 224 64"
            f"H16A16 16 0 0 0 0 48V{32 + notch}A{notch} {notch} 0 0 0 0 {32 - notch}V16A16 16 0 0 0 16 0z")
    tear = "".join(f"M62 {y}V{y + 4}" for y in range(8, 58, 9))
    return [place(0, 4, path(body, GOLD_DARK)), path(body, PAPER),
            rect(24, 5, 192, 6, 3, WHITE, fill_opacity=0.7),
            path(tear, "none", stroke=GOLD, stroke_width=2.5)]


def main():
    pictures = {"power-burst": ("0 0 160 160", power_burst()), "flare": ("0 0 200 60", flare()),
                "ticket": ("0 0 240 68", ticket())}
    for name, (view_box, shapes) in pictures.items():
        save(f"meters/{name}", view_box, *shapes)


if __name__ == "__main__":
    main()
