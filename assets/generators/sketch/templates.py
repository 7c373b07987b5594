"""Shorthand for the objects and clips that object templates are made of."""


def node(name, *children, **members):
    """An object with its children."""
    return {"name": name, **members, **({"children": list(children)} if children else {})}


def track(target, property_name, *keys):
    """The keys of one property of the object at the path `target`."""
    return {**({"target": target} if target else {}), "property": property_name, "keys": _rounded(keys)}


def clip(*tracks, loop=False):
    """Tracks that play together."""
    return {"loop": loop, "tracks": list(tracks)}


def playing(*tracks, loop=False):
    """An animator that plays the tracks whenever its object appears."""
    return {"default": "play", "clips": {"play": clip(*tracks, loop=loop)}}


def turning(seconds, direction=-1):
    """An animator that turns its object for ever, by default clockwise."""
    return playing(track("", "rotation", (0, [0, 0, 0]), (seconds, [0, 0, 360 * direction])), loop=True)


def pop(target, start, seconds=0.35, size=1):
    """The track of something that grows from nothing and overshoots a little."""
    wait = [(start, 0)] if start else []
    return track(target, "scale", (0, 0), *wait, (start + seconds, size, "outBack"))


def switch_on(target, time):
    """The track of something that is inactive until `time`."""
    return track(target, "active", (0, False), (time, True, "step"))


def ripple(target, start, size, seconds=0.55):
    """The tracks of something that spreads out and fades, as a ring or a flash does."""
    return [track(target, "scale", (0, 0), (start, 0), (start + seconds, size, "outQuad")),
            track(target, "alpha", (0, 1), (start, 1), (start + seconds, 0, "inQuad"))]


def _rounded(value):
    if isinstance(value, (list, tuple)):
        return [_rounded(inner) for inner in value]
    return round(value, 3) if isinstance(value, float) else value
