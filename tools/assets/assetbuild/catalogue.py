"""Gives each source its package, address and type, and plans the files to be made from it."""

import io
import json
import math
import wave
from dataclasses import dataclass, field
from xml.etree import ElementTree

from . import converters, midi
from .errors import AssetError
from .output import Product
from .sources import Source

BUILTIN_PACKAGE = "Builtin"
GAME_PACKAGE = "DefaultPackage"
UI_RESOURCES = "Assets/Art/UIResource/"
UI_DESCRIPTOR = "Assets/Art/UIPackage/UIMainPackage.bytes"
COMPONENT_SUFFIX = ".ui.json"
SPRITE_SCALES = (2, 1, 0.5)

# The first suffix that fits decides.
TYPES = {".svg": "sprite", ".prefab.json": "prefab", ".scene.json": "scene", ".data.json": "data",
         ".font.json": "font", ".json": "text", ".txt": "text", ".wav": "audio", ".mid": "audio"}
UI_KINDS = {COMPONENT_SUFFIX: "component", ".svg": "image", ".wav": "sound"}


@dataclass
class Asset:
    """One address of a package: its line of the index, its files, and its JSON if it has any."""

    source: Source
    entry: dict
    files: dict = field(default_factory=dict)
    document: object = None


@dataclass
class UIItem:
    """One name of the UI package: a component (with its JSON), an image or a sound."""

    source: Source
    kind: str
    document: object = None


class Catalogue:
    """`packages` maps a package to its assets by address, and `ui` maps a name to its item."""

    def __init__(self, sources):
        self.packages = {BUILTIN_PACKAGE: {}, GAME_PACKAGE: {}}
        self.ui = {}
        for source in sources:
            root, _, below = source.path.as_posix().partition("/")
            if root == "UI":
                self._add_ui_item(source)
            elif root == "Builtin":
                self._add_asset(BUILTIN_PACKAGE, below, source)
            else:
                self._add_asset(GAME_PACKAGE, f"Assets/Art/{below}", source)
        if self.ui:
            self._add_ui_descriptor()

    def products(self):
        """Every file of the output by its path there, the indexes included."""
        products = {}
        for package, assets in self.packages.items():
            for asset in assets.values():
                products.update({f"{package}/{name}": product for name, product in asset.files.items()})
            index = {address: assets[address].entry for address in sorted(assets)}
            products[f"{package}/index.json"] = Product(_json_bytes(index), "index.json")
        return products

    def _add_asset(self, package, name, source):
        suffix = _suffix(source, TYPES)
        stem = name.removesuffix(suffix)
        _claim(self.packages[package], name if suffix == ".json" else stem, _plan(source, stem, suffix))

    def _add_ui_item(self, source):
        suffix = _suffix(source, UI_KINDS)
        name = source.path.name.removesuffix(suffix)
        is_component = suffix == COMPONENT_SUFFIX
        _claim(self.ui, name, UIItem(source, UI_KINDS[suffix], source.json() if is_component else None))
        if not is_component:
            address = UI_RESOURCES + name + (".png" if suffix == ".svg" else suffix)
            _claim(self.packages[GAME_PACKAGE], address, _plan(source, UI_RESOURCES + name, suffix))

    def _add_ui_descriptor(self):
        def named(kind):
            return [name for name in sorted(self.ui) if self.ui[name].kind == kind]

        content = _json_bytes({"components": {name: self.ui[name].document for name in named("component")},
                               "images": named("image"), "sounds": named("sound")})
        descriptor = Asset(Source(None, content, "UI"), {"type": "text", "file": UI_DESCRIPTOR},
                           {UI_DESCRIPTOR: Product(content, "UI")})
        _claim(self.packages[GAME_PACKAGE], UI_DESCRIPTOR, descriptor)


def _claim(taken, address, newcomer):
    if address in taken:
        raise AssetError(f'{newcomer.source.label}: "{address}" is taken by {taken[address].source.label}')
    taken[address] = newcomer


def _suffix(source, known):
    for suffix in known:
        if source.path.name.endswith(suffix):
            return suffix
    raise AssetError(f"{source.label}: the name must end in one of {' '.join(known)}")


def _json_bytes(document):
    return json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()


def _plan(source, stem, suffix):
    """The asset for a source, with files whose names begin with `stem`."""
    if suffix == ".svg":
        return _plan_sprite(source, stem)
    document = source.json() if suffix.endswith(".json") else None
    if suffix == ".font.json":
        file, product = f"{stem}.otf", Product(source.content, source.label, converters.cut_font)
    elif suffix == ".mid":
        file, product = f"{stem}.ogg", Product(source.content, source.label, converters.render_music)
    else:
        file, product = stem + suffix, Product(source.content, source.label)
    entry = {"type": TYPES[suffix], "file": file}
    if entry["type"] == "audio":
        entry["seconds"] = _duration(source, suffix)
    return Asset(source, entry, {file: product}, document)


def _duration(source, suffix):
    try:
        if suffix == ".mid":
            return midi.duration(source.content)
        with wave.open(io.BytesIO(source.content)) as sound:
            return sound.getnframes() / sound.getframerate()
    except (wave.Error, EOFError, ZeroDivisionError):
        raise AssetError(f"{source.label}: malformed WAV, or not PCM") from None
    except AssetError as error:
        raise AssetError(f"{source.label}: {error}") from None


def _plan_sprite(source, stem):
    try:
        root = ElementTree.fromstring(source.content)
    except ElementTree.ParseError as error:
        raise AssetError(f"{source.label}: malformed SVG: {error}") from None

    def numbers(attribute, count, default="", least=0):
        try:
            values = [float(word.removesuffix("px")) for word in root.get(attribute, default).split()]
        except ValueError:
            values = []
        if len(values) != count or not all(least <= value < math.inf for value in values):
            raise AssetError(f"{source.label}: {attribute}: expected {count} number(s), at least {least}")
        return [int(value) if value.is_integer() else value for value in values]

    width, height = numbers("width", 1, least=1) + numbers("height", 1, least=1)
    left, top, right, bottom = border = numbers("data-border", 4, "0 0 0 0")
    if left + right > width or top + bottom > height:
        raise AssetError(f"{source.label}: data-border: larger than the sprite")
    [max_scale] = numbers("data-max-scale", 1, str(max(SPRITE_SCALES)), least=min(SPRITE_SCALES))
    [min_scale] = numbers("data-min-scale", 1, "0")
    scales = [scale for scale in SPRITE_SCALES if min_scale <= scale <= max_scale]
    if not scales:
        raise AssetError(f"{source.label}: data-min-scale: leaves the sprite no level")
    storage = root.get("data-format", "png")
    if storage not in converters.RASTERISERS:
        raise AssetError(f"{source.label}: data-format: expected {' or '.join(converters.RASTERISERS)}")
    extension, rasterise = converters.RASTERISERS[storage]

    opaque = extension == "jpg" or root.get("data-opaque") == "true"
    asset = Asset(source, {"type": "sprite", "size": [width, height], "border": border, "opaque": opaque,
                           "levels": []})
    for scale in scales:
        file = f"{stem}@{scale}.{extension}"
        pixels = (math.ceil(width * scale), math.ceil(height * scale))
        asset.entry["levels"].append({"scale": scale, "file": file})
        asset.files[file] = Product(source.content, source.label, rasterise, pixels)
    return asset
