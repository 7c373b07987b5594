"""Lays pictures out on captioned sheets."""

import base64
import json
import math
import mimetypes
import subprocess

GAP = 12
CAPTION_HEIGHT = 30
SCREEN_HEIGHT = 667
SCREENS_PER_SHEET = 10

# The name of each sheet of art, what its sprites' addresses contain, and its number of columns.
ART_SHEETS = (
    ("cards", "Assets/Art/Cards/", 13),
    ("pictures", "/full_", 3),
    ("pieces", "/Puzzle10010/piece_", 3),
)


def sheet(target, pictures, size, columns, scale=1, crop=None):
    """Writes a PNG of (caption, file) pictures of one size, each cut to `crop` (x, y, width, height)."""
    crop = crop or (0, 0, *size)
    width, height = crop[2] * scale, crop[3] * scale
    step_x, step_y = width + GAP, height + CAPTION_HEIGHT + GAP
    cells = []
    for index, (caption, file) in enumerate(pictures):
        x, y = GAP + index % columns * step_x, GAP + index // columns * step_y
        data = f"data:{mimetypes.guess_type(file)[0]};base64,{base64.b64encode(file.read_bytes()).decode()}"
        cells.append(
            f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{" ".join(map(str, crop))}">'
            f'<image width="{size[0]}" height="{size[1]}" href="{data}"/></svg>'
            f'<text x="{x + width / 2}" y="{y + height + CAPTION_HEIGHT - 8}">{caption}</text>'
        )
    source = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{GAP + min(columns, len(cells)) * step_x}"'
        f' height="{GAP + math.ceil(len(cells) / columns) * step_y}" fill="#fff8e7" text-anchor="middle"'
        f' font-family="Noto Sans CJK SC" font-size="18"><rect width="100%" height="100%" fill="#33303d"/>'
        f'{"".join(cells)}</svg>'
    )
    target.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--unlimited", "--output", target], input=source.encode(), check=True)


def contact_sheets(screens, folder):
    """Sheets of all the screens in a folder that is named for their size."""
    size = tuple(map(int, screens.name.split("x")))
    pictures = [(file.stem, file) for file in sorted(screens.glob("*.png"))]
    for page, first in enumerate(range(0, len(pictures), SCREENS_PER_SHEET), start=1):
        target = folder / f"contact-{screens.name}-{page}.png"
        shown = pictures[first : first + SCREENS_PER_SHEET]
        sheet(target, shown, size, SCREENS_PER_SHEET // 2, SCREEN_HEIGHT / size[1])


def art_sheets(package, folder):
    """Sheets of the families of sprites that no one screen shows whole."""
    index = json.loads((package / "index.json").read_text())
    for name, part, columns in ART_SHEETS:
        sprites = {address: entry for address, entry in index.items() if part in address}
        pictures = [
            (address.rpartition("/")[2], package / entry["levels"][0]["file"])
            for address, entry in sorted(sprites.items())
        ]
        sheet(folder / f"{name}.png", pictures, next(iter(sprites.values()))["size"], columns)
