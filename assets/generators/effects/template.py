"""Shorthand for the objects, clips and particles that an effect's template is made of."""

SPRITE_FOLDER = "Art/UIEffect/Sprites"


def address(image):
    return f"Assets/{SPRITE_FOLDER}/{image}"


def node(name, *children, **members):
    return {"name": name, **members, **({"children": list(children)} if children else {})}


def staged(name, *children, **members):
    """An effect for a holder, where a unit is one pixel. The root's own scale is left to the game."""
    return node(name, node("stage", *children, scale=100, **members))


def sprite(name, image, order, *children, color="#ffffff", material="plain", **members):
    look = {"image": address(image), "order": order, "color": color, "material": material}
    return node(name, *children, sprite=look, **members)


def particles(name, image, order, *, position=(0, 0, 0), active=True, **settings):
    return node(name, position=position, active=active,
                particles={"image": address(image), "order": order, "fade": True, **settings})


def track(target, property_name, *keys):
    return {**({"target": target} if target else {}), "property": property_name, "keys": _rounded(keys)}


def clip(*tracks, loop=False):
    return {"loop": loop, "tracks": list(tracks)}


def playing(*tracks, loop=False):
    """An animator that plays the tracks whenever its object appears."""
    return {"default": "play", "clips": {"play": clip(*tracks, loop=loop)}}


def turning(seconds, direction=-1):
    """An animator that turns its object for ever, by default clockwise."""
    return playing(track("", "rotation", (0, [0, 0, 0]), (seconds, [0, 0, 360 * direction])), loop=True)


def pop(target, start, seconds=0.35, size=1):
    wait = [(start, 0)] if start else []
    return track(target, "scale", (0, 0), *wait, (start + seconds, size, "outBack"))


def switch_on(target, time):
    return track(target, "active", (0, False), (time, True, "step"))


def ripple(target, start, size, seconds=0.55):
    """The tracks of something that spreads out and fades, as a ring or a flash does."""
    return [track(target, "scale", (0, 0), (start, 0), (start + seconds, size, "outQuad")),
            track(target, "alpha", (0, 1), (start, 1), (start + seconds, 0, "inQuad"))]


def _rounded(value):
    if isinstance(value, (list, tuple)):
        return [_rounded(inner) for inner in value]
    return round(value, 3) if isinstance(value, float) else value
