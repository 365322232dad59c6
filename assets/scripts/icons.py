"""Draws the white button icons, all with one rounded stroke on a 24-unit grid."""

from svg import WHITE, circle, group, path, place, polar, rect, save, sparkle, star


def stroke(d, **attributes):
    return path(d, None, **attributes)


def solid(d):
    return path(d, WHITE)


def gear():
    corners = [(7.2, -21), (9.7, -11), (9.7, 11), (7.2, 21)]
    outline = [polar(radius, tooth + angle) for tooth in range(0, 360, 60) for radius, angle in corners]
    return "M" + "L".join(outline) + "z"


AXLE_HOLE = "M0-4.6a4.6 4.6 0 0 0 0 9.2 4.6 4.6 0 0 0 0-9.2z"
SPEAKER = solid("M3 9.8H6.2L10.8 5.6V18.4L6.2 14.2H3z")
THUMB = [rect(2, 10, 4.2, 11, 1.4, WHITE, stroke="none"),
         solid("M9 11 12.4 3.6Q15 4 14.2 7.2L13.6 10.2H19.4Q21.4 10.4 21 12.4L19.6 18.4Q19.2 20 17.6 20H9z")]

ICONS = {
    # The account view's.
    "pencil": [stroke("M4 20 4.8 15.8 15.6 5a2.3 2.3 0 0 1 3.3 3.3L8.2 19.2z"), stroke("M13.6 7 17 10.4", stroke_width=1.8)],
    "music": [stroke("M9 18V5.4L19.5 3.4V16"), circle(6.6, 18, 2.6, WHITE, stroke="none"),
              circle(17.1, 16, 2.6, WHITE, stroke="none")],
    "sign-out": [stroke("M10 4H6a2 2 0 0 0-2 2V18a2 2 0 0 0 2 2H10"), stroke("M15.5 7.5 20 12 15.5 16.5M20 12H9.5")],
    "trash": [stroke("M3.8 6.4H20.2M9.4 6.2V4.2H14.6V6.2"), stroke("M6 6.6 7.1 20.2H16.9L18 6.6"),
              stroke("M10.2 10.4V16.4M13.8 10.4V16.4", stroke_width=1.8)],
    "back": [stroke("M20 12H4.5M11 5 4 12 11 19")],
    "new-game": [rect(4.5, 2.5, 15, 19, 3, None), stroke("M12 8.4V15.6M8.4 12H15.6")],
    "hint": [stroke("M9 16.8C9 14 5.5 13 5.5 9a6.5 6.5 0 0 1 13 0C18.5 13 15 14 15 16.8zM10 21H14"),
             stroke("M9.2 9A2.8 2.8 0 0 1 12 6.2", stroke_width=1.5)],
    "undo": [stroke("M8.5 4 3.8 8.7 8.5 13.4M4.2 8.7H14.5a5.65 5.65 0 0 1 0 11.3H9")],
    "auto": [stroke("M3.8 20.2 11.4 12.6", stroke_width=3),
             group(sparkle(16.2, 7.8, 6.2, WHITE), sparkle(6.4, 6, 3.4, WHITE), sparkle(18.4, 18, 3.4, WHITE),
                   stroke_width=1.6)],
    "settings": [place(12, 12, path(gear() + AXLE_HOLE, WHITE, fill_rule="evenodd"))],
    "sound-on": [SPEAKER, stroke("M15 9.2Q17 12 15 14.8M18.4 6Q23.4 12 18.4 18")],
    "sound-off": [SPEAKER, stroke("M15.6 9.2 21.2 14.8M21.2 9.2 15.6 14.8")],
    "close": [stroke("M6 6 18 18M18 6 6 18", stroke_width=2.8)],
    "check": [stroke("M4.5 12.8 9.6 17.8 19.5 6.8", stroke_width=3)],
    "chevron": [stroke("M9 5 16 12 9 19", stroke_width=2.8)],
    "clock": [circle(12, 12, 9.2, None), stroke("M12 7V12L15.4 14.2")],
    "moves": [stroke("M4 7.5H20M16 3.5 20 7.5 16 11.5M20 16.5H4M8 12.5 4 16.5 8 20.5")],
    "thumbs-up": THUMB,
    "thumbs-down": [place(24, 24, *THUMB, turn=180)],
    "star": [place(12, 12.8, solid(star(9.8, 4.7)))],
    "play": [solid("M8 4.8Q8 3.6 9.1 4.2L19 11.1Q20.1 12 19 12.9L9.1 19.8Q8 20.4 8 19.2z")],
    "ad": [rect(2.6, 5.2, 18.8, 13.6, 3.2, None), solid("M10 9.2V14.8L14.8 12z")],
    "help": [circle(12, 12, 9.2, None), stroke("M9.3 9.6a2.8 2.8 0 1 1 3.9 2.6c-.8.4-1.2 1-1.2 1.9"),
             circle(12, 17, 0.5, WHITE)],
    "terms": [stroke("M6 3.4H14.2L18.6 7.8V20.6H6z"), stroke("M14 3.6V8H18.4", stroke_width=1.8),
              stroke("M9 12.4H15.6M9 16.2H15.6", stroke_width=1.8)],
    "edit": [stroke("M4.4 19.6 5.2 15.4 15.6 5a2.2 2.2 0 0 1 3.2 0l.2.2a2.2 2.2 0 0 1 0 3.2L8.6 18.8z"),
             stroke("M13.6 7 17 10.4", stroke_width=1.8)],
    "info": [circle(12, 12, 9.2, None), stroke("M12 11V16.6"), circle(12, 7.6, 0.5, WHITE)],
    "mail": [rect(2.8, 5.2, 18.4, 13.6, 2.8, None), stroke("M3.6 6.6 12 13.2 20.4 6.6", stroke_width=2)],
    "copy": [rect(8.2, 8.2, 12, 12.6, 2.6, None), stroke("M15.6 5.4V5.2a2 2 0 0 0-2-2H6a2.4 2.4 0 0 0-2.4 2.4V13.4a2 2 0 0 0 2 2H5.8")],
    "lock": [stroke("M7.8 10.5V7.4a4.2 4.2 0 0 1 8.4 0V10.5"),
             path("M7 10H17a3 3 0 0 1 3 3V19a3 3 0 0 1-3 3H7a3 3 0 0 1-3-3V13a3 3 0 0 1 3-3z"
                  "M10.7 14.6V17.4a1.3 1.3 0 0 0 2.6 0V14.6a1.3 1.3 0 0 0-2.6 0z",
                  WHITE, stroke="none", fill_rule="evenodd")],
    "globe": [circle(12, 12, 9.2, None), stroke("M2.8 12H21.2M12 2.8C7.6 7 7.6 17 12 21.2M12 2.8C16.4 7 16.4 17 12 21.2",
                                                 stroke_width=1.8)],
    "people": [circle(9, 8.2, 3.5, None), stroke("M2.6 19.8a6.4 6.4 0 0 1 12.8 0"),
               stroke("M15.4 4.8a3.4 3.4 0 0 1 0 6.8M17.4 14a6 6 0 0 1 4 5.8")],
    "key": [circle(8, 15.8, 4.4, None), stroke("M11.2 12.6 19.8 4M16.2 7.6 18.8 10.2M18.6 5.2 21 7.6")],
}


def main():
    for name, shapes in ICONS.items():
        save(f"icons/{name}", "0 0 24 24", group(*shapes, fill="none", stroke=WHITE, stroke_width=2.3))


if __name__ == "__main__":
    main()
