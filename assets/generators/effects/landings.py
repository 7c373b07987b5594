"""The three effects that announce a landing on the board. The game shows each for two seconds."""

from sketch.templates import node, playing, pop, ripple, switch_on, track, turning

from .light import glints, rays
from .parts import particles, sprite, staged

SECONDS = 2
EMBLEM_Y = 0.7
RIBBON_Y = -1.65
RAYS, BEHIND, EMBLEM, RIBBON, IN_FRONT = 0, 2, 4, 8, 10
CONFETTI_COLOURS = ("#ff5d8f", "#3b9eff", "#4be07a", "#ffd23e")


def templates():
    yield _amazing()
    yield _mystery()
    yield _punish()


def _landing(name, light, emblem, ribbon_time, tracks):
    """What the three share: rays and a ring in the colour `light`, the ribbon, and the last fade."""
    centre = node("centre", node("wheel", rays(RAYS, light, seconds=9, scale=0.88)),
                  sprite("ring", "ring", RAYS + 1, color=light, material="additive"), *emblem,
                  position=[0, EMBLEM_Y, 0], animator=playing(pop("wheel", 0.05, 0.45), *tracks))
    ribbon = sprite("ribbon", f"ribbon_{name.lower()}", RIBBON, position=[0, RIBBON_Y, 0])
    return staged(f"Effect{name}", centre, ribbon, animator=playing(
        track("ribbon", "scale", (0, [0, 0.6, 1]), (ribbon_time, [0, 0.6, 1]),
              (ribbon_time + 0.32, [1, 1, 1], "outBack")),
        track("", "alpha", (0, 1), (SECONDS - 0.14, 1), (SECONDS, 0))))


def _sway(target, start, *angles, step):
    turns = ((start + step * index, [0, 0, angle], "inOutSine") for index, angle in enumerate(angles, 1))
    return track(target, "rotation", (0, [0, 0, 0]), (start, [0, 0, 0]), *turns)


def _amazing():
    bang = 0.22
    thrown = {"area": [2, 1], "life": [1.7, 2.4], "speed": [3.4, 6.8], "angle": [35, 145], "gravity": 7,
              "size": [0.7, 1.2], "spin": [-400, 400]}
    confetti = [particles(f"{shape}{index}", shape, BEHIND, color=colour, burst=count, **thrown)
                for index, colour in enumerate(CONFETTI_COLOURS)
                for shape, count in (("confetti", 14), ("streamer", 4))]
    emblem = [
        node("shower", *confetti, particles("stars", "small_star", BEHIND, burst=10, **thrown), active=False),
        node("spin", sprite("star", "lucky_star", EMBLEM)),
        glints(IN_FRONT, [5.6, 4.4], 12),
    ]
    return _landing("Amazing", "#ffa526", emblem, 0.25, [
        pop("spin", 0, 0.42),
        track("spin", "rotation", (0, [0, 0, 200]), (0.42, [0, 0, 0], "outQuad")),
        _sway("spin/star", 0.42, -8, 7, -6, 5, step=0.39),
        *ripple("ring", bang, 1.8), switch_on("shower", bang),
    ])


def _mystery():
    reveal = 0.62
    inside = node("inside",
                  sprite("mist", "ball_mist", EMBLEM + 1, material="additive", animator=turning(1.6, 1)),
                  sprite("flash", "flash", EMBLEM + 3, material="additive"),
                  sprite("question", "question", EMBLEM + 2), position=[0, 0.45, 0])
    emblem = [
        particles("questions", "question", BEHIND, active=False, burst=12, rate=6, area=[2, 1.6],
                  life=[1.1, 1.6],
                  speed=[2, 2.6], angle=[-10, 190], size=[0.22, 0.4]),
        sprite("ball", "crystal_ball", EMBLEM, inside, position=[0, 0.32, 0]),
        glints(IN_FRONT, [5.2, 4.4], 10, color="#c8f0ff"),
    ]
    return _landing("Mystery", "#9a6bff", emblem, 0.3, [
        track("ball", "scale", (0, 0), (0.3, 1, "outBack"), (reveal, 0.95), (reveal + 0.1, 1.1, "outQuad"),
              (reveal + 0.35, 1, "inOutSine")),
        _sway("ball", 0.28, 4, -5, 5, -4, 0, step=0.07),
        pop("ball/inside/question", reveal, size=0.92),
        _sway("ball/inside/question", reveal, -10, 9, -7, 5, step=0.34),
        *ripple("ball/inside/flash", reveal - 0.06, 2.6, 0.35), *ripple("ring", reveal, 1.8),
        switch_on("questions", reveal),
    ])


def _punish():
    strike = 0.42
    flicker = ((strike + delay, shown, "step") for delay, shown in
               ((0, True), (0.1, False), (0.16, True), (0.62, False), (0.76, True), (0.84, False),
                (0.9, True)))
    shakes = ((strike + 0.05 * index, [x, 0.75, 0])
              for index, x in enumerate((0, 0.14, -0.12, 0.09, -0.06, 0)))
    bolts = [sprite(f"bolt{index}", "bolt", BEHIND + 1, position=[x, y, 0], scale=scale,
                    rotation=[0, 0, turn])
             for index, (x, y, scale, turn) in enumerate(((0, -1.05, 0.8, 0), (-1.75, -0.85, 0.62, -18),
                                                          (1.8, -0.85, 0.62, 38)))]
    emblem = [
        particles("rain", "raindrop", BEHIND, position=[0, -0.2, 0], area=[4.2, 0.3], rate=45,
                  life=[0.3, 0.42],
                  speed=[5, 6], angle=[270, 270], size=[0.6, 1], active=False),
        node("bolts", *bolts, active=False),
        sprite("cloud", "thundercloud", EMBLEM),
        sprite("flash", "flash", IN_FRONT, color="#ffe9c0", material="additive", position=[0, -0.6, 0]),
    ]
    return _landing("Punish", "#c0283c", emblem, strike - 0.05, [
        track("cloud", "position", (0, [0, 2.6, 0]), (0.3, [0, 0.75, 0], "outBack"), *shakes),
        track("cloud", "alpha", (0, 0), (0.12, 1)),
        track("cloud", "scale", (0, 0.7), (strike - 0.06, 1.08), (strike + 0.04, 0.96),
              (1.1, 1.03, "inOutSine"),
              (1.2, 0.97), (SECONDS, 1.02, "inOutSine")),
        track("bolts", "active", (0, False), *flicker),
        *ripple("flash", strike - 0.04, 3, 0.25), *ripple("ring", strike, 1.8), switch_on("rain", 0.3),
    ])
