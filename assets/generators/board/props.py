"""The things that stand along the road. Each has the middle of its base at the origin."""

from sketch.emblems import suit
from sketch.lettering import text
from sketch.light import glow
from sketch.paint import darker, lighter, linear, lit
from sketch.palette import CREAM, CRIMSON, LAMPLIGHT, PALE_GOLD, PLUM, WHITE
from sketch.shapes import (
    around, circle, clipped, ellipse, line, mirrored, outlined, path, place, polar, polygon, rect, ring,
)

BARK = "#7b4a2b"
SNOW = "#f7fbff"
SIDEWAYS = (1, 0)


def tree(leaves="#43ad4d"):
    """A round tree."""
    crown = ((-22, -56, 23), (22, -58, 24), (0, -80, 29), (0, -54, 24))
    return [
        path("M-7 0Q-3-20-4-44H4Q3-20 7 0Z", BARK),
        (circle(x, y, radius, darker(leaves, 0.15)) for x, y, radius in crown),
        (circle(x - 3, y - 4, radius - 4, leaves) for x, y, radius in crown),
        circle(-10, -90, 11, lighter(leaves)), circle(-29, -63, 7, lighter(leaves)),
    ]


def blossom():
    """A tree in flower."""
    return tree("#ff9fc0")


def cottage(wall=CREAM, roof="#d9533c"):
    """A small house with lit windows."""
    return [
        rect(20, -92, 13, 30, "#9a5b42"), rect(-44, -50, 88, 50, lit(wall)),
        path("M-54-46L-36-82H36L54-46Z", lit(roof), **outlined(darker(roof, 0.15), 3)),
        path("M-9 0V-24A9 9 0 0 1 9-24V0Z", darker(BARK)),
        mirrored(rect(19, -35, 17, 17, LAMPLIGHT, 2, **outlined(BARK, 2)), line("M27.5-35V-18", BARK, 1.5)),
    ]


def cabin():
    """A wooden house under snow."""
    return cottage("#a9623a", SNOW)


def windmill():
    """A tower mill."""
    sail = line("M0 0V-68", BARK, 3) + rect(1, -68, 17, 50, CREAM, **outlined(BARK, 1.5)) + line(
        "M1-55H18M1-43H18M1-31H18", BARK, 1
    )
    return [
        path("M-33 0L-20-104H20L33 0Z", lit("#f6e3c2", SIDEWAYS)), path("M-25-102Q0-150 25-102Z", "#d9533c"),
        path("M-9 0V-22A9 9 0 0 1 9-22V0Z", BARK), circle(0, -58, 6, "#5aa6d8"),
        place(0, -108, around(4, sail), circle(0, 0, 5, BARK), turn=35),
    ]


def fence():
    """A length of white fence."""
    posts = [line(f"M{x} 0V-28", CREAM, 6) for x in range(-32, 33, 16)]
    return [line("M-40-9H40M-40-21H40", "#eadcc0", 4), posts]


def balloon():
    """A hot-air balloon."""
    envelope = "M-9-18C-50-52-30-88 0-88S50-52 9-18Z"
    return [
        line("M-8-18L-5-7M8-18L5-7", BARK, 1.2), rect(-7, -8, 14, 9, BARK, 2), path(envelope, "#f2545b"),
        place(0, 0, path(envelope, CREAM), scale=(0.62, 1)),
        place(0, 0, path(envelope, "#ffb020"), scale=(0.24, 1)),
    ]


def cloud(colour=WHITE):
    """A fair-weather cloud."""
    puffs = "M-48 0C-66 0-62-22-44-21C-42-42-12-48-2-30C10-40 30-34 31-20C54-26 62 0 44 0Z"
    return path(puffs, linear(colour, colour + "a0"))


def palm():
    """A leaning palm."""
    frond = "M0 0C14-22 46-18 58 8C40-6 20-6 0 0Z"
    greens = {32: "#1f8a4c", -42: "#2fa857", -4: "#45bf62"}
    fronds = [place(0, 0, path(frond, green), turn=turn) for turn, green in greens.items()]
    return [
        path("M-8 0Q-6-60 12-106L19-104Q4-58 7 0Z", lit("#b57a43", SIDEWAYS)),
        place(15, -106, mirrored(fronds, circle(5, 6, 5.5, BARK))),
    ]


def lighthouse():
    """A striped lighthouse on its rock."""
    tower = path("M-24-8L-14-124H14L24-8Z", lit(WHITE, SIDEWAYS))
    return [
        glow(0, -138, 60, 40, PALE_GOLD, 0.9),
        clipped(tower, tower, (rect(-30, y, 60, 22, lit(CRIMSON, SIDEWAYS)) for y in (-104, -58))),
        rect(-11, -148, 22, 22, LAMPLIGHT, **outlined("#34406b", 2)), rect(-20, -128, 40, 6, "#34406b", 2),
        path("M-16-148L0-166L16-148Z", CRIMSON),
        path("M-50 2L-38-16L-10-20L26-17L42-10L52 2Z", lit("#8a8fa5")),
    ]


def sailboat():
    """A boat under sail."""
    return [
        ellipse(0, 0, 44, 3, WHITE, opacity=0.6), path("M2-16V-80Q28-50 32-16Z", WHITE),
        path("M-3-16V-68L-30-16Z", "#ffb020"), path("M-36-12H38L26 1H-26Z", CRIMSON),
    ]


def parasol():
    """A sunshade and a beach ball."""
    canopy = "M-44-52Q0-100 44-52Z"
    stripes = (("#f2545b", 1), (WHITE, 0.6), ("#f2545b", 0.22))
    shade = [place(0, 0, path(canopy, colour), scale=(width, 1)) for colour, width in stripes]
    return [
        place(0, 0, line("M0 0V-78", BARK, 3), shade, turn=-12),
        circle(26, -9, 10, "#3b9eff"), ellipse(26, -9, 4, 10, WHITE),
    ]


def cactus():
    """A branching cactus in flower."""
    limbs = "M0-4V-78M0-32H-14Q-23-32-23-42V-58M0-44H13Q22-44 22-53V-68"
    return [
        line(limbs, "#2c7d4e", 15), place(-2, -1, line(limbs, "#4aa866", 7)), circle(3, -86, 5, "#ff6f91"),
        ellipse(0, 2, 20, 4, "#c98544"),
    ]


def pyramid():
    """A pyramid in low sun."""
    face = path("M-104 0L0-118L30 0Z", linear("#ffd58a", "#f0a55c"))
    courses = (line(f"M-110 {y}H40", "#c9793f", 1, opacity=0.45) for y in range(-100, 0, 14))
    return [path("M104 0L0-118L20 0Z", "#c06a48"), clipped(face, face, courses)]


def mesa():
    """A flat-topped rock."""
    rock = path("M-86 0L-58-36L-52-96H-8L-3-70H12L16-88H40L47-34L82 0Z", linear("#d9684a", "#b84f4f"))
    strata = line("M-90-78H90M-90-56H90M-90-30H90", "#f29a68", 5, opacity=0.5)
    return clipped(rock, rock, strata, path("M-22-96H90V0H10L-18-40Z", "#6b2850", opacity=0.2))


def tent():
    """A caravan's tent."""
    return [
        line("M0-70V-96", BARK, 2), path("M0-96L20-90L0-83Z", "#3bc4c0"), rect(-44, -40, 88, 40, lit(CREAM)),
        path("M-52-36Q-14-50 0-78Q14-50 52-36Z", lit("#c8335a")),
        path("M-18-36Q-4-52 0-78Q4-52 18-36Z", CREAM),
        path("M-18 0Q-4-14 0-36Q4-14 18 0Z", "#5a2340"),
    ]


def mountain():
    """A snow-capped peak."""
    peak = path("M-140 0L-52-104L-34-92L4-160L62-84L80-96L146 0Z", linear("#7f86cf", "#a9b0e6"))
    cap = path("M-90-170H100V-76L60-70L40-96L24-80L4-104L-18-78L-36-84L-60-70L-90-80Z", SNOW)
    return clipped(peak, peak, cap, path("M4-160L16-100L0-60L30 0H150V-160Z", "#3d3a8c", opacity=0.25))


def pine():
    """A snowy pine."""
    tier = [
        path("M-36 0Q0 9 36 0L0-46Z", lit("#227068", SIDEWAYS)),
        path("M-19-22L-8-18L0-24L9-17L19-22L0-47Z", SNOW),
    ]
    tiers = [place(0, y, tier, scale=size) for y, size in ((-14, 1), (-42, 0.8), (-66, 0.6))]
    return [rect(-4, -16, 8, 16, BARK), tiers]


def snowman():
    """A snowman who watches the road."""
    snow = linear(WHITE, "#bccbf0")
    return [
        mirrored(line("M16-30L36-44M29-39L37-37", BARK, 2.5)), circle(0, -20, 22, snow),
        circle(0, -52, 16, snow),
        line("M-12-39Q0-33 12-39M8-37L12-24", CRIMSON, 5), mirrored(circle(6, -55, 2, "#222244")),
        path("M0-52L-14-48L0-47Z", "#ff8a2a"), path("M-16-63H16V-67H10V-84H-10V-67H-16Z", "#2b2450"),
    ]


def _windows(columns, rows, salt):
    for row in range(rows):
        for column in range(columns):
            alight = (row * 7 + column * 5 + salt) % 4 != 0
            x = (column - columns / 2) * 14 + 3
            yield rect(x, -22 - row * 17, 8, 10, LAMPLIGHT if alight else "#2a2060", 1, opacity=0.9)


def tower():
    """A stepped skyscraper."""
    return [
        line("M0-160V-190", "#8f7be0", 2), circle(0, -191, 3, "#ff6f91"), rect(-17, -164, 34, 30, "#5a43ad"),
        rect(-34, -142, 68, 142, lit("#4b379a", SIDEWAYS)), _windows(4, 7, 1),
    ]


def hotel():
    """A broad, low block."""
    return [
        rect(-48, -98, 96, 98, lit("#6a3a94", SIDEWAYS)), line("M-49-98H49", "#4fe3e0", 3), _windows(6, 5, 2),
    ]


def big_wheel():
    """A fairground wheel."""
    colours = ("#ff6f91", LAMPLIGHT, "#4fe3e0")
    seats = (polar(76, angle) for angle in range(0, 360, 30))
    return [
        glow(0, -104, 110, 110, "#ff6fd0", 0.4), line("M-34 0L0-104L34 0", "#b9a4ff", 5),
        place(
            0, -104, around(12, line("M0 0V-76", "#d9c9ff", 1.5)), ring(0, 0, 76, "#ff9be0", 3),
            ring(0, 0, 50, "#4fe3e0", 2), circle(0, 0, 8, LAMPLIGHT),
            (rect(x - 8, y - 2, 16, 15, colours[index % 3], 5) for index, (x, y) in enumerate(seats)),
        ),
    ]


def casino():
    """The domed casino at the end of the road."""
    return [
        glow(0, -80, 130, 110, LAMPLIGHT, 0.55), path("M-40-104C-44-156 44-156 40-104Z", lit("#f2b53a")),
        suit("Spades", 0, -156, 26, PALE_GOLD), rect(-80, -72, 160, 72, lit("#a53a78")),
        (path(f"M{x - 9} 0V-40A9 9 0 0 1 {x + 9}-40V0Z", LAMPLIGHT) for x in range(-60, 61, 30)),
        rect(-66, -106, 132, 38, PLUM, 8, **outlined(PALE_GOLD, 3)),
        text("CASINO", 0, -77, 27, PALE_GOLD),
    ]


def street_lamp():
    """A lit lantern on a post."""
    return [
        glow(0, -84, 40, 40, LAMPLIGHT, 0.8), line("M0 0V-74M-5 0H5", "#1c1440", 4),
        polygon(((-6, -74), (-10, -93), (10, -93), (6, -74)), "#fff3c0"),
        path("M-13-92L0-103L13-92Z", "#1c1440"),
    ]
