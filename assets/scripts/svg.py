"""The theme's palette and a few builders for the SVG Tiny subset that Qt draws (no filters, masks or clips)."""

import math
from pathlib import Path

ART = Path(__file__).resolve().parent.parent / "art"

WHITE = "#fff"
PAPER = "#fffaf0"
PAPER_SHADE = "#efe5cf"
INK = "#21343b"
FELT = "#14795a"
GOLD = "#ffc63f"
GOLD_LIGHT = "#ffe493"
GOLD_DARK = "#d4890f"
GREEN = "#1fa871"
RED = "#e2504c"
RED_DARK = "#a9302f"


def text(value):
    return f"{round(value, 3) + 0:g}" if isinstance(value, float) else str(value)


def element(name, *children, **attributes):
    """An element whose attributes are named with `_` for `-`; those that are None are left out."""
    head = name + "".join(
        f' {key.replace("_", "-")}="{text(value)}"' for key, value in attributes.items() if value is not None)
    return "\n".join([f"<{head}>", *children, f"</{name}>"]) if children else f"<{head}/>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def path(d, fill, **attributes):
    return element("path", d=d, fill=fill, **attributes)


def line(d, colour, width, **attributes):
    return path(d, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, radius, fill, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def place(x, y, *children, scale=1, turn=0, **attributes):
    """Children drawn around the origin, moved to (x, y)."""
    steps = [f"translate({text(x)} {text(y)})"]
    if turn:
        steps.append(f"rotate({text(turn)})")
    if scale != 1:
        steps.append(f"scale({text(scale)})")
    return group(*children, transform=" ".join(steps), **attributes)


def mirrored(*children):
    """The children and their reflection in the line x = 0."""
    return "\n".join([*children, group(*children, transform="scale(-1 1)")])


def ring(count, *children):
    """The children repeated evenly around the origin."""
    return "\n".join(group(*children, transform=f"rotate({text(360 * i / count)})") for i in range(count))


def polar(radius, degrees):
    """Path coordinates of a point, with angles running clockwise from straight up."""
    angle = math.radians(degrees)
    return f"{text(round(radius * math.sin(angle), 2))} {text(round(-radius * math.cos(angle), 2))}"


def star(outer, inner, points=5):
    return "M" + "L".join(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)) + "z"


def sparkle(x, y, size, fill, **attributes):
    return place(x, y, path("M0-10Q1.6-1.6 10 0 1.6 1.6 0 10-1.6 1.6-10 0-1.6-1.6 0-10z", fill),
                 scale=size / 10, **attributes)


def gradient(kind, name, colours, **geometry):
    stops = [element("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours)]
    return element("defs", element(kind, *stops, id=name, **geometry))


def downward_gradient(name, *colours):
    return gradient("linearGradient", name, colours, x1=0, y1=0, x2=0, y2=1)


def radial_gradient(name, *colours, y=0.5, radius=0.7):
    return gradient("radialGradient", name, colours, cx=0.5, cy=y, r=radius, fx=0.5, fy=y)


def save(name, view_box, *children):
    body = group(*children, stroke_linecap="round", stroke_linejoin="round")
    target = ART / f"{name}.svg"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(element("svg", body, xmlns="http://www.w3.org/2000/svg", viewBox=view_box) + "\n")
