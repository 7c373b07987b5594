"""The effects round something that is won, and the puzzle piece that comes or goes."""

from sketch.palette import PALE_GOLD, WHITE
from sketch.templates import node, playing, pop, ripple, switch_on, track

from .light import glints, rays
from .parts import particles, sprite, staged

GOLDEN_LIGHT = "#ffb83d"
PIECE_ORDER = 5
PIECE_AREA = [1.9, 1.9]


def templates():
    yield staged("EffectEventBg", node("wheel", rays(0, GOLDEN_LIGHT)), glints(1, [4.6, 4.2], 9),
                 animator=playing(pop("wheel", 0, 0.45)))
    motes = particles("motes", "ember", 0, position=[0, -0.6, 0], area=[4, 1.6], rate=7, life=[1.2, 2],
                      speed=[0.4, 0.9], angle=[80, 100], size=[0.5, 1.1])
    yield staged("EffectFirstOff", motes, glints(1, [4.2, 2.9], 7))
    yield _piece_appears()
    yield _piece_dissolves()


def _piece_appears():
    """The game gives "puzzle" its picture, which burns in from nothing and lands with a flash."""
    whole = 0.85
    return node(
        "PuzzleEdgeAppear",
        node("wheel", rays(0, GOLDEN_LIGHT)),
        sprite("halo", "flash", 1, color="#fff0b8", material="additive", scale=1.9),
        sprite("ring", "ring", 2, color=PALE_GOLD, material="additive"),
        node("puzzle", sprite={"order": PIECE_ORDER, "material": "dissolve"}),
        sprite("flash", "flash", 6, material="additive"),
        particles("burst", "sparkle", 7, active=False, burst=18, area=[1.6, 1.6], life=[0.5, 0.9],
                  speed=[1.2, 2.4],
                  angle=[0, 360], size=[0.3, 0.7], spin=[-200, 200]),
        glints(7, [3, 2.4], 5),
        animator=playing(
            track("puzzle", "dissolve", (0, 1), (0.1, 1), (whole, 0)),
            track("puzzle", "scale", (0, 0.9), (whole, 1), (whole + 0.12, 1.22, "outQuad"),
                  (whole + 0.45, 1.05, "outBack")),
            track("wheel", "scale", (0, 0.1), (whole, 0.4), (whole + 0.35, 0.58, "outBack")),
            track("halo", "alpha", (0, 0), (whole, 0.8)),
            *ripple("ring", whole, 1), *ripple("flash", whole - 0.05, 2, 0.28),
            switch_on("burst", whole),
        ))


def _piece_dissolves():
    """The game gives the root its picture, which burns away and then comes back as a dim ghost."""
    start, gone = 0.55, 1.75
    embers = particles("embers", "ember", PIECE_ORDER + 1, active=False, area=PIECE_AREA, rate=40,
                       life=[0.5, 1],
                       speed=[0.5, 1.4], angle=[60, 110], size=[0.4, 1.1], material="additive")
    ghost = "#484a90"
    return node(
        "PuzzleEdgeDissolve",
        sprite("halo", "flash", 0, color="#e5484d", material="additive", scale=2.1),
        embers,
        sprite={"order": PIECE_ORDER, "material": "dissolve"},
        animator=playing(
            track("", "dissolve", (0, 0), (start, 0), (gone, 1), (gone + 0.1, 0, "step")),
            track("", "color", (0, WHITE), (gone + 0.02, ghost + "00", "step"),
                  (gone + 0.2, ghost + "00"),
                  (gone + 0.8, ghost + "ff")),
            track("halo", "alpha", (0, 0), (start, 0.8), (gone, 0.6), (gone + 0.8, 0.15)),
            track("embers", "active", (0, False), (start, True, "step"), (gone + 0.5, False, "step")),
            track("embers", "alpha", (0, 1), (gone - 0.2, 1), (gone + 0.5, 0)),
        ))
