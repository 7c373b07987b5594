"""The UI kit: the buttons, panels, icons, backdrops and shop art that the windows are laid out with."""

from . import backdrops, buttons, icons, panels, treasure


def generate():
    """Yields every sprite of the kit, and the button components that differ only in colour."""
    for family in (backdrops, buttons, icons, panels, treasure):
        folder = family.__name__.rpartition(".")[2].capitalize()
        for name, source in family.sprites():
            yield f"UI/{folder}/{name}.svg", source
    for name, component in buttons.components():
        yield f"UI/Buttons/{name}.ui.json", component
