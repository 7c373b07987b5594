"""Finds the references that name no asset, or an asset of the wrong type."""

from .catalogue import GAME_PACKAGE

UI_URL = "ui://UIMainPackage/"
ADDRESS_ROOT = "Assets/"
BOARD_TABLE = "Assets/Art/Configs/tbmapnode.json"

# What each member must name: of an object's part, of a widget, and of a row of the board table.
OBJECT_MEMBERS = {("sprite", "image"): "sprite", ("particles", "image"): "sprite",
                  ("cube", "faces"): "sprite", ("audio", "clip"): "audio"}
WIDGET_MEMBERS = {"component": "component", "item": "component", "image": "image", "icon": "image",
                  "sound": "sound"}
BOARD_MEMBERS = {"map_item": "component", "map_bg": "image", "map_icon": "image", "map_flag": "image"}


def dangling(catalogue):
    """One message for each bad reference, naming its file and member."""
    ui_kinds = {name: item.kind for name, item in catalogue.ui.items()}
    faults = []

    def check(source, member, name, known, wanted=None):
        if name not in known or wanted not in (None, known[name]):
            faults.append(f'{source.label}: {_spell(member)}: there is no {wanted or "asset"} "{name}"')

    for package, assets in catalogue.packages.items():
        types = {address: asset.entry["type"] for address, asset in assets.items()}
        for address, asset in assets.items():
            is_template = types[address] in ("prefab", "scene")
            for member, text in _strings(asset.document):
                names = tuple(step for step in member if isinstance(step, str))
                if is_template and names[-2:] in OBJECT_MEMBERS:
                    check(asset.source, member, text, types, OBJECT_MEMBERS[names[-2:]])
                elif (package, address) == (GAME_PACKAGE, BOARD_TABLE) and member[-1] in BOARD_MEMBERS:
                    check(asset.source, member, text, ui_kinds, BOARD_MEMBERS[member[-1]])
                elif text.startswith(UI_URL):
                    check(asset.source, member, text.removeprefix(UI_URL), ui_kinds)
                elif text.startswith(ADDRESS_ROOT):
                    check(asset.source, member, text, types)

    for item in catalogue.ui.values():
        for member, text in _strings(item.document):
            if member[-1] in WIDGET_MEMBERS:
                check(item.source, member, text.removeprefix(UI_URL), ui_kinds, WIDGET_MEMBERS[member[-1]])
    return faults


def _strings(value, member=()):
    """Yields each string in a JSON value with the steps that lead to it. An empty one names nothing."""
    if isinstance(value, (dict, list)):
        for step, inner in value.items() if isinstance(value, dict) else enumerate(value):
            yield from _strings(inner, member + (step,))
    elif isinstance(value, str) and value and member:
        yield member, value


def _spell(member):
    return "".join(f"[{step}]" if isinstance(step, int) else f".{step}" for step in member).lstrip(".")
