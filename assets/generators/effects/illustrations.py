"""The coin window's two pictures, made with the same coins as the shop's."""

from sketch.lettering import text
from sketch.light import glow, shadow, sparkle
from sketch.paint import darker, lit
from sketch.palette import BLACK, CREAM, IVORY, NIGHT, PURPLE
from sketch.shapes import circle, document, line, outlined, path, place, slab
from sketch.valuables import coin, heap, lying_coin, sack, stack

WIDTH, HEIGHT = 360, 300
ALARM = "#e5484d"
PRINT = "#3a2360"


def bag_of_gold():
    return _on_the_ground(
        stack(-112, -24, 7, 0.95),
        stack(114, -24, 5, 0.95),
        sack(0, -14, PURPLE, heap(0, 0, 3, 3) + coin(14, -26, 0.6, 15), 1.36),
        heap(-96, -6, 4, 3, 0.66),
        lying_coin(134, -12, 0.75, 6),
        coin(82, -28, 0.95, 12),
        (sparkle(*glint) for glint in ((-104, -176, 15), (112, -150, 12), (78, -236, 16), (-70, -240, 9))),
    )


def tax_demand():
    sheet, paper_edge = "M-82-112H50L82-80V112H-82Z", outlined("#b39c74", 3)
    bill = [
        shadow(path(sheet, BLACK), drop=6, softness=4),
        path(sheet, IVORY, **paper_edge),
        path("M50-112V-80H82Z", "#e3d0a6", **paper_edge),
        text("TAX", -12, -52, 50, PRINT),
        line("M-60-34H60", PRINT, 4),
        line("M-60-10H16M38-10H60M-60 12H2M38 12H60M-60 34H12", "#c9b78f", 7),
        place(-22, 74, slab(76, 36, "none", 6, **outlined(ALARM, 4)), text("DUE", 0, 10, 27, ALARM), turn=-8),
    ]
    triangle = "M0-56L62 50H-62Z"
    sign = [
        line(triangle, darker(ALARM, 0.5), 26),
        path(triangle, ALARM, **outlined(lit(ALARM), 20)),
        path("M0-40L47 42H-47Z", CREAM, **outlined(CREAM, 6)),
        path("M-6-14H6L4 16H-4Z", NIGHT, **outlined(NIGHT, 4)),
        circle(0, 32, 6.5, NIGHT),
    ]
    return _on_the_ground(place(-22, -142, bill, turn=-7), place(88, -74, sign, turn=6),
                          stack(-124, -10, 3, 0.9),
                          lying_coin(-66, -12, 0.75, -5))


def _on_the_ground(*parts):
    """A picture of parts that are drawn about the middle of the ground."""
    ground = glow(0, -6, 172, 24, NIGHT, 0.8)
    return document(WIDTH, HEIGHT, place(WIDTH / 2, HEIGHT - 22, ground, parts), format="png8")
