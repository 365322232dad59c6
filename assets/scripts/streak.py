"""Draws the streak programme's pictures: a badge for each tier (bronze, silver, gold, emerald, amethyst) and a plain one
for a tier without its own, the mascot Kindle in parts that its clips move, and the backdrop of each tier behind it."""

from svg import (WHITE, circle, downward_gradient, element, ellipse, group, line, mirrored, path, place, polar,
                 radial_gradient, ring, save, sparkle, star)

BADGE = 120
MASCOT = 160
BACKDROP = (320, 220)

# Light, mid and dark tones of each tier's metal or stone, and the colour of its star.
TIERS = [
    ("bronze", "#f4b27a", "#c8783d", "#7f4419", "#ffe1c2"),
    ("silver", "#f4f7fb", "#b8c3d1", "#6b7889", "#ffffff"),
    ("gold", "#ffe493", "#ffc63f", "#b8700a", "#fff6d6"),
    ("emerald", "#b9f0d8", "#34c78f", "#0f5e40", "#eafff5"),
    ("amethyst", "#ece5ff", "#a78bfa", "#4b2fb8", "#ffffff"),
]
DEFAULT = ("plain", "#d5dde0", "#9aa9ae", "#5b6f73", "#eef3f4")


def glow_gradient(name):
    """White at the centre, fading out to the edge."""
    stops = [element("stop", offset=0, stop_color=WHITE, stop_opacity=0.9),
             element("stop", offset=1, stop_color=WHITE, stop_opacity=0)]
    return element("defs", element("radialGradient", *stops, id=name, cx=0.5, cy=0.5, r=0.5, fx=0.5, fy=0.5))


def shading(name, light, mid, dark):
    return [downward_gradient(f"{name}Face", light, mid), downward_gradient(f"{name}Rim", mid, dark)]


def bronze(name, light, mid, dark, glow):
    """A round medal with one star."""
    return [*shading(name, light, mid, dark),
            circle(0, 4, 50, dark), circle(0, 0, 50, f"url(#{name}Rim)"), circle(0, 0, 40, f"url(#{name}Face)"),
            circle(0, 0, 33, "none", stroke=light, stroke_width=2, stroke_opacity=0.8),
            place(0, 4, path(star(21, 9), dark)), place(0, 1, path(star(21, 9), glow, stroke=glow, stroke_width=2)),
            line("M-24-26Q-30-12-27 2", WHITE, 4, stroke_opacity=0.55)]


def silver(name, light, mid, dark, glow):
    """A shield with two chevrons under a star."""
    shield = "M0-52L42-38Q44 14 0 52-44 14-42-38z"
    inner = "M0-42L33-31Q34 10 0 41-34 10-33-31z"
    return [*shading(name, light, mid, dark),
            place(0, 4, path(shield, dark)), path(shield, f"url(#{name}Rim)"), path(inner, f"url(#{name}Face)"),
            line("M-18 6L0 18 18 6", dark, 6), line("M-18 20L0 32 18 20", dark, 6),
            place(0, -14, path(star(15, 6.5), glow, stroke=mid, stroke_width=2)),
            line("M-24-26Q-27-6-22 10", WHITE, 4, stroke_opacity=0.7)]


def gold(name, light, mid, dark, glow):
    """A medal with points like a sun, hung on a ribbon."""
    rays = ring(16, path(f"M0 0L{polar(56, -8)}L{polar(46, 0)}L{polar(56, 8)}z", mid))
    return [*shading(name, light, mid, dark),
            path("M-30 20L-40 58-26 52-18 62-10 26z", "#e2504c"), path("M30 20L40 58 26 52 18 62 10 26z", "#a9302f"),
            place(0, 3, rays), group(rays, fill_opacity=0.2),
            circle(0, 3, 40, dark), circle(0, 0, 40, f"url(#{name}Rim)"), circle(0, 0, 31, f"url(#{name}Face)"),
            place(0, 3, path(star(19, 8), dark)), place(0, 0, path(star(19, 8), glow, stroke=glow, stroke_width=2)),
            sparkle(34, -36, 7, WHITE)]


def emerald(name, light, mid, dark, glow):
    """A cut hexagonal stone in a gold setting."""
    outline = "M0-52L45-26V26L0 52-45 26V-26z"
    table = "M0-30L26-15V15L0 30-26 15V-15z"
    facets = [path("M0-52L45-26 26-15 0-30z", light, fill_opacity=0.8),
              path("M45-26V26L26 15V-15z", dark, fill_opacity=0.5),
              path("M45 26L0 52V30L26 15z", dark, fill_opacity=0.75),
              path("M0 52L-45 26-26 15 0 30z", dark, fill_opacity=0.6),
              path("M-45 26V-26L-26-15V15z", light, fill_opacity=0.45),
              path("M-45-26L0-52V-30L-26-15z", WHITE, fill_opacity=0.55)]
    return [*shading(name, light, mid, dark),
            place(0, 4, path("M0-57L50-29V29L0 57-50 29V-29z", "#b8700a")),
            path("M0-57L50-29V29L0 57-50 29V-29z", "#ffc63f"), path(outline, f"url(#{name}Face)"), *facets,
            path(table, mid), path("M0-30L26-15 0-4-26-15z", light, fill_opacity=0.7),
            place(0, 4, path(star(12, 5), glow)), sparkle(-30, -40, 6, WHITE), sparkle(38, 34, 5, WHITE)]


def amethyst(name, light, mid, dark, glow):
    """A brilliant under a small crown."""
    stone = "M-44-8L-26-30H26L44-8 0 50z"
    facets = [path("M-26-30H26L14-8H-14z", light), path("M-44-8L-26-30-14-8z", WHITE, fill_opacity=0.7),
              path("M44-8L26-30 14-8z", mid), path("M-44-8H-14L0 50z", mid, fill_opacity=0.85),
              path("M-14-8H14L0 50z", light, fill_opacity=0.9), path("M14-8H44L0 50z", dark, fill_opacity=0.8)]
    crown = [path("M-24-34L-28-52-12-42 0-58 12-42 28-52 24-34z", "#ffc63f", stroke="#b8700a", stroke_width=2.5),
             circle(0, -58, 4, "#e2504c"), circle(-28, -52, 3, "#ffe493"), circle(28, -52, 3, "#ffe493")]
    return [*shading(name, light, mid, dark),
            glow_gradient(f"{name}Glow"), ellipse(0, 0, 56, 56, f"url(#{name}Glow)", fill_opacity=0.6),
            place(0, 6, path(stone, dark, fill_opacity=0.5)), path(stone, f"url(#{name}Face)"), *facets,
            path(stone, "none", stroke=dark, stroke_width=2.5), *crown,
            sparkle(-40, 30, 7, WHITE), sparkle(42, -30, 8, WHITE), sparkle(30, 40, 4, glow)]


def plain(name, light, mid, dark, glow):
    """A tier without a badge of its own: a blank disc with a dotted ring."""
    dots = ring(12, circle(0, -33, 2.4, dark))
    return [*shading(name, light, mid, dark),
            circle(0, 4, 46, dark), circle(0, 0, 46, f"url(#{name}Rim)"), circle(0, 0, 38, f"url(#{name}Face)"),
            dots, place(0, 0, path(star(16, 7), glow, stroke=mid, stroke_width=2))]


def badge(shape, tier):
    name, light, mid, dark, glow = tier
    return place(BADGE / 2, BADGE / 2, *shape(name, light, mid, dark, glow))


def halo():
    """The light behind a highlighted badge, tinted by the screen."""
    return [glow_gradient("halo"), circle(BADGE / 2, BADGE / 2, 60, "url(#halo)")]


# Kindle, an ember that has become a round little creature: a warm body, a flickering tuft, big eyes, stubby arms
# and feet. Each part is a picture of its own, all in one frame of MASCOT units with the body's centre at (80, 92).
EMBER = "#ff8a3d"
EMBER_LIGHT = "#ffc46b"
EMBER_DARK = "#d4561f"
CHEEK = "#ff5f6f"
EYE = "#2b1d2e"


def mascot_body():
    return [radial_gradient("ember", EMBER_LIGHT, EMBER, EMBER_DARK, y=0.35, radius=0.75),
            ellipse(80, 148, 40, 7, "#000", fill_opacity=0.18),
            ellipse(80, 92, 50, 48, "url(#ember)"),
            ellipse(80, 106, 30, 24, "#ffe0a8", fill_opacity=0.55),
            line("M48 70Q54 56 68 50", WHITE, 5, stroke_opacity=0.5),
            mirrored_about(80, ellipse(-28, 0, 8, 5, CHEEK, fill_opacity=0.55), y=104)]


def mirrored_about(x, *children, y=0):
    return place(x, y, mirrored(*children))


def mascot_tuft():
    flame = "M80 54C62 50 60 30 72 16 72 28 78 30 80 22 82 12 90 6 98 2 94 16 102 24 100 36 98 48 90 54 80 54z"
    inner = "M80 52C72 50 70 40 76 32 77 38 81 38 82 34 84 30 88 28 90 26 90 34 94 40 92 46 90 50 86 52 80 52z"
    return [path(flame, EMBER_DARK), path(flame, EMBER, transform="translate(0 -2)"), path(inner, "#ffe493")]


def mascot_eyes():
    return [mirrored_about(80, ellipse(-17, 0, 9, 12, EYE), circle(-14, -5, 3.6, WHITE), circle(-20, 4, 1.6, WHITE),
                           y=86)]


def mascot_closed_eyes():
    """The eyes shut, for blinks and the happiest moments."""
    return [mirrored_about(80, line("M-26 2Q-17-7-8 2", EYE, 4), y=86)]


def mascot_mouth():
    return [path("M70 104Q80 116 90 104Q80 108 70 104z", EYE), ellipse(80, 110, 5, 2.6, CHEEK)]


def mascot_arm():
    """The left arm, hinged at (0, 0) on the body's side; the right is the same picture mirrored."""
    return [ellipse(-15, 6, 13, 9, EMBER_DARK, transform="rotate(-25 -15 6)"),
            ellipse(-15, 4, 12, 8, EMBER, transform="rotate(-25 -15 4)")]


def mascot_foot():
    return [ellipse(0, 0, 14, 8, EMBER_DARK), ellipse(0, -2, 12, 6, EMBER)]


def backdrop(tier_index, tier):
    """The stage behind Kindle: a sky of the tier's colours, hills, a glow where Kindle stands and, for every tier
    reached, one more star."""
    name, light, mid, dark, glow = tier
    width, height = BACKDROP
    stars = [sparkle(40 + 60 * i, 36 + 14 * (i % 2), 9, glow) for i in range(tier_index + 1)]
    return [downward_gradient(f"{name}Sky", dark, mid),
            glow_gradient(f"{name}Spot"),
            element_rect(width, height, f"url(#{name}Sky)"),
            ellipse(width / 2, height * 0.7, 110, 60, f"url(#{name}Spot)", fill_opacity=0.5),
            path(f"M0 {height - 46}Q80 {height - 90} 170 {height - 56}T{width} {height - 64}{rounded_foot(width, height)}",
                 dark, fill_opacity=0.55),
            path(f"M0 {height - 24}Q120 {height - 62} 220 {height - 30}T{width} {height - 36}{rounded_foot(width, height)}",
                 dark),
            *stars]


def rounded_foot(width, height):
    """Closes a hill along the backdrop's rounded bottom corners."""
    return f"V{height - 24}Q{width} {height} {width - 24} {height}H24Q0 {height} 0 {height - 24}z"


def element_rect(width, height, fill):
    return path(f"M24 0H{width - 24}Q{width} 0 {width} 24V{height - 24}Q{width} {height} {width - 24} {height}"
                f"H24Q0 {height} 0 {height - 24}V24Q0 0 24 0z", fill)


def main():
    shapes = [bronze, silver, gold, emerald, amethyst]
    for index, (shape, tier) in enumerate(zip(shapes, TIERS)):
        save(f"streak/badge-tier-{index}", f"0 0 {BADGE} {BADGE}", badge(shape, tier))
        save(f"streak/backdrop-tier-{index}", f"0 0 {BACKDROP[0]} {BACKDROP[1]}", *backdrop(index, tier))
    save("streak/badge-default", f"0 0 {BADGE} {BADGE}", badge(plain, DEFAULT))
    save("streak/backdrop-default", f"0 0 {BACKDROP[0]} {BACKDROP[1]}", *backdrop(-1, DEFAULT))
    save("streak/badge-halo", f"0 0 {BADGE} {BADGE}", *halo())
    frame = f"0 0 {MASCOT} {MASCOT}"
    save("streak/kindle-body", frame, *mascot_body())
    save("streak/kindle-tuft", frame, *mascot_tuft())
    save("streak/kindle-eyes", frame, *mascot_eyes())
    save("streak/kindle-eyes-closed", frame, *mascot_closed_eyes())
    save("streak/kindle-mouth", frame, *mascot_mouth())
    save("streak/kindle-arm", "-40 -20 40 40", *mascot_arm())
    save("streak/kindle-foot", "-16 -12 32 24", *mascot_foot())


if __name__ == "__main__":
    main()
